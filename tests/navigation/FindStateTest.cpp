/*
 * Checks how events are matched against a search term and how a search moves from match to match.
 * The first tests match single events and texts; the FindSteps tests use five records, which
 * countFindMatches numbers before findNextMatch and findPrevMatch walk through them. Position, hit
 * count and hit dates are globals shared by these calls, so the result of a step depends on the
 * steps before it, and resetFindPosition separates searches that should not affect each other. The
 * last test covers resetFindState, which works on the global display array.
 */
#include "navigation/FindState.h"

#include "event/EventTestSupport.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/FindSettings.h"
#include "settings/TextFilterSpec.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Event eventWith(const char* i_text, const char* i_location, const char* i_note, const char* i_extUid)
{
    Event ev = appointment(CDate(1, 3, 2025), CDate(1, 3, 2025));
    ev.text = i_text;
    ev.location = i_location;
    ev.note = i_note;
    ev.extUid = i_extUid;
    return ev;
}

}  // namespace

TEST(FindMatching, FieldsCaseAndUmlauts)
{
    struct Case {
        FindSettings settings;
        bool expected;
        const char* why;
    };
    // The literal is split after \xFC because c is a hex digit: in one piece the escape would read
    // on as \xFCc.
    const Event ev = eventWith("Zahnarzt", "Praxis Br\xFC" "ck", "Bohrer mitbringen", "uid-42@example.org");
    //                   term, case, hidden, subject, location, note, extuid
    const Case cases[] = {
        {{"praxis", false, true, true, true, false, false}, true, "the location ignoring case"},
        {{"praxis", false, true, true, false, false, false}, false, "only the subject"},
        {{"praxis", true, true, true, true, false, false}, false, "case counts"},
        {{"Praxis", true, true, true, true, false, false}, true, "the same case"},
        {{"BR\xDC" "CK", false, true, false, true, false, false}, true, "an umlaut of the other case"},
        {{"arztPraxis", false, true, true, true, false, false}, true, "subject and location are joined"},
        {{"arzt Praxis", false, true, true, true, false, false}, false, "without a blank between them"},
        {{"mitbringen", false, true, true, true, false, false}, false, "the note is not searched"},
        {{"mitbringen", false, true, false, false, true, false}, true, "only the note"},
        {{"example.org", false, true, true, true, true, false}, false, "the external id is not searched"},
        {{"EXAMPLE.ORG", false, true, false, false, false, true}, true, "the external id"},
        {{"", false, true, true, false, false, false}, true, "an empty term"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.settings.matches(ev), c.expected) << c.why;

    // With every field switched on, the texts are joined in the order subject, location, note,
    // external id with nothing between them, so a term can match across the seam of two fields.
    // Empty fields add nothing.
    const FindSettings all("", false, true, true, true, true, true);
    EXPECT_EQ(getFindableText(all, ev), "ZahnarztPraxis Br\xFC" "ckBohrer mitbringenuid-42@example.org");
    EXPECT_EQ(getFindableText(all, eventWith("Nur", "", "", "")), "Nur");
}

TEST(FindMatching, TextFilterRecord)
{
    struct Case {
        TextFilterSpec filter;
        const char* text;
        bool expected;
    };
    // The second flag reverses the result: "GROSSEINKAUF" contains the term and fails,
    // "Kleineinkauf" lacks it and passes. The third flag makes case count.
    const Case cases[] = {
        {{true, false, false, "gross"}, "GROSSEINKAUF", true},
        {{true, false, true, "gross"}, "GROSSEINKAUF", false},
        {{true, true, false, "gross"}, "GROSSEINKAUF", false},
        {{true, true, false, "gross"}, "Kleineinkauf", true},
        {{true, false, false, "\xE4rzte"}, "\xC4RZTETAG", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.filter.matches(c.text), c.expected) << c.filter.term << " in " << c.text;
}

namespace {

// A display array of dated appointments; the subject names the match.
class FindSteps : public ::testing::Test {
protected:
    FindSteps()
    {
        // The display settings are globals and decide which records can be matches, so they are
        // fixed here: normal and greyed-out appointments are shown, hidden ones are not, and no
        // filter is active.
        CfgVars::doShowNormalApp = true;
        CfgVars::doShowGreyedOutEvts = true;
        CfgVars::doShowHiddenAlso = false;
        CfgVars::doShowHiddenOnly = false;
        CfgVars::isFilterActive = false;
        isSearchResultListMode = false;
        resetFindPosition(true);
        findHitCount = 0;
    }
    ~FindSteps() override { resetFindPosition(true); }

    // Records on 1, 2, 3, 4 and 5 March; "Arzt" on the 1st, 3rd and 5th.
    void fill()
    {
        const std::vector<std::pair<int, const char*>> days{
            {1, "Arzt"}, {2, "Einkauf"}, {3, "Arzt Kontrolle"}, {4, "Sport"}, {5, "Zahnarzt"}};
        EventRecords block(days.size());
        for (std::size_t i = 0; i < days.size(); ++i) {
            block[i] = appointment(CDate(days[i].first, 3, 2025), CDate(days[i].first, 3, 2025));
            block[i].text = days[i].second;
        }
        // The array takes over the records. The steps return pointers into it, which is why the
        // tests compare with addresses such as &array[2].
        array = EventArray(std::move(block));
        // Numbers the matches with the current lastIdx, so a test that needs another value has to
        // set it before calling fill.
        count();
    }
    int count() { return countFindMatches(&array, lastIdx, settings); }
    Event* next(const CDate& i_from, const Event& i_reference = emptyEvent)
    {
        return findNextMatch(&array, lastIdx, settings, i_from, i_reference);
    }
    Event* prev(const CDate& i_from, const Event& i_reference = emptyEvent)
    {
        return findPrevMatch(&array, lastIdx, settings, i_from, i_reference);
    }

    // Declared first, so it is built before the constructor body changes the globals and destroyed
    // after the other members.
    EventGlobalsGuard guard;
    // Searches the subject only and ignores case, so "arzt" finds "Arzt", "Arzt Kontrolle" and
    // "Zahnarzt".
    FindSettings settings{"arzt", false, true, true, false, false, false};
    EventArray array;
    // The index of the last record, not the number of records: 4 for five of them.
    int lastIdx = 4;
};

}  // namespace

TEST_F(FindSteps, CountNumbersTheShownMatches)
{
    fill();
    EXPECT_EQ(findHitCount, 3);
    // Matches are numbered from 1 in the order of the records; 0 marks a record that is no match.
    const std::vector<int> numbers{array[0].searchRef, array[1].searchRef, array[2].searchRef, array[3].searchRef,
                                   array[4].searchRef};
    EXPECT_EQ(numbers, (std::vector<int>{1, 0, 2, 0, 3}));
    EXPECT_EQ(firstHitDate, CDate(1, 3, 2025));
    EXPECT_EQ(lastHitDate, CDate(5, 3, 2025));

    array[2].isHidden = true;  // not shown, so no match
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(array[2].searchRef, 0);
    // Counting again closes the gap: with record 2 gone, record 4 falls from number 3 to 2.
    EXPECT_EQ(array[4].searchRef, 2);

    // The matches run from 1 to 5 March. Direction -1 reports a day before them and 1 a day after
    // them, but neither 28 February with 1 nor 6 March with 2 is reported.
    EXPECT_TRUE(isBeforeFindStart(CDate(28, 2, 2025), -1));
    EXPECT_FALSE(isBeforeFindStart(CDate(28, 2, 2025), 1));
    EXPECT_TRUE(isBeforeFindStart(CDate(6, 3, 2025), 1));
    EXPECT_TRUE(isBeforeFindStart(CDate(6, 3, 2025), 0));
    EXPECT_FALSE(isBeforeFindStart(CDate(3, 3, 2025), 0));
    EXPECT_FALSE(isBeforeFindStart(CDate(6, 3, 2025), 2));
}

TEST_F(FindSteps, NextStepsThroughTheMatchesAndStopsAfterTheLast)
{
    fill();
    Event* hit = next(nullDate);
    ASSERT_EQ(hit, &array[0]);
    EXPECT_EQ(findHitNumber, 1);
    EXPECT_EQ(findHitIndex, 0);
    // Passing the match just found as the reference, together with its date, makes the search go
    // on behind it instead of finding it again.
    EXPECT_EQ(next(array[0].startDate, array[0]), &array[2]);
    EXPECT_EQ(findHitNumber, 2);
    EXPECT_EQ(next(array[2].startDate, array[2]), &array[4]);
    EXPECT_EQ(findHitNumber, 3);
    EXPECT_EQ(next(array[4].startDate, array[4]), &emptyEvent) << "after the third, on its date";
    EXPECT_EQ(findHitIndex, 4) << "the current match stays";
}

TEST_F(FindSteps, NextFromADatePassesOverTheSelection)
{
    fill();
    EXPECT_EQ(next(CDate(2, 3, 2025)), &array[2]) << "the first match on or after the date";
    // Drops the current match, so that the next expectation does not depend on the search before
    // it.
    resetFindPosition(false);
    array[0].isSelected = true;
    EXPECT_EQ(next(nullDate), &array[2]) << "a selected match is passed over";
    resetFindPosition(false);
    // Record 0 is still selected, but the reference lies on 4 March, so the selected match on the
    // 1st is found this time.
    EXPECT_EQ(next(nullDate, array[3]), &array[0]) << "unless the search started on another day";
    resetFindPosition(false);
    EXPECT_EQ(next(CDate(6, 3, 2025)), &emptyEvent) << "a from date after the last record";

    // From a day before the current match: it is found again only for a search from another day.
    findHitIndex = 2;
    EXPECT_EQ(next(CDate(2, 3, 2025), array[1]), &array[2]);
    // The reference now lies on the day of the current match, so the search moves on from record 2
    // to record 4.
    EXPECT_EQ(next(CDate(2, 3, 2025), array[2]), &array[4]);
}

TEST_F(FindSteps, PreviousStepsBackAndStopsAtTheFirst)
{
    fill();
    EXPECT_EQ(prev(nullDate), &array[4]) << "without a current match from the last record";
    // No date or reference is needed to go on: the stored position alone leads from record 4 to 2
    // and then to 0.
    EXPECT_EQ(prev(nullDate), &array[2]);
    EXPECT_EQ(prev(nullDate), &array[0]);
    EXPECT_EQ(findHitNumber, 1);
    EXPECT_EQ(prev(nullDate), &emptyEvent) << "the current match is record 0";
    resetFindPosition(false);
    EXPECT_EQ(prev(CDate(4, 3, 2025)), &array[2]) << "the last match on or before the date";
    resetFindPosition(false);
    EXPECT_EQ(prev(CDate(28, 2, 2025)), &emptyEvent) << "a from date before the first record";
}

TEST_F(FindSteps, WithoutAnArrayNothingIsFound)
{
    EventArray none;
    EXPECT_EQ(countFindMatches(nullptr, 4, settings), 0);
    EXPECT_EQ(countFindMatches(&none, 4, settings), 0);
    // Without records to search the result is a null pointer, whereas a search that finds nothing
    // in an existing array returns the address of emptyEvent. Callers have to tell the two apart.
    EXPECT_EQ(findNextMatch(nullptr, 4, settings, nullDate, emptyEvent), nullptr);
    EXPECT_EQ(findPrevMatch(&none, 4, settings, nullDate, emptyEvent), nullptr);
    // Set before fill, as that already counts: the array holds five records, but -1 says that none
    // is in use.
    lastIdx = -1;
    fill();
    EXPECT_EQ(findHitCount, 0);
    EXPECT_EQ(next(nullDate), &emptyEvent);
    EXPECT_EQ(prev(nullDate), &emptyEvent);
}

TEST_F(FindSteps, ResetStoresChangedSettingsAndClearsTheMarks)
{
    StoreStateGuard store;
    const std::string term = CfgVars::findTerm;
    DocBase doc;  // the match numbers are cleared while a document is current
    fill();
    next(nullDate);
    // resetFindState takes no arguments, so the numbered records have to be in the global display
    // array for their marks to be cleared.
    dispEvtArray = std::move(array);
    lastDispEvtIdx = lastIdx;
    // Starts as false, so that the true expected below can only come from storing the changed
    // term.
    settingsChanged = false;
    findSettingsChanged = true;
    curFindSettings.term = "Arzt";

    resetFindState();
    EXPECT_EQ(CfgVars::findTerm, "Arzt");
    EXPECT_TRUE(settingsChanged);
    EXPECT_FALSE(findSettingsChanged);
    // -1 means that there is no current match, as 0 would be the first record.
    EXPECT_EQ(findHitIndex, -1);
    EXPECT_EQ(findHitNumber, 1);
    EXPECT_TRUE(firstHitDate.isNullDate());
    EXPECT_EQ(dispEvtArray[0].searchRef, 0);
    EXPECT_EQ(dispEvtArray[4].searchRef, 0);
    // The expectations above continue after a failure, so the old term is put back even then. An
    // ASSERT among them would return early and leave "Arzt" for later tests.
    CfgVars::findTerm = term;
}

/*
 * Checks the questions an event array answers about its records: how many selected ones are shown,
 * whether one is hidden and which time zones occur, along with the resets of layout and marks. The
 * caller passes the last index in use, and records beyond it must be neither read nor changed, so
 * the test arrays carry spare ones. Display and filter settings are globals that the count depends
 * on. The last test covers the days a single event spans.
 */
#include "store/EventArray.h"

#include "event/EventTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One line of test data; members left out take the defaults, so a short entry is a visible record
// without a zone.
struct Rec {
    const char* text;
    bool selected;
    bool hidden = false;
    const char* tzid = "";
    const char* tzData = "";
};

EventArray makeArray(const std::vector<Rec>& i_records)
{
    EventRecords block(i_records.size() + 2);  // spare records beyond the last index
    for (std::size_t i = 0; i < i_records.size(); ++i) {
        Event& ev = block[i];
        ev = appointment(CDate(1, 3, 2025), CDate(1, 3, 2025));
        ev.text = i_records[i].text;
        ev.isSelected = i_records[i].selected;
        ev.isHidden = i_records[i].hidden;
        ev.tzid = i_records[i].tzid;
        ev.tzData = i_records[i].tzData;
        // Position, GUI index and write mark get values that differ from the reset state, so that
        // a reset can be seen to work.
        ev.pos = {10, 20, 30, 40};
        ev.guiIdx = static_cast<int>(i);
        ev.isWrittenToFile = true;
    }
    return EventArray(std::move(block));
}

int lastIdxOf(const std::vector<Rec>& i_records)
{
    // An empty list gives -1, the last index of an array with nothing in use.
    return static_cast<int>(i_records.size()) - 1;
}

// The guard is a member and so is built before the constructor body changes the globals. The body
// shows normal events, leaves hidden ones out and turns the filter off.
class EventArrayQueries : public ::testing::Test {
protected:
    EventArrayQueries()
    {
        CfgVars::doShowNormalApp = true;
        CfgVars::doShowHiddenAlso = false;
        CfgVars::doShowHiddenOnly = false;
        CfgVars::doShowGreyedOutEvts = true;
        CfgVars::isFilterActive = false;
        isSearchResultListMode = false;
        isLastImportListMode = false;
    }
    EventGlobalsGuard guard;
};

}  // namespace

TEST_F(EventArrayQueries, CountingShownSelectedEvents)
{
    // Without a filter the records at 0, 2 and 4 count, which gives 3. With "zahn" three texts
    // match, but one is unselected and one hidden, which leaves 1; inverted, "Friseur" and
    // "Müller" remain.
    const std::vector<Rec> records{
        {"Zahnarzt", true}, {"Zahnarzt Kontrolle", false}, {"Friseur", true}, {"Zahnarzt", true, true},
        {"M\xFCller", true},
    };
    struct Case {
        bool filterOn;
        bool inverted;
        const char* term;
        bool useLimit;
        int limit;
        int expected;
    };
    const Case cases[] = {
        {false, false, "", false, 0, 3},           // the unselected and the hidden record never count
        {false, false, "", true, 1, 1},            // the count stops at the limit
        {true, false, "zahn", false, 0, 1},        // the filter lets the matching text through
        {true, true, "zahn", false, 0, 2},         // inverted: only what does not contain it
        {true, false, "M\xDCLLER", false, 0, 1},   // the umlaut ignores case too
        {true, true, "Zahnarzt", true, 1, 1},
    };
    EventArray array = makeArray(records);
    for (const Case& c : cases) {
        // The filter is read from these globals, so each case sets all three before counting.
        CfgVars::isFilterActive = c.filterOn;
        CfgVars::isFilterInverted = c.inverted;
        CfgVars::filterTerm = c.term;
        EXPECT_EQ(array.countShownEvents(lastIdxOf(records), c.useLimit, c.limit), c.expected)
            << c.term << (c.inverted ? " inverted" : "") << " limit " << c.limit;
    }
}

TEST_F(EventArrayQueries, EmptyAndMissingArrays)
{
    EventArray empty = makeArray({});
    EventArray none;
    // The first array has spare records but none in use, the second has no block at all. With last
    // index -1 both must give the same answers.
    for (EventArray* array : {&empty, &none}) {
        // The odd start value shows that a search without a hit still writes the index: -1 + 1 is
        // 0.
        int index = -5;
        EXPECT_EQ(array->countShownEvents(-1, false, 0), 0);
        EXPECT_FALSE(array->findHiddenEvent(-1, index));
        EXPECT_EQ(index, 0);
        EXPECT_FALSE(array->hasTimeZoneData(-1));
        EXPECT_FALSE(array->hasTzid(-1, ""));
        array->resetLayoutPositions(-1);
        array->clearTempMarks(-1);
    }
    // The spare records beyond the last index stay as they are.
    EXPECT_EQ(empty[0].guiIdx, -1);
}

TEST_F(EventArrayQueries, HiddenRecordsAndZones)
{
    const std::vector<Rec> records{
        {"a", false, false, "Europe/Berlin", ""},
        {"b", false, true, "America/New_York", "BEGIN:VTIMEZONE"},
        {"c", false, true},
    };
    EventArray array = makeArray(records);
    int index = -1;
    // Both "b" and "c" are hidden, and the first hit is reported.
    EXPECT_TRUE(array.findHiddenEvent(2, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(array.findHiddenEvent(0, index));
    EXPECT_EQ(index, 1) << "last index + 1";

    EXPECT_TRUE(array.hasTimeZoneData(2));
    EXPECT_FALSE(array.hasTimeZoneData(0)) << "a zone id without its data";
    EXPECT_TRUE(array.hasTzid(2, "Europe/Berlin"));
    // Zone ids are compared with regard to case, unlike the filter text.
    EXPECT_FALSE(array.hasTzid(2, "europe/berlin"));
    // This zone belongs to the record at 1, beyond the last index passed.
    EXPECT_FALSE(array.hasTzid(0, "America/New_York"));
}

TEST_F(EventArrayQueries, ResetsReachEveryRecordInUseOnly)
{
    const std::vector<Rec> records{{"a", true}, {"b", true}};
    EventArray array = makeArray(records);
    // If the reset ran one record too far, this mark would be lost.
    array[2].isWrittenToFile = true;  // a spare record

    array.clearTempMarks(1);
    EXPECT_FALSE(array[0].isWrittenToFile);
    EXPECT_FALSE(array[1].isWrittenToFile);
    EXPECT_TRUE(array[2].isWrittenToFile);
    EXPECT_TRUE(array[1].isSelected) << "only the write marks go";

    // The mark was cleared above and is set again, to show that the layout reset clears it too,
    // together with the selection.
    array[0].isWrittenToFile = true;
    array.resetLayoutPositions(1);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(array[i].pos, EventLayoutPos{});
        EXPECT_EQ(array[i].guiIdx, -1);
        EXPECT_FALSE(array[i].isSelected);
        EXPECT_FALSE(array[i].isWrittenToFile);
    }
}

TEST(EventDaysSpanned, CountsDaysEitherWayAndEndsAtMidnight)
{
    struct Case {
        CDate start;
        CDate end;
        int startMinutes;
        int endMinutes;
        int expected;
    };
    // Minutes count from midnight and -1 means no time. From the 1st to the 4th is 3 days, but an
    // end at minute 0 does not use the last day, which leaves 2. With an end on the 2nd at minute
    // 0 the event stays within one day and gives 0.
    const Case cases[] = {
        {CDate(1, 3, 2025), CDate(1, 3, 2025), -1, -1, 0},
        {CDate(1, 3, 2025), CDate(4, 3, 2025), -1, -1, 3},
        {CDate(1, 3, 2025), CDate(4, 3, 2025), 600, 0, 2},   // ends at 0:00 of the fourth
        {CDate(1, 3, 2025), CDate(2, 3, 2025), 600, 0, 0},
        {CDate(4, 3, 2025), CDate(1, 3, 2025), -1, -1, 3},   // an end before the start
    };
    for (const Case& c : cases) {
        const Event ev = appointment(c.start, c.end, c.startMinutes, c.endMinutes);
        EXPECT_EQ(ev.getNumDaysSpanned(), c.expected) << showDate(c.start) << " - " << showDate(c.end);
    }
}

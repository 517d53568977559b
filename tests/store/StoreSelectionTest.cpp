/*
 * Checks how the selection, the clipboard copies and the stored arrays stay consistent while
 * events are deleted, rebuilt and inserted. Tests store events, fill dispEvtArray for a period,
 * and select displayed records, whose serDef leads back to the stored definition. Both arrays can
 * shift or move to a new block, so the tests check where pointers lead as well as what the records
 * contain. In these tests rebuildEventArrays(true, false) keeps the selection, while
 * rebuildEventArrays(false, true) empties it.
 */
#include "DisplayArrayTestSupport.h"
#include "event/SelEvtList.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/SettingsStoreState.h"

#include <gtest/gtest.h>

namespace {

using StoreSelection = DisplayArrayTest;

// Returns a pointer into dispEvtArray, or null if no record has both this text and this start
// date. The date is needed because the occurrences of a series share their text.
Event* findDisplayed(const std::string& i_text, const CDate& i_start)
{
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        if (dispEvtArray[i].text == i_text && dispEvtArray[i].startDate == i_start)
            return &dispEvtArray[i];
    }
    return nullptr;
}

// i_lastIdx is inclusive, so the -1 of an empty array gives 0.
int countSelected(const EventArray& i_array, int i_lastIdx)
{
    int count = 0;
    for (int i = 0; i <= i_lastIdx; ++i)
        count += i_array[i].isSelected ? 1 : 0;
    return count;
}

// Tests against the capacity, not the last used index: it tells which block a pointer leads into,
// not whether a live record is there.
bool isInBlock(const Event* i_event, const EventArray& i_array)
{
    return i_array.exists() && i_event >= i_array.data() && i_event < i_array.data() + i_array.getCapacity();
}

}  // namespace

TEST_F(StoreSelection, DeletingAnOccurrenceDeletesItsSeries)
{
    store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
    store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    // Sport falls on 2, 9, 16, 23 and 30 March; with Arzt that makes six records, so the last
    // index is 5.
    ASSERT_EQ(lastDispEvtIdx, 5);

    view.selection.add(findDisplayed("Sport", CDate(16, 3, 2026)));
    // One marked occurrence counts as one deletion but removes the series definition, and with it
    // all five occurrences.
    EXPECT_EQ(doc.deleteMarkedEvents(true), 1);
    EXPECT_EQ(lastSerEvtIdx, -1);
    EXPECT_EQ(numSerEvts, 0);
    EXPECT_EQ(lastNormEvtIdx, 0);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(eventStoreBusyCount, 0);

    doc.rebuildEventArrays(false, true);
    EXPECT_EQ(displayLines(), (std::vector<std::string>{"Arzt 04.03.2026-04.03.2026"}));
    EXPECT_EQ(view.selection.getCount(), 0U);
}

TEST_F(StoreSelection, PasteAfterCutTakesTheCutSeries)
{
    store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
    store(makeSeriesEvent(CDate(3, 3, 2026), DATE_UNIT_DAY, 1, "Joggen"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    view.selection.add(findDisplayed("Sport", CDate(9, 3, 2026)));

    // Cut: copy the selection, delete it, rebuild; then another series takes the freed place.
    clipboardEvtList.removeAll();
    // The selection is walked with getFirst and getNext until a record of type INVALID_ETYPE marks
    // the end. The copies must be taken before deleteMarkedEvents removes the originals.
    for (Event* event = &view.selection.getFirst(); event->evType != INVALID_ETYPE; event = &view.selection.getNext())
        clipboardEvtList.addCopy(*event);
    doc.deleteMarkedEvents(true);
    doc.rebuildEventArrays(false, true);
    store(makeSeriesEvent(CDate(1, 3, 2026), DATE_UNIT_MONTH, 1, "Miete"));
    doc.rebuildEventArrays(false, true);

    ASSERT_EQ(clipboardEvtList.getCount(), 1U);
    const Event& copy = clipboardEvtList.getOnlyOne();
    EXPECT_EQ(copy.text, "Sport");
    // The copy keeps the date of the occurrence that was cut, 9 March, while its definition keeps
    // the series start, 2 March.
    EXPECT_EQ(copy.startDate, CDate(9, 3, 2026));
    EXPECT_FALSE(copy.isSelected);
    ASSERT_NE(copy.serDef, nullptr);
    // The definition must lie outside serEvtArray. A pointer into that array would now lead to
    // whatever series took the freed place, such as Miete.
    EXPECT_FALSE(isInBlock(copy.serDef, serEvtArray));
    EXPECT_EQ(copy.serDef->uid, "Sport");
    EXPECT_EQ(copy.serDef->ivalUnit, DATE_UNIT_WEEK);
    EXPECT_EQ(copy.serDef->startDate, CDate(2, 3, 2026));
    EXPECT_FALSE(copy.serDef->isSelected);
    // The clipboard list is shared beyond this test, so it is emptied again.
    clipboardEvtList.removeAll();
}

TEST_F(StoreSelection, SelectionFollowsItsRecordsThroughChangesAndRebuilds)
{
    store(makeDatedEvent(CDate(10, 3, 2026), -1, "Arzt"));
    store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    // The records are added out of date order, 10, 16 and then 9 March, so that the checks below
    // can tell the order of selection from the order of display.
    view.selection.add(findDisplayed("Arzt", CDate(10, 3, 2026)));
    view.selection.add(findDisplayed("Sport", CDate(16, 3, 2026)));
    view.selection.add(findDisplayed("Sport", CDate(9, 3, 2026)));

    // Records before them move both stored arrays; enough of them to move the normal events into a
    // larger block.
    store(makeSeriesEvent(CDate(1, 3, 2026), DATE_UNIT_MONTH, 1, "Miete"));
    // The January events lie outside the shown period, so they enlarge normEvtArray without adding
    // display records.
    for (int i = 0; i < 1100; ++i)
        store(makeDatedEvent(CDate(1, 1, 2026), -1, "Januar " + std::to_string(i)));
    doc.rebuildEventArrays(true, false);

    ASSERT_EQ(view.selection.getCount(), 3U);
    const Event& first = view.selection.getFirst();
    // The selection must refer to the rebuilt display records, not to the places where they stood
    // before.
    EXPECT_TRUE(isInBlock(&first, dispEvtArray));
    EXPECT_EQ(first.text, "Arzt");
    EXPECT_TRUE(first.isSelected);
    EXPECT_TRUE(first.serDef->isSelected);
    EXPECT_EQ(view.selection.getNext().startDate, CDate(16, 3, 2026));
    const Event& last = view.selection.getNext();
    EXPECT_EQ(last.startDate, CDate(9, 3, 2026));
    EXPECT_TRUE(isInBlock(last.serDef, serEvtArray));
    EXPECT_EQ(last.serDef->text, "Sport");
    // Both selected Sport occurrences share one definition; its date is that of the occurrence
    // added last, 9 March rather than 16 March.
    EXPECT_EQ(last.serDef->selSubEventDate, CDate(9, 3, 2026));
    EXPECT_EQ(countSelected(dispEvtArray, lastDispEvtIdx), 3);

    doc.rebuildEventArrays(false, true);
    // This rebuild must clear the flags in the display array and in both stored arrays, not just
    // empty the list.
    EXPECT_EQ(view.selection.getCount(), 0U);
    EXPECT_EQ(countSelected(dispEvtArray, lastDispEvtIdx), 0);
    EXPECT_EQ(countSelected(normEvtArray, lastNormEvtIdx), 0);
    EXPECT_EQ(countSelected(serEvtArray, lastSerEvtIdx), 0);
    EXPECT_GT(view.scratchClears, 0);
}

TEST_F(StoreSelection, RangeSelectionByLayoutRows)
{
    // Three events fall on each of three days, and each day becomes one row: E0 to E2 at y 20, E3
    // to E5 at 40, E6 to E8 at 60. The columns span x 0 to 99, 100 to 199 and 200 to 299.
    for (int i = 0; i < 9; ++i)
        store(makeDatedEvent(CDate(1 + i / 3, 3, 2026), -1, "E" + std::to_string(i)));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    const auto layOut = [] {
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            dispEvtArray[i].pos = {20 + 20 * (i / 3), 100 * (i % 3), 100 * (i % 3) + 99, -1};
    };
    const auto selectedTexts = [&] {
        std::vector<std::string> texts;
        for (Event* event = &view.selection.getFirst(); event->evType != INVALID_ETYPE;
             event = &view.selection.getNext())
            texts.push_back(event->text);
        return texts;
    };

    layOut();
    // The arguments are y and x of the start, then y and x of the end. Within one row a record
    // must lie wholly inside: x 50 to 250 cuts into E0 and E2, leaving E1.
    doc.selectEventsInLayoutRange(20, 50, 20, 250);
    EXPECT_EQ(selectedTexts(), (std::vector<std::string>{"E1"}));

    doc.rebuildEventArrays(false, true);
    layOut();
    // Across rows the range runs like selected text: from x 100 to the end of the first row, the
    // whole middle row, and the last row up to x 150. E7 ends at 199 and stays out.
    doc.selectEventsInLayoutRange(20, 100, 60, 150);
    EXPECT_EQ(selectedTexts(), (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5", "E6"}));
}

TEST_F(StoreSelection, SelectingAllInTheSearchResultTakesBirthdaysFirst)
{
    storeOneOfEachKind();
    isSearchResultListMode = true;
    doc.selectAllMatchingEvents();
    // The series counts once here, not once per occurrence. The order is birthday, normal event,
    // series.
    ASSERT_EQ(view.selection.getCount(), 3U);
    EXPECT_EQ(view.selection.getFirst().text, "Geburtstag");
    EXPECT_EQ(view.selection.getNext().text, "Arzt");
    EXPECT_EQ(view.selection.getNext().text, "Sport");
}

TEST_F(StoreSelection, ShownKindsText)
{
    RestoreOnExit<bool> toggle(anyEventKindShown);
    const std::string normal = theStringMgr().getStr(213);
    const std::string birthdays = theStringMgr().getStr(215);
    const std::string series = theStringMgr().getStr(218);
    const std::string andWord = theStringMgr().getStr(219);
    struct Case {
        bool birth, normalOn, seriesOn, toggled;
        std::string expected;
    };
    // With birth on and the toggle off, only birthdays are named, even if the other kinds are on.
    // With the toggle on, birthdays come last, after the joining word.
    const std::vector<Case> cases{
        {false, true, true, false, normal + " " + andWord + " " + series},
        {false, false, true, false, series},
        {false, false, false, false, "Keine"},
        {true, true, true, false, birthdays},
        {true, true, true, true, normal + ", " + series + " " + andWord + " " + birthdays},
        {true, false, true, true, series + " " + andWord + " " + birthdays},
        {true, false, false, true, "Keine"},
    };
    for (const Case& c : cases) {
        CfgVars::doShowBirth = c.birth;
        CfgVars::doShowNormalApp = c.normalOn;
        CfgVars::doShowSerApp = c.seriesOn;
        anyEventKindShown = c.toggled;
        EXPECT_EQ(doc.getShownEventKindsText(false), c.expected);
    }
    // This still uses the settings of the last case, whose text is "Keine"; passing true gives it
    // in capitals.
    EXPECT_EQ(doc.getShownEventKindsText(true), "KEINE");
}

TEST_F(StoreSelection, DemoEventsComeAndGoAlone)
{
    store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
    doc.setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
    EXPECT_FALSE(doc.hasDemoEvents());
    doc.insertSampleEvents();
    EXPECT_TRUE(doc.hasDemoEvents());
    // The total includes Arzt, so 23 demo events were added.
    EXPECT_EQ(numNormEvts + numSerEvts, 24);
    EXPECT_TRUE(isEventDataModified);
    const std::vector<std::string> searchEndsAndStatusFollows{"end find", "status"};
    // Stepping back two from end() needs at least two recorded calls, so the test stops here
    // otherwise.
    ASSERT_GE(view.calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(view.calls.end() - 2, view.calls.end()), searchEndsAndStatusFollows);

    // Arzt is selected to show that deleteDemoEvents goes by the demo events, not by the
    // selection: it must survive.
    view.selection.add(findDisplayed("Arzt", CDate(4, 3, 2026)));
    doc.deleteDemoEvents();
    EXPECT_FALSE(doc.hasDemoEvents());
    EXPECT_EQ(numSerEvts, 0);
    ASSERT_EQ(numNormEvts, 1);
    EXPECT_EQ(normEvtArray[0].text, "Arzt");
    // No rebuild is called here, so deleteDemoEvents itself must have refreshed the display.
    EXPECT_EQ(displayLines(), (std::vector<std::string>{"Arzt 04.03.2026-04.03.2026"}));
    EXPECT_EQ(std::vector<std::string>(view.calls.end() - 2, view.calls.end()), searchEndsAndStatusFollows);
}

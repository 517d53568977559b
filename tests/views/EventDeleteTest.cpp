/*
 * Exercises the way from a delete command to the repainted view: the question to the user, the
 * removal from the store, the modified flag and the refresh. Cut and move go through the same
 * deleteSelectedEvents with another action code. The tests store and select events through the
 * fixture and queue the answers to message boxes before the command that asks. Afterwards they
 * read the store, the boxes and what the fake view recorded. The later tests call
 * refreshAfterChange directly to check what it does with the selection, the paint pass and the
 * scroll position.
 */
#include "EventCommandTestSupport.h"
#include "common/RestoreOnExit.h"
#include "event/EventTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/DemoEventTexts.h"
#include "views/CalRowLayout.h"
#include "views/DemoEventCommands.h"
#include "views/PaintPassState.h"
#include "views/SelectionActions.h"
#include "views/ViewGlobals.h"
#include "views/VirtualKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using EventDeleteTest = EventCommandTest;

// Appointments "E1".."En" on one day.
std::vector<Event> eventsOnDay(int i_count, const CDate& i_date)
{
    // The numbers keep the subjects apart, and storeAll takes the subject as uid for an event that
    // has none.
    std::vector<Event> events;
    for (int i = 1; i <= i_count; ++i)
        events.push_back(makeDatedEvent(i_date, -1, "E" + std::to_string(i)));
    return events;
}

TEST_F(EventDeleteTest, DeletingWithNothingSelectedSaysSoAndKeepsTheData)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    vert().deleteSelectedEvents(ACTION_DELETE);

    // The notice comes although the fixture has switched the delete question off: it is no
    // confirmation.
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].title, "Löschen nicht möglich"_w1252);
    EXPECT_EQ(state.boxes.shown()[0].text,
              "Ein Löschen von Events ist nicht möglich,\nweil keine Events ausgewählt sind."_w1252);
    EXPECT_EQ(storedTexts(), "Arzt;");
    EXPECT_FALSE(isEventDataModified);
}

TEST_F(EventDeleteTest, TheQuestionComesFromTheLimitWhileConfirmationIsOffAndAlwaysWhileOn)
{
    struct Case {
        bool confirm;
        int numSelected;
        bool asks;
    };
    // The limit of 10 is inclusive: 9 events go without a question, 10 are asked about. With
    // confirmation on, a single event is enough and the limit plays no part.
    for (const Case& c : {Case{false, 9, false}, Case{false, 10, true}, Case{false, 1, false}, Case{true, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.confirm << " " << c.numSelected);
        CfgVars::doConfirmDelete = c.confirm;
        CfgVars::numConfirmLimitDel = 10;
        const std::size_t before = state.boxes.shown().size();
        if (c.asks)
            state.boxes.queueAnswer(IDYES_MBRESULT);
        // True means the command may go on, so it is also the result when no question was needed.
        EXPECT_TRUE(vert().confirmSelectionCommand(ACTION_DELETE, c.numSelected));
        EXPECT_EQ(state.boxes.shown().size() - before, c.asks ? 1u : 0u);
    }
}

TEST_F(EventDeleteTest, TheQuestionNamesTheCountTheActionAndEndsWithTheClosingLine)
{
    // With both settings on, even the commands for one event ask, far below the fixture's limit of
    // 100.
    CfgVars::doConfirmDelete = true;
    CfgVars::doConfirmCopy = true;
    const StringMgr& texts = theStringMgr();
    // Answers are queued just before the call that uses them: the first question gets a no and
    // returns false, the other two get a yes.
    state.boxes.queueAnswer(IDNO_MBRESULT);
    EXPECT_FALSE(vert().confirmSelectionCommand(ACTION_DELETE, 1));
    state.boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_TRUE(vert().confirmSelectionCommand(ACTION_COPY, 3));
    state.boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_TRUE(vert().confirmSelectionCommand(ACTION_COPY, 1));

    ASSERT_EQ(state.boxes.shown().size(), 3u);
    // The expected texts are put together from the string table, so a changed wording there does
    // not break the test; a changed order of the parts does.
    EXPECT_EQ(state.boxes.shown()[0].title, texts.getStr(41));
    EXPECT_EQ(state.boxes.shown()[0].text, std::string(texts.getStr(43)) + " " + texts.getStr(44) + "?\n\n" +
                                               texts.getStr(33));
    // Three events bring in the number and the strings 32, 42 and 46. A single event has string 43
    // in their place, and the action is 44 for a delete and 45 for a copy.
    EXPECT_EQ(state.boxes.shown()[1].text, std::string(texts.getStr(32)) + "3 " + texts.getStr(42) + " " +
                                               texts.getStr(45) + texts.getStr(46) + "?\n\n" + texts.getStr(33));
    // One event is copied without the words that speak of several.
    EXPECT_EQ(state.boxes.shown()[2].text, std::string(texts.getStr(43)) + " " + texts.getStr(45) + "?\n\n" +
                                               texts.getStr(33));
}

TEST_F(EventDeleteTest, ASelectedOccurrenceAddsTheSeriesNoteAndTakesItsSeries)
{
    CfgVars::doConfirmDelete = true;
    Event series = makeSeriesDef(CDate(3, 3, 2025), DATE_UNIT_WEEK, 1);
    series.text = "Sport";
    storeAll({series, makeDatedEvent(CDate(4, 3, 2025), -1, "Arzt")});
    // Selects the first shown record with this subject, which is one occurrence and not the stored
    // definition.
    select({"Sport"});
    state.boxes.queueAnswer(IDYES_MBRESULT);
    vert().deleteSelectedEvents(ACTION_DELETE);

    ASSERT_EQ(state.boxes.shown().size(), 1u);
    const std::string closing = std::string("\n") + theStringMgr().getStr(34) + "\n\n" + theStringMgr().getStr(33);
    EXPECT_TRUE(state.boxes.shown()[0].text.ends_with(closing)) << state.boxes.shown()[0].text;
    // The stored series is gone as well, since storedTexts lists series after the normal events.
    EXPECT_EQ(storedTexts(), "Arzt;");
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(selection().getCount(), 0u);
}

TEST_F(EventDeleteTest, ADeclinedQuestionDeletesNothing)
{
    CfgVars::doConfirmDelete = true;
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    select({"Arzt"});
    state.boxes.queueAnswer(IDNO_MBRESULT);
    vert().deleteSelectedEvents(ACTION_DELETE);
    // The box was answered with no, so neither the store nor the modified flag may have changed.
    EXPECT_EQ(storedTexts(), "Arzt;");
    EXPECT_FALSE(isEventDataModified);
}

TEST_F(EventDeleteTest, UpTo32EventsWithin30DaysRepaintTheirRowsAndMoreTheWholeView)
{
    struct Case {
        int numOnFirstDay;
        int daysToLast;  // a last event this many days later, none for 0
        bool repaintsAll;
    };
    // Both limits are tested on either side: 32 events against 33 on one day, and a span of 30
    // days (3 March to 2 April) against 31. Going over one of them is enough for a whole repaint.
    for (const Case& c : {Case{32, 0, false}, Case{33, 0, true}, Case{1, 30, false}, Case{1, 31, true}}) {
        SCOPED_TRACE(testing::Message() << c.numOnFirstDay << " " << c.daysToLast);
        const CDate first(3, 3, 2025);
        for (const Event& event : eventsOnDay(c.numOnFirstDay, first))
            storeAll({event});
        CDate last = first;
        last.addDays(c.daysToLast);
        if (c.daysToLast > 0)
            storeAll({makeDatedEvent(last, -1, "Später")});
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            selection().add(&dispEvtArray[i]);
        // Assigning a fresh fake drops what storing and the earlier cases recorded, while the view
        // object that the controllers were given stays in place.
        view = FakeFwViewIfc();
        // A value other than 0 shows whether the paint was restarted: a whole repaint sets it to
        // 0, a repaint of rows leaves the 2.
        paintPassCount = 2;

        vert().deleteSelectedEvents(ACTION_DELETE);
        EXPECT_EQ(view.wholeInvalidations, c.repaintsAll ? 1 : 0);
        EXPECT_EQ(paintPassCount, c.repaintsAll ? 0 : 2);
        EXPECT_EQ(view.invalidatedRects.empty(), c.repaintsAll);
        // An index of -1 is an empty store, which also gives the next case a clean start.
        EXPECT_EQ(lastNormEvtIdx, -1);
        EXPECT_GE(view.windowUpdates, 1);
    }
}

TEST_F(EventDeleteTest, TheListViewRepaintsWholeAfterADelete)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    FwView::setActiveViewController(3);
    // Each controller has its own selection, so the fixture's select, which fills the calendar's,
    // is no use here. One event would repaint just its row in the calendar.
    controllers.list.getSelectionList()->add(&shown("Arzt"));
    controllers.list.deleteSelectedEvents(ACTION_DELETE);
    EXPECT_EQ(view.wholeInvalidations, 1);
    EXPECT_EQ(storedTexts(), "");
}

TEST_F(EventDeleteTest, ACutMarksTheDataChangedAndAMoveLeavesItToItsPaste)
{
    for (const int action : {ACTION_CUT, ACTION_MOVE}) {
        SCOPED_TRACE(action);
        // Without this the mark set by the cut would still stand when the move is checked.
        isEventDataModified.clear();
        storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
        select({"Arzt"});
        vert().deleteSelectedEvents(action);
        EXPECT_EQ(storedTexts(), "");
        EXPECT_EQ(static_cast<bool>(isEventDataModified), action == ACTION_CUT);
        EXPECT_TRUE(state.boxes.shown().empty());
    }
}

TEST_F(EventDeleteTest, TheRefreshKeepsTheSelectionOnlyWhenAskedAndAlwaysRestartsThePaint)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    select({"Arzt"});
    // A stored event the display does not show yet: only a rebuild brings it.
    insertEventSorted(makeDatedEvent(CDate(5, 3, 2025), -1, "Neu"), noClickPos.x, noClickPos.y);

    paintPassCount = 2;
    // No rebuild here: the last index stays 0, so "Neu" is stored but not shown. The view is
    // invalidated but not yet updated.
    vert().refreshAfterChange(0, 0, true, true, 0, false);
    EXPECT_EQ(selection().getCount(), 1u);
    EXPECT_EQ(lastDispEvtIdx, 0);
    EXPECT_EQ(paintPassCount, 0);
    EXPECT_EQ(view.wholeInvalidations, 1);
    EXPECT_EQ(view.windowUpdates, 0);

    // Now the display arrays are rebuilt and the index goes to 1. The selection survives that too.
    vert().refreshAfterChange(0, 1, true, false, 0, true);
    EXPECT_EQ(selection().getCount(), 1u);
    EXPECT_EQ(lastDispEvtIdx, 1);
    EXPECT_EQ(view.windowUpdates, 1);
    EXPECT_EQ(hooks.forcedStatusUpdates, 1);

    vert().refreshAfterChange(0, 2, false, false, 0, false);
    EXPECT_EQ(selection().getCount(), 0u);
    // The view's counters run on through the whole test, so this is the total so far.
    EXPECT_EQ(view.wholeInvalidations, 2);

    // A list that starts with no stored record is not the user's selection of events: the refresh
    // leaves its marks alone.
    Event dayMark = makeDatedEvent(CDate(3, 3, 2025), -1, "Tag");
    dayMark.evType = INVALID_ETYPE;
    selection().add(&dayMark);
    ASSERT_TRUE(dayMark.isSelected);
    vert().refreshAfterChange(0, 2, false, false, 0, false);
    EXPECT_TRUE(dayMark.isSelected);
    // The list was given the address of a local variable and lives longer than it, so it is
    // emptied before dayMark goes out of scope.
    selection().deselectAllAndClear();
}

TEST_F(EventDeleteTest, TheRefreshToTodayPutsItsRowWhereTheSettingsWantIt)
{
    // The fixture does not restore this setting, so the test does it itself.
    RestoreOnExit<int> todayPosition{CfgVars::relativeTodayPosInPercent};
    CfgVars::relativeTodayPosInPercent = 0;
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    vert().refreshAfterChange(3, 2, false, false, 0, false);

    const CDate today = refreshTodayDate();
    ASSERT_FALSE(view.vScrolls.empty());
    // At 0 % of the work area above it, today's row is the top row.
    EXPECT_EQ(view.vScrolls.back().pos, vert().getLineHeight() * calrows::rowOfDate(today));
    EXPECT_EQ(vert().getRememberedCalDate(), today);
}

TEST_F(EventDeleteTest, TheRefreshDoesNothingWithoutACalendar)
{
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "Arzt")});
    select({"Arzt"});
    // The flag alone stands for the missing calendar. Selection, paint pass and view must all be
    // left as they are.
    areEventArraysLoaded = false;
    paintPassCount = 2;
    vert().refreshAfterChange(0, 0, false, false, 0, true);
    EXPECT_EQ(selection().getCount(), 1u);
    EXPECT_EQ(paintPassCount, 2);
    EXPECT_EQ(view.wholeInvalidations, 0);
}


// A delete, a cut, a move or the delete of the demo events takes the status line along with the
// selection: the mode text that named the selected occurrence of a series goes, whichever road
// deleted it.
TEST_F(EventDeleteTest, TheStatusLineNamesNoDeletedOccurrence)
{
    // Switched off so that going to an occurrence brings up no dialog; each case ends by checking
    // that no box was shown.
    RestoreOnExit<bool> hints{CfgVars::doShowGoToPartEvtWarnDlgs};
    CfgVars::doShowGoToPartEvtWarnDlgs = false;
    struct Case {
        const char* road;
        std::function<void()> run;
        // Number of events the clipboard list holds afterwards: the cut puts its event there, the
        // move does not.
        std::size_t clipped;
    };
    const Case cases[] = {
        {"Entf", [this] { vert().onKeyDown(VK_DELETE, 1, 0); }, 0},
        {"delete command", [this] { vert().deleteSelectedEvents(ACTION_DELETE); }, 0},
        {"cut", [this] { vert().cutSelectedEvents(); }, 1},
        {"move", [this] { vert().deleteSelectedEvents(ACTION_MOVE); }, 0},
        {"demo events", [] { deleteDemoEvents(); }, 0},
    };
    // Stored once for all cases. It carries no demo marker, so it has to outlast the demo delete
    // too.
    storeAll({makeDatedEvent(CDate(4, 3, 2025), -1, "Arzt")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // Otherwise the event from the cut would be counted in the cases after it.
        clipboardEvtList.removeAll();
        Event series = makeSeriesDef(CDate(3, 3, 2025), DATE_UNIT_WEEK, 1);
        series.text = "Sport";
        series.repType = WITHOUT_END;
        // The marker in extUid is what lets deleteDemoEvents find the series. The other cases do
        // not depend on it.
        series.extUid = "sport" + std::string(demoEventMarkerStr);
        storeAll({series});
        select({"Sport"});
        vert().getNavigation().goToSeriesPartEvent(4, false);
        // Makes sure there is a mode text to lose; without it the empty text below would prove
        // nothing.
        ASSERT_EQ(vert().getStatusModeText(), "Teiltermin Nr. 1 der Terminserie am 03.03.2025  (Serie ohne Ende ab "
                                              "dem 03.03.2025)");

        c.run();
        EXPECT_EQ(storedTexts(), "Arzt;");
        EXPECT_EQ(selection().getCount(), 0u);
        EXPECT_FALSE(vert().isStatusModeTextOn());
        EXPECT_EQ(vert().getStatusModeText(), "");
        EXPECT_EQ(clipboardEvtList.getCount(), c.clipped);
        EXPECT_TRUE(state.boxes.shown().empty());
    }
}

}  // namespace

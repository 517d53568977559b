/*
 * Exercises what happens around the selected day: moving it, marking it, unselecting events,
 * resizing the navigation pane and remembering the scroll position. Each test sets globals and
 * settings, calls the calendar view `vert` or the list view `list`, and then reads the effects
 * from the document's two days, `curDateCopy`, the rectangles recorded by `mainView` and the calls
 * recorded by the fake pane. Those records grow until a test clears them, so an expectation
 * compares the whole history in order. A pane takes part just where a test points `navPaneView` at
 * it, and an answer to a message box has to be queued before the call that shows the box.
 */
#include "ControllerFixture.h"
#include "common/FakeNavPane.h"
#include "common/FakeViewHooks.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/NavPaneView.h"
#include "store/EventStoreState.h"
#include "views/MouseState.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SelectedDayTest : public ControllerFixture {
protected:
    // The global may still point at `pane`, a member of this object. This body runs before the
    // members are destroyed, so nothing run later in the teardown can reach a dead pane through
    // it.
    ~SelectedDayTest() override { navPaneView = nullptr; }

    DocBase& doc() { return *vert.getCurrentDoc(); }
    // The date cell of a day's row, as the selected-day repaints mark it.
    ViewRect cellOf(const CDate& i_date, int i_widen) const
    {
        // The rectangle is given as left, right, top, bottom. Widening moves the left and right
        // edges outwards by the same amount and leaves the height alone: with 2 it runs from timeX
        // - 2 to textX + 3.
        const int y = vert.getRowYOfDate(i_date);
        return clientRect(timeX - i_widen, textX + 1 + i_widen, y - topMargin, y + 2);
    }

    FakeNavPane pane;
    // Puts back the settings that the tests overwrite. Types and references pair up by position,
    // so a new setting needs its type at the same place in the list.
    RestoreOnExit<int, bool, int, int, bool, bool> more{
        CfgVars::calCtrlFontSizeMode, CfgVars::doShowNavigFontChangeHint, CfgVars::numConfirmLimitUnselect,
        CfgVars::splitBarPosX,        CfgVars::doMoveToTodayOnStart,      CfgVars::doConfirmUnselect};
};

// After midnight the month calendar selects the new today.
TEST_F(SelectedDayTest, TheDayChangeSelectsTodayInThePane)
{
    // This first call runs before the pane is installed and cannot add to its record. The single
    // entry expected below therefore belongs to the second call, made at 00:05 on the new day.
    vert.syncMonthCalToday();
    navPaneView = &pane;
    state.clock.setLocal(2025, 3, 15, 0, 5);
    vert.syncMonthCalToday();
    EXPECT_EQ(pane.selected, CDate(15, 3, 2025));
    EXPECT_EQ(pane.calls, std::vector<std::string>{"scroll to 15.3"});
}

TEST_F(SelectedDayTest, SelectingADayRepaintsBothCellsAndLetsThePaneFollow)
{
    const CDate before(10, 3, 2025);
    const CDate day(12, 3, 2025);
    doc().setCurDate(before);

    // Before the navigation pane exists nothing changes, not even the document's day.
    vert.setSelectedDate(day, true);
    EXPECT_EQ(doc().curDate, before);
    EXPECT_TRUE(mainView.invalidatedRects.empty());

    navPaneView = &pane;
    vert.setSelectedDate(day, true);
    // The day is held in three places, the view, the document and the global copy, and all of them
    // have to agree after a selection.
    EXPECT_EQ(vert.getCurrentDate(), day);
    EXPECT_EQ(doc().curDate, day);
    EXPECT_EQ(curDateCopy, day);
    // The old row's rectangle is two pixels wider on each side.
    const int oldY = vert.getRowYOfDate(before);
    const std::vector<ViewRect> repainted{clientRect(timeX - 2, textX + 3, oldY - topMargin, oldY + 2), cellOf(day, 0)};
    EXPECT_EQ(mainView.invalidatedRects, repainted);
    // 12 March is selected without scrolling, in contrast to 2 June further down.
    EXPECT_EQ(pane.calls, std::vector<std::string>{"select 12.3"});
    EXPECT_TRUE(vert.isNavPaneUpdatePending());

    // With a delay the pane stays unless the caller asks; a day outside its months scrolls it.
    CfgVars::updateDelayCtrlView = 300;
    // Passing false with a delay set adds no entry for 13 March; 2 June, passed with true, adds
    // the second one.
    vert.setSelectedDate(CDate(13, 3, 2025), false);
    vert.setSelectedDate(CDate(2, 6, 2025), true);
    EXPECT_EQ(pane.calls, (std::vector<std::string>{"select 12.3", "scroll to 2.6"}));
}

// A pan that has rested a moment lets the pane show the day at the view's top, once.
TEST_F(SelectedDayTest, ThePaneFollowsAPanOnceItHasRested)
{
    const RestoreOnExit<int> category{CfgVars::actViewCateg};
    CfgVars::actViewCateg = CfgVars::calViewCateg;
    navPaneView = &pane;
    bool isExtraRow = false;
    bool isHeadingRow = false;
    // The expected day is worked out before the pan, from the row at the current scroll position.
    // The two flags are just required outputs here.
    const CDate top = vert.hitTestY(mainView.getVScrollPos(), isExtraRow, isHeadingRow);
    ASSERT_FALSE(top.isNullDate());

    // The gesture is stamped with the current fake time, so no time has passed at the first call
    // and 51 ms at the next.
    lastPanGesture = {0, 0, 0, 40, state.clock.monotonicMs(), true};
    vert.followPanInNavPane();
    EXPECT_TRUE(pane.calls.empty()) << "the pan has not rested yet";
    state.clock.advanceMs(51);
    vert.followPanInNavPane();
    // The repeated call must add nothing: following the pan has already cleared `isValid`, which
    // is checked at the end.
    vert.followPanInNavPane();
    EXPECT_EQ(pane.selected, top);
    EXPECT_EQ(pane.calls.size(), 1u);
    EXPECT_FALSE(lastPanGesture.isValid);
}

// No pane is installed, yet the document's day moves. The calendar's version of the same call does
// nothing in that situation.
TEST_F(SelectedDayTest, InTheListOnlyTheDocumentsDayMoves)
{
    CfgVars::actViewCateg = 2;
    const CDate before = list.getCurrentDate();
    list.setSelectedDate(CDate(20, 3, 2025), true);
    EXPECT_EQ(doc().curDate, CDate(20, 3, 2025));
    EXPECT_EQ(curDateCopy, CDate(20, 3, 2025));
    EXPECT_EQ(list.getCurrentDate(), before);
    EXPECT_TRUE(mainView.invalidatedRects.empty());
}

TEST_F(SelectedDayTest, GivingUpTheSelectionAsksBeyondTheLimitAndADeclineKeepsEverything)
{
    CfgVars::doConfirmUnselect = true;
    CfgVars::numConfirmLimitUnselect = 3;
    // The selection gets the addresses of these local events, so they have to live until the
    // confirmed call has emptied it.
    Event first = makeDatedEvent(CDate(10, 3, 2025), -1, "A");
    Event second = makeDatedEvent(CDate(11, 3, 2025), -1, "B");
    first.pos = {200, 130, 220, -1};
    second.pos = {220, 130, 190, -1};
    vert.selection().add(&first);
    vert.selection().add(&second);
    // Two selected events alone stay below the limit of 3. The operation counters, 4 and 1, are
    // what take this case beyond it.
    vert.setMarkOps(4, 1);

    state.boxes.queueAnswer(IDNO_MBRESULT);
    EXPECT_FALSE(vert.deselectAllAfterConfirm());
    EXPECT_EQ(vert.selection().getCount(), 2u);
    EXPECT_EQ(vert.markOps(), 4);
    EXPECT_EQ(vert.unmarkOps(), 1);
    EXPECT_TRUE(mainView.invalidatedRects.empty());

    state.boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_TRUE(vert.deselectAllAfterConfirm());
    EXPECT_EQ(vert.selection().getCount(), 0u);
    EXPECT_FALSE(first.isSelected);
    EXPECT_EQ(vert.markOps(), 0);
    EXPECT_EQ(vert.unmarkOps(), 0);
    // Each area with a third more to the right; then the window is brought up to date.
    const std::vector<ViewRect> areas{clientRect(130, 251, 197, 200), clientRect(130, 211, 217, 220)};
    // The first event spans 130 to 220, a third of which is 30, so its right edge is 220 + 1 + 30
    // = 251. The second spans 60 and gets 190 + 1 + 20 = 211. Both areas start 3 above the event's
    // y and end at it.
    EXPECT_EQ(mainView.invalidatedRects, areas);
    // The count covers both calls, so it also shows that the declined one did not update the
    // window.
    EXPECT_EQ(mainView.windowUpdates, 1);
}

TEST_F(SelectedDayTest, TheMarkedDayKeepsThePreviousDayAndTodayRaisesAJumpOnce)
{
    const CDate today = todayDate;
    const CDate other(2, 1, 2025);
    vert.setCurrentDate(other);
    // The day that is already current changes nothing.
    vert.setMarkedDate(other);
    EXPECT_EQ(vert.getCurrentDate(), other);
    EXPECT_FALSE(vert.isTodayJumpPending());

    // Right after a Tab onto today: no jump, and the Tab flag is spent.
    vert.getNavigation().tabLandedOnToday = true;
    // The day that was current moves into the marked day, and the new one becomes current.
    vert.setMarkedDate(today);
    EXPECT_EQ(vert.getMarkedDate(), other);
    EXPECT_EQ(vert.getCurrentDate(), today);
    EXPECT_FALSE(vert.isTodayJumpPending());
    EXPECT_FALSE(vert.getNavigation().tabLandedOnToday);

    // Going to the other day first matters, because marking the day that is already current has no
    // effect. With the Tab flag spent, the return to today now raises the jump.
    vert.setMarkedDate(other);
    vert.setMarkedDate(today);
    EXPECT_TRUE(vert.isTodayJumpPending());
    EXPECT_TRUE(mainView.invalidatedRects.empty());

    // Another day marked before the pane's timer came: the view stays with that day.
    vert.setMarkedDate(other);
    EXPECT_FALSE(vert.isTodayJumpPending());
}

TEST_F(SelectedDayTest, TheDocumentsTwoDaysFollowTheDaySelectedInThePane)
{
    struct Case {
        const char* name;
        CDate current;
        CDate marked;
        CDate expectedCurrent;
        CDate expectedMarked;
        // One rectangle for each of the two days that the sync clears: none, one or both.
        int repaints;
    };
    const CDate paneDay(15, 3, 2025);
    const CDate other(20, 3, 2025);
    // A day that differs from the pane's is cleared. If both match, the current day stays and the
    // marked one goes; without a marked day nothing is touched.
    const Case cases[] = {
        {"both on the pane's day", paneDay, paneDay, paneDay, nullDate, 1},
        {"marked on the pane's day", other, paneDay, nullDate, paneDay, 1},
        {"neither", other, CDate(21, 3, 2025), nullDate, nullDate, 2},
        {"no marked day", other, nullDate, other, nullDate, 0},
    };
    navPaneView = &pane;
    pane.selected = paneDay;
    for (const Case& c : cases) {
        mainView.invalidatedRects.clear();
        doc().setCurDate(c.current);
        doc().markedDate = c.marked;
        vert.syncCurrentDateWithNavPane();
        EXPECT_EQ(doc().curDate, c.expectedCurrent) << c.name;
        EXPECT_EQ(doc().markedDate, c.expectedMarked) << c.name;
        // The copy still holds the day from before the sync, even where the document's own current
        // day has become null.
        EXPECT_EQ(curDateCopy, c.current) << c.name;
        EXPECT_EQ(mainView.invalidatedRects.size(), static_cast<std::size_t>(c.repaints)) << c.name;
    }
    // Without the pane nothing happens.
    navPaneView = nullptr;
    // With the pane on 15 March this marked day would be cleared, as in the "neither" case, so its
    // survival is due to the missing pane.
    doc().markedDate = CDate(21, 3, 2025);
    vert.syncCurrentDateWithNavPane();
    EXPECT_EQ(doc().markedDate, CDate(21, 3, 2025));
}

TEST_F(SelectedDayTest, MovingTheDocumentsDayRepaintsTheCellsItLeavesAndReaches)
{
    doc().setCurDate(CDate(10, 3, 2025));
    Event tabbed = makeDatedEvent(CDate(14, 3, 2025), -1, "Arzt");
    vert.moveCurrentDateToEvent(tabbed);
    EXPECT_EQ(doc().curDate, CDate(14, 3, 2025));
    EXPECT_EQ(curDateCopy, CDate(14, 3, 2025));
    // The cell being left comes first, then the one reached, neither of them widened.
    const std::vector<ViewRect> bothCells{cellOf(CDate(10, 3, 2025), 0), cellOf(CDate(14, 3, 2025), 0)};
    EXPECT_EQ(mainView.invalidatedRects, bothCells);

    mainView.invalidatedRects.clear();
    const CDate before = vert.getCurrentDate();
    vert.setCurrentDateAndRedraw(CDate(2, 4, 2025));
    EXPECT_EQ(doc().curDate, CDate(2, 4, 2025));
    // This call moves the document's day but not the view's, and it repaints the new cell alone.
    EXPECT_EQ(vert.getCurrentDate(), before);
    EXPECT_EQ(mainView.invalidatedRects, std::vector<ViewRect>{cellOf(CDate(2, 4, 2025), 0)});

    // Clearing both marks repaints both cells, widened, and forgets the days.
    mainView.invalidatedRects.clear();
    doc().markedDate = CDate(3, 4, 2025);
    vert.clearDateMarks(true, true);
    // The expected cells are built from literal dates because the document's days are already null
    // here.
    const std::vector<ViewRect> widened{cellOf(CDate(2, 4, 2025), 2), cellOf(CDate(3, 4, 2025), 2)};
    EXPECT_EQ(mainView.invalidatedRects, widened);
    EXPECT_TRUE(doc().curDate.isNullDate());
    EXPECT_TRUE(doc().markedDate.isNullDate());
}

TEST_F(SelectedDayTest, AnEventSelectedByTheMouseIsCountedAndRepainted)
{
    Event event = makeDatedEvent(CDate(10, 3, 2025), -1, "Arzt");
    event.pos = {200, 130, 220, -1};
    vert.selectEvent(event);
    EXPECT_TRUE(event.isSelected);
    EXPECT_EQ(vert.selection().getCount(), 1u);
    EXPECT_EQ(vert.markOps(), 1);
    EXPECT_EQ(vert.scratch().text, "Arzt");
    // Selecting repaints up to 220 + 1 = 221, without the extra third that unselecting after a
    // confirmation adds.
    EXPECT_EQ(mainView.invalidatedRects, std::vector<ViewRect>{clientRect(130, 221, 197, 200)});
    vert.clearSelectionState();
    EXPECT_EQ(vert.selection().getCount(), 0u);
    EXPECT_EQ(vert.markOps(), 0);
    EXPECT_FALSE(event.isSelected);
}

TEST_F(SelectedDayTest, AJumpUnselectsEveryEventButRepaintsOnlyTheFirst)
{
    Event events[3] = {makeDatedEvent(CDate(10, 3, 2025), -1, "A"), makeDatedEvent(CDate(11, 3, 2025), -1, "B"),
                       makeDatedEvent(CDate(12, 3, 2025), -1, "C")};
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y 200, 220 and 240, so the one expected rectangle, 197 to 200, can
        // belong to the first event alone.
        events[i].pos = {200 + 20 * i, 130, 220, -1};
        vert.selection().add(&events[i]);
    }
    vert.setMarkOps(3, 0);
    vert.clearSelectionAfterJump();
    EXPECT_EQ(mainView.invalidatedRects, std::vector<ViewRect>{clientRect(130, 221, 197, 200)});
    EXPECT_EQ(vert.selection().getCount(), 0u);
    EXPECT_FALSE(events[2].isSelected);
    // The counters survive a jump, whereas `clearSelectionState` sets them back to 0.
    EXPECT_EQ(vert.markOps(), 3);
}

TEST_F(SelectedDayTest, ThePanesFontSizeStepsWithinItsBoundsOnlyInTheUserMode)
{
    const RestoreOnExit<int> screen(screenHeightPx);
    screenHeightPx = 1080;
    CfgVars::calCtrlFontSizeMode = 2;
    struct Case {
        int size;
        int step;
        int expected;
    };
    // The sizes stay between 11 and 13 at this screen height. A step that would leave the range is
    // dropped, not shortened: 12 by 2 stays 12 and does not become 13.
    const Case cases[] = {{13, 1, 13}, {12, 1, 13}, {11, -1, 11}, {12, -1, 11}, {12, 2, 12}};
    navPaneView = &pane;
    for (const Case& c : cases) {
        pane.calls.clear();
        CfgVars::calCtrlFontSizeUserSpec = c.size;
        vert.stepNavPaneFontSize(c.step);
        EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, c.expected) << c.size << " by " << c.step;
        const std::vector<std::string> relaid{"layout", "update layout"};
        // The pane is laid out again just when the size really changed, in this order.
        EXPECT_EQ(pane.calls, c.expected != c.size ? relaid : std::vector<std::string>{}) << c.size;
    }
    // Nothing while the pane does not exist.
    navPaneView = nullptr;
    // With a pane, 12 by 1 gives 13, as in the second case above.
    CfgVars::calCtrlFontSizeUserSpec = 12;
    vert.stepNavPaneFontSize(1);
    EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, 12);
    EXPECT_TRUE(state.boxes.shown().empty());
}

TEST_F(SelectedDayTest, InAnAutomaticSizeModeTheFontCommandsShowAHintUnlessItWasTurnedOff)
{
    CfgVars::calCtrlFontSizeMode = 1;
    CfgVars::doShowNavigFontChangeHint = false;
    vert.stepNavPaneFontSize(1);
    EXPECT_TRUE(state.boxes.shown().empty());

    CfgVars::doShowNavigFontChangeHint = true;
    // The second argument ticks the box in the hint, which is what switches the setting off below.
    state.boxes.queueAnswer(IDYES_MBRESULT, true);
    vert.stepNavPaneFontSize(-1);
    // Has to stop the test on failure, since the next lines read the first entry.
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_NE(state.boxes.shown()[0].text.find("Benutzerdefinierter Wert"), std::string::npos);
    EXPECT_EQ(state.boxes.shown()[0].width, 640);
    // Ticking the box turns the hint off.
    EXPECT_FALSE(CfgVars::doShowNavigFontChangeHint);
}

TEST_F(SelectedDayTest, TheUsableWidthLeavesOutTheScrollBarAndThePane)
{
    const RestoreOnExit<int> workArea(workAreaWidthPx);
    workAreaWidthPx = 1920;
    CfgVars::splitBarPosX = 280;
    // With the split bar at 0 the width loses 1920 - 1901 = 19 pixels. At 280 it loses 307, which
    // is 8 more than 19 + 280.
    EXPECT_EQ(vert.getUsableWidth(), 1613);
    CfgVars::splitBarPosX = 0;
    EXPECT_EQ(vert.getUsableWidth(), 1901);
}

TEST_F(SelectedDayTest, TheTopRowDateFollowsTheScrollPositionOnlyInTheCalendar)
{
    displayPeriod = {CDate(1, 1, 2025), CDate(31, 12, 2025)};
    calTopRowDate = CDate(1, 7, 2025);
    // A position of -1 is remembered as it is but leaves the top date alone.
    vert.setVScrollPosAndTopDate(-1);
    EXPECT_EQ(vert.getRememberedVScrollPos(), -1);
    EXPECT_EQ(calTopRowDate, CDate(1, 7, 2025));

    CfgVars::actViewCateg = 2;
    list.setVScrollPosAndTopDate(400);
    EXPECT_EQ(list.getRememberedVScrollPos(), 400);
    EXPECT_EQ(calTopRowDate, CDate(1, 7, 2025));

    // Back to the calendar's category, as the date does not follow in category 2. Position 0 then
    // gives the first day of the display period.
    CfgVars::actViewCateg = 1;
    mainView.vScrollPos = 0;
    vert.updateTopDateFromScrollPos();
    EXPECT_EQ(vert.getRememberedVScrollPos(), 0);
    EXPECT_EQ(calTopRowDate, CDate(1, 1, 2025));
}

TEST_F(SelectedDayTest, TheLastPositionIsKeptForARestartWhenThereIsOne)
{
    const bool wasChanged = settingsChanged;
    struct Case {
        int category;
        CDate topDate;
        bool kept;
    };
    // Category 1 needs a top date to have a position worth keeping; category 2 keeps its position
    // even with a null date.
    const Case cases[] = {{1, CDate(5, 5, 2025), true}, {1, nullDate, false}, {2, nullDate, true}};
    for (const Case& c : cases) {
        CfgVars::actViewCateg = c.category;
        calTopRowDate = c.topDate;
        CfgVars::doMoveToTodayOnStart = true;
        settingsChanged = false;
        storeLastPositionForRestart();
        EXPECT_EQ(CfgVars::doMoveToTodayOnStart, !c.kept) << c.category;
        EXPECT_EQ(settingsChanged.load(), c.kept) << c.category;
    }
    // Reached even when a case fails, because EXPECT checks do not end the test.
    settingsChanged = wasChanged;
}

TEST_F(SelectedDayTest, AShownModeTextForcesTheStatusUpdateThatClearsIt)
{
    // It is not handed to `vert`, so creating it is what connects it, and it must exist before the
    // first call.
    FakeViewHooks hooks;
    vert.updateStatusLineClearingModeText(false);
    EXPECT_EQ(hooks.statusUpdates, 1);
    vert.showStatusModeText("Teiltermin 3");
    // The argument is again false; the mode text that is showing is what turns this into a forced
    // update.
    vert.updateStatusLineClearingModeText(false);
    EXPECT_EQ(hooks.forcedStatusUpdates, 1);
    EXPECT_FALSE(vert.isStatusModeTextOn());
}

TEST_F(SelectedDayTest, TheContentHeightOfTheCalendarIgnoresTheSpecialLists)
{
    const RestoreOnExit<bool> cloud(isCloudFileListMode);
    const RestoreOnExit<int> screen(screenHeightPx);
    screenHeightPx = 777;
    isCloudFileListMode = true;
    EXPECT_EQ(vert.getContentHeight(), vert.calcContentHeight());
    CfgVars::actViewCateg = 2;
    // The same `vert` object now answers with the screen height: the global category decides, not
    // the object that is asked.
    EXPECT_EQ(vert.getContentHeight(), 777);
}

}  // namespace

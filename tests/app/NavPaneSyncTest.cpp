/*
 * Drives the navigation pane's timer step against fakes and checks what it does to the calendar
 * view, the pane and the shared navigation globals. Each test sets flags or a selected date on the
 * fake pane, moves the fake clock on and runs one or more steps. The results are read from the
 * document's date, the recorded scrolls and the pane's call list. Since the state lives in
 * globals, the fixture sets it before each test and puts it back afterwards, and several tests
 * depend on what one step leaves for the next.
 */
#include "app/CheckTimerEvents.h"
#include "app/CommandLine.h"
#include "app/NavPaneSyncTick.h"
#include "common/FakeClock.h"
#include "common/FakeNavPane.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "fileformats/EventImportCommand.h"
#include "fileformats/ImportDriverState.h"
#include "navigation/NavPaneView.h"
#include "navigation/QorCalCtrl.h"
#include "navigation/VeskCtrlView.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"
#include "store/EventStoreState.h"
#include "store/JumpMark.h"
#include "views/ControllerFixture.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Timer 3 over the calendar controller of 2025 and a recording navigation pane, after the
// start-up navigation unless a test asks for it.
class NavPaneSyncTest : public ControllerFixture {
protected:
    // Runs after the members are built, so the globals member has already saved the values
    // overwritten here. The document's date of 14 March is also the fake clock's today and the day
    // the drag test expects to be scrolled to.
    NavPaneSyncTest()
    {
        areEventArraysLoaded = true;
        displayPeriod = {CDate(1, 1, 2025), CDate(31, 12, 2025)};
        vert.getCurrentDoc()->curDate = CDate(14, 3, 2025);
        navPaneView = &pane;
        navSyncBusy = false;
        navSyncFirstPass = false;
        navForceReselect = false;
        startupNavPending = false;
        startupNavDone = true;
        navFirstClickTick = 0;
        lastSyncedNavDate = nullDate;
        CfgVars::doShowCalCtrlBar = true;
        CfgVars::doMoveToTodayOnStart = true;
    }
    // This flag is not among the values the globals member holds, so it is reset by hand.
    ~NavPaneSyncTest() override { areEventArraysLoaded = false; }

    // The clock moves before the step runs, so the step already sees the later time.
    void tick(int i_afterMs = 77)
    {
        clock.advanceMs(i_afterMs);
        timers.onNavPaneSyncTick();
    }
    // Needs the exact text of a recorded call. The list keeps growing over the steps of a test, so
    // clear it before asking about a later step.
    bool called(const std::string& i_call) const
    {
        return std::find(pane.calls.begin(), pane.calls.end(), i_call) != pane.calls.end();
    }

    // Must stay declared before installedClock, which refers to it and is destroyed first.
    FakeClock clock{2025, 3, 14, 9, 30};
    platform::ScopedClock installedClock{clock};
    ScriptedMsgBoxPresenter boxes;
    RestoreOnExit<bool, bool, bool, bool, bool, bool, bool, int, std::int64_t, NavPaneCalendar*, CDate, CDate, CDate, int, int>
        globals{navSyncBusy,        navSyncFirstPass, navForceReselect,  startupNavPending, startupNavDone,
                CfgVars::doShowCalCtrlBar, CfgVars::doMoveToTodayOnStart, CfgVars::actView, navFirstClickTick,
                navPaneView,        lastSyncedNavDate, guiDate,          lastMarkedDate, CfgVars::lastYPosListView,
                CfgVars::lastYPosCalViewVert};
    CheckTimerEvents timers;
    FakeNavPane pane;
};

TEST_F(NavPaneSyncTest, AClickedDayIsShownAtTheNextStep)
{
    // The step uses up the click: the flag is down afterwards, so the next change of date counts
    // as one without a click.
    pane.selected = CDate(5, 6, 2025);
    pane.clickFlags.clicked = true;
    tick();
    EXPECT_EQ(vert.getCurrentDate(), CDate(5, 6, 2025));
    EXPECT_FALSE(pane.clickFlags.clicked);
    EXPECT_EQ(lastSyncedNavDate, CDate(5, 6, 2025));

    // A day chosen without a click is only marked.
    pane.selected = CDate(7, 6, 2025);
    const std::size_t scrolls = mainView.vScrolls.size();
    tick();
    EXPECT_EQ(vert.getCurrentDate(), CDate(7, 6, 2025));
    EXPECT_EQ(mainView.vScrolls.size(), scrolls);
}

TEST_F(NavPaneSyncTest, TheFirstDateSeenIsOnlyRemembered)
{
    // On the first pass the date is stored but the view is not moved. The click flag stays up, and
    // the pass ends itself by clearing its own flag.
    navSyncFirstPass = true;
    pane.selected = CDate(5, 6, 2025);
    pane.clickFlags.clicked = true;
    const std::size_t scrolls = mainView.vScrolls.size();
    tick();
    EXPECT_EQ(mainView.vScrolls.size(), scrolls);
    EXPECT_TRUE(pane.clickFlags.clicked);
    EXPECT_EQ(lastSyncedNavDate, CDate(5, 6, 2025));
    EXPECT_FALSE(navSyncFirstPass);
}

TEST_F(NavPaneSyncTest, StartUpNavigation)
{
    struct Case {
        const char* name;
        bool toToday;
        int actView;
        CDate stored;
        int lastScrollCode;
        CDate expectedDocDate;  // the null date: not looked at
    };
    // Stored is 1 August and the last marked day 2 August, so the second case expects 2 August in
    // the document. 31 February is no real date and leads to the top, as does the list, whose
    // stored position is -1 while the calendar view has 200.
    const Case cases[] = {
        {"today", true, 2, CDate(1, 8, 2025), SB_THUMBPOSITION, nullDate},
        {"the last position", false, 2, CDate(1, 8, 2025), SB_THUMBPOSITION, CDate(2, 8, 2025)},
        {"an impossible stored date", false, 2, CDate(31, 2, 2025), SB_TOP, nullDate},
        {"the list without a position", false, 3, CDate(1, 8, 2025), SB_TOP, nullDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step turns both flags round, so each case has to arm them again.
        startupNavPending = true;
        startupNavDone = false;
        CfgVars::doMoveToTodayOnStart = c.toToday;
        CfgVars::actView = c.actView;
        CfgVars::lastYPosCalViewVert = 200;
        CfgVars::lastYPosListView = -1;
        guiDate = c.stored;
        lastMarkedDate = CDate(2, 8, 2025);
        mainView.vScrolls.clear();
        pane.calls.clear();
        tick();
        EXPECT_TRUE(called("update layout"));
        EXPECT_FALSE(startupNavPending);
        EXPECT_TRUE(startupNavDone);
        EXPECT_TRUE(CfgVars::doMoveToTodayOnStart);
        // Stops here on an empty list, because back() on it would be undefined.
        ASSERT_FALSE(mainView.vScrolls.empty());
        EXPECT_EQ(mainView.vScrolls.back().code, c.lastScrollCode);
        if (!c.expectedDocDate.isNullDate()) {
            EXPECT_EQ(vert.getCurrentDoc()->curDate, c.expectedDocDate);
        }
    }
    // Today is 14 March: the view went there.
    startupNavPending = true;
    startupNavDone = false;
    // The last case left view 3. The move to today needs no setting, as each step has switched it
    // on again.
    CfgVars::actView = 2;
    tick();
    EXPECT_EQ(vert.getCurrentDate(), CDate(14, 3, 2025));
}

TEST_F(NavPaneSyncTest, ADragReselectsAndANudgeWaitsFiveSeconds)
{
    pane.clickFlags.dragged = true;
    tick();
    EXPECT_TRUE(called("scroll to 14.3"));
    EXPECT_FALSE(pane.clickFlags.dragged);

    pane.calls.clear();
    pane.clickFlags.nudged = true;
    // The wait counts from this tick: after 4000 ms nothing happens, after 4000 + 1001 = 5001 ms
    // the pane scrolls and the tick returns to 0.
    navFirstClickTick = clock.monotonicMs();
    tick(4000);
    EXPECT_FALSE(called("scroll to 14.3"));
    tick(1001);
    EXPECT_TRUE(called("scroll to 14.3"));
    EXPECT_FALSE(pane.clickFlags.nudged);
    EXPECT_EQ(navFirstClickTick, 0);
}

TEST_F(NavPaneSyncTest, NoLayoutWithoutAResizeAndAClosedColumnWhileSwitchedOff)
{
    tick();
    tick();
    EXPECT_FALSE(called("update layout"));
    pane.layoutDue = true;
    tick();
    EXPECT_TRUE(called("update layout"));

    mainFrame.navPaneColumnWidth = 300;
    tick();
    EXPECT_FALSE(mainFrame.isNavPaneHidden);
    CfgVars::doShowCalCtrlBar = false;
    tick();
    EXPECT_TRUE(mainFrame.isNavPaneHidden);
    EXPECT_EQ(mainFrame.navPaneColumnWidth, 0);
}

}  // namespace

TEST_F(NavPaneSyncTest, AFileNamedOnTheCommandLineIsImportedOnceAfterTheStartUpNavigation)
{
    RestoreOnExit<std::filesystem::path> path{cmdLineImportFilePath};
    std::vector<std::string> imported;
    // Records instead of importing. It holds a reference to the local list, so the earlier command
    // is put back before the test ends.
    const EventImportCommand before = setEventImportCommand([&](DocViewIfc*, DocBase*, const std::string& i_path) {
        // The import takes the file from outside when it is given no path.
        imported.push_back(i_path.empty() ? pendingExternalImportPath.native() : i_path);
        return 1;
    });
    cmdLineImportFilePath = "/home/anna/Ferien.ics";
    startupNavPending = true;
    startupNavDone = false;
    // The second step shows that the file is not imported again.
    tick();
    tick();
    setEventImportCommand(before);
    EXPECT_EQ(imported, std::vector<std::string>{"/home/anna/Ferien.ics"});
    EXPECT_TRUE(cmdLineImportFilePath.empty());
    EXPECT_TRUE(pendingExternalImportPath.empty());
}

namespace {

// A day moved onto today by key asks for today: a later step shows today, once, and drops a click
// seen meanwhile. While the program itself moves the month calendar, and on the first pass, the
// request waits.
TEST_F(NavPaneSyncTest, TheSelectedDayMovedOntoTodayBringsTheViewToToday)
{
    RestoreOnExit<CDate, bool, CDate, bool> today{todayDate, isJumpMarkOn, jumpMarkDate, isNavSelByProgram};
    todayDate = CDate(14, 3, 2025);
    // View, pane and last synced date agree on 10 March, so the first step finds no change and
    // only the move to the 14th raises the request.
    vert.setMarkedDate(CDate(10, 3, 2025));
    pane.selected = CDate(10, 3, 2025);
    lastSyncedNavDate = CDate(10, 3, 2025);
    tick();
    pane.selected = todayDate;
    tick();
    ASSERT_TRUE(vert.isTodayJumpPending());

    const std::size_t scrolls = mainView.vScrolls.size();
    isNavSelByProgram = true;
    tick();
    isNavSelByProgram = false;
    // The flag set by the program is down again, so now the first pass alone holds the request
    // back. That step clears the flag, which lets the next one jump.
    navSyncFirstPass = true;
    pane.clickFlags.clicked = true;
    tick();
    EXPECT_TRUE(vert.isTodayJumpPending());
    EXPECT_EQ(mainView.vScrolls.size(), scrolls) << "not yet";

    tick();
    EXPECT_FALSE(vert.isTodayJumpPending());
    EXPECT_FALSE(pane.clickFlags.clicked);
    EXPECT_GT(mainView.vScrolls.size(), scrolls) << "the view scrolled to today";
    EXPECT_EQ(jumpMarkDate, todayDate);
    EXPECT_EQ(vert.getCurrentDoc()->curDate, todayDate);

    const std::size_t after = mainView.vScrolls.size();
    tick();
    EXPECT_EQ(mainView.vScrolls.size(), after) << "once";
}

}  // namespace

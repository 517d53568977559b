// Timer 3: the navigation pane follows the clicks into its calendar and the view, and the first
// step after the pane exists navigates to the start position.
#include "app/CheckTimerEvents.h"

#include "app/CMainFrame.h"
#include "app/CommandLine.h"
#include "app/NavPaneSyncTick.h"
#include "app/QorSplitterWnd.h"
#include "datetime/DisplayPeriod.h"
#include "fileformats/ImportDriverState.h"
#include "foundation/FlagHold.h"
#include "foundation/MainFrameWnd.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/Navigation.h"
#include "navigation/NavigationState.h"
#include "navigation/QorCalCtrl.h"
#include "navigation/VeskCtrlView.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <string>
#include <utility>

bool navSyncBusy = false;
bool navSyncFirstPass = true;
bool navForceReselect = true;
bool startupNavPending = true;
bool startupNavDone = false;

namespace {

constexpr float showDateFraction = 0.3f;
constexpr int nudgeWaitMs = 5000;

// The view follows a day clicked in the month calendar, and goes to today when the selected day
// was moved onto it; a day chosen by key is only marked. The first pass only remembers the day,
// and a request to go to today waits for the next pass.
void followCalendar(NavPaneCalendar& io_pane)
{
    const CDate sel = io_pane.getCalCtrlSel();
    NavClickFlags& flags = io_pane.getClickFlags();
    ViewBase* view = activeViewController;
    const bool isTodayRequested = view != nullptr && view->isTodayJumpPending();
    if (!isTodayRequested && sel == lastSyncedNavDate && !flags.clicked)
        return;
    if (view != nullptr && !sel.isNullDate())
        view->setMarkedDate(sel);
    if (view != nullptr && (isTodayRequested || !sel.isNullDate()) && !navSyncFirstPass) {
        isNavSyncNavigating = true;
        if (isTodayRequested) {
            view->getNavigation().showDateInCalView(todayDate, std::string(), true, showDateFraction);
            view->takeTodayJumpPending();
            flags.clicked = false;
        } else if (flags.clicked) {
            view->getNavigation().showDateInCalView(sel, std::string(), true, showDateFraction);
            flags.clicked = false;
        }
        view->reactivateViewAfterTray();
        isNavSyncNavigating = false;
    }
    lastSyncedNavDate = sel;
    navSyncFirstPass = false;
}

void navigateAtStart(ViewBase& io_view)
{
    Navigation& navigation = io_view.getNavigation();
    if (CfgVars::doMoveToTodayOnStart) {
        CDate today;
        today.setToday();
        if (!(today < displayPeriodStart) && !(displayPeriodEnd < today))
            navigation.scrollToToday();
        else
            navigation.goToViewStart();
    } else if (CfgVars::actView == CfgVars::calViewNum) {
        if (guiDate.getNumValidParts() != 3) {
            navigation.goToViewStart();
        } else {
            navigation.goToDate(0.0f, CDate(1, 1, guiDate.getYear()));
            navigation.scrollToYPos(CfgVars::lastYPosCalViewVert);
            if (lastMarkedDate.getNumValidParts() == 3)
                io_view.setCurrentDateAndRedraw(lastMarkedDate);
        }
    } else if (CfgVars::actView == CfgVars::listViewNum && CfgVars::lastYPosListView >= 0) {
        navigation.scrollToYPos(CfgVars::lastYPosListView);
    } else {
        navigation.goToViewStart();
    }
    CfgVars::doMoveToTodayOnStart = true;
    startupNavDone = true;
}

// A file named on the command line comes from outside the program: the import asks first when
// CfgVars::doConfirmImportsInitiatedByExtern is set.
void importCommandLineFile()
{
    std::filesystem::path path = std::exchange(cmdLineImportFilePath, std::filesystem::path());
    if (path.empty() || activeViewController == nullptr)
        return;
    pendingExternalImportPath = std::move(path);
    activeViewController->runImportFromFile();
    pendingExternalImportPath.clear();
}

// A file named on the command line is imported once the view stands at its start position.
void runStartupNavigation(NavPaneCalendar& io_pane)
{
    io_pane.updateLayout(1);
    if (activeViewController != nullptr && !startupNavDone)
        navigateAtStart(*activeViewController);
    startupNavPending = false;
    importCommandLineFile();
}

void keepPaneInStep(NavPaneCalendar& io_pane)
{
    NavClickFlags& flags = io_pane.getClickFlags();
    const std::int64_t now = platform::clock().monotonicMs();
    if (startupNavPending) {
        runStartupNavigation(io_pane);
    } else if (io_pane.isLayoutDue()) {
        io_pane.updateLayout(1);
    } else if (navForceReselect || flags.dragged || (flags.nudged && now - navFirstClickTick > nudgeWaitMs)) {
        if (currentDoc != nullptr)
            io_pane.setCalCtrlSel(currentDoc->curDate);
        navFirstClickTick = 0;
        flags.dragged = flags.nudged = false;
        navForceReselect = false;
    } else if (ViewBase* view = activeViewController; view != nullptr && view->isNavPaneUpdatePending() &&
                                                      now - view->getNavPaneUpdateClock() >= CfgVars::updateDelayCtrlView) {
        if (currentDoc != nullptr)
            io_pane.createCalCtrlFont(currentDoc->curDate);
        view->clearNavPaneUpdate();
    }
}

void closeHiddenPaneColumn()
{
    if (mainFrameWnd != nullptr && !CfgVars::doShowCalCtrlBar && mainFrameWnd->getSplitterColumn0Width() > 0)
        mainFrameWnd->layoutSplitterColumns(true);
}

// A moved splitter bar leaves the view to be drawn anew, unless the program set the columns.
void redrawAfterSplitterMove()
{
    if (theMainFrame == nullptr || activeViewController == nullptr || activeViewController->getFwViewIfc() == nullptr)
        return;
    QorSplitterWnd* splitter = theMainFrame->getSplitter();
    if (splitter == nullptr || !splitter->splitterDrawn)
        return;
    splitter->splitterDrawn = false;
    if (!theMainFrame->takeSplitterLayoutPending())
        activeViewController->getFwViewIfc()->invalidateAll(false);
}

}  // namespace

void CheckTimerEvents::onNavPaneSyncTick()
{
    const FlagHold busy(navSyncBusy);
    if (!busy.held())
        return;
    NavPaneCalendar* pane = navPaneView;
    if (!areEventArraysLoaded) {
        if (pane != nullptr && pane->isLayoutDue()) {
            pane->updateLayout(1);
            if (activeViewController != nullptr && activeViewController->getFwViewIfc() != nullptr)
                activeViewController->getFwViewIfc()->invalidateAll(false);
        }
        return;
    }
    if (pane != nullptr && !isNavSelByProgram)
        followCalendar(*pane);
    if (pane != nullptr)
        keepPaneInStep(*pane);
    closeHiddenPaneColumn();
    redrawAfterSplitterMove();
}

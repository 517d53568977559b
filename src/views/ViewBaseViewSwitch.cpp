// Switching between the calendar and the list, and the day a new event starts on.
#include "cloud/CloudCatalogClicks.h"
#include "messages/CommandHints.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/StatusLine.h"
#include "render/DocCal.h"
#include "render/SpanBase.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwView.h"
#include "views/MouseState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"
#include "views/ViewVert.h"

// Shared form of a refresh with a plain repaint; callers choose only the controller and the
// navigation step. switchToListView calls refreshAfterChange itself because it needs invalidateAll
// and a different last argument.
void ViewBase::refreshController(ViewBase& io_controller, NavStep i_step)
{
    io_controller.refreshAfterChange(static_cast<int>(i_step), static_cast<int>(RefreshInvalidation::repaint), false,
                                     false, 0, true);
}

void ViewBase::switchToListView()
{
    if (!areEventArraysLoaded)
        return;
    // The paint context and the selection are dropped before the test for the current view, so
    // choosing the list while it is shown still clears the selection.
    paintDC = nullptr;
    selEvtList.deselectAllAndClear();
    if (CfgVars::actView == CfgVars::listViewNum) {
        updateStatusLine(false);
        return;
    }
    if (navPaneView != nullptr)
        navFirstClickTick = 0;
    // The active controller changes first; the display period, the pane's layout and the refresh
    // below follow for the list. Without a list controller the switch ends after these two
    // assignments of the view.
    FwView::setActiveViewController(CfgVars::listViewNum);
    currentCalViewController = listViewController;
    if (listViewController == nullptr)
        return;
    if (currentDoc != nullptr)
        currentDoc->computeDisplayPeriod();
    if (navPaneView != nullptr)
        navPaneView->updateLayout(1);
    // Both key handlers are cleared, that of the controller being left and that of the list, so no
    // modifier key counts as held across the switch.
    keyHdlr.clearModifiers();
    listViewController->getKeyHdlr().clearModifiers();
    if (isSearchResultListMode) {
        // The result stays as it was found.
        updateStatusLine(false);
    } else {
        // The setting for moving to today decides between scrolling to today and returning to the
        // list's previous position.
        const NavStep step = CfgVars::doMoveToToday ? NavStep::scrollToToday : NavStep::restoreViewPosition;
        listViewController->refreshAfterChange(static_cast<int>(step),
                                               static_cast<int>(RefreshInvalidation::invalidateAll), false, false, 0,
                                               false);
    }
    clearStatusModeText();
    markSettingsChanged();
}

// With i_refresh false the period and the scroll size are still set, but the controller is not
// refreshed. With i_leaveCloudList false the cloud file list does not divert the call to the last
// view.
void ViewBase::switchToCalendarView(bool i_refresh, bool i_leaveCloudList)
{
    if (!areEventArraysLoaded)
        return;
    // The last import's list and the cloud file list are left for the view shown before them.
    if (isLastImportListMode || (isCloudFileListShown && i_leaveCloudList)) {
        keyHdlr.returnToLastView();
        return;
    }
    paintDC = nullptr;
    selEvtList.deselectAllAndClear();
    if (CfgVars::actView == CfgVars::calViewNum) {
        updateStatusLine(false);
        return;
    }
    // A search result stays on screen: the selection is already cleared, but the view is not
    // switched.
    if (isSearchResultListMode)
        return;
    FwView::setActiveViewController(CfgVars::calViewNum);
    if (calendarDoc != nullptr)
        currentSpanTable = &calendarDoc->getSpanTable();
    currentCalViewController = calendarViewController;

    // The calendar shows one whole year, this year by default. With moving to today off and 14
    // March 2019 remembered, the period becomes 1 January to 31 December 2019. A null date and 1
    // January 1601 both count as nothing remembered.
    int year = paintToday.getYear();
    if (calendarViewController != nullptr && !CfgVars::doMoveToToday) {
        const CDate& remembered = static_cast<const ViewBase*>(calendarViewController)->rememberedCalDate;
        if (!remembered.isNullDate() && remembered != CDate(1, 1, 1601))
            year = remembered.getYear();
    }
    if (currentDoc != nullptr)
        currentDoc->setDisplayPeriod(CDate(1, 1, year), CDate(31, 12, year));
    keyHdlr.clearModifiers();
    // The calendar controller comes back to the position it kept, whichever controller switched.
    ViewBase& calendar = calendarViewController != nullptr ? *calendarViewController : *this;
    // The main view still scrolls over the list's height.
    calendar.applyScrollSize();
    if (i_refresh)
        refreshController(calendar, NavStep::restoreViewPosition);
    if (const DocBase* doc = getCurrentDoc(); doc != nullptr && doc->curDate.isValidWithMsg(false)) {
        // A copy, because setCurrentDateAndRedraw writes the document's date while the day is
        // still needed for the active controller below.
        const CDate day = doc->curDate;
        setCurrentDateAndRedraw(day);
        if (activeViewController != nullptr)
            activeViewController->setMarkedDate(day);
    }
    if (navPaneView != nullptr && CfgVars::doShowCalCtrlBar)
        navPaneView->updateLayout(1);
    markSettingsChanged();
    // Removes a mode text left from before, or forces a normal update if there is none.
    updateStatusLineClearingModeText(true);
}

void ViewBase::leaveSpecialListMode()
{
    keyHdlr.returnToLastView();
}

void ViewBase::toggleCalendarListView()
{
    if (!areEventArraysLoaded)
        return;
    // A special list is left for the view shown before it, whichever that was, instead of being
    // toggled.
    if (isLastImportListMode || isCloudFileListShown) {
        keyHdlr.returnToLastView();
        return;
    }
    paintDC = nullptr;
    selEvtList.deselectAllAndClear();
    if (CfgVars::actView == CfgVars::calViewNum)
        switchToListView();
    else if (CfgVars::actView == CfgVars::listViewNum)
        switchToCalendarView(true, true);
}

// The document's current day comes first, then the start of a single selected event, then today.
// With several events selected none is preferred, so today is used.
CDate ViewBase::getNewEventDate() const
{
    if (const DocBase* doc = getCurrentDoc(); doc != nullptr && !doc->curDate.isNullDate())
        return doc->curDate;
    if (selEvtList.getCount() == 1)
        return selEvtList.getOnlyOne().startDate;
    return refreshTodayDate();
}

CDate ViewBase::getNewEventDateViaEnter() const
{
    if (CfgVars::actView != CfgVars::listViewNum) {
        if (const DocBase* doc = getCurrentDoc(); doc != nullptr && !doc->curDate.isNullDate())
            return doc->curDate;
        // The day of the last right click or context menu in the view.
        bool isExtraRow = false;
        bool isHeadingRow = false;
        // The call needs both row flags, but only the date it returns is used here.
        return hitTestY(lastRightClick.y, isExtraRow, isHeadingRow);
    }
    // The document's day is not consulted in the list: the one selected event gives the date, and
    // INVALID_ETYPE means there is none, which leads to today.
    const Event& only = selEvtList.getOnlyOne();
    if (only.evType != INVALID_ETYPE)
        return only.startDate;
    return refreshTodayDate();
}

void ViewBase::newEvent()
{
    if (CfgVars::doShowNewEventInputHint) {
        const int answer = showNewEventInputWaysHint();
        // The hint can switch itself off while it is open. That choice is marked for saving before
        // the answer is looked at, so it is kept even if the user then cancels.
        if (!CfgVars::doShowNewEventInputHint)
            markSettingsChanged();
        if (answer == IDNO_MBRESULT || answer == IDCANCEL_MBRESULT)
            return;
    }
    runEventInputDialog(nullptr, false, getNewEventDate());
}

// Opens the dialog without the hint about input ways and takes the day by the rules for Enter.
void ViewBase::newEventViaEnter()
{
    runEventInputDialog(nullptr, false, getNewEventDateViaEnter());
}

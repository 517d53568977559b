// The display switches of the view menu.
#include "cloud/CloudCatalogClicks.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/NavPaneView.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/RefreshSteps.h"

void ViewBase::toggleNavPane()
{
    // The setting flips even while no pane exists. The splitter is told whether the pane is
    // hidden, hence the negated new value.
    CfgVars::doShowCalCtrlBar = !CfgVars::doShowCalCtrlBar;
    if (navPaneView == nullptr)
        return;
    navFirstClickTick = 0;
    if (mainFrameWnd != nullptr)
        mainFrameWnd->layoutSplitterColumns(!CfgVars::doShowCalCtrlBar);
    // Whether the pane is shown is saved with the other settings, but not saved for this alone.
}

void ViewBase::toggleBirthdays()
{
    toggleEventKind(CfgVars::doShowBirth, &DocBase::hideBirthdaysInDisplay);
    updateStatusLine(false);
    markSettingsChanged();
}

void ViewBase::toggleNormalEvents()
{
    toggleEventKind(CfgVars::doShowNormalApp, &DocBase::hideNormalEventsInDisplay);
    updateStatusLine(false);
    markSettingsChanged();
}

void ViewBase::toggleSeriesEvents()
{
    toggleEventKind(CfgVars::doShowSerApp, &DocBase::hideSerAppElemsInDisplay);
    markSettingsChanged();
}

// Before the event arrays are loaded the call has no effect, and the setting is neither flipped
// nor marked for saving.
void ViewBase::toggleSunTimes()
{
    if (!areEventArraysLoaded)
        return;
    rememberScrollPosition();
    // The list shows no sun times: the switch keeps its state there.
    if (CfgVars::actView == CfgVars::listViewNum && viewsReady)
        return;
    flipAndRepaint(CfgVars::doShowSunTimes);
}

void ViewBase::toggleHolidays()
{
    if (!areEventArraysLoaded)
        return;
    flipAndRepaint(CfgVars::doShowHolidays);
}

void ViewBase::toggleDstChanges()
{
    if (!areEventArraysLoaded)
        return;
    // The position is noted before the flip and the repaint, while the view still shows the old
    // state.
    rememberScrollPosition();
    flipAndRepaint(CfgVars::doShowSummerTimes);
}

void ViewBase::toggleMultiDayBars()
{
    rememberScrollPosition();
    // Flipped before the rebuild, so that the arrays and the repaint both work with the new value.
    CfgVars::doShowSpanDurations = !CfgVars::doShowSpanDurations;
    // Without a calendar this rebuilds the empty arrays.
    if (currentDoc != nullptr)
        currentDoc->rebuildEventArrays(true, false);
    repaintWithStatusLine();
    markSettingsChanged();
}

void ViewBase::toggleGreyedEvents()
{
    rememberScrollPosition();
    CfgVars::doShowGreyedOutEvts = !CfgVars::doShowGreyedOutEvts;
    // The refresh is skipped while the arrays are not loaded or no calendar controller is current;
    // the setting is flipped and marked for saving even then.
    refreshCalViewController();
    markSettingsChanged();
}

void ViewBase::toggleHiddenEvents()
{
    rememberScrollPosition();
    CfgVars::doShowHiddenAlso = !CfgVars::doShowHiddenAlso;
    refreshCalViewController();
    markSettingsChanged();
}

void ViewBase::toggleOnlyHiddenEvents()
{
    rememberScrollPosition();
    CfgVars::doShowHiddenOnly = !CfgVars::doShowHiddenOnly;
    // Unlike the two toggles above, this refreshes the controller it is called on, restores the
    // vertical position, and invalidates the view even when the arrays are not loaded.
    if (areEventArraysLoaded)
        refreshController(*this, NavStep::restoreYPos);
    getFwViewIfc()->invalidateAllAndUpdate(false);
    markSettingsChanged();
}

void ViewBase::toggleHighlightEmphasis()
{
    rememberScrollPosition();
    flipAndRepaint(CfgVars::doMarkMarkedEvts);
}

// --- the steps they share ---------------------------------------------------------------------

void ViewBase::rememberScrollPosition()
{
    // These lists stand in for the normal view for a while. Their scroll position must not replace
    // the one remembered for it, nor the date of the top row derived from it.
    if (isSearchResultListMode || isLastImportListMode || isCloudFileListShown)
        return;
    setVScrollPosAndTopDate(getFwViewIfc()->getVScrollPos());
}

void ViewBase::repaintWithStatusLine()
{
    getFwViewIfc()->invalidateAllAndUpdate(false);
    updateStatusLine(true);
}

// Takes the setting by reference, so one routine serves several switches. The flip has to come
// first, since the repaint and the status line show the new value.
void ViewBase::flipAndRepaint(bool& io_setting)
{
    io_setting = !io_setting;
    repaintWithStatusLine();
    markSettingsChanged();
}

// i_hideInDisplay is the DocBase method that removes this kind of event from the display. It runs
// only when the kind is switched off and a document exists; a kind switched on appears through the
// refresh at the end.
void ViewBase::toggleEventKind(bool& io_setting, void (DocBase::*i_hideInDisplay)())
{
    io_setting = !io_setting;
    // Has to follow the flip, as it sums up the switches as they now stand.
    updateAnyEventKindShown();
    // Hidden at once from the laid-out picture, before the arrays are rebuilt.
    if (currentDoc != nullptr && !io_setting)
        (currentDoc->*i_hideInDisplay)();
    refreshAfterKindToggle();
}

void ViewBase::refreshAfterKindToggle()
{
    if (areEventArraysLoaded) {
        // The calendar is refreshed without a navigation step, the list goes back to its view
        // position. Other categories are not refreshed here.
        if (CfgVars::actViewCateg == CfgVars::calViewCateg)
            refreshController(*this, NavStep::none);
        else if (CfgVars::actViewCateg == CfgVars::listViewCateg)
            refreshController(*this, NavStep::restoreViewPosition);
    }
    // Comes after the refresh, so that in the list the jump to today wins over the position just
    // restored.
    if (CfgVars::actView == CfgVars::listViewNum && CfgVars::doMoveToToday)
        navigation.goToToday(true);
}

void ViewBase::refreshCalViewController()
{
    if (areEventArraysLoaded && currentCalViewController != nullptr)
        refreshController(*currentCalViewController, NavStep::none);
}

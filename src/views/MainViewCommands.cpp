/*
 * Changes settings for the main view and brings what is on screen in line with them: view colours
 * through repaintWithViewLook, application looks through applyAppLook, the pane's months through
 * its own layout calls. The rest starts new events, shows the cloud catalogue, toggles the import
 * marks and opens web pages. The navigation pane and the main frame may be absent, so their global
 * pointers are tested before use.
 */
#include "views/MainViewCommands.h"

#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogView.h"
#include "messages/WebPages.h"
#include "fileformats/ImportDriverState.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/FindCommands.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/StatusLine.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

constexpr int updateHintTextNum = 133;
constexpr int updateHintTitleTextNum = 134;
constexpr int updateHintCheckBoxTextNum = 135;
constexpr int updateCheckPage = 132;
constexpr int listViewNum = 3;

// Runs 0, 1, 2 and back to 0; a mode outside these stays as it is.
int nextColorVariant(int i_mode)
{
    switch (i_mode) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    default: return i_mode;
    }
}

// The palette is computed from CfgVars::viewLook before anything is drawn, so callers must set
// that value first.
void repaintWithViewLook(ViewBase& io_view)
{
    viewLookChosenManually = 1;
    computeViewLookPalette(CfgVars::viewLook);
    io_view.getFwViewIfc()->invalidateAllAndUpdate(true);
    // The pane's months keep the colours of their last layout until they are given the new ones.
    if (navPaneView != nullptr)
        navPaneView->showPaletteColours();
    // The status line names the style; no drawing pass rebuilds it for a change of colours.
    updateStatusLine(true);
    markSettingsChanged();
}

void applyAppLook(int i_look)
{
    if (mainFrameWnd == nullptr)
        return;
    viewLookChosenManually = 0;
    mainFrameWnd->onColorScheme(i_look);
    CfgVars::appLook = i_look;
    updateStatusLine(true);
    markSettingsChanged();
}

}  // namespace

void newEventFromViewOrTray(ViewBase& io_view)
{
    if (mainFrameWnd != nullptr && mainFrameWnd->isTrayIconShown())
        io_view.runEventInputDialog(nullptr, false, refreshTodayDate());
    else
        io_view.newEvent();
}

void setNavPaneMonths(int i_months)
{
    if (navPaneView == nullptr)
        return;
    // Kept before the setting is overwritten: choosing 3 when 3 is set lays the pane out anew but
    // marks no change.
    const int oldMonths = CfgVars::numCalCtrlMonths;
    CfgVars::numCalCtrlMonths = i_months;
    navPaneView->layoutNavigationPane(1);
    navPaneView->updateLayout(1);
    if (i_months != oldMonths)
        markSettingsChanged();
}

void toggleUnusualNavMonths()
{
    CfgVars::doAllowUnusualNumCals = !CfgVars::doAllowUnusualNumCals;
    if (navPaneView != nullptr)
        navPaneView->updateLayout(1);
}

void nextNavColorVariant(ViewBase& io_view)
{
    CfgVars::calCtrlTextColorMode = nextColorVariant(CfgVars::calCtrlTextColorMode);
    io_view.setFrameColorScheme(CfgVars::appLook);
}

void nextViewLook(ViewBase& io_view)
{
    // The application look is derived from the view look just chosen, so the order of these two
    // assignments matters.
    CfgVars::viewLook = selectNextViewLook();
    CfgVars::appLook = getAppLookForViewLook(CfgVars::viewLook);
    repaintWithViewLook(io_view);
}

void prevViewLook(ViewBase& io_view)
{
    CfgVars::viewLook = selectPrevViewLook();
    repaintWithViewLook(io_view);
}

void nextAppLook()
{
    // Without a main frame not even the selection of the next look runs.
    if (mainFrameWnd != nullptr)
        applyAppLook(selectNextAppLook());
}

void prevAppLook()
{
    if (mainFrameWnd != nullptr)
        applyAppLook(selectPrevAppLook());
}

void showCloudCatalog(ViewBase& io_view, bool i_reopen)
{
    // Read before the catalogue is shown, so that it tells the state at the time of the command.
    const bool wasShown = isCloudFileListShown;
    // Inside a special list its own position is no list position to come back to.
    if (!isReadOnlyDataMode && !isSpecialListShown()) {
        rememberViewBeforeSpecialList();
        if (activeViewController != nullptr && CfgVars::actView == listViewNum)
            activeViewController->rememberListPosition();
    }
    // The last argument is true only for a catalogue that was already shown and is not to be
    // reopened.
    showCloudCatalogInView(&io_view, true, wasShown && !i_reopen);
}

void toggleImportHighlight(ViewBase& io_view)
{
    if (!importDoneSinceStart)
        return;
    // The mark is switched even while no events are loaded; only the rebuild of the shown events
    // is left out then.
    importMarksShown = !importMarksShown;
    if (!areEventArraysLoaded)
        return;
    io_view.rebuildShownEvents();
    io_view.refreshStatusLine(false);
}

void openWebPage(int i_page, bool i_withVersion)
{
    std::string address = getWebPageUrlStr(i_page);
    // The version goes straight onto the end of the address, with no separator added here.
    if (i_withVersion)
        address += programVersionText;
    showHtmlPageInBrowser(address);
}

void checkForUpdates()
{
    if (CfgVars::doShowUpdateChkHint) {
        const StringMgr& texts = theStringMgr();
        const int answer = showYesNoDlgBoundToSetting(
            texts.getStr(updateHintTitleTextNum), std::string("  ") + texts.getStr(updateHintTextNum), 750, 500,
            "     OK     ", "Abbrechen", true, true, texts.getStr(updateHintCheckBoxTextNum),
            // The box reads "Diesen Hinweis nicht mehr anzeigen": ticked, it switches the hint off,
            // as every other hint's box does, rather than keeping it on.
            CfgVars::doShowUpdateChkHint, false, 2);
        // Any answer other than yes ends the command before the page is opened.
        if (answer != IDYES_MBRESULT)
            return;
    }
    openWebPage(updateCheckPage, true);
}

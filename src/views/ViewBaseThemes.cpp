// The colour theme of the view and the look of the main frame.
#include "foundation/MainFrameWnd.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/StatusLine.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

// i_theme becomes the view theme; with i_deriveAppLook and the coupling on, the frame's look
// follows it. The palette and the frame take both.
void takeViewTheme(int i_theme, bool i_deriveAppLook)
{
    CfgVars::viewLook = i_theme;
    if (i_deriveAppLook && CfgVars::doAdaptAppLookToViewLook)
        CfgVars::appLook = getAppLookForViewLook(i_theme);
    computeViewLookPalette(CfgVars::viewLook);
    getAppLookAccentColour();
    if (mainFrameWnd != nullptr)
        mainFrameWnd->onColorScheme(CfgVars::appLook);
    // The status line names the style; no drawing pass rebuilds it for a change of colours.
    updateStatusLine(true);
}

// The same, with the view redrawn in the new colours.
void showViewTheme(ViewBase& io_view, int i_theme, bool i_deriveAppLook)
{
    takeViewTheme(i_theme, i_deriveAppLook);
    io_view.getFwViewIfc()->invalidateAllAndUpdate(true);
    markSettingsChanged();
}

}  // namespace

void ViewBase::setViewColorTheme(int i_theme, bool i_manual)
{
    viewLookChosenManually = i_manual ? 1 : 0;
    showViewTheme(*this, i_theme, i_manual);
}

void ViewBase::applyViewColorTheme(int i_theme)
{
    showViewTheme(*this, i_theme, true);
}

void ViewBase::setFrameColorScheme(int i_schemeId)
{
    CfgVars::appLook = i_schemeId;
    viewLookChosenManually = 0;
    computeViewLookPalette(CfgVars::viewLook);
    // The frame redraws its windows with the new look.
    if (mainFrameWnd != nullptr)
        mainFrameWnd->onColorScheme(i_schemeId);
    updateStatusLine(true);
    markSettingsChanged();
}

void ViewBase::stepColorStyle(int i_theme)
{
    takeViewTheme(i_theme, true);
    markSettingsChanged();
}

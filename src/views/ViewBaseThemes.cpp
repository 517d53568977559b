// The colour theme of the view and the look of the main frame.
#include "foundation/MainFrameWnd.h"
#include "foundation/SettingsChangeFlags.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

// The palette of the view theme with the accent of the application look, given to the frame.
void applyViewLook()
{
    computeViewLookPalette(CfgVars::viewLook);
    getAppLookAccentColour();
    if (mainFrameWnd != nullptr)
        mainFrameWnd->onColorScheme(CfgVars::appLook);
}

}  // namespace

void ViewBase::setViewColorTheme(int i_theme, bool i_manual)
{
    CfgVars::viewLook = i_theme;
    viewLookChosenManually = i_manual ? 1 : 0;
    if (i_manual && CfgVars::doAdaptAppLookToViewLook)
        CfgVars::appLook = getAppLookForViewLook(i_theme);
    applyViewLook();
    getFwViewIfc()->invalidateAllAndUpdate(true);
    markSettingsChanged();
}

void ViewBase::setFrameColorScheme(int i_schemeId)
{
    CfgVars::appLook = i_schemeId;
    viewLookChosenManually = 0;
    computeViewLookPalette(CfgVars::viewLook);
    // The frame redraws its windows with the new look.
    if (mainFrameWnd != nullptr)
        mainFrameWnd->onColorScheme(i_schemeId);
    markSettingsChanged();
}

void ViewBase::stepColorStyle(int i_theme)
{
    CfgVars::viewLook = i_theme;
    if (CfgVars::doAdaptAppLookToViewLook)
        CfgVars::appLook = getAppLookForViewLook(i_theme);
    applyViewLook();
    markSettingsChanged();
}

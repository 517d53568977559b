/*
 * Derives the dialogs' colour scheme from the settings and the current look, then picks text and
 * background for each control from it. computeDialogSchemeColours comes first, and its result is
 * passed to the choosing functions, which keep no state. The message box rules handle their own
 * controls and hand the rest to chooseDialogCtlColours.
 */
#include "dialogs/DialogColours.h"

#include "dialogs/DialogCtrlIds.h"
#include "render/ColourArithmetic.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

bool contrastsWell(std::uint32_t i_a, std::uint32_t i_b)
{
    return getColourContrastRatio(i_a, i_b) > 3.0f;
}

}  // namespace

DialogSchemeColours computeDialogSchemeColours(std::uint32_t i_systemWindowColour)
{
    DialogSchemeColours scheme;
    // Set before the early return, so the edit field setting also counts when coloured dialogs are
    // off; the other colours then keep the struct's defaults.
    scheme.editBgColour = CfgVars::doShowOsBgColorForEditFlds ? i_systemWindowColour : white;
    if (!CfgVars::doShowColoredDialogs)
        return scheme;

    scheme.dlgBgColour = dialogColour;
    scheme.highlightColour = appLookAccentColour;
    // Without a second colour the panels would vanish into the background.
    if (scheme.dlgBgColour == scheme.highlightColour)
        scheme.highlightColour = getAppLookDarkColour(CfgVars::appLook);
    // The darker colour becomes the background, the brighter one the panels.
    if (getColourChannelSum(dialogColour) >= getColourChannelSum(scheme.highlightColour))
        std::swap(scheme.dlgBgColour, scheme.highlightColour);
    // Has to follow the swap, since it is derived from the final panel colour.
    scheme.shadedHighlightColour = adjustColourLightness(scheme.highlightColour, true, 1.2f);
    return scheme;
}

std::uint32_t chooseStaticTextColour(int i_ctlColorMode, const DialogSchemeColours& i_scheme)
{
    const std::uint32_t background = i_scheme.dlgBgColour;
    const std::uint32_t highlight = i_scheme.highlightColour;
    switch (i_ctlColorMode) {
    // Text on a panel: black on a light panel, otherwise the background colour if its contrast
    // with the panel exceeds 3, and white as the last resort.
    case 1:
        if (isLightColour(highlight))
            return black;
        return contrastsWell(highlight, background) ? background : white;
    // Text on the background takes the panel colour when the contrast exceeds 3; at exactly 3 it
    // already falls back to black or white.
    case 0:
        if (contrastsWell(highlight, background))
            return highlight;
        return isLightColour(background) ? black : white;
    default:
        return black;
    }
}

ui::CtlColours chooseDialogCtlColours(int i_ctrlId, ui::CtlKind i_kind,
                                      const std::array<int, 4>& i_highlightCtrlIds, int i_ctlColorMode,
                                      const DialogSchemeColours& i_scheme)
{
    // Panel numbers win over the control's kind, so even a static listed here gets the highlight
    // colour and no text colour of its own.
    if (std::find(i_highlightCtrlIds.begin(), i_highlightCtrlIds.end(), i_ctrlId) != i_highlightCtrlIds.end())
        return {std::nullopt, i_scheme.highlightColour};

    switch (i_kind) {
    case ui::EDIT_CTLKIND:
    case ui::LISTBOX_CTLKIND:
        // The text follows the field's own background: the static-text colours could be white on
        // a white field.
        return {isLightColour(i_scheme.editBgColour) ? black : white, i_scheme.editBgColour};
    case ui::DIALOG_CTLKIND:
        return {std::nullopt, i_scheme.dlgBgColour};
    case ui::STATIC_CTLKIND:
        if (i_ctlColorMode == 1)
            return {chooseStaticTextColour(i_ctlColorMode, i_scheme), i_scheme.highlightColour};
        if (i_ctlColorMode == 0)
            return {chooseStaticTextColour(i_ctlColorMode, i_scheme), i_scheme.dlgBgColour};
        return {};
    default:
        return {};
    }
}

ui::CtlColours chooseDlgBgCheckBoxColours(const DialogSchemeColours& i_scheme)
{
    const bool darkBackground = isDarkColour(i_scheme.dlgBgColour);
    return {darkBackground ? std::optional<std::uint32_t>(neutralDialogColour) : std::nullopt, i_scheme.dlgBgColour};
}

ui::CtlColours chooseMsgBoxCtlColours(int i_ctrlId, ui::CtlKind i_kind,
                                      const std::array<int, 4>& i_highlightCtrlIds, int i_ctlColorMode,
                                      const DialogSchemeColours& i_scheme, std::uint32_t i_msgTextColour)
{
    const bool darkBackground = isDarkColour(i_scheme.dlgBgColour);
    // These numbers are tested before the panel list. A frame that is also listed as a panel
    // therefore still gets the message text colour on a dark background.
    switch (i_ctrlId) {
    case MESSAGE_CTRLID:
    case FRAME_CTRLID:
        // The text stands on the brighter panel colour.
        return {darkBackground ? std::optional<std::uint32_t>(i_msgTextColour) : std::nullopt,
                i_scheme.highlightColour};
    case MSG_CHECKBOX_CTRLID:
        return chooseDlgBgCheckBoxColours(i_scheme);
    default:
        return chooseDialogCtlColours(i_ctrlId, i_kind, i_highlightCtrlIds, i_ctlColorMode, i_scheme);
    }
}

std::uint32_t getMsgTextColour(int i_appLook, const DialogSchemeColours& i_scheme)
{
    // The result serves as i_msgTextColour of chooseMsgBoxCtlColours, which uses it only when the
    // dialog background is dark.
    return i_appLook == 216 ? black : i_scheme.dlgBgColour;
}

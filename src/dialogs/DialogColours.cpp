#include "dialogs/DialogColours.h"

#include "dialogs/DialogCtrlIds.h"
#include "render/LookColours.h"
#include "settings/CfgVars.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

unsigned channelSum(std::uint32_t i_colour)
{
    return (i_colour & 0xFFu) + ((i_colour >> 8) & 0xFFu) + ((i_colour >> 16) & 0xFFu);
}

bool contrastsWell(std::uint32_t i_a, std::uint32_t i_b)
{
    return getColourContrastRatio(i_a, i_b) > 3.0f;
}

}  // namespace

LookColourPair getLookFallbackPair(int i_appLook)
{
    switch (i_appLook) {
    case 208: return {0xE2B57D, 0x8B4215};
    case 209: return {0xDEDEDE, black};
    case 210: return {0xFCF0EE, black};
    case 215: return {0xFFDBBF, 0x8B4215};
    case 216: return {0x535353, 0xA0FFFF};
    case 217: return {0xDBD4D0, 0x5C534C};
    case 218: return {0xDBDBDB, 0xA53626};
    case 219: return {0xEDDAD3, black};
    default: return {black, black};
    }
}

DialogSchemeColours computeDialogSchemeColours(std::uint32_t i_systemWindowColour)
{
    DialogSchemeColours scheme;
    scheme.editBgColour = CfgVars::doShowOsBgColorForEditFlds ? i_systemWindowColour : white;
    if (!CfgVars::doShowColoredDialogs)
        return scheme;

    scheme.dlgBgColour = lookDialogColour;
    scheme.highlightColour = lookAccentColour;
    if (scheme.dlgBgColour == scheme.highlightColour) {
        const LookColourPair pair = getLookFallbackPair(CfgVars::appLook);
        scheme.highlightColour = channelSum(pair.first) < channelSum(pair.second) ? pair.first : pair.second;
    }
    // The darker colour becomes the background, the brighter one the panels.
    if (channelSum(lookDialogColour) >= channelSum(scheme.highlightColour))
        std::swap(scheme.dlgBgColour, scheme.highlightColour);
    scheme.shadedHighlightColour = adjustColourLightness(scheme.highlightColour, true, 1.2f);
    return scheme;
}

std::uint32_t chooseStaticTextColour(int i_ctlColorMode, const DialogSchemeColours& i_scheme)
{
    const std::uint32_t background = i_scheme.dlgBgColour;
    const std::uint32_t highlight = i_scheme.highlightColour;
    switch (i_ctlColorMode) {
    case 1:
        if (isLightColour(highlight))
            return black;
        return contrastsWell(highlight, background) ? background : white;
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
    const bool darkBackground = !isLightColour(i_scheme.dlgBgColour);
    return {darkBackground ? std::optional<std::uint32_t>(neutralDialogColour) : std::nullopt, i_scheme.dlgBgColour};
}

ui::CtlColours chooseMsgBoxCtlColours(int i_ctrlId, ui::CtlKind i_kind,
                                      const std::array<int, 4>& i_highlightCtrlIds, int i_ctlColorMode,
                                      const DialogSchemeColours& i_scheme, std::uint32_t i_msgTextColour)
{
    const bool darkBackground = !isLightColour(i_scheme.dlgBgColour);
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
    return i_appLook == 216 ? black : i_scheme.dlgBgColour;
}

/*
 * Holds the colours of a self-painted button and picks the pair for its state.
 */
#include "dialogs/CColorControl.h"

void CColorControl::setColors(std::uint32_t i_text, std::uint32_t i_bg, std::uint32_t i_hoverText,
                              std::uint32_t i_hoverBg)
{
    textColour = i_text;
    bgColour = i_bg;
    hoverTextColour = i_hoverText;
    hoverBgColour = i_hoverBg;
}

// Disabled wins over hovering, so a disabled button keeps its greys while the mouse is over it.
std::uint32_t CColorControl::currentTextColour(bool i_enabled) const
{
    if (!i_enabled)
        return disabledTextColour;
    return isHovering ? hoverTextColour : textColour;
}

std::uint32_t CColorControl::currentBgColour(bool i_enabled) const
{
    if (!i_enabled)
        return disabledBgColour;
    return isHovering ? hoverBgColour : bgColour;
}

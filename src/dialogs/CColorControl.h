#pragma once

#include <cstdint>

// The colours of a button that paints its own face (red in the low byte): the normal text and
// face, those while the mouse is over the button, and those of a disabled button.
class CColorControl {
public:
    CColorControl() = default;
    virtual ~CColorControl() = default;
    CColorControl(const CColorControl&) = default;
    CColorControl& operator=(const CColorControl&) = default;

    void setColors(std::uint32_t i_text, std::uint32_t i_bg, std::uint32_t i_hoverText, std::uint32_t i_hoverBg);

    // The text and face colours of the current state.
    std::uint32_t currentTextColour(bool i_enabled) const;
    std::uint32_t currentBgColour(bool i_enabled) const;

    std::uint32_t textColour = 0x000000;
    std::uint32_t bgColour = 0xF0F0F0;
    // The dialogs set only the normal and hover colours; disabled buttons keep the desktop's greys.
    std::uint32_t disabledTextColour = 0x808080;
    std::uint32_t disabledBgColour = 0xD4D0C8;
    std::uint32_t hoverTextColour = 0x000000;
    std::uint32_t hoverBgColour = 0xF0F0F0;
    bool isHovering = false;
};

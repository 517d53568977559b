#pragma once

#include "qtplatform/CtlColours.h"

#include <array>
#include <cstdint>

// The colours of the program's dialogs (red in the low byte): the look's scheme colours or a
// fixed grey and white, and the rules that colour each control.

inline constexpr std::uint32_t neutralDialogColour = 0xF0F0F0;

struct DialogSchemeColours {
    std::uint32_t editBgColour = 0xFFFFFF;
    std::uint32_t dlgBgColour = neutralDialogColour;
    std::uint32_t highlightColour = 0xFFFFFF;
    std::uint32_t shadedHighlightColour = neutralDialogColour;
};

// The colours of a dialog from the current look and settings. i_systemWindowColour is the
// desktop's colour of edit fields, taken when the user asked for it.
DialogSchemeColours computeDialogSchemeColours(std::uint32_t i_systemWindowColour);

// Text colour of statics by the dialog's colour mode: 1 puts statics on the highlight colour,
// 0 on the dialog background, any other mode leaves them to the look.
std::uint32_t chooseStaticTextColour(int i_ctlColorMode, const DialogSchemeColours& i_scheme);

// The colours of one control of a dialog whose panels are i_highlightCtrlIds.
ui::CtlColours chooseDialogCtlColours(int i_ctrlId, ui::CtlKind i_kind,
                                      const std::array<int, 4>& i_highlightCtrlIds, int i_ctlColorMode,
                                      const DialogSchemeColours& i_scheme);

// A check box on the dialog background: on a dark background its text is light.
ui::CtlColours chooseDlgBgCheckBoxColours(const DialogSchemeColours& i_scheme);

// The message boxes: their text on its panel and their check box follow the dialog background;
// every other control takes chooseDialogCtlColours.
ui::CtlColours chooseMsgBoxCtlColours(int i_ctrlId, ui::CtlKind i_kind,
                                      const std::array<int, 4>& i_highlightCtrlIds, int i_ctlColorMode,
                                      const DialogSchemeColours& i_scheme, std::uint32_t i_msgTextColour);

// Colour of a message text on a dark dialog: black for the look "schwarz-braun", else the dialog
// background itself (the text stands on the brighter panel).
std::uint32_t getMsgTextColour(int i_appLook, const DialogSchemeColours& i_scheme);

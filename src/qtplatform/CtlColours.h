#pragma once

#include <cstdint>
#include <optional>

namespace ui {

// The kinds by which a dialog colours its controls. Check boxes count as statics, so that their
// texts follow the dialog's colours.
enum CtlKind {
    MSGBOX_CTLKIND = 0,
    EDIT_CTLKIND = 1,
    LISTBOX_CTLKIND = 2,
    BUTTON_CTLKIND = 3,
    DIALOG_CTLKIND = 4,
    SCROLLBAR_CTLKIND = 5,
    STATIC_CTLKIND = 6,
};

// Colours of one control (red in the low byte); an empty one keeps the look's own.
struct CtlColours {
    std::optional<std::uint32_t> text;
    std::optional<std::uint32_t> background;

    friend bool operator==(const CtlColours&, const CtlColours&) = default;
};

}  // namespace ui

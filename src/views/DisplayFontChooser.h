#pragma once

#include <functional>
#include <optional>
#include <string>

// A font as a font dialog shows it.
struct DialogFont {
    std::string face;  // Windows-1252
    int pointSize = 0;
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
};

// Asks the user for the display font, starting from i_current; nothing when the user cancelled.
// The program asks in the desktop's font dialog; tests install a chooser that answers from a
// script.
using DisplayFontChooser = std::function<std::optional<DialogFont>(const DialogFont& i_current)>;

// Installs i_chooser and returns the one it replaces; an empty chooser brings the desktop's
// dialog back.
DisplayFontChooser setDisplayFontChooser(DisplayFontChooser i_chooser);

// Asks the chooser in use.
std::optional<DialogFont> chooseDisplayFont(const DialogFont& i_current);

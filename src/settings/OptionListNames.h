#pragma once

#include "foundation/Cp1252.h"

#include <array>
#include <string_view>

// The dialog font sizes from smallest to largest; the dialog kit copies a range of them into its
// choice list. The intermediate steps are indented by three blanks.
inline constexpr std::array<std::string_view, 9> fontSizeNameStrs{
    "Kleinste Schriftgröße"_w1252,
    "   Kleine Schriftgröße, weiter verkleinert"_w1252,
    "Kleine Schriftgröße"_w1252,
    "   Mittlere Schriftgröße, etwas verkleinert"_w1252,
    "Mittlere Schriftgröße"_w1252,
    "   Mittlere Schriftgröße, etwas vergrößert"_w1252,
    "Große Schriftgröße"_w1252,
    "   Große Schriftgröße, weiter vergrößert"_w1252,
    "Größte Schriftgröße"_w1252,
};

// Choices of CfgVars::calCtrlTextColorMode, by value.
inline constexpr std::array<std::string_view, 3> calCtrlTextColorModeStrs{
    "A: Hintergrund dunkel, Schrift hell"_w1252,
    "B: Hintergrund hell, Schrift dunkel"_w1252,
    "C: Hintergrund mittel, Schrift hell...mittel"_w1252,
};

// Words of the filter summary in the status pane.
inline constexpr std::array<std::string_view, 2> activeStateWords{"inaktiv"_w1252, "aktiv"_w1252};
// By CfgVars::doShowWholeYear: a user-defined period or the current year.
inline constexpr std::array<std::string_view, 2> periodKindWords{"ben.def"_w1252, "akt.Jahr"_w1252};
// Hidden events: not shown, shown too, shown only.
inline constexpr std::array<std::string_view, 3> noYesOnlyWords{"nein"_w1252, "ja"_w1252, "nur"_w1252};
inline constexpr std::array<std::string_view, 2> noYesWords{"nein"_w1252, "ja"_w1252};

#pragma once

#include "foundation/Cp1252.h"

#include <array>
#include <string_view>

// The label in front of a birthday's location, chosen by CfgVars::locationLabelTextBirthdays.
// Every label ends with ": "; the choice lists show them without those two characters.
inline constexpr std::array<std::string_view, 4> locationLabelStrs{
    "Ort: "_w1252,
    "Geburtsort: "_w1252,
    "Wohnort: "_w1252,
    "Adresse: "_w1252,
};

// Language codes by language number; part of the help file's name.
inline constexpr std::array<std::string_view, 3> languageCodeStrs{
    "de"_w1252,
    "en"_w1252,
    "fr"_w1252,
};

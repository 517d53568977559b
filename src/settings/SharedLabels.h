#pragma once

#include "foundation/Cp1252.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The label in front of a birthday's location, chosen by CfgVars::locationLabelTextBirthdays.
// Every label ends with ": "; the choice lists show them without those two characters.
inline constexpr std::array<std::string_view, 4> locationLabelStrs{
    "Ort: "_w1252,
    "Geburtsort: "_w1252,
    "Wohnort: "_w1252,
    "Adresse: "_w1252,
};

// The location labels as the choice lists show them.
inline std::vector<std::string> locationLabelsForLists()
{
    std::vector<std::string> labels;
    for (const std::string_view label : locationLabelStrs)
        labels.emplace_back(label.substr(0, label.size() - 2));
    return labels;
}

// Language codes by language number; part of the help file's name.
inline constexpr std::array<std::string_view, 3> languageCodeStrs{
    "de"_w1252,
    "en"_w1252,
    "fr"_w1252,
};

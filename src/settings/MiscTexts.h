#pragma once

#include "foundation/Cp1252.h"

#include <string_view>

// The zone identifier of a zone rule that holds no zone yet.
inline constexpr std::string_view invalidZoneIdStr = "Invalid"_w1252;

// The unit letters allowed as the last character of a count text.
inline constexpr std::string_view countUnitLetters = "mhdwM"_w1252;
// The characters that separate the items of a list text: a blank or a comma.
inline constexpr std::string_view listSeparatorChars = " ,"_w1252;

// Check-box text of hint boxes that the user can turn off.
inline constexpr std::string_view hintNotAgainCheckBoxStr = "Diesen Hinweis künftig nicht mehr zeigen"_w1252;

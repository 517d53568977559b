#pragma once

#include <optional>
#include <string_view>

// The one reading of the option pages' number fields: a whole number of at most nine digits,
// with an optional minus sign and blanks around it. Any other text (empty, letters, a longer
// number) is no number, so that nothing typed or pasted can throw or wrap round.
inline constexpr int maxWholeNumberDigits = 9;

std::optional<int> parseWholeNumber(std::string_view i_text);

// The number a text starts with, read as strtoll reads it: blanks, a sign and digits up to the
// first other character; 0 when the text starts with no number, the nearest limit when it is
// too long. The range checks of the fields that report the number read use it.
long long leadingNumber(std::string_view i_text);

#pragma once

#include <optional>
#include <string_view>

// The one reading of the option pages' number fields: a whole number of at most nine digits,
// with an optional minus sign and blanks around it. Any other text (empty, letters, a longer
// number) is no number, so that nothing typed or pasted can throw or wrap round.
inline constexpr int maxWholeNumberDigits = 9;

std::optional<int> parseWholeNumber(std::string_view i_text);

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Helpers of the date and time readers: fixed-position fields of short texts, read without
// ever stepping past the end of the text.

// An ASCII digit, whatever the locale.
inline bool isDigit(char i_char)
{
    return i_char >= '0' && i_char <= '9';
}

// The characters from i_pos on, at most i_width of them; empty when the text ends before i_pos.
std::string cutField(std::string_view i_text, std::size_t i_pos, std::size_t i_width);

// The number at the start of a short field, read as the classic C readers do: leading blanks,
// an optional sign, then digits up to the first other character; 0 when there are none.
// Values beyond int are held at its limits.
int leadingIntOf(std::string_view i_field);

// The text in double quotes for an error message, cut after 40 characters ("..." marks the cut).
std::string quotedForMsg(std::string_view i_text);

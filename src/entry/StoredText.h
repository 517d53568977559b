#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A typed text and the form an event stores it in: line breaks ("\r\n" or "\n") as the line-break
// mark, double quotes escaped.

std::string toStoredText(std::string_view i_typed);
std::size_t getStoredTextLength(std::string_view i_typed);

// The longest start of i_typed whose stored form has at most i_limit characters. It ends between
// whole characters of the typed text and never inside a line break, after a backslash or inside a
// typed line-break mark, so the stored form never ends in half an escape.
std::string cutToStoredLength(std::string_view i_typed, std::size_t i_limit);

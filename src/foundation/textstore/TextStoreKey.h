#pragma once

#include <string>
#include <string_view>

// The key of the text store's cipher. It is stored nowhere as a whole: two parts are built at
// run time from single characters, joined, and the pieces wiped after use. The build tool that
// enciphers the texts uses the same functions, so the program and its table always agree.

std::string buildTextStoreKeyPart1();
std::string buildTextStoreKeyPart2();

// The key: the second part followed by the first, reversed.
std::string joinTextStoreKeyParts(std::string_view i_part1, std::string_view i_part2);

// Overwrites every character of the text with a random upper-case hex digit; the length stays.
void overwriteWithRandomHex(std::string& io_text);

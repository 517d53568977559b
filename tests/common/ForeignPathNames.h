#pragma once

#include <array>
#include <string_view>

// Folder and file names with characters that Windows-1252 lacks, in the file system's UTF-8: a
// Polish letter, a Cyrillic word and an emoji (four bytes), with a blank and an umlaut beside them.
inline constexpr std::array<std::string_view, 3> foreignPathNames{"z\xc5\x82-home", "\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b",
                                                                 "Termine \xf0\x9f\x98\x80 M\xc3\xa4rz"};

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A character that Windows-1252 lacks ("ł", "ş", a Cyrillic letter, an emoji) travels inside the
// program's Windows-1252 texts, user texts and path names alike, as a stand-in: the byte 0x81, the
// bytes of its UTF-8 form in upper-case hexadecimal digits, 0x81 ("zł" is "z\x81C582\x81").
// Windows-1252 leaves 0x81 undefined, so no ordinary text holds it, a file in Windows-1252 keeps
// a stand-in as it keeps every other byte, and a text of Windows-1252 characters alone is the text
// it always was. A stand-in holds neither "/" nor "." nor a line break. A path name also carries a
// byte that is no UTF-8 this way (foundation/FileSystemNames.h).

inline constexpr char standInMark = '\x81';

// The character's Windows-1252 byte in a path name; none for a character Windows-1252 lacks and
// for the stand-in mark itself, which in a name is carried by a stand-in too. A text takes the mark's
// character (U+0081) as the byte it is, so that every text crosses into UTF-8 and back unchanged.
std::optional<char> exactCp1252Of(char32_t i_codePoint);

void appendStandIn(std::string& io_text, std::string_view i_bytes);
// A stand-in is read only in the form appendStandIn writes, with upper-case digits; a mark with
// anything else after it is a character like any other, and so are the digits.
// The UTF-8 bytes of the character that the stand-in at i_pos carries, and the stand-in's length
// in o_length; none for a stand-in of anything but one character Windows-1252 lacks. Every text is
// read this way: on the screen, in the exports and by every cut.
std::optional<std::string> charStandInAt(std::string_view i_text, std::size_t i_pos, std::size_t& o_length);
// The same in a path name, which also carries a byte that is no UTF-8 and the mark's own character
// (foundation/FileSystemNames.h): the bytes of the name.
std::optional<std::string> nameStandInAt(std::string_view i_text, std::size_t i_pos, std::size_t& o_length);
// Whether the text may carry a stand-in.
bool holdsStandIn(std::string_view i_text);

// Where the character that begins at i_pos ends: after a whole stand-in, else after the byte.
std::size_t charEndAt(std::string_view i_text, std::size_t i_pos);
// The last position at or before i_pos (at most the text's end) that cuts no stand-in in half.
std::size_t wholeCharsEnd(std::string_view i_text, std::size_t i_pos);
bool isCharBoundary(std::string_view i_text, std::size_t i_pos);
// The text's first bytes up to i_maxLength, without a stand-in the limit would cut.
std::string_view headOfWholeChars(std::string_view i_text, std::size_t i_maxLength);

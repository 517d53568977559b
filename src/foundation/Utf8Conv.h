#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the program's Windows-1252 texts and Unicode (UTF-8 for iCalendar files,
// UTF-16 for wide-character interfaces), through the one table of foundation/Cp1252.h. They lose
// no character: one that Windows-1252 lacks travels in the text as a stand-in
// (foundation/StandIns.h) and comes out as itself again.

// Plain conversions at the borders of the program (files in UTF-8, widgets). Every Windows-1252
// byte has a character, so cp1252ToUtf8Plain always gives valid UTF-8; a stand-in of anything but
// one such character (a byte of a path name that is no UTF-8) stays as the characters it is made
// of. The reverse keeps a byte that does not begin a well-formed UTF-8 sequence as the
// Windows-1252 character it is.
std::string cp1252ToUtf8Plain(std::string_view i_text);
std::string utf8ToCp1252Plain(std::string_view i_text);
// The same for texts from other programs: a character that Windows-1252 lacks takes its close
// form where it has one (typographic dashes, blanks, quotes and ellipses; a letter written as base
// letter and combining accent that Windows-1252 has as one letter; zero-width characters go),
// else a stand-in.
std::string utf8ToCp1252Nearest(std::string_view i_text);
// The same without a new string for each text: a text of ASCII alone is given back as it stands,
// any other is converted into io_buffer (its content replaced), whose room serves the next text.
std::string_view utf8ToCp1252Nearest(std::string_view i_text, std::string& io_buffer);
// Nothing when the text is not well-formed UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> utf8ToCp1252Strict(std::string_view i_text);
// Whether every byte belongs to a well-formed UTF-8 sequence.
bool isWellFormedUtf8(std::string_view i_text);

// The iCalendar writer's text values: UTF-8 with every "," escaped as "\,". Every byte has a
// character, so the result is always valid UTF-8.
std::string cp1252ToUtf8(std::string_view i_text);
// The iCalendar reader's text values: UTF-8 to Windows-1252 with "\," unescaped. A byte that does
// not begin a well-formed UTF-8 sequence is kept as the Windows-1252 character it is, so that a
// file that is not UTF-8 after all keeps its umlauts.
std::string utf8ToCp1252(std::string_view i_text);

// The code point's UTF-8 bytes, appended to io_text.
void appendUtf8(std::string& io_text, char32_t i_codePoint);

std::u16string narrowToWideStr(std::string_view i_text);
// A lone surrogate, which is no character, becomes "?".
std::string wideToNarrowStr(std::u16string_view i_text);

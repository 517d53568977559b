#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the program's Windows-1252 texts and Unicode (UTF-8 for iCalendar files,
// UTF-16 for wide-character interfaces), through the one table of foundation/Cp1252.h.

// Plain conversions at the borders of the program (files in UTF-8, file names, widgets). Every
// Windows-1252 byte has a character, so cp1252ToUtf8Plain always gives valid UTF-8. The reverse
// turns a character that Windows-1252 cannot hold into "?" and keeps a byte that does not begin
// a well-formed UTF-8 sequence as the Windows-1252 character it is.
std::string cp1252ToUtf8Plain(std::string_view i_text);
std::string utf8ToCp1252Plain(std::string_view i_text);
// The same for texts from other programs: a character that Windows-1252 lacks takes its close
// form where it has one (typographic dashes, blanks, quotes and ellipses; a letter written as base
// letter and combining accent that Windows-1252 has as one letter; zero-width characters go),
// else "?"; o_lost receives the characters that became "?", in order.
std::string utf8ToCp1252Nearest(std::string_view i_text, std::u32string& o_lost);
// The same without a new string for each text: a text of ASCII alone is given back as it stands,
// any other is converted into io_buffer (its content replaced), whose room serves the next text.
std::string_view utf8ToCp1252Nearest(std::string_view i_text, std::string& io_buffer, std::u32string& o_lost);
// Nothing when the text is not well-formed UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> utf8ToCp1252Strict(std::string_view i_text);
// Whether every byte belongs to a well-formed UTF-8 sequence.
bool isWellFormedUtf8(std::string_view i_text);

// The iCalendar writer's text values: UTF-8 with every "," escaped as "\,". Every byte has a
// character, so the result is always valid UTF-8.
std::string cp1252ToUtf8(std::string_view i_text);
// The iCalendar reader's text values: UTF-8 to Windows-1252 with "\," unescaped. A character
// that Windows-1252 cannot hold becomes "?". A byte that does not begin a well-formed UTF-8
// sequence is kept as the Windows-1252 character it is, so that a file that is not UTF-8 after
// all keeps its umlauts.
std::string utf8ToCp1252(std::string_view i_text);

std::u16string narrowToWideStr(std::string_view i_text);
// A character that Windows-1252 cannot hold, or a lone surrogate, becomes "?".
std::string wideToNarrowStr(std::u16string_view i_text);

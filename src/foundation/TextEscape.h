#pragma once

#include <string>
#include <string_view>

// Escapes of quotes and ampersands, the line-break mark of one-line texts, and the character
// references of imported texts.

// Stands for a line break inside texts that are stored on one line (event texts): "_~".
// Never empty.
extern std::string lineBreakMarkStr;

// A copy without any line feed.
std::string removeLineBreaks(std::string_view i_text);
// A backslash before every double quote; backslashes are not doubled.
std::string escapeDoubleQuotes(std::string_view i_text);
// Removes the backslashes before every double quote, a whole run of them included.
std::string unescapeDoubleQuotes(std::string_view i_text);
// Every "&" doubled, for texts shown in dialog controls.
std::string doubleAmpersands(std::string_view i_text);

// A field of a character-separated file: a text holding the separator, a double quote, CR or LF
// is put in double quotes with every inner double quote doubled; any other text stays as it is.
// A text that a spreadsheet would run as a formula (one starting with "=", "+", "-", "@", TAB or
// CR) gets a leading apostrophe inside the quotes, so that it is shown, never run.
std::string quoteCsvField(std::string_view i_text, char i_separator);
// The text of an HTML page: "&", "<", ">", '"' and "'" become character references, and so does a
// character that a stand-in carries, for the page is written in Windows-1252.
std::string escapeHtml(std::string_view i_text);

// Every line-break mark becomes i_replacement; a replacement that holds the mark is not
// replaced again.
void replaceLineBreakMarks(std::string& io_text, std::string i_replacement);
// The iCalendar escapes "\n" and "\N" (backslash and letter) become the line-break mark; a
// backslash before the backslash does not protect it, and no other escape is touched.
std::string icalNewlinesToLineBreakMark(std::string_view i_text);

// The seven-character references "&#8...;" of typographic characters become their Windows-1252
// form ("&#8211;" a "-", "&#8364;" the euro sign); an unknown one is dropped.
std::string htmlEntitiesToCp1252(std::string_view i_text);

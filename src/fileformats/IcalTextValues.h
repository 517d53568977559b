#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// The forms of the content lines that the iCal export writes: TEXT values, parameter values and
// folded lines. Every line ends with CR LF.

inline constexpr std::string_view icalLineEnd = "\r\n";
// The longest physical line of an iCal file in octets, without its line end.
inline constexpr int maxIcalLineOctets = 75;

// The subject of an event read without one.
inline constexpr std::string_view icalNoSubjectText = "(Kein Betreff)";

// A stored text (Windows-1252, double quotes held with a backslash, line breaks as the line-break
// mark) as an iCal TEXT value in UTF-8: "\" becomes "\\", ";" "\;", "," "\,", and a line break "\n".
std::string icalTextValue(std::string_view i_storedText);

// A parameter value as iCal writes it: in double quotes when it holds ":", ";" or ",". Double
// quotes, which a parameter value cannot hold, are left out.
std::string icalParamValue(std::string_view i_value);

// A UID of 32 hex digits made from i_key: the same key gives the same UID on every export.
std::string icalDigestUid(std::string_view i_key);

// Writes one content line (the first i_length bytes of i_line) followed by a line end; a line of
// more than 75 octets is folded into physical lines of at most 75 octets, each continuation
// beginning with one blank, cut only between UTF-8 characters.
void writeFoldedIcalLine(std::ostream& o_out, const std::string& i_line, int i_length);
// The same for the whole line.
void writeIcalLine(std::ostream& o_out, const std::string& i_line);

#include "fileformats/IcalTextValues.h"

#include "event/EventExportTexts.h"
#include "foundation/Sha3Digest.h"
#include "foundation/TextEscape.h"
#include "foundation/Utf8Conv.h"

#include <algorithm>
#include <ostream>

namespace {

// A byte that continues a UTF-8 sequence: no line may begin with it.
bool isUtf8Continuation(char i_byte)
{
    return (static_cast<unsigned char>(i_byte) & 0xC0) == 0x80;
}

// The escapes of backslash and semicolon, and a raw line break as "\n"; commas are escaped by
// cp1252ToUtf8.
std::string escapeBackslashesAndSemicolons(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size() + 8);
    for (std::size_t i = 0; i < i_text.size(); ++i) {
        const char c = i_text[i];
        if (c == '\\' || c == ';') {
            text += '\\';
            text += c;
        } else if (c == '\n') {
            text += "\\n";
        } else if (c != '\r') {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string icalTextValue(std::string_view i_storedText)
{
    return cp1252ToUtf8(lineBreakMarkersToIcal(escapeBackslashesAndSemicolons(unescapeDoubleQuotes(i_storedText))));
}

std::string icalParamValue(std::string_view i_value)
{
    std::string value(i_value);
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    if (value.find_first_of(":;,") == std::string::npos)
        return value;
    return "\"" + value + "\"";
}

std::string icalDigestUid(std::string_view i_key)
{
    return Sha3Digest(false).hashStrToHex(i_key).substr(0, 32);
}

void writeFoldedIcalLine(std::ostream& o_out, const std::string& i_line, int i_length)
{
    const std::size_t length = std::min(i_line.size(), static_cast<std::size_t>(std::max(i_length, 0)));
    std::size_t pos = 0;
    std::size_t limit = maxIcalLineOctets;
    do {
        std::size_t end = std::min(length, pos + limit);
        // Back to the start of the character the cut would split, rather than one byte further: other
        // readers refuse lines over 75 octets, and a character of three or four bytes would still be cut.
        while (end < length && end > pos + 1 && isUtf8Continuation(i_line[end]))
            --end;
        if (pos > 0)
            o_out << ' ';
        o_out.write(i_line.data() + pos, static_cast<std::streamsize>(end - pos));
        o_out << icalLineEnd;
        pos = end;
        limit = maxIcalLineOctets - 1;
    } while (pos < length);
}

void writeIcalLine(std::ostream& o_out, const std::string& i_line)
{
    writeFoldedIcalLine(o_out, i_line, static_cast<int>(i_line.size()));
}

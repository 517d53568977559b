/*
 * Pins down how iCalendar text is written: escaping of text values, quoting of parameter values
 * and folding of long lines. The folding tests write into a string stream, and the sweep over line
 * lengths splits the output into physical lines and joins them again to compare with the input.
 */
#include "fileformats/IcalTextValues.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> physicalLines(const std::string& i_written)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = i_written.find("\r\n"); end != std::string::npos; end = i_written.find("\r\n", start)) {
        lines.push_back(i_written.substr(start, end - start));
        start = end + 2;
    }
    // Nothing may follow the last CR LF, or its text would be missing from the result without
    // notice.
    EXPECT_EQ(start, i_written.size()) << "every line ends in CR LF";
    return lines;
}

std::string unfolded(const std::vector<std::string>& i_lines)
{
    std::string line;
    // Each line after the first loses one leading byte, the fold's blank, so it must hold at least
    // one: substr(1) throws on an empty string.
    for (const std::string& physical : i_lines)
        line += line.empty() ? physical : physical.substr(1);
    return line;
}

// Continuation bytes have the top bits 10: 0xA4 gives 0x80 and matches, while the lead byte 0xC3
// gives 0xC0 and does not.
bool isUtf8Continuation(char i_byte)
{
    return (static_cast<unsigned char>(i_byte) & 0xC0) == 0x80;
}

TEST(IcalTextValues, TextValuesAreEscapedOnceAndInUtf8)
{
    struct Case {
        std::string stored;
        std::string written;
    };
    // Stored texts are in code page 1252, with _~ for a line break. The backslash of C:\new is
    // doubled, so that its \n cannot be read as a line break. In the literals, \x65 and the split
    // before e keep a hex escape from taking in the letter e.
    const std::vector<Case> cases = {
        {"C:\\new", "C:\\\\new"},
        {"a;b,c", "a\\;b\\,c"},
        {"Zeile 1_~Zeile 2", "Zeile 1\\nZeile 2"},
        {"Er sagte \\\"ja\\\"", "Er sagte \"ja\""},
        {"\\_~", "\\\\\\n"},
        {"Mo, 3 \x80; \x84Gr\xfc\xdf\x65\x93 \x96 \x85", "Mo\\, 3 \xe2\x82\xac\\; \xe2\x80\x9eGr\xc3\xbc\xc3\x9f" "e\xe2\x80\x9c \xe2\x80\x93 \xe2\x80\xa6"},
        {"roh\r\nzwei", "roh\\nzwei"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(icalTextValue(c.stored), c.written) << c.stored;
}

TEST(IcalTextValues, ParameterValuesAreQuotedWhenTheyHoldSeparators)
{
    EXPECT_EQ(icalParamValue("Europe/Berlin"), "Europe/Berlin");
    EXPECT_EQ(icalParamValue("(UTC+01:00) Amsterdam, Berlin"), "\"(UTC+01:00) Amsterdam, Berlin\"");
    EXPECT_EQ(icalParamValue("a;b"), "\"a;b\"");
    // A quoted parameter value has no escape for a double quote, so the quote is dropped.
    EXPECT_EQ(icalParamValue("a\"b"), "ab");
}

// Lines of 74 to 77 octets with a 2-, 3- and 4-byte character across octet 75: no physical line
// above 75 octets, none begins inside a character, and unfolding gives the line back.
TEST(IcalTextValues, FoldingKeepsLinesWithin75OctetsAndCharactersWhole)
{
    const std::vector<std::string> characters = {"\xc3\xa4", "\xe2\x82\xac", "\xf0\x9f\x98\x80"};
    for (const std::string& character : characters) {
        for (int length = 74; length <= 77; ++length) {
            for (int at = 70; at <= 75; ++at) {
                std::string line(static_cast<std::size_t>(at), 'x');
                line += character;
                // The length is only a minimum: 75 x and a 4-byte character make 79 octets with no
                // filling. With 74 x, a 2-byte character takes octets 75 and 76, so the first
                // piece has to end at 74.
                while (line.size() < static_cast<std::size_t>(length))
                    line += 'y';
                std::ostringstream out;
                writeIcalLine(out, line);
                const std::vector<std::string> lines = physicalLines(out.str());
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    EXPECT_LE(lines[i].size(), 75U) << line;
                    if (i > 0) {
                        EXPECT_EQ(lines[i][0], ' ');
                        EXPECT_FALSE(isUtf8Continuation(lines[i][1])) << line;
                    }
                }
                EXPECT_EQ(unfolded(lines), line);
            }
        }
    }
}

TEST(IcalTextValues, LongLinesFoldInto75And74OctetPieces)
{
    // The name and parameter take 22 octets, so 53 more make exactly 75, the longest line left
    // unfolded.
    const std::string summary = "SUMMARY;CHARSET=UTF-8:" + std::string(53, 'a');
    std::ostringstream exact;
    writeIcalLine(exact, summary);
    EXPECT_EQ(exact.str(), summary + "\r\n");

    std::ostringstream longer;
    writeIcalLine(longer, summary + "b");
    EXPECT_EQ(longer.str(), summary + "\r\n b\r\n");

    const std::string note(200, 'n');
    std::ostringstream pieces;
    writeIcalLine(pieces, note);
    // The leading blank counts towards the 75 octets, so 200 splits into 75 + 74 + 51.
    EXPECT_EQ(physicalLines(pieces.str()),
              (std::vector<std::string>{std::string(75, 'n'), " " + std::string(74, 'n'), " " + std::string(51, 'n')}));

    std::ostringstream part;
    // Only the first 3 bytes of the text are written, followed by the line end.
    writeFoldedIcalLine(part, "ABCDEF", 3);
    EXPECT_EQ(part.str(), "ABC\r\n");
}

}  // namespace

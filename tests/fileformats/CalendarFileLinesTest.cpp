#include "fileformats/CalendarFileShape.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The list of a calendar file with i_numEntries entries and a comment and a blank line among
// them, every line ended by i_lineEnd; the fifth entry shares its line with the sixth and the last
// is cut short.
std::string entryListText(int i_numEntries, std::string_view i_lineEnd)
{
    std::string text = "{" + std::string(i_lineEnd) + "  \"EVENT_DATA\":[" + std::string(i_lineEnd);
    for (int i = 1; i <= i_numEntries; ++i) {
        if (i == 4)
            text += "// Kommentar" + std::string(i_lineEnd) + " \t";
        text += "    {\"DTSTART\":\"202403" + std::to_string(10 + i % 20) + "T0930\",\"TEXT\":\"Termin " +
                std::to_string(i) + "\"}";
        if (i == i_numEntries)
            text.resize(text.size() - 4);
        text += i == 5 ? "," : "," + std::string(i_lineEnd);
    }
    return text + "  ]" + std::string(i_lineEnd) + "}" + std::string(i_lineEnd);
}

void expectSameLines(const CalendarFileLines& i_lines, const CalendarFileLines& i_expected)
{
    EXPECT_EQ(i_lines.numOtherLines, i_expected.numOtherLines);
    EXPECT_EQ(i_lines.numEntryStarts, i_expected.numEntryStarts);
    ASSERT_EQ(i_lines.dataLines.size(), i_expected.dataLines.size());
    ASSERT_EQ(i_lines.dataLineShapes.size(), i_expected.dataLines.size());
    for (std::size_t i = 0; i < i_expected.dataLines.size(); ++i) {
        SCOPED_TRACE(i);
        // The same stretch of the same bytes, not only the same text.
        EXPECT_EQ(i_lines.dataLines[i].data(), i_expected.dataLines[i].data());
        EXPECT_EQ(i_lines.dataLines[i].size(), i_expected.dataLines[i].size());
        EXPECT_EQ(i_lines.dataLineShapes[i].isWhole, i_expected.dataLineShapes[i].isWhole);
        EXPECT_EQ(i_lines.dataLineShapes[i].isJoined, i_expected.dataLineShapes[i].isJoined);
        EXPECT_EQ(i_lines.dataLineShapes[i].hasStart, i_expected.dataLineShapes[i].hasStart);
    }
}

// A file split in parts on several threads gives the lines of a split in one, whatever line ends
// it has and wherever a part would begin: with a part for every byte, each place of the text is
// tried, between the two characters of a CR LF pair and inside a damaged line too.
TEST(CalendarFileLinesTest, PartsSplitAsOneWhereverAPartBegins)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", entryListText(12, "\r\n")},
        {"LF", entryListText(12, "\n")},
        {"CR", entryListText(12, "\r")},
        {"mixed, with empty lines", "{\r\n    {\"DTSTART\":\"1\"},\n\n    {\"DTSTART\":\"2\"},\r\r\n// x\r  \t \n"
                                    "    {\"DTSTART\":\"3\"},{\"DTSTART\":\"4\"},\r\n\r\r    {\"DTSTART\":\"5\",\"TEXT\":\"c\r\n]\r\n}"},
        {"ending in CR", "{\"DTSTART\":\"1\"},\r\n{\"DTSTART\":\"2\"}\r"},
        {"without a line end", "{\"DTSTART\":\"1\"},{\"DTSTART\":\"2\"},{\"DTSTART\":\"3\"}"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarFileLines inOne = splitCalendarFileLines(c.text, 100, 1);
        for (const std::size_t numParts : {std::size_t{2}, std::size_t{7}, c.text.size()})
            expectSameLines(splitCalendarFileLines(c.text, 100, numParts, 1), inOne);
    }

    // What the split in one finds in the list with CR LF.
    const std::string text = entryListText(12, "\r\n");
    const CalendarFileLines lines = splitCalendarFileLines(text, 100, 1);
    EXPECT_EQ(lines.numOtherLines, 1u);
    EXPECT_EQ(lines.numEntryStarts, 11u);
    ASSERT_EQ(lines.dataLines.size(), 15u);
    EXPECT_EQ(lines.dataLines[5], " \t    {\"DTSTART\":\"20240314T0930\",\"TEXT\":\"Termin 4\"},");
    EXPECT_TRUE(lines.dataLineShapes[5].isWhole);
    EXPECT_FALSE(lines.dataLineShapes[5].isJoined);
    EXPECT_TRUE(lines.dataLineShapes[6].isJoined);
    EXPECT_FALSE(lines.dataLineShapes[12].isWhole);
    EXPECT_TRUE(lines.dataLineShapes[12].hasStart);
    EXPECT_FALSE(lines.dataLineShapes[13].hasStart);
}

// A file with more start keys than allowed is told as such however it is split, though its parts
// may stop reading early; the lines without one, however many, do not count.
TEST(CalendarFileLinesTest, MoreEntryStartsThanAllowedAreToldInEveryPartition)
{
    const std::string text = entryListText(40, "\n") + std::string(100, '\n');
    for (const std::size_t numParts : {std::size_t{1}, std::size_t{3}, text.size()}) {
        SCOPED_TRACE(numParts);
        EXPECT_GT(splitCalendarFileLines(text, 38, numParts, 1).numEntryStarts, 38u);
        const CalendarFileLines lines = splitCalendarFileLines(text, 39, numParts, 1);
        EXPECT_EQ(lines.numEntryStarts, 39u);
        EXPECT_EQ(lines.numOtherLines, 101u);
    }
}

}  // namespace

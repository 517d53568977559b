/*
 * Checks that a cursor walks a text line by line, taking CR LF, LF and CR each as one line end,
 * even mixed in one text.
 */
#include "foundation/TextLineCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the cursor until next reports the end, and copies each view into a string so that the lines
// can be compared as a list.
std::vector<std::string> linesOf(std::string_view i_text)
{
    std::vector<std::string> lines;
    TextLineCursor cursor(i_text);
    for (std::string_view line; cursor.next(line);)
        lines.emplace_back(line);
    return lines;
}

TEST(TextLineCursor, EveryKindOfLineEndEndsALine)
{
    using Lines = std::vector<std::string>;
    // The case with the zero byte gives its length, 5, since a plain literal would stop at that
    // byte.
    const struct {
        const char* name;
        std::string_view text;
        Lines lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", Lines{"a", "b"}},
        {"LF", "a\nb\n", Lines{"a", "b"}},
        {"CR", "a\rb\r", Lines{"a", "b"}},
        {"mixed", "a\rb\nc\r\nd", Lines{"a", "b", "c", "d"}},
        {"LF CR is two line ends", "a\n\rb", Lines{"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", Lines{"a", "", "b"}},
        {"empty lines kept", "\r\n\r\nx", Lines{"", "", "x"}},
        {"no line end", "abc", Lines{"abc"}},
        {"empty text", "", Lines{}},
        {"a zero byte is no line end", std::string_view("a\0b\nc", 5), Lines{std::string("a\0b", 3), "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.text), c.lines) << c.name;
}

}  // namespace

#include "foundation/TextEdit.h"

#include "foundation/UsrError.h"

#include <gtest/gtest.h>

TEST(TextEdit, Shortening)
{
    // A line feed at the end survives the cut and follows the dots. Shortening starts at 100
    // characters: 100 become 97 and three dots, which is no shorter, while 99 stay untouched.
    std::string text = std::string(119, 'x') + "\n";
    shortenTo97WithEllipsis(text);
    EXPECT_EQ(text, std::string(97, 'x') + "...\n");
    text = std::string(100, 'y');
    shortenTo97WithEllipsis(text);
    EXPECT_EQ(text, std::string(97, 'y') + "...");
    text = std::string(99, 'z');
    shortenTo97WithEllipsis(text);
    EXPECT_EQ(text, std::string(99, 'z'));

    struct Case {
        unsigned maxLen;
        const char* text;
        bool addDots;
        const char* threeDots;
        const char* twoDots;
    };
    // The dots count towards the limit: 10 leaves 7 letters and three dots, or 8 and two. Where
    // the limit leaves no room for a letter before the dots, as with 3 for three dots or 2 for
    // two, the text is cut plainly.
    const Case cases[] = {
        {10, "Besprechung", true, "Besprec...", "Besprech.."},
        {10, "Besprechung", false, "Besprechun", "Besprechun"},
        {11, "Besprechung", true, "Besprechung", "Besprechung"},
        {4, "Besprechung", true, "B...", "Be.."},
        {3, "Besprechung", true, "Bes", "B.."},
        {2, "Besprechung", true, "Be", "Be"},
        {0, "Besprechung", true, "", ""},
        {0, "", true, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortenWith3Dots(c.maxLen, c.text, c.addDots), c.threeDots) << c.maxLen;
        EXPECT_EQ(shortenWith2Dots(c.maxLen, c.text, c.addDots), c.twoDots) << c.maxLen;
    }

    text = "abcdef";
    truncateStr(text, 10);
    EXPECT_EQ(text, "abcdef");
    truncateStr(text, 3);
    EXPECT_EQ(text, "abc");

    struct Trim {
        const char* text;
        const char* expected;
    };
    // Only blanks at the end go; a tab stops the trimming, so "a\t " keeps its tab.
    const Trim trims[] = {{"a b  ", "a b"}, {"   ", ""}, {"", ""}, {" a", " a"}, {"a\t ", "a\t"}};
    for (const Trim& c : trims) {
        text = c.text;
        trimTrailingBlanks(text);
        EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
    }
}

TEST(TextEdit, SplittingIntoLines)
{
    using Lines = std::vector<std::string>;
    // A line feed ends a line and does not start another, so "\n" is one empty line and an empty
    // text is none. A carriage return stays part of its line.
    EXPECT_EQ(splitIntoLines(""), Lines{});
    EXPECT_EQ(splitIntoLines("x"), Lines{"x"});
    EXPECT_EQ(splitIntoLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(splitIntoLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitIntoLines("\n"), Lines{""});
    EXPECT_EQ(splitIntoLines("a\r\nb"), (Lines{"a\r", "b"}));

    std::string forty;
    // No more than 30 lines come back; the remaining ten are dropped without an error.
    for (int i = 1; i <= 40; ++i)
        forty += "line " + std::to_string(i) + "\n";
    const Lines lines = splitIntoLines(forty);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front(), "line 1");
    EXPECT_EQ(lines.back(), "line 30");
}

TEST(TextEdit, ColonPrefix)
{
    struct Case {
        const char* text;
        bool found;
        const char* prefix;
        unsigned number;
    };
    // Nine digits after the colon are taken, ten are not. A minus sign after the colon means no
    // prefix, but one before it belongs to the text. With no prefix found, both result fields come
    // back empty, not holding the input.
    const Case cases[] = {
        {"name:42", true, "name", 42},   {":7", true, "", 7},           {"name:", true, "name", 0},
        {"a:123456789", true, "a", 123456789},
        {"a:1234567890", false, "", 0},  {"name", false, "", 0},        {"", false, "", 0},
        {"a:-1", false, "", 0},          {"a:1:2-3", false, "", 0},     {"a-b:12", true, "a-b", 12},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a function that forgot to set it would
        // fail in either case.
        bool found = !c.found;
        const TextAndNumber result = splitOffShortColonPrefix(c.text, found);
        EXPECT_EQ(found, c.found) << c.text;
        EXPECT_EQ(result.text, c.prefix) << c.text;
        EXPECT_EQ(result.number, c.number) << c.text;
    }
    bool found = false;
    // Other characters among the digits, a letter or a second colon, are an error and not just a
    // prefix that was not found.
    EXPECT_THROW(splitOffShortColonPrefix("a:1x", found), UsrError);
    EXPECT_THROW(splitOffShortColonPrefix("a:1:2", found), UsrError);
}

TEST(TextEdit, ReversingAndHexRuns)
{
    std::string text = "abc";
    reverseStrInPlace(text);
    EXPECT_EQ(text, "cba");
    // Old content must be replaced whole, by an empty result too.
    std::string destination = "old content";
    reverseStrInto("12345", destination);
    EXPECT_EQ(destination, "54321");
    reverseStrInto("", destination);
    EXPECT_EQ(destination, "");

    // The last run wins: "AC" in "MAC" and the earlier pairs are passed over for "2B". Small
    // letters do not count as digits.
    EXPECT_EQ(lastUpperHexRun("MAC 00-1A-2B"), "2B");
    EXPECT_EQ(lastUpperHexRun("id=BEEF"), "BEEF");
    EXPECT_EQ(lastUpperHexRun("id=beef"), "");
    EXPECT_EQ(lastUpperHexRun("ABC"), "ABC");
    EXPECT_EQ(lastUpperHexRun(""), "");

    // The number is a minimum length, and a longer run comes back whole, as the 15 digits below
    // show. A shorter run is expected back only where it ends the text: "FF" for 4, but nothing
    // once "xy" follows.
    EXPECT_EQ(firstUpperHexRunOf("x 12 001A2B3C4D5E y", 12), "001A2B3C4D5E");
    EXPECT_EQ(firstUpperHexRunOf("AB-001A2B3C4D5E6F7", 12), "001A2B3C4D5E6F7");
    EXPECT_EQ(firstUpperHexRunOf("12 34 FF", 4), "FF");
    EXPECT_EQ(firstUpperHexRunOf("12 34 xy", 4), "");
    EXPECT_EQ(firstUpperHexRunOf("12 34", 2), "12");
    EXPECT_EQ(firstUpperHexRunOf("", 2), "");
}

// A cut to a length leaves out whole the stand-in it would split ("\x81C582\x81" is "ł").
TEST(TextEdit, CutsKeepStandInsWhole)
{
    const std::string zl = "z\x81" "C582\x81";
    struct Case {
        std::string text;
        std::size_t length;
        std::string cut;
    };
    const Case cases[] = {
        {zl + "oty", 1, "z"},
        {zl + "oty", 4, "z"},
        {zl + "oty", 6, "z"},
        {zl + "oty", 7, zl},
        {zl + zl, 8, zl + "z"},
        {zl + zl, 13, zl + "z"},
        {zl + zl, 14, zl + zl},
        {"a\x81" "Z\x81" "bc", 3, "a\x81" "Z"},  // no stand-in: the mark is a byte like any other
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        truncateStr(text, c.length);
        EXPECT_EQ(text, c.cut) << c.length;
    }
    EXPECT_EQ(shortenWith3Dots(8, zl + zl, true), "z...");
    std::string longText = std::string(95, 'x') + zl + "xx";
    shortenTo97WithEllipsis(longText);
    EXPECT_EQ(longText, std::string(95, 'x') + "z...");
}

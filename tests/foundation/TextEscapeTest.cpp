/*
 * Checks the conversions between plain text and its escaped forms: quotes, ampersands, line break
 * marks, iCalendar newlines and numeric character references. Each function is run on a table that
 * also holds malformed or partial sequences, to pin down what is left untouched.
 */
#include "foundation/TextEscape.h"

#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

TEST(TextEscape, DoubleQuotesAndAmpersands)
{
    // Only quotes get a backslash. Existing backslashes are not doubled, so the round trip below
    // uses texts without any.
    EXPECT_EQ(escapeDoubleQuotes("say \"hi\""), "say \\\"hi\\\"");
    EXPECT_EQ(escapeDoubleQuotes("a\\b"), "a\\b");
    EXPECT_EQ(escapeDoubleQuotes(""), "");

    struct Case {
        const char* text;
        const char* expected;
    };
    const Case unescapes[] = {
        {"say \\\"hi\\\"", "say \"hi\""},
        {"a\\\\\"b", "a\"b"},  // a whole run of backslashes before a quote goes
        {"a\\b\\", "a\\b\\"},
        {"\"\"", "\"\""},
        {"", ""},
    };
    for (const Case& c : unescapes)
        EXPECT_EQ(unescapeDoubleQuotes(c.text), c.expected) << c.text;
    for (const char* text : {"\"Zitat\" und \"noch eins\"", "\"", "ohne"})
        EXPECT_EQ(unescapeDoubleQuotes(escapeDoubleQuotes(text)), text);

    EXPECT_EQ(doubleAmpersands("A & B && C"), "A && B &&&& C");
    // Only line feeds are removed, so the CR of a CR LF pair stays.
    EXPECT_EQ(removeLineBreaks("a\nb\r\nc\n"), "ab\rc");
}

TEST(TextEscape, LineBreakMarks)
{
    // The tables below spell the mark out, so nothing after this line means anything if it
    // changes.
    ASSERT_EQ(lineBreakMarkStr, "_~");

    struct Case {
        const char* text;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"a_~b_~c", " ", "a b c"},
        {"_~_~", "\r\n", "\r\n\r\n"},
        {"a_~b", "_~_~", "a_~_~b"},  // a mark in the replacement stays
        {"a_b~", "X", "a_b~"},
        {"", "X", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        replaceLineBreakMarks(text, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text;
    }

    // The replacement field is unused here. Both \n and \N become the mark, while escaped commas
    // and semicolons keep their backslash.
    const Case icalCases[] = {
        {"a\\nb\\Nc", "", "a_~b_~c"},
        {"a\\\\nb", "", "a\\_~b"},  // the escaped backslash does not protect the n
        {"a\\,b\\;c\\n", "", "a\\,b\\;c_~"},
        {"trailing\\", "", "trailing\\"},
        {"no escapes", "", "no escapes"},
    };
    for (const Case& c : icalCases)
        EXPECT_EQ(icalNewlinesToLineBreakMark(c.text), c.expected) << c.text;
}

TEST(TextEscape, CharacterReferences)
{
    struct Case {
        const char* text;
        std::string expected;
    };
    // Known references become a character or a plain substitute, as 8211 becomes "-", and an
    // unknown four-digit one is dropped. Two or five digits, or a missing semicolon, leave the
    // text alone; an escaped semicolon also ends a reference. Removing 8000 from "&&#8000;#8211;"
    // leaves "&#8211;", which is converted in turn.
    const Case cases[] = {
        {"a&#8211;b&#8482;", "a-b" + std::string("™"_w1252)},
        {"x&#8000;y", "xy"},
        {"x&#80;y", "x&#80;y"},
        {"&#8222;Zitat&#8220; &#8230; &#8364;", std::string("„Zitat\" ... €"_w1252)},
        {"&#8216;a&#8217; &#8212; &#8224;&#8225;&#8226;&#8240;", std::string("'a' - †‡•‰"_w1252)},
        {"Preis: 5&#8364\\; netto", std::string("Preis: 5€ netto"_w1252)},
        {"&#8211", "&#8211"},
        {"&#82111;", "&#82111;"},
        {"&&#8000;#8211;", "-"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlEntitiesToCp1252(c.text), c.expected) << c.text;
}

#include "foundation/TextSearch.h"

#include "foundation/Cp1252.h"
#include "foundation/TextCase.h"
#include "foundation/Utf8Conv.h"

#include <gtest/gtest.h>

namespace {

std::string win1252(std::string_view i_cp1252)
{
    return std::string(i_cp1252);
}

}  // namespace

TEST(TextSearch, IgnoringCaseWithUmlautsAndSharpS)
{
    struct Case {
        std::string text;
        std::string term;
        bool found;
    };
    const Case cases[] = {
        {win1252("Geburtstag Müller"_w1252), win1252("MÜLLER"_w1252), true},
        {win1252("GEBURTSTAG MÜLLER"_w1252), win1252("müller"_w1252), true},
        {win1252("Hauptstraße 5"_w1252), win1252("STRAßE"_w1252), true},
        {win1252("HAUPTSTRAßE 5"_w1252), win1252("straße"_w1252), true},
        {win1252("Öffnungszeiten"_w1252), win1252("öffnung"_w1252), true},
        {win1252("Café"_w1252), win1252("CAFÉ"_w1252), true},  // every letter, not only ä ö ü
        {win1252("ŠKODA Œuvre ÿ"_w1252), win1252("škoda œUVRE Ÿ"_w1252), true},
        {win1252("Straße"_w1252), "STRASSE", false},     // ß stays one character, so positions hold
        {"Termin", "", true},
        {"", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(containsIgnoreCase(c.text, c.term), c.found) << c.text << " / " << c.term;
        EXPECT_EQ(countOccurrences(c.text, c.term, false) > 0, c.found && !c.term.empty()) << c.text;
    }

    EXPECT_EQ(findIgnoreCase("abcABC", "c", 3), 5);
    EXPECT_EQ(findIgnoreCase("abcABC", "c", 0), 2);
    EXPECT_EQ(findIgnoreCase("abcABC", "c", 6), -1);
    EXPECT_EQ(findIgnoreCase("abcABC", "c", 7), -1);
    EXPECT_EQ(findIgnoreCase("abc", "", 3), 3);
    EXPECT_EQ(findIgnoreCase(win1252("Grüße an ÜBERMÄßIG"_w1252), win1252("übermäßig"_w1252), 0), 9);

    EXPECT_EQ(findMaybeIgnoreCase("abcABC", "C", 0, true), 5);
    EXPECT_EQ(findMaybeIgnoreCase("abcABC", "C", 0, false), 2);
    EXPECT_EQ(findMaybeIgnoreCase("abc", "a", 9, true), -1);
}

TEST(TextSearch, Counting)
{
    EXPECT_EQ(countOccurrences("aaaa", "aa", true), 2);
    EXPECT_EQ(countOccurrences("aaaaa", "aa", true), 2);
    EXPECT_EQ(countOccurrences("aAaA", "aa", true), 0);
    EXPECT_EQ(countOccurrences("aAaA", "aa", false), 2);
    EXPECT_EQ(countOccurrences(win1252("Ähre ähre ÄHRE"_w1252), win1252("äh"_w1252), false), 3);
    EXPECT_EQ(countOccurrences("abc", "", true), 0);

    EXPECT_TRUE(hasLineBreak("a\nb"));
    EXPECT_FALSE(hasLineBreak("a\rb"));
    EXPECT_TRUE(hasDoubleQuote("say \"hi\""));
    EXPECT_FALSE(hasDoubleQuote("say 'hi'"));
    EXPECT_TRUE(cstrHasChar("a:b", ':'));
    EXPECT_FALSE(cstrHasChar("", ':'));
    EXPECT_EQ(cstrCountChar("1.2.3.4", '.'), 3);
    EXPECT_EQ(cstrCountChar("", '.'), 0);
}

// Long texts are counted sixteen bytes at a time, with sums of up to 255 matches per byte lane.
TEST(TextSearch, CountingACharacterInLongTextsMissesNoneAtTheEdgesOfItsSteps)
{
    for (const std::size_t length : {15U, 16U, 17U, 31U, 255U * 16U, 255U * 16U + 1U, 70'001U}) {
        for (const char character : {'\n', '\xFF'}) {
            std::string text(length, character);
            EXPECT_EQ(cstrCountChar(text, character), static_cast<int>(length)) << length;
            for (std::size_t i = 0; i < length; i += 3)
                text[i] = 'x';
            EXPECT_EQ(cstrCountChar(text, character), static_cast<int>(length - (length + 2) / 3)) << length;
        }
    }
}

TEST(TextSearch, ReplacingAndRemoving)
{
    std::string text = "a-b-c";
    EXPECT_TRUE(replaceFirstOccurrence(text, "-", "+"));
    EXPECT_EQ(text, "a+b-c");
    text = "abc";
    EXPECT_FALSE(replaceFirstOccurrence(text, "x", "+"));
    EXPECT_EQ(text, "abc");
    text = "abab";
    EXPECT_TRUE(replaceFirstOccurrence(text, "ab", "abab"));
    EXPECT_EQ(text, "ababab");

    text = "x--y--z";
    eraseFirstOccurrence(text, "--");
    EXPECT_EQ(text, "xy--z");
    eraseFirstOccurrence(text, "#");
    EXPECT_EQ(text, "xy--z");

    struct Case {
        const char* text;
        const char* term;
        const char* expected;
    };
    const Case cases[] = {
        {"1 2  3", " ", "123"}, {"aabb", "ab", "ab"}, {"aaaa", "aa", ""}, {"aaa", "aa", "a"},
        {"abc", "", "abc"},     {"", "x", ""},        {"x_~y_~", "_~", "xy"},
    };
    for (const Case& c : cases) {
        std::string replaced = c.text;
        replaceAllOccurrences(replaced, c.term);
        EXPECT_EQ(replaced, c.expected) << c.text << " - " << c.term;
        std::string removed = c.text;
        removeAllOccurrences(removed, c.term);
        EXPECT_EQ(removed, c.expected) << c.text << " - " << c.term;
    }

    text = "1..2.";
    eraseAllOfChar(text, '.');
    EXPECT_EQ(text, "12");
    text = "31/12/2024";
    slashesToDashes(text);
    EXPECT_EQ(text, "31-12-2024");
    text = "\ta\t\tb";
    tabsToTwoSpaces(text);
    EXPECT_EQ(text, "  a    b");

    text = win1252("Äpfel, Öl, Übermaß: ärgerlich, öde, über €"_w1252);
    replaceUmlautsByAscii(text);
    EXPECT_EQ(text, win1252("Aepfel, Oel, Uebermass: aergerlich, oede, ueber €"_w1252));
}

// A stand-in is one character: a search finds it whole, ignoring case as the maps do, and never
// finds its digits; the case maps leave it as it is.
TEST(TextSearch, StandInsAreFoundWholeAndNeverInPart)
{
    const std::string ayse = "Ay\x81" "C59F\x81" "e";
    const std::string text = "Geburtstag " + ayse + " Raum 5";
    EXPECT_EQ(findIgnoreCase(text, "ay\x81" "C59F\x81" "e", 0), 11);
    EXPECT_EQ(findMaybeIgnoreCase(text, "5", 0, true), static_cast<int>(text.size()) - 1);
    EXPECT_EQ(countOccurrences(text, "5", false), 1);
    EXPECT_EQ(countOccurrences(text, "9F", true), 0);
    EXPECT_FALSE(containsIgnoreCase(text, "c59f"));
    EXPECT_EQ(findWholeChars(ayse + ayse, "\x81" "e", 0), std::string::npos);
    EXPECT_EQ(toUpperStr(text), "GEBURTSTAG AY\x81" "C59F\x81" "E RAUM 5");
    EXPECT_EQ(toLowerStr(text), "geburtstag ay\x81" "C59F\x81" "e raum 5");
}

// Ignoring case holds for every letter a text can hold, those Windows-1252 lacks too: a term in
// capitals finds its letters in small ones and the reverse, at the place the original text has it.
TEST(TextSearch, IgnoringCaseFoldsLettersWindows1252Lacks)
{
    const std::string event = utf8ToCp1252Plain("Ayşe Yılmaz – Łódź, Дмитрий");
    struct Case {
        const char* term;  // as typed, UTF-8
        int found;         // where in the event's text, -1 for nowhere
        bool foundWithCase;
    };
    const Case cases[] = {
        {"Yılmaz", 10, true},
        {"yılmaz", 10, false},
        {"Łódź", 24, true},
        {"AYŞE", 0, false},
        {"ayşe", 0, false},
        {"łÓdŹ", 24, false},
        {"ŁÓDŹ", 24, false},
        {"дмитрий", 40, false},
        {"ДМИТРИЙ", 40, false},
        {"AYSE", -1, false},    // "ş" is no "s"
        {"YILMAZ", -1, false},  // the dotless "ı" is no "i"
    };
    for (const Case& c : cases) {
        const std::string term = utf8ToCp1252Plain(c.term);
        SCOPED_TRACE(c.term);
        EXPECT_EQ(findIgnoreCase(event, term, 0), c.found);
        EXPECT_EQ(countOccurrences(event, term, false), c.found >= 0 ? 1 : 0);
        EXPECT_EQ(findMaybeIgnoreCase(event, term, 0, true) >= 0, c.foundWithCase);
    }
    EXPECT_TRUE(containsIgnoreCase("Ayse", "AYSE"));
    // Folding keeps the length, so the match's place and length hold in the original text.
    EXPECT_EQ(caseFoldedStr(event).size(), event.size());
    EXPECT_EQ(caseFoldedStr(event), utf8ToCp1252Plain("ayşe yılmaz – łódź, дмитрий"));
}

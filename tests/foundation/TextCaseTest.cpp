/*
 * Checks upper and lower casing of Windows-1252 text, byte by byte, against Qt's Unicode tables
 * and against written-out examples. The maps in use are a shared choice made by chooseCharMaps,
 * which the string functions follow without being told. A test that changes the choice must
 * therefore restore the German maps, on which other tests here rely.
 */
#include "foundation/TextCase.h"

#include "foundation/Cp1252.h"
#include "foundation/TextSearch.h"

#include <gtest/gtest.h>

#include <QChar>

namespace {

// Copies the literal's bytes into a string of its own. In Windows-1252 each umlaut is one byte, so
// strings compare and index by character.
std::string w(std::string_view i_cp1252)
{
    return std::string(i_cp1252);
}

// Puts the German maps back after a test has chosen others.
class CharMapsGuard {
public:
    // Being a destructor, it runs however the test is left, so the choice cannot leak into later
    // tests.
    ~CharMapsGuard() { chooseCharMaps(0); }
};

}  // namespace

TEST(TextCase, GermanMapsTakeUmlautsAndLeaveSharpS)
{
    // The sharp s has no capital in the code page and stays as it is. É stays too when lowering,
    // since the German maps know no accented letters but the umlauts.
    EXPECT_EQ(toUpperStr(w("straße äöü"_w1252)), w("STRAßE ÄÖÜ"_w1252));
    EXPECT_EQ(toLowerStr(w("ÄÖÜ É"_w1252)), w("äöü É"_w1252));
    EXPECT_EQ(toLowerStr(w("STRAßE"_w1252)), w("straße"_w1252));

    // Every byte: the German maps change exactly a..z, ä ö ü (up) and A..Z, Ä Ö Ü (down), as
    // Unicode does; the ASCII maps only a..z and A..Z.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // The cast to unsigned char matters where char is signed: 0xE4 would otherwise arrive as a
        // negative number.
        const QChar unicode(static_cast<char16_t>(cp1252::toUnicode(static_cast<unsigned char>(byte))));
        const bool isAsciiLower = byte >= 'a' && byte <= 'z';
        const bool isAsciiUpper = byte >= 'A' && byte <= 'Z';
        const bool raised = isAsciiLower || byte == 0xE4 || byte == 0xF6 || byte == 0xFC;
        const bool lowered = isAsciiUpper || byte == 0xC4 || byte == 0xD6 || byte == 0xDC;
        // Brings Qt's answer back to a byte: 0xE4 is U+00E4, its capital U+00C4, which is byte
        // 0xC4. Only bytes expected to change go through it, so letters like µ, whose capital the
        // code page lacks, do not matter.
        const auto byteOf = [](QChar i_char) { return static_cast<char>(cp1252::fromUnicode(i_char.unicode())); };
        EXPECT_EQ(toUpperGermanChar(c), raised ? byteOf(unicode.toUpper()) : c) << byte;
        EXPECT_EQ(toLowerGermanChar(c), lowered ? byteOf(unicode.toLower()) : c) << byte;
        EXPECT_EQ(toUpperAsciiChar(c), isAsciiLower ? byteOf(unicode.toUpper()) : c) << byte;
        EXPECT_EQ(toLowerAsciiChar(c), isAsciiUpper ? byteOf(unicode.toLower()) : c) << byte;
    }
}

TEST(TextCase, FrenchMapsAreInverse)
{
    const std::string lower = w("abcxyzàâçèéê"_w1252);
    const std::string upper = w("ABCXYZÀÂÇÈÉÊ"_w1252);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(toUpperFrenchChar(lower[i]), upper[i]) << i;
        EXPECT_EQ(toLowerFrenchChar(upper[i]), lower[i]) << i;
    }
    // The French maps leave alone letters outside their list, even ë.
    EXPECT_EQ(toUpperFrenchChar("ä"_w1252[0]), "ä"_w1252[0]);
    EXPECT_EQ(toUpperFrenchChar("ë"_w1252[0]), "ë"_w1252[0]);
}

TEST(TextCase, LanguageChoosesTheMaps)
{
    const CharMapsGuard guard;
    // Choice 1 leaves ü as it is, while choice 2 raises it as the German maps do.
    chooseCharMaps(1);
    EXPECT_EQ(toUpperStr(w("müller"_w1252)), w("MüLLER"_w1252));
    // The search folds every letter, whatever the maps take.
    EXPECT_TRUE(containsIgnoreCase(w("Geburtstag Müller"_w1252), w("MÜLLER"_w1252)));
    chooseCharMaps(2);
    EXPECT_EQ(toUpperStr(w("müller"_w1252)), w("MÜLLER"_w1252));
    chooseCharMaps(0);
    EXPECT_TRUE(containsIgnoreCase(w("Geburtstag Müller"_w1252), w("MÜLLER"_w1252)));
}

TEST(TextCase, InPlaceAndFirstCharacter)
{
    std::string text = w("öl und Äpfel"_w1252);
    upperFirstChar(text);
    EXPECT_EQ(text, w("Öl und Äpfel"_w1252));
    lowerFirstChar(text);
    EXPECT_EQ(text, w("öl und Äpfel"_w1252));
    makeUpperInPlace(text);
    EXPECT_EQ(text, w("ÖL UND ÄPFEL"_w1252));
    makeLowerInPlace(text);
    EXPECT_EQ(text, w("öl und äpfel"_w1252));

    std::string empty;
    upperFirstChar(empty);
    lowerFirstChar(empty);
    EXPECT_EQ(empty, "");

    // Only the second text is lowered, the first is compared as it stands; swapping the arguments
    // therefore changes the answer.
    EXPECT_TRUE(equalsLowerCaseOf("abc", "ABC"));
    EXPECT_FALSE(equalsLowerCaseOf("ABC", "abc"));
    EXPECT_TRUE(equalsLowerCaseOf(w("grüße"_w1252), w("GRÜßE"_w1252)));
    EXPECT_FALSE(equalsLowerCaseOf("abc", "ABCD"));
    EXPECT_TRUE(equalsLowerCaseOf("", ""));
}

// The upper-case classes of the German Windows code page are those of Unicode for the
// characters it holds.
TEST(TextCase, UpperCaseCountFollowsUnicode)
{
    std::string allBytes;
    int expected = 0;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
        if (QChar(static_cast<char16_t>(cp1252::toUnicode(static_cast<unsigned char>(byte)))).isUpper())
            ++expected;
    }
    EXPECT_EQ(countUpperCaseChars(allBytes), expected);
    // 26 are A to Z, 4 are Š, Œ, Ž and Ÿ, and 30 lie from 0xC0 to 0xDE, which are 31 bytes less
    // the sign × at 0xD7.
    EXPECT_EQ(expected, 26 + 4 + 30);
    // Counted are S, Ä, Ö, Ü and Œ; × is no letter and ß is a small one.
    EXPECT_EQ(countUpperCaseChars(w("Straße ÄÖÜ Œ×ß"_w1252)), 5);
    EXPECT_EQ(countUpperCaseChars(""), 0);
}

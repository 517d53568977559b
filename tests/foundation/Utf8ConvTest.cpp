#include "foundation/Utf8Conv.h"

#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace {

// The C library's own converter, as an independent reference; no text when it refuses the input.
std::optional<std::string> iconvConvert(const char* i_from, const char* i_to, std::string i_text)
{
    const iconv_t converter = iconv_open(i_to, i_from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(i_text.size() * 4 + 4, '\0');
    char* in = i_text.data();
    std::size_t inLeft = i_text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

bool isValidUtf8(const std::string& i_text)
{
    return iconvConvert("UTF-8", "UTF-16LE", i_text).has_value();
}

std::string bytes(std::initializer_list<unsigned char> i_bytes)
{
    return {i_bytes.begin(), i_bytes.end()};
}

}  // namespace

// Every Windows-1252 byte becomes valid UTF-8 and comes back unchanged; the comma comes back
// through its escape. Where the C library knows the byte, it agrees on the character.
TEST(Utf8Conv, AllBytesRoundTrip)
{
    std::string allBytes;
    std::string unknownToIconv;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        allBytes += single;
        const std::string utf8 = cp1252ToUtf8(single);
        EXPECT_TRUE(isValidUtf8(utf8)) << byte;
        EXPECT_EQ(utf8ToCp1252(utf8), single) << byte;
        if (byte == ',') {
            EXPECT_EQ(utf8, "\\,");
            continue;
        }
        const std::optional<std::string> reference = iconvConvert("CP1252", "UTF-8", single);
        if (reference)
            EXPECT_EQ(utf8, *reference) << byte;
        else
            unknownToIconv += single;
    }
    // The five bytes that Windows-1252 leaves undefined travel as the C1 controls of their number.
    EXPECT_EQ(unknownToIconv, bytes({0x81, 0x8D, 0x8F, 0x90, 0x9D}));
    EXPECT_EQ(cp1252ToUtf8(bytes({0x81})), bytes({0xC2, 0x81}));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(allBytes)), allBytes);
}

TEST(Utf8Conv, WritingICalendarText)
{
    struct Case {
        std::string text;
        std::string utf8;
    };
    const Case cases[] = {
        {"a,b", "a\\,b"},
        {std::string("Ä·¨"_w1252), bytes({0xC3, 0x84, 0xC2, 0xB7, 0xC2, 0xA8})},
        {std::string("Å"_w1252), bytes({0xC3, 0x85})},
        {std::string("°"_w1252), bytes({0xC2, 0xB0})},
        {std::string("„Zitat“ – 5 € … ²µ£"_w1252), "„Zitat“ – 5 € … ²µ£"},
        {std::string("Grüße,\\n"_w1252), "Grüße\\,\\n"},  // other escapes are the caller's
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1252ToUtf8(c.text), c.utf8) << c.text;
}

TEST(Utf8Conv, ReadingICalendarText)
{
    struct Case {
        std::string utf8;
        std::string text;
    };
    const Case cases[] = {
        {"Caf" + bytes({0xC3, 0xA9}), std::string("Café"_w1252)},
        {"a\\,b", "a,b"},
        {"a\\;b\\\\", "a\\;b\\\\"},
        {bytes({0xE2, 0x80, 0x9C}), bytes({0x93})},  // the left double quotation mark
        {"„Zitat“ – 5 € … ²µ£ ½ « »", std::string("„Zitat“ – 5 € … ²µ£ ½ « »"_w1252)},
        {"Schneemann ☃ und 😀!", "Schneemann \x81" "E29883\x81 und \x81" "F09F9880\x81!"},  // beyond Windows-1252
        {bytes({0xC2, 0x80}), "\x81" "C280\x81"},  // a C1 control the table gives no byte
        // Not UTF-8: each byte that begins no well-formed sequence stays as it is.
        {bytes({'C', 'a', 'f', 0xE9}), std::string("Café"_w1252)},
        {bytes({'x', 0xC3}), bytes({'x', 0xC3})},
        {bytes({0xC3, 'x'}), bytes({0xC3, 'x'})},
        {bytes({0xC0, 0xAF}), bytes({0xC0, 0xAF})},              // overlong "/"
        {bytes({0xE0, 0x80, 0xAF}), bytes({0xE0, 0x80, 0xAF})},  // overlong "/"
        {bytes({0xED, 0xA0, 0x80}), bytes({0xED, 0xA0, 0x80})},  // a surrogate
        {bytes({0xF4, 0x90, 0x80, 0x80}), bytes({0xF4, 0x90, 0x80, 0x80})},  // beyond U+10FFFF
        {bytes({0xE2, 0x82}), bytes({0xE2, 0x82})},              // cut short
        {bytes({0xE2, 0x82, 0xE2, 0x82, 0xAC}), bytes({0xE2, 0x82, 0x80})},
        {bytes({0xFF, 0xFE}), bytes({0xFF, 0xFE})},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.text) << c.utf8;
}

// Whatever arrives, reading and writing again gives valid UTF-8, and a text that was read
// once reads the same after a second round.
TEST(Utf8Conv, ArbitraryBytesStaySafe)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byteDistribution(0, 255);
    std::uniform_int_distribution<int> lengthDistribution(0, 40);
    for (int i = 0; i < 5000; ++i) {
        std::string input;
        for (int n = lengthDistribution(random); n > 0; --n)
            input += static_cast<char>(byteDistribution(random));
        const std::string text = utf8ToCp1252(input);
        const std::string utf8 = cp1252ToUtf8(text);
        ASSERT_TRUE(isValidUtf8(utf8)) << i;
        ASSERT_EQ(utf8ToCp1252(utf8), text) << i;
    }
}

TEST(Utf8Conv, WideTexts)
{
    EXPECT_EQ(narrowToWideStr(bytes({0xE4})), u"\u00E4");
    EXPECT_EQ(narrowToWideStr(std::string("5 € – „ok“"_w1252)), u"5 € – „ok“");
    EXPECT_EQ(narrowToWideStr(""), u"");

    EXPECT_EQ(wideToNarrowStr(u"\u20AC"), bytes({0x80}));
    EXPECT_EQ(wideToNarrowStr(u"Grüße ☃"), std::string("Grüße "_w1252) + "\x81" "E29883\x81");
    EXPECT_EQ(wideToNarrowStr(u"a😀b"), "a\x81" "F09F9880\x81" "b");
    const char16_t loneSurrogates[] = {u'a', 0xD800, u'b', 0xDC00, 0};
    EXPECT_EQ(wideToNarrowStr(loneSurrogates), "a?b?");

    for (int byte = 0; byte < 256; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        EXPECT_EQ(wideToNarrowStr(narrowToWideStr(single)), single) << byte;
    }
}

// The border conversions carry no iCalendar escapes; the strict one refuses what it cannot keep.
TEST(Utf8Conv, PlainAndStrictConversions)
{
    const std::string text("Grüße, „Zitat“ – 5 €"_w1252);
    EXPECT_EQ(cp1252ToUtf8Plain(text), "Grüße, „Zitat“ – 5 €");
    EXPECT_EQ(utf8ToCp1252Plain("Grüße, a\\,b"), std::string("Grüße, a\\,b"_w1252));
    EXPECT_EQ(utf8ToCp1252Strict("Grüße, „Zitat“"), std::string("Grüße, „Zitat“"_w1252));
    EXPECT_EQ(utf8ToCp1252Strict(""), std::string());
    EXPECT_FALSE(utf8ToCp1252Strict("Schneemann ☃"));
    EXPECT_FALSE(utf8ToCp1252Strict(bytes({'C', 'a', 'f', 0xE9})));
    EXPECT_FALSE(utf8ToCp1252Strict(bytes({0xC0, 0xAF})));
}

// The form with a buffer gives what the plain form gives, whatever the buffer held before; a text
// of ASCII alone is not copied. Non-ASCII characters sit at every place of an eight-byte word.
TEST(Utf8Conv, NearestIntoABuffer)
{
    const std::string ascii = "Termin am Montag, 10:00 Uhr, Raum 4";
    std::vector<std::string> texts = {"", "a", ascii, "Caf\u00e9", "Cafe\u0301 Zo\u0308e",
                                      bytes({'A', 0xFF, 'B'}), "a\u200Bb \u2013 \u03b1\u03b2", "\u20ac"};
    for (std::size_t pos = 0; pos <= 17; ++pos) {
        texts.push_back(ascii.substr(0, pos) + "\u00fc" + ascii.substr(pos));
        texts.push_back(ascii.substr(0, pos) + "\u2603" + ascii.substr(pos, 3));
    }
    std::string buffer = "left from before";
    for (const std::string& text : texts)
        EXPECT_EQ(utf8ToCp1252Nearest(text, buffer), utf8ToCp1252Nearest(text)) << text;
    EXPECT_EQ(utf8ToCp1252Nearest(ascii, buffer).data(), ascii.data());
    EXPECT_EQ(utf8ToCp1252Nearest(ascii + "\u00e4", buffer), ascii + "\xe4");
    EXPECT_EQ(utf8ToCp1252Nearest("Cafe\u0301", buffer), "Caf\xe9");
}

// The ASCII runs are taken whole, and a character after any of them converts as alone.
TEST(Utf8Conv, PlainAgreesWithTheCLibraryAcrossRuns)
{
    std::mt19937 random(11);
    const std::vector<std::string> pieces = {"a", "Z", " ", "\\", ",", "\u00e4", "\u00df", "\u20ac", "\u201e"};
    std::uniform_int_distribution<std::size_t> pieceDistribution(0, pieces.size() - 1);
    std::uniform_int_distribution<int> lengthDistribution(0, 40);
    for (int i = 0; i < 2000; ++i) {
        std::string input;
        for (int n = lengthDistribution(random); n > 0; --n)
            input += pieces[pieceDistribution(random)];
        ASSERT_EQ(utf8ToCp1252Plain(input), iconvConvert("UTF-8", "WINDOWS-1252", input)) << input;
    }
}

// A letter that Windows-1252 lacks travels through every conversion into the program as a
// stand-in and comes out as itself again; a letter Windows-1252 has stays its single byte.
TEST(Utf8Conv, ForeignLettersTravelAsStandIns)
{
    struct Case {
        std::string utf8;
        std::string text;
    };
    const Case cases[] = {
        {"Ayşe Yılmaz – Geburtstag İstanbul ğ Œ €",
         "Ay\x81" "C59F\x81" "e Y\x81" "C4B1\x81" "lmaz \x96 Geburtstag \x81" "C4B0\x81" "stanbul \x81" "C49F\x81 \x8C \x80"},
        {"Łukasz Dvořák", "\x81" "C581\x81" "ukasz Dvo\x81" "C599\x81\xE1k"},
        {"Москва 😀", "\x81" "D09C\x81\x81" "D0BE\x81\x81" "D181\x81\x81" "D0BA\x81\x81" "D0B2\x81\x81" "D0B0\x81 \x81"
                     "F09F9880\x81"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8ToCp1252Plain(c.utf8), c.text);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.text);
        EXPECT_EQ(utf8ToCp1252Nearest(c.utf8), c.text);
        EXPECT_EQ(cp1252ToUtf8Plain(c.text), c.utf8);
        EXPECT_EQ(cp1252ToUtf8(c.text), c.utf8);
        const std::optional<std::string> utf16 = iconvConvert("UTF-8", "UTF-16LE", c.utf8);
        ASSERT_TRUE(utf16);
        const std::u16string wide(reinterpret_cast<const char16_t*>(utf16->data()), utf16->size() / 2);
        EXPECT_EQ(wideToNarrowStr(wide), c.text);
        EXPECT_EQ(narrowToWideStr(c.text), wide);
    }
    // A stand-in of a byte that is no UTF-8 or of the mark (a path's) stays the characters it is
    // made of, and comes back as it was.
    const Case unchanged[] = {{"a\u0081FF\u0081", "a\x81" "FF\x81"},
                              {"a\u0081C281\u0081", "a\x81" "C281\x81"},
                              {"a\u0081", "a\x81"}};
    for (const Case& c : unchanged) {
        EXPECT_EQ(cp1252ToUtf8Plain(c.text), c.utf8);
        EXPECT_EQ(utf8ToCp1252Plain(c.utf8), c.text);
    }
    // A letter with a combining accent that Windows-1252 has whole is taken whole.
    EXPECT_EQ(utf8ToCp1252Nearest("Zo\u0308e \u0142"), "Z\xF6" "e \x81" "C582\x81");
}

/*
 * Pins down how numbers become text and text becomes numbers: padded decimals, hex, rounded
 * floats, lenient reading and the checks of a text's form. Most tests run a table of inputs and
 * expected results through one function, or through two that must agree. The strict decimal
 * readers report bad input by throwing UsrError, which usrErrorOf() turns into a text that can be
 * compared. The lenient readers never do so here: they return 0, a limit of the type or infinity.
 * One test compares the float texts with the standard library over many values.
 */
#include "foundation/NumConv.h"

#include "foundation/Cp1252.h"
#include "foundation/UsrError.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <random>

namespace {

// The message of the UsrError that the call throws, or "no error".
template <typename Call>
std::string usrErrorOf(Call i_call)
{
    // Only UsrError is caught; an exception of another type leaves the helper and fails the test.
    // Code and abort mark are checked here, so every error case also proves that both are 0.
    try {
        i_call();
    } catch (const UsrError& error) {
        EXPECT_EQ(error.getCode(), 0);
        EXPECT_EQ(error.getAbortMark(), 0);
        return error.getMessage();
    }
    return "no error";
}

// The literals are converted to code page 1252 because the thrown messages are compared byte by
// byte and contain umlauts. Both readers are expected to throw these same three texts, whichever
// function name the text mentions.
const std::string lengthMessage(
    "ERROR: Aufruf von decStrToUint() mit Argument länger als 10 Stellen nicht erlaubt!"_w1252);
const std::string characterMessage("ERROR: Unzulässiges Zeichen im Argument von decStringToUint()"_w1252);
const std::string overflowMessage(
    "ERROR: Zahl im Argument von decStringToUint() größer als 4294967295 nicht erlaubt!"_w1252);

}  // namespace

TEST(NumConv, DecimalIntegerTexts)
{
    struct Case {
        int value;
        int width;
        bool zeroFill;
        const char* expected;
    };
    // The width counts digits only, and the fill goes between sign and number: -5 with width 3
    // gives "-005" or "-  5". INT_MIN is listed because its magnitude, 2147483648, does not fit
    // into an int, so a plain negation would overflow. A negative width acts like none.
    const Case cases[] = {
        {0, 0, false, "0"},
        {-9999, 0, false, "-9999"},
        {INT_MIN, 0, false, "-2147483648"},
        {INT_MAX, 0, true, "2147483647"},
        {5, 3, false, "  5"},
        {-5, 3, true, "-005"},
        {-5, 4, true, "-0005"},  // the sign is not counted in the width
        {-5, 3, false, "-  5"},
        {7, 2, true, "07"},
        {12345, 2, true, "12345"},  // never cut
        {0, 2, true, "00"},
        {3, -4, true, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intToStrPadded(c.value, c.width, c.zeroFill), c.expected) << c.value << " width " << c.width;
        // The second form must match the first for each row, so a change to one of them has to be
        // made in both.
        EXPECT_EQ(intToPaddedCStr(c.value, c.width, c.zeroFill), intToStrPadded(c.value, c.width, c.zeroFill));
    }
    EXPECT_EQ(intToStr(INT_MIN), "-2147483648");
    EXPECT_EQ(intToStr(0), "0");
    EXPECT_EQ(intToStr(-1), "-1");
    // A width far beyond the ten digits of an int is still filled completely, here with 69 zeros.
    EXPECT_EQ(intToStrPadded(1, 70, true), std::string(69, '0') + "1");
    EXPECT_EQ(uintToStr(0), "0");
    EXPECT_EQ(uintToStr(4294967295u), "4294967295");
}

TEST(NumConv, HexTexts)
{
    // The number is a minimum of digits. With 0 as minimum the value 0 has no digit at all and
    // gives an empty text, and a negative value gives no text but nullopt.
    EXPECT_EQ(intToHexCStr(255, 0), "FF");
    EXPECT_EQ(intToHexCStr(0, 0), "");
    EXPECT_EQ(intToHexCStr(0, 2), "00");
    EXPECT_EQ(intToHexCStr(0xABC, 6), "000ABC");
    EXPECT_EQ(intToHexCStr(INT_MAX, 11), "0007FFFFFFF");
    EXPECT_EQ(intToHexCStr(-1, 2), std::nullopt);

    EXPECT_EQ(wordToHex4CStr(0), "0000");
    EXPECT_EQ(wordToHex4CStr(0xA), "000A");
    EXPECT_EQ(wordToHex4CStr(0x1F0), "01F0");
    EXPECT_EQ(wordToHex4CStr(0xFFFF), "FFFF");

    struct ByteCase {
        unsigned value;
        const char* expected;
    };
    // Only the lowest byte counts: 0x1AB gives "AB", and the result has two digits in each case.
    const ByteCase bytes[] = {{0x0, "00"}, {0x7, "07"}, {0x10, "10"}, {0xFF, "FF"}, {0x1AB, "AB"}};
    for (const ByteCase& c : bytes) {
        EXPECT_EQ(byteToHexCStr(c.value), c.expected) << c.value;
        EXPECT_EQ(byteToHexCStr2(c.value), c.expected) << c.value;
    }

    EXPECT_EQ(intToHexCaseCStr(0, true), "0");
    EXPECT_EQ(intToHexCaseCStr(0xBEEF, true), "BEEF");
    EXPECT_EQ(intToHexCaseCStr(0xBEEF, false), "beef");
    // Unlike intToHexCStr(), this form accepts negative values and writes their 32-bit pattern.
    EXPECT_EQ(intToHexCaseCStr(-1, false), "ffffffff");

    EXPECT_EQ(colorToHexStr(0x00563412), "123456");  // red is the lowest byte
    EXPECT_EQ(colorToHexStr(0x000000FF), "FF0000");
    EXPECT_EQ(colorToHexStr(0), "000000");
}

TEST(NumConv, HexTextToInt)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Up to eight digits are read as a 32-bit pattern, so "FFFFFFFF" is -1. Nine digits, a prefix,
    // a sign or a blank make the whole text 0, which a caller cannot tell from a real "0".
    const Case cases[] = {
        {"ff", 255},        {"FF", 255},       {"0", 0},          {"", 0},
        {"7fffffff", INT_MAX}, {"FFFFFFFF", -1}, {"DEADBEEF", static_cast<int>(0xDEADBEEFu)},
        {"123456789", 0},   {"0x1F", 0},       {"1g", 0},         {" 1", 0},
        {"-1", 0},          {"+1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexStrToInt(c.text), c.expected) << c.text;

    // The byte order is reversed: 41 42 43 stands for "ABC" and comes out as "CBA".
    EXPECT_EQ(hexStrToByteStr("414243"), "CBA");
    EXPECT_EQ(hexStrToByteStr("41"), "A");
    EXPECT_EQ(hexStrToByteStr("00"), "");
    // Pairs are formed from the front, so the unpaired last digit is dropped.
    EXPECT_EQ(hexStrToByteStr("414"), "A");
    EXPECT_EQ(hexStrToByteStr("4100420043"), "CBA");  // zero bytes dropped
    EXPECT_EQ(hexStrToByteStr(""), "");
}

TEST(NumConv, DottedDecimalToHex)
{
    // Each part becomes two hex digits: 192 is C0, 168 is A8, 0 is 00 and 1 is 01.
    EXPECT_EQ(dottedDecToHexStr("192.168.0.1"), "C0A80001");
    EXPECT_EQ(dottedDecToHexStr("10.0.0.255"), "0A0000FF");
    // The text from the "]" on is ignored, so a port behind a bracketed address does no harm.
    EXPECT_EQ(dottedDecToHexStr("1.2.3.4]:80"), "01020304");
    // Parts are not limited to 255: 300 is 0x12C, and only its low byte 2C is kept.
    EXPECT_EQ(dottedDecToHexStr("300.0.0.0"), "2C000000");
    // An empty part counts as 0, but the three dots must be there; with fewer the result is empty.
    EXPECT_EQ(dottedDecToHexStr("..."), "00000000");
    EXPECT_EQ(dottedDecToHexStr("1.2.3"), "");
    EXPECT_EQ(dottedDecToHexStr("1"), "");
    EXPECT_EQ(dottedDecToHexStr(""), "");
    // A wrong character inside a part is not answered with an empty text; it throws the error of
    // the decimal reader.
    EXPECT_EQ(usrErrorOf([] { dottedDecToHexStr("1.x.3.4"); }), characterMessage);
    EXPECT_EQ(usrErrorOf([] { dottedDecToHexStr("[::1].2.3.4"); }), characterMessage);
}

TEST(NumConv, DecimalTextToUnsigned)
{
    struct Good {
        const char* text;
        unsigned expected;
    };
    // The empty text is a valid 0, and leading zeros are fine as long as the text has at most ten
    // characters.
    const Good good[] = {
        {"", 0}, {"0", 0}, {"0000000042", 42}, {"4294967295", 4294967295u}, {"2024", 2024},
    };
    for (const Good& c : good) {
        EXPECT_EQ(decStrToUint(c.text), c.expected) << c.text;
        EXPECT_EQ(decStringToUint(c.text), c.expected) << c.text;
    }

    struct Bad {
        const char* text;
        const std::string& message;
    };
    // The length is checked first: "1234567890x" has eleven characters and gets the length message
    // despite its "x", and eleven zeros are refused although their value would fit.
    const Bad bad[] = {
        {"12345678901", lengthMessage},
        {"00000000000", lengthMessage},
        {"-1", characterMessage},
        {"+1", characterMessage},
        {" 1", characterMessage},
        {"1a", characterMessage},
        {"1,5", characterMessage},
        {"1234567890x", lengthMessage},
        {"4294967296", overflowMessage},  // one above 32 bits must not wrap to 0
        {"9999999999", overflowMessage},
    };
    for (const Bad& c : bad) {
        EXPECT_EQ(usrErrorOf([&] { decStrToUint(c.text); }), c.message) << c.text;
        EXPECT_EQ(usrErrorOf([&] { decStringToUint(c.text); }), c.message) << c.text;
    }
    // A zero byte inside a text is a character like any other.
    EXPECT_EQ(usrErrorOf([] { decStringToUint(std::string("1\0" "2", 3)); }), characterMessage);
}

TEST(NumConv, FloatTexts)
{
    struct Case {
        float value;
        int decimals;
        const char* expected;
    };
    // The sign comes from the value before rounding, so -0.004 gives "-0.00", while negative zero
    // is not below zero and gives "0.00". 9.9996 carries into a new digit, 1e10 lies beyond 32-bit
    // integers, and negative decimals count as 0.
    const Case cases[] = {
        {3.14159f, 2, "3.14"},  {0.05f, 2, "0.05"},    {-2.5f, 1, "-2.5"},   {1234.5f, 0, "1235"},
        {0.004f, 2, "0.00"},    {-0.004f, 2, "-0.00"}, {0.006f, 2, "0.01"},  {2.0f, 0, "2"},
        {9.995f, 2, "9.99"},    // the float lies just below 9.995
        {0.125f, 2, "0.13"},    // an exact half goes away from zero
        {-0.125f, 2, "-0.13"},  {2.5f, 0, "3"},        {-2.5f, 0, "-3"},     {0.5f, 0, "1"},
        {9.9996f, 3, "10.000"}, {0.0f, 3, "0.000"},    {-0.0f, 2, "0.00"},   {0.0001234f, 7, "0.0001234"},
        {1e10f, 1, "10000000000.0"}, {16777216.0f, 2, "16777216.00"},     {7.0f, -2, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatToStrDec(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;

    EXPECT_EQ(floatToStr3Dec(3.14159f), "3.142");
    EXPECT_EQ(floatToStr3Dec(-1.0f), "-1.000");
    EXPECT_EQ(floatToStr2Dec(8.66f), "8.66");
    EXPECT_EQ(floatToStr2Dec(3.999f), "4.00");
    EXPECT_EQ(floatToStr2Dec(-0.5f), "-0.50");
    EXPECT_EQ(floatToStr2Dec(50.1f), "50.10");
    EXPECT_EQ(floatToStr2Dec(-3.14159f), "-3.14");
    EXPECT_EQ(floatToStr2Dec(9.995f), "9.99");
    EXPECT_EQ(floatToStr2Dec(0.05f), "0.05");
    EXPECT_EQ(floatToStrDec(INFINITY, 2), "inf");
}

// Away from exact halves the texts are those of the standard library's correctly rounded
// conversion; at exact halves they are one unit further from zero than a tie to even.
TEST(NumConv, FloatTextsAgreeWithStandardRounding)
{
    // The fixed seed makes a failing value come back on the next run.
    std::mt19937 random(20240315);
    std::uniform_real_distribution<float> distribution(-20000.0f, 20000.0f);
    for (int i = 0; i < 20000; ++i) {
        // The first 2000 values are the eighths from -125 to 124.875, which hit exact halves
        // often: 0.125 with two decimals is 12.5 hundredths. Random values would rarely do so.
        const float value = i < 2000 ? static_cast<float>(i - 1000) / 8.0f : distribution(random);
        for (int decimals = 0; decimals <= 3; ++decimals) {
            const std::string ours = floatToStrDec(value, decimals);
            // A float has 24 significant bits and 1000 needs ten, so the product fits into the 53
            // bits of a double, and the next line may compare with == 0.5.
            const double scaled = std::fabs(static_cast<double>(value)) * std::pow(10.0, decimals);  // exact
            const bool isHalf = scaled - std::floor(scaled) == 0.5;
            // The magnitude is rounded, so ceil() moves a half away from zero for negative values
            // too.
            const double rounded = isHalf ? std::ceil(scaled) : std::nearbyint(scaled);
            // The sign stays also when the value rounds to zero.
            char expected[64]{'-'};
            // For a negative value the digits go behind the "-" already in the buffer, otherwise
            // they overwrite it. to_chars() writes no terminating zero; the zero-filled rest of
            // the array provides it.
            const std::size_t signLength = value < 0 ? 1 : 0;
            std::to_chars(expected + signLength, expected + sizeof expected, rounded / std::pow(10.0, decimals),
                          std::chars_format::fixed, decimals);
            ASSERT_EQ(ours, expected) << value << " to " << decimals;
        }
    }
}

TEST(NumConv, ReadingNumbers)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Reading skips leading white space and stops at the first character that does not fit. The
    // range is judged by the whole number, not by its exponent: "0.00001e309" is 1e304 and fits.
    // "1e-5e999" ends before the second "e", so the later exponent must not turn it into infinity.
    const Case cases[] = {
        {"3.5", 3.5},   {"  -2.25xyz", -2.25}, {"+4", 4.0},    {"1e3", 1000.0}, {"1e", 1.0},
        {".5", 0.5},    {"", 0.0},             {"abc", 0.0},   {"-", 0.0},      {"--5", 0.0},
        {"+-5", 0.0},   {"\t\n7", 7.0},        {"3,5", 3.0},   {"12.", 12.0},
        // Beyond the range of double: too large reads as infinite, too small as 0.
        {"1e999", HUGE_VAL}, {" -1e999x", -HUGE_VAL}, {"1e-999", 0.0}, {"-1e-999", 0.0},
        {"0.00001e309", 1e304}, {"1234e-400", 0.0}, {"1e99999999999", HUGE_VAL},
        {"1e-99999999999", 0.0}, {"1e-5e999", 1e-5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(atofStr(c.text), c.expected) << c.text;
    const std::string hugeNumber = "1" + std::string(400, '0');
    EXPECT_EQ(atofStr(hugeNumber), HUGE_VAL);
    EXPECT_EQ(atofStr("-" + hugeNumber + ".5"), -HUGE_VAL);
    EXPECT_EQ(atofStr("0." + std::string(400, '0') + "1"), 0.0);
    // The 1 stands at decimal place 401, so the value is 10^(500 - 401) = 1e99 although mantissa
    // and exponent are each out of range.
    EXPECT_EQ(atofStr("0." + std::string(400, '0') + "1e500"), 1e99);
    EXPECT_EQ(commaToDot(hugeNumber + ",5"), HUGE_VALF);

    struct IntCase {
        const char* text;
        int expected;
    };
    // Values too large for an int stop at INT_MAX or INT_MIN instead of wrapping, and "3.9" is cut
    // at the dot, not rounded.
    const IntCase intCases[] = {
        {"42", 42},  {" -17abc", -17},          {"+8", 8},  {"", 0},  {"x1", 0},
        {"3.9", 3},  {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"--1", 0},
    };
    for (const IntCase& c : intCases)
        EXPECT_EQ(atoiStr(c.text), c.expected) << c.text;

    EXPECT_EQ(commaToDot("3,5"), 3.5f);
    EXPECT_EQ(commaToDot("3.5"), 3.5f);
    // The first comma acts as the decimal point and the second ends the number, so a thousands
    // separator is not understood.
    EXPECT_EQ(commaToDot("1,000,5"), 1.0f);
    EXPECT_EQ(commaToDot("-0,25"), -0.25f);
    EXPECT_EQ(commaToDot(""), 0.0f);

    EXPECT_EQ(countDecimals("3.125"), 3);
    EXPECT_EQ(countDecimals("3,12"), 2);
    EXPECT_EQ(countDecimals("1,5.25"), 2);  // "." counts before ","
    EXPECT_EQ(countDecimals("3."), 0);
    EXPECT_EQ(countDecimals("42"), 0);
    EXPECT_EQ(countDecimals(""), 0);

    struct Drop {
        const char* text;
        const char* expected;
    };
    // A separator at the end goes only if it is the first one in the text: "3." loses it, "1.5."
    // stays as it is.
    const Drop drops[] = {{"3.", "3"}, {"3,", "3"}, {"3.5", "3.5"}, {"1.5.", "1.5."}, {"", ""}, {".", ""}};
    for (const Drop& c : drops) {
        std::string text = c.text;
        dropTrailingDecimalSep(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(NumConv, FormChecks)
{
    // The empty text passes this check and the next four kinds, so a caller that needs a number
    // must test for emptiness itself.
    EXPECT_TRUE(isAllDigits(""));
    EXPECT_TRUE(isAllDigits("0123456789"));
    EXPECT_FALSE(isAllDigits("12a"));
    EXPECT_FALSE(isAllDigits("-1"));

    EXPECT_TRUE(isSignedIntStr(""));
    EXPECT_TRUE(isSignedIntStr("+7"));
    EXPECT_TRUE(isSignedIntStr("-9999"));
    EXPECT_FALSE(isSignedIntStr("-"));
    EXPECT_FALSE(isSignedIntStr("+"));
    EXPECT_FALSE(isSignedIntStr("--1"));
    EXPECT_FALSE(isSignedIntStr("1-"));
    EXPECT_FALSE(isSignedIntStr(" 1"));

    EXPECT_TRUE(isHexDigitsStr(""));
    EXPECT_TRUE(isHexDigitsStr("aF09"));
    EXPECT_FALSE(isHexDigitsStr("g"));
    EXPECT_FALSE(isHexDigitsStr("AB-CD"));
    EXPECT_TRUE(isHexDigitsOrDashStr("AB-cd-01"));
    EXPECT_TRUE(isHexDigitsOrDashStr(""));
    EXPECT_FALSE(isHexDigitsOrDashStr("AB_CD"));

    // This check is looser than a number: blanks and minus signs may repeat before the first
    // digit, and several separators are accepted. A text that passes may still be read only in
    // part.
    EXPECT_TRUE(isDecimalNumberStr(""));
    EXPECT_TRUE(isDecimalNumberStr(" -3,5"));
    EXPECT_TRUE(isDecimalNumberStr("- -1.5"));
    EXPECT_TRUE(isDecimalNumberStr("1.000,5"));
    EXPECT_FALSE(isDecimalNumberStr("1-2"));
    EXPECT_FALSE(isDecimalNumberStr("+1"));
    EXPECT_FALSE(isDecimalNumberStr("1e3"));

    // The form counts, not the values: the cases ask for exactly three dots, at least four digits
    // and at most 15 characters, with brackets allowed.
    EXPECT_TRUE(isDottedQuadLikeStr("192.168.0.1"));
    EXPECT_TRUE(isDottedQuadLikeStr("1.2.3.4"));
    EXPECT_TRUE(isDottedQuadLikeStr("[1.2.3.4]"));
    EXPECT_FALSE(isDottedQuadLikeStr("1.2.3"));
    EXPECT_FALSE(isDottedQuadLikeStr("1.2.3.4.5"));
    EXPECT_FALSE(isDottedQuadLikeStr("1.2..3"));          // only 3 digits
    EXPECT_FALSE(isDottedQuadLikeStr("255.255.255.2555"));  // 16 characters
    EXPECT_FALSE(isDottedQuadLikeStr(""));
}

TEST(NumConv, VersionDigits)
{
    // The result is the run of digits and dots at the start, so a leading "V" leaves nothing.
    EXPECT_EQ(getVersionDigitsStr("2.5.1 beta"), "2.5.1");
    EXPECT_EQ(getVersionDigitsStr("1.5.0.3"), "1.5.0.3");
    EXPECT_EQ(getVersionDigitsStr("V1.5"), "");
    EXPECT_EQ(getVersionDigitsStr(""), "");
}

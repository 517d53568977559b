#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, LiteralsAreConvertedWhileCompiling)
{
    EXPECT_EQ("Eingabefehler"_w1252, std::string_view("Eingabefehler"));
    EXPECT_EQ("Lösche Übermaß"_w1252, std::string_view("L\xF6sche \xDC" "berma\xDF"));
    EXPECT_EQ("„Zitat“ – 5 €"_w1252, std::string_view("\x84Zitat\x93 \x96 5 \x80"));
    EXPECT_EQ(""_w1252.size(), 0u);
}

TEST(Cp1252, EveryByteRoundTripsThroughUnicode)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t codePoint = cp1252::toUnicode(static_cast<unsigned char>(byte));
        EXPECT_EQ(cp1252::fromUnicode(codePoint), byte) << byte;
    }
    EXPECT_EQ(cp1252::toUnicode(0x80), U'\u20AC');
    EXPECT_EQ(cp1252::toUnicode(0xE4), U'\u00E4');
    EXPECT_EQ(cp1252::fromUnicode(U'\u2603'), -1);
    EXPECT_EQ(cp1252::fromUnicode(U'\u0100'), -1);
}

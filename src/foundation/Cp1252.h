#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The Windows-1252 code page, in which the program keeps its texts, and the one table that
// maps its bytes to Unicode and back.
namespace cp1252 {

// Unicode code points of the bytes 0x80..0x9F. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, as
// Windows does, so that every byte survives a round trip.
inline constexpr std::array<char32_t, 32> highControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t toUnicode(unsigned char i_byte)
{
    if (i_byte >= 0x80 && i_byte <= 0x9F)
        return highControlRange[i_byte - 0x80];
    return i_byte;
}

// The byte for a code point, or -1 when Windows-1252 cannot hold it.
constexpr int fromUnicode(char32_t i_codePoint)
{
    if (i_codePoint < 0x80 || (i_codePoint >= 0xA0 && i_codePoint <= 0xFF))
        return static_cast<int>(i_codePoint);
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == i_codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

// A UTF-8 string literal converted to Windows-1252 while compiling; a character the code page
// cannot hold, or broken UTF-8, stops the build.
template <std::size_t N>
struct Literal {
    char text[N]{};
    std::size_t length = 0;

    consteval Literal(const char (&i_utf8)[N])
    {
        std::size_t i = 0;
        while (i + 1 < N) {
            const auto lead = static_cast<unsigned char>(i_utf8[i]);
            char32_t codePoint = 0;
            std::size_t extra = 0;
            if (lead < 0x80) {
                codePoint = lead;
            } else if ((lead & 0xE0) == 0xC0) {
                codePoint = lead & 0x1F;
                extra = 1;
            } else if ((lead & 0xF0) == 0xE0) {
                codePoint = lead & 0x0F;
                extra = 2;
            } else if ((lead & 0xF8) == 0xF0) {
                codePoint = lead & 0x07;
                extra = 3;
            } else {
                throw "broken UTF-8 in a Windows-1252 literal";
            }
            for (std::size_t k = 1; k <= extra; ++k) {
                if (i + k + 1 >= N || (static_cast<unsigned char>(i_utf8[i + k]) & 0xC0) != 0x80)
                    throw "broken UTF-8 in a Windows-1252 literal";
                codePoint = (codePoint << 6) | (static_cast<unsigned char>(i_utf8[i + k]) & 0x3F);
            }
            const int byte = fromUnicode(codePoint);
            if (byte < 0)
                throw "character outside Windows-1252";
            text[length++] = static_cast<char>(byte);
            i += extra + 1;
        }
    }
};

}  // namespace cp1252

// "Lösche den Termin"_w1252: the text in Windows-1252, as the program keeps its texts.
template <cp1252::Literal L>
constexpr std::string_view operator""_w1252()
{
    return {L.text, L.length};
}

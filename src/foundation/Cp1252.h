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

// The length of the well-formed UTF-8 sequence at i_pos and its code point in o_codePoint, or 0
// when none begins there: no overlong forms, no surrogates, nothing beyond U+10FFFF.
constexpr std::size_t decodeUtf8At(std::string_view i_text, std::size_t i_pos, char32_t& o_codePoint)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(i_text[i]); };
    const unsigned char lead = byteAt(i_pos);
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead < 0x80) {
        o_codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        o_codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        o_codePoint = lead & 0x0F;
        if (lead == 0xE0)
            secondMin = 0xA0;
        if (lead == 0xED)
            secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        o_codePoint = lead & 0x07;
        if (lead == 0xF0)
            secondMin = 0x90;
        if (lead == 0xF4)
            secondMax = 0x8F;
    } else {
        return 0;
    }
    if (i_pos + length > i_text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byteAt(i_pos + k);
        const unsigned char min = k == 1 ? secondMin : 0x80;
        const unsigned char max = k == 1 ? secondMax : 0xBF;
        if (next < min || next > max)
            return 0;
        o_codePoint = (o_codePoint << 6) | (next & 0x3F);
    }
    return length;
}

// A UTF-8 string literal converted to Windows-1252 while compiling; a character the code page
// cannot hold, or broken UTF-8, stops the build.
template <std::size_t N>
struct Literal {
    char text[N]{};
    std::size_t length = 0;

    consteval Literal(const char (&i_utf8)[N])
    {
        const std::string_view utf8(i_utf8, N - 1);
        std::size_t pos = 0;
        while (pos < utf8.size()) {
            char32_t codePoint = 0;
            const std::size_t sequenceLength = decodeUtf8At(utf8, pos, codePoint);
            if (sequenceLength == 0)
                throw "broken UTF-8 in a Windows-1252 literal";
            const int byte = fromUnicode(codePoint);
            if (byte < 0)
                throw "character outside Windows-1252";
            text[length++] = static_cast<char>(byte);
            pos += sequenceLength;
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

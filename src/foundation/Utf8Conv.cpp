#include "foundation/Utf8Conv.h"

#include "foundation/Cp1252.h"

#include <cstddef>

namespace {

constexpr char unmappableChar = '?';

void appendUtf8(std::string& io_text, char32_t i_codePoint)
{
    if (i_codePoint < 0x80) {
        io_text += static_cast<char>(i_codePoint);
    } else if (i_codePoint < 0x800) {
        io_text += static_cast<char>(0xC0 | (i_codePoint >> 6));
        io_text += static_cast<char>(0x80 | (i_codePoint & 0x3F));
    } else {
        // The table holds no code point beyond the Basic Multilingual Plane.
        io_text += static_cast<char>(0xE0 | (i_codePoint >> 12));
        io_text += static_cast<char>(0x80 | ((i_codePoint >> 6) & 0x3F));
        io_text += static_cast<char>(0x80 | (i_codePoint & 0x3F));
    }
}

void appendCp1252(std::string& io_text, char32_t i_codePoint)
{
    const int byte = cp1252::fromUnicode(i_codePoint);
    io_text += byte < 0 ? unmappableChar : static_cast<char>(byte);
}

unsigned char byteAt(std::string_view i_text, std::size_t i_pos)
{
    return static_cast<unsigned char>(i_text[i_pos]);
}

// The length of the well-formed UTF-8 sequence at i_pos and its code point in o_codePoint, or 0
// when none begins there: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t decodeUtf8At(std::string_view i_text, std::size_t i_pos, char32_t& o_codePoint)
{
    const unsigned char lead = byteAt(i_text, i_pos);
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
        const unsigned char next = byteAt(i_text, i_pos + k);
        const unsigned char min = k == 1 ? secondMin : 0x80;
        const unsigned char max = k == 1 ? secondMax : 0xBF;
        if (next < min || next > max)
            return 0;
        o_codePoint = (o_codePoint << 6) | (next & 0x3F);
    }
    return length;
}

bool isHighSurrogate(char16_t i_unit)
{
    return i_unit >= 0xD800 && i_unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t i_unit)
{
    return i_unit >= 0xDC00 && i_unit <= 0xDFFF;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view i_text)
{
    std::string utf8;
    utf8.reserve(i_text.size());
    for (const char c : i_text) {
        if (c == ',')
            utf8 += "\\,";
        else
            appendUtf8(utf8, cp1252::toUnicode(static_cast<unsigned char>(c)));
    }
    return utf8;
}

std::string utf8ToCp1252(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    std::size_t pos = 0;
    while (pos < i_text.size()) {
        if (i_text[pos] == '\\' && pos + 1 < i_text.size() && i_text[pos + 1] == ',') {
            text += ',';
            pos += 2;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = decodeUtf8At(i_text, pos, codePoint);
        if (length == 0) {
            text += i_text[pos];
            ++pos;
        } else {
            appendCp1252(text, codePoint);
            pos += length;
        }
    }
    return text;
}

std::u16string narrowToWideStr(std::string_view i_text)
{
    std::u16string wide;
    wide.reserve(i_text.size());
    for (const char c : i_text)
        wide += static_cast<char16_t>(cp1252::toUnicode(static_cast<unsigned char>(c)));
    return wide;
}

std::string wideToNarrowStr(std::u16string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    for (std::size_t pos = 0; pos < i_text.size(); ++pos) {
        const char16_t unit = i_text[pos];
        if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // Beyond the Basic Multilingual Plane, or broken: never a Windows-1252 character.
            text += unmappableChar;
            if (isHighSurrogate(unit) && pos + 1 < i_text.size() && isLowSurrogate(i_text[pos + 1]))
                ++pos;
        } else {
            appendCp1252(text, unit);
        }
    }
    return text;
}

#include "foundation/Utf8Conv.h"

#include "foundation/Cp1252.h"

#include <cstddef>
#include <optional>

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

bool isHighSurrogate(char16_t i_unit)
{
    return i_unit >= 0xD800 && i_unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t i_unit)
{
    return i_unit >= 0xDC00 && i_unit <= 0xDFFF;
}

}  // namespace

std::string cp1252ToUtf8Plain(std::string_view i_text)
{
    std::string utf8;
    utf8.reserve(i_text.size());
    for (const char c : i_text)
        appendUtf8(utf8, cp1252::toUnicode(static_cast<unsigned char>(c)));
    return utf8;
}

std::string utf8ToCp1252Plain(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    std::size_t pos = 0;
    while (pos < i_text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(i_text, pos, codePoint);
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

std::optional<std::string> utf8ToCp1252Strict(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    std::size_t pos = 0;
    while (pos < i_text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(i_text, pos, codePoint);
        const int byte = length == 0 ? -1 : cp1252::fromUnicode(codePoint);
        if (byte < 0)
            return std::nullopt;
        text += static_cast<char>(byte);
        pos += length;
    }
    return text;
}

std::string cp1252ToUtf8(std::string_view i_text)
{
    std::string utf8;
    utf8.reserve(i_text.size());
    std::size_t start = 0;
    for (std::size_t comma = i_text.find(','); comma != std::string_view::npos; comma = i_text.find(',', start)) {
        utf8 += cp1252ToUtf8Plain(i_text.substr(start, comma - start));
        utf8 += "\\,";
        start = comma + 1;
    }
    utf8 += cp1252ToUtf8Plain(i_text.substr(start));
    return utf8;
}

std::string utf8ToCp1252(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    std::size_t start = 0;
    for (std::size_t escape = i_text.find("\\,"); escape != std::string_view::npos;
         escape = i_text.find("\\,", start)) {
        text += utf8ToCp1252Plain(i_text.substr(start, escape - start));
        text += ',';
        start = escape + 2;
    }
    text += utf8ToCp1252Plain(i_text.substr(start));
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

#include "foundation/StandIns.h"

#include "foundation/Cp1252.h"

#include <algorithm>

namespace {

constexpr std::string_view hexDigits = "0123456789ABCDEF";
// The longest UTF-8 sequence.
constexpr std::size_t maxStandInBytes = 4;

}  // namespace

std::optional<char> exactCp1252Of(char32_t i_codePoint)
{
    const int byte = cp1252::fromUnicode(i_codePoint);
    if (byte < 0 || static_cast<char>(byte) == standInMark)
        return std::nullopt;
    return static_cast<char>(byte);
}

void appendStandIn(std::string& io_text, std::string_view i_bytes)
{
    io_text += standInMark;
    for (const char byte : i_bytes) {
        const auto value = static_cast<unsigned char>(byte);
        io_text += hexDigits[value >> 4];
        io_text += hexDigits[value & 0x0F];
    }
    io_text += standInMark;
}

namespace {

// Only the upper-case digits appendStandIn writes: a text with any other form is the characters
// it is made of, so that it crosses into UTF-8 and back unchanged.
int standInDigitValue(char i_char)
{
    const std::size_t value = hexDigits.find(i_char);
    return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

// The bytes between the marks of the stand-in at i_pos, whatever they carry.
std::optional<std::string> standInBytesAt(std::string_view i_text, std::size_t i_pos, std::size_t& o_length)
{
    if (i_text[i_pos] != standInMark)
        return std::nullopt;
    const std::size_t end = i_text.find(standInMark, i_pos + 1);
    const std::size_t numDigits = end == std::string_view::npos ? 0 : end - i_pos - 1;
    if (numDigits == 0 || numDigits % 2 != 0 || numDigits > 2 * maxStandInBytes)
        return std::nullopt;
    std::string bytes;
    for (std::size_t k = i_pos + 1; k < end; k += 2) {
        const int high = standInDigitValue(i_text[k]);
        const int low = standInDigitValue(i_text[k + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    o_length = numDigits + 2;
    return bytes;
}

// The one character the bytes are in UTF-8; none for any other bytes.
std::optional<char32_t> soleCharOf(std::string_view i_bytes)
{
    char32_t codePoint = 0;
    if (cp1252::decodeUtf8At(i_bytes, 0, codePoint) != i_bytes.size())
        return std::nullopt;
    return codePoint;
}

}  // namespace

std::optional<std::string> charStandInAt(std::string_view i_text, std::size_t i_pos, std::size_t& o_length)
{
    std::size_t length = 0;
    std::optional<std::string> bytes = standInBytesAt(i_text, i_pos, length);
    const std::optional<char32_t> codePoint = bytes ? soleCharOf(*bytes) : std::nullopt;
    if (!codePoint || cp1252::fromUnicode(*codePoint) >= 0)
        return std::nullopt;
    o_length = length;
    return bytes;
}

std::optional<std::string> nameStandInAt(std::string_view i_text, std::size_t i_pos, std::size_t& o_length)
{
    std::size_t length = 0;
    std::optional<std::string> bytes = standInBytesAt(i_text, i_pos, length);
    if (!bytes)
        return std::nullopt;
    const std::optional<char32_t> codePoint = soleCharOf(*bytes);
    const bool isNoUtf8Byte = bytes->size() == 1 && !codePoint;
    if (!isNoUtf8Byte && (!codePoint || exactCp1252Of(*codePoint)))
        return std::nullopt;
    o_length = length;
    return bytes;
}

bool holdsStandIn(std::string_view i_text)
{
    return i_text.find(standInMark) != std::string_view::npos;
}

std::size_t charEndAt(std::string_view i_text, std::size_t i_pos)
{
    std::size_t length = 0;
    return charStandInAt(i_text, i_pos, length) ? i_pos + length : i_pos + 1;
}

std::size_t wholeCharsEnd(std::string_view i_text, std::size_t i_pos)
{
    i_pos = std::min(i_pos, i_text.size());
    // Stand-ins are found from the front: the digits and marks of one could also be read as the
    // end of one and the start of the next.
    for (std::size_t pos = i_text.substr(0, i_pos).find(standInMark); pos < i_pos;
         pos = i_text.find(standInMark, pos)) {
        const std::size_t end = charEndAt(i_text, pos);
        if (end > i_pos)
            return pos;
        pos = end;
    }
    return i_pos;
}

bool isCharBoundary(std::string_view i_text, std::size_t i_pos)
{
    return wholeCharsEnd(i_text, i_pos) == i_pos;
}

std::string_view headOfWholeChars(std::string_view i_text, std::size_t i_maxLength)
{
    return i_text.substr(0, wholeCharsEnd(i_text, i_maxLength));
}

#include "foundation/FileSystemNames.h"

#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/Utf8Conv.h"

#include <cstddef>
#include <optional>

namespace {

constexpr char standInMark = '\x81';
constexpr std::string_view hexDigits = "0123456789ABCDEF";
// The longest UTF-8 sequence.
constexpr std::size_t maxStandInBytes = 4;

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

// The character's Windows-1252 byte; none for a character it lacks and for the stand-in mark
// itself, which as a character of a name must be carried by a stand-in too.
std::optional<char> exactCp1252Of(char32_t i_codePoint)
{
    const int byte = cp1252::fromUnicode(i_codePoint);
    if (byte < 0 || static_cast<char>(byte) == standInMark)
        return std::nullopt;
    return static_cast<char>(byte);
}

// The bytes of the stand-in that begins at i_pos and its length in o_length; none when no
// well-formed one begins there.
std::optional<std::string> standInAt(std::string_view i_text, std::size_t i_pos, std::size_t& o_length)
{
    if (i_text[i_pos] != standInMark)
        return std::nullopt;
    const std::size_t end = i_text.find(standInMark, i_pos + 1);
    const std::size_t numDigits = end == std::string_view::npos ? 0 : end - i_pos - 1;
    if (numDigits == 0 || numDigits % 2 != 0 || numDigits > 2 * maxStandInBytes)
        return std::nullopt;
    std::string bytes;
    for (std::size_t k = i_pos + 1; k < end; k += 2) {
        const int high = hexDigitValue(i_text[k]);
        const int low = hexDigitValue(i_text[k + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    o_length = numDigits + 2;
    return bytes;
}

}  // namespace

std::string pathTextToUtf8(std::string_view i_text)
{
    if (!holdsPathStandIn(i_text))
        return cp1252ToUtf8Plain(i_text);
    std::string utf8;
    std::size_t plainStart = 0;
    for (std::size_t pos = 0; pos < i_text.size();) {
        std::size_t length = 0;
        const std::optional<std::string> bytes = standInAt(i_text, pos, length);
        if (!bytes) {
            ++pos;
            continue;
        }
        utf8 += cp1252ToUtf8Plain(i_text.substr(plainStart, pos - plainStart));
        utf8 += *bytes;
        pos += length;
        plainStart = pos;
    }
    return utf8 + cp1252ToUtf8Plain(i_text.substr(plainStart));
}

bool holdsPathStandIn(std::string_view i_text)
{
    return i_text.find(standInMark) != std::string_view::npos;
}

std::filesystem::path toFsPath(std::string_view i_path)
{
    return pathTextToUtf8(i_path);
}

std::string fromFsPath(const std::filesystem::path& i_path)
{
    const std::string& bytes = i_path.native();
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(bytes, pos, codePoint);
        // A byte that begins no UTF-8 character is carried alone.
        const std::size_t taken = length == 0 ? 1 : length;
        const std::optional<char> exact = length == 0 ? std::nullopt : exactCp1252Of(codePoint);
        if (exact)
            text += *exact;
        else
            appendStandIn(text, std::string_view(bytes).substr(pos, taken));
        pos += taken;
    }
    return text;
}

std::string joinPath(std::string_view i_folder, std::string_view i_name)
{
    return fromFsPath(toFsPath(i_folder) / toFsPath(i_name));
}

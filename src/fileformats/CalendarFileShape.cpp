#include "fileformats/CalendarFileShape.h"

#include <cstring>

namespace {

constexpr std::string_view startKey = "\"DTSTART\":";

// Where the start key first stands in i_text from i_from on. The C library's search skips ahead
// by the key's characters; a search by its first character would stop at every double quote.
std::size_t findStartKey(std::string_view i_text, std::size_t i_from)
{
    if (i_from >= i_text.size())
        return std::string_view::npos;
    const void* const found =
        ::memmem(i_text.data() + i_from, i_text.size() - i_from, startKey.data(), startKey.size());
    return found == nullptr ? std::string_view::npos
                            : static_cast<std::size_t>(static_cast<const char*>(found) - i_text.data());
}

}  // namespace

std::string_view foreignTextEncodingOf(std::string_view i_bytes)
{
    if (i_bytes.starts_with("\xFF\xFE") || i_bytes.starts_with("\xFE\xFF"))
        return "UTF-16";
    // Text of this program starts with a character of the ASCII range, which UTF-16 pairs with
    // a zero byte.
    if (i_bytes.size() >= 2 && (i_bytes[0] == '\0') != (i_bytes[1] == '\0'))
        return "UTF-16";
    if (i_bytes.starts_with("\xEF\xBB\xBF"))
        return "UTF-8";
    return {};
}

std::string_view trimBlanks(std::string_view i_line)
{
    const std::size_t first = i_line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return i_line.substr(first, i_line.find_last_not_of(" \t") + 1 - first);
}

EntryLineShape entryLineShapeOf(std::string_view i_line)
{
    const std::string_view entry = trimBlanks(i_line);
    EntryLineShape shape;
    shape.isWhole = entry.starts_with('{') && (entry.ends_with('}') || entry.ends_with("},"));
    const std::size_t start = findStartKey(entry, 0);
    shape.hasStart = start != std::string_view::npos;
    shape.isJoined = shape.hasStart && findStartKey(entry, start + startKey.size()) != std::string_view::npos;
    return shape;
}

bool hasEntryStart(std::string_view i_line)
{
    return findStartKey(i_line, 0) != std::string_view::npos;
}

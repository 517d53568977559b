#include "fileformats/CalendarFileShape.h"

#include "foundation/TextLineCursor.h"
#include "foundation/WorkInParts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

namespace {

constexpr std::string_view startKey = "\"DTSTART\":";

// Every line of a file is looked at: blanks are passed by plain loops, as a search for any of a
// set of characters calls the C library once for each character it passes.
bool isBlank(char i_char)
{
    return i_char == ' ' || i_char == '\t';
}

// Sixteen bytes of a text, compared with one character at once.
using ByteBlock = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t blockSize = sizeof(ByteBlock);

ByteBlock loadBlock(const char* i_at)
{
    ByteBlock block;
    std::memcpy(&block, i_at, blockSize);
    return block;
}

// Where the start key first stands in the sixteen places from i_at on, or npos. They are looked at
// by the key's second and last characters at once, a pair that few other places share; only
// those few are compared in full.
std::size_t findStartKeyInBlock(const char* i_at)
{
    constexpr std::size_t lastAt = startKey.size() - 1;
    const auto matches = (loadBlock(i_at + 1) == static_cast<unsigned char>(startKey[1])) &
                         (loadBlock(i_at + lastAt) == static_cast<unsigned char>(startKey[lastAt]));
    std::uint64_t halves[2];
    std::memcpy(halves, &matches, sizeof halves);
    if ((halves[0] | halves[1]) == 0)
        return std::string_view::npos;
    for (std::size_t i = 0; i < blockSize; ++i) {
        if (matches[i] != 0 && std::string_view(i_at + i, startKey.size()) == startKey)
            return i;
    }
    return std::string_view::npos;
}

// Where the start key first stands in i_text from i_from on. Every line of a file is searched so,
// most of it through. The last block ends with the text, over places already looked at.
std::size_t findStartKey(std::string_view i_text, std::size_t i_from)
{
    const std::size_t blockEnd = blockSize + startKey.size() - 1;
    if (i_from >= i_text.size() || i_text.size() - i_from < blockEnd)
        return i_text.find(startKey, i_from);
    const std::size_t lastBlock = i_text.size() - blockEnd;
    for (std::size_t at = i_from;; at = std::min(at + blockSize, lastBlock)) {
        if (const std::size_t found = findStartKeyInBlock(i_text.data() + at); found != std::string_view::npos)
            return at + found;
        if (at == lastBlock)
            return std::string_view::npos;
    }
}

// The lines of one part of the bytes, each part begun at a line start.
void splitLinesOf(std::string_view i_bytes, std::size_t i_maxEntryStarts, CalendarFileLines& io_lines)
{
    TextLineCursor cursor(i_bytes);
    for (std::string_view line; cursor.next(line) && io_lines.numEntryStarts <= i_maxEntryStarts;) {
        if (!isCalendarDataLine(line)) {
            ++io_lines.numOtherLines;
            continue;
        }
        const EntryLineShape shape = entryLineShapeOf(line);
        io_lines.dataLines.push_back(line);
        io_lines.dataLineShapes.push_back(shape);
        if (shape.hasStart)
            ++io_lines.numEntryStarts;
    }
}

// The first line start after i_at: past the next line end, a CR LF pair taken whole.
std::size_t lineStartAfter(std::string_view i_bytes, std::size_t i_at)
{
    const std::size_t lineEnd = i_bytes.find_first_of("\r\n", i_at);
    if (lineEnd == std::string_view::npos)
        return i_bytes.size();
    return lineEnd + (i_bytes.substr(lineEnd, 2) == "\r\n" ? 2 : 1);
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
    std::size_t first = 0;
    while (first < i_line.size() && isBlank(i_line[first]))
        ++first;
    std::size_t end = i_line.size();
    while (end > first && isBlank(i_line[end - 1]))
        --end;
    return i_line.substr(first, end - first);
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

bool isCalendarDataLine(std::string_view i_line)
{
    const auto first = std::ranges::find_if_not(i_line, [](char i_char) {
        return isBlank(i_char) || i_char == '\r' || i_char == '\n' || i_char == '\v' || i_char == '\f';
    });
    return first != i_line.end() && *first != '#' && *first != '/';
}

CalendarFileLines splitCalendarFileLines(std::string_view i_bytes, std::size_t i_maxEntryStarts,
                                         std::size_t i_maxParts, std::size_t i_minPartBytes)
{
    const std::size_t numParts = numWorkParts(i_bytes.size(), i_minPartBytes, i_maxParts);
    std::vector<std::size_t> partStarts(numParts + 1, i_bytes.size());
    partStarts[0] = 0;
    for (std::size_t part = 1; part < numParts; ++part)
        partStarts[part] = std::max(partStarts[part - 1], lineStartAfter(i_bytes, workPartStart(i_bytes.size(), part, numParts)));
    // The lines of each part are kept apart and joined in order. Their room is taken on the
    // caller's thread (lines of a calendar have some hundred bytes), so that it goes back to the
    // caller's heap, not to a helper's, which would keep it.
    constexpr std::size_t minBytesPerLine = 64;
    std::vector<CalendarFileLines> parts(numParts);
    for (std::size_t part = 0; part < numParts; ++part) {
        const std::size_t roomFor = (partStarts[part + 1] - partStarts[part]) / minBytesPerLine + 1;
        parts[part].dataLines.reserve(roomFor);
        parts[part].dataLineShapes.reserve(roomFor);
    }
    std::vector<std::exception_ptr> failures(numParts);
    runWorkParts(numParts, numParts, [&](std::size_t i_part) {
        try {
            // Filled apart from the others: the parts lie side by side, and each line written to
            // its neighbour's cache line would slow both threads.
            CalendarFileLines lines = std::move(parts[i_part]);
            splitLinesOf(i_bytes.substr(partStarts[i_part], partStarts[i_part + 1] - partStarts[i_part]),
                         i_maxEntryStarts, lines);
            parts[i_part] = std::move(lines);
        } catch (...) {
            failures[i_part] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    if (numParts == 1)
        return std::move(parts[0]);
    CalendarFileLines lines;
    std::size_t numDataLines = 0;
    for (const CalendarFileLines& part : parts)
        numDataLines += part.dataLines.size();
    lines.dataLines.reserve(numDataLines);
    lines.dataLineShapes.reserve(numDataLines);
    for (const CalendarFileLines& part : parts) {
        lines.dataLines.insert(lines.dataLines.end(), part.dataLines.begin(), part.dataLines.end());
        lines.dataLineShapes.insert(lines.dataLineShapes.end(), part.dataLineShapes.begin(), part.dataLineShapes.end());
        lines.numOtherLines += part.numOtherLines;
        lines.numEntryStarts += part.numEntryStarts;
    }
    return lines;
}

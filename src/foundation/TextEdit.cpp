#include "foundation/TextEdit.h"

#include "foundation/NumConv.h"
#include "foundation/StandIns.h"

#include <algorithm>

namespace {

std::string shortenWithDots(unsigned i_maxLen, std::string i_text, bool i_addDots, std::string_view i_dots)
{
    if (i_text.size() <= i_maxLen)
        return i_text;
    // Dots are added only if at least one byte fits before them, which also keeps the unsigned
    // subtraction from wrapping: "abcdefgh" with limit 6 and three dots becomes "abc...", with
    // limit 3 just "abc".
    if (i_addDots && i_maxLen > i_dots.size()) {
        truncateStr(i_text, i_maxLen - i_dots.size());
        i_text += i_dots;
    } else {
        truncateStr(i_text, i_maxLen);
    }
    return i_text;
}

bool isUpperHexDigit(char i_char)
{
    return (i_char >= '0' && i_char <= '9') || (i_char >= 'A' && i_char <= 'F');
}

}  // namespace

void shortenTo97WithEllipsis(std::string& io_text)
{
    if (io_text.size() < 100)
        return;
    // Read before the cut removes the last byte.
    const bool endedWithLineFeed = io_text.back() == '\n';
    truncateStr(io_text, 97);
    io_text += "...";
    if (endedWithLineFeed)
        io_text += '\n';
}

std::string shortenWith3Dots(unsigned i_maxLen, std::string i_text, bool i_addDots)
{
    return shortenWithDots(i_maxLen, std::move(i_text), i_addDots, "...");
}

std::string shortenWith2Dots(unsigned i_maxLen, std::string i_text, bool i_addDots)
{
    return shortenWithDots(i_maxLen, std::move(i_text), i_addDots, "..");
}

void truncateStr(std::string& io_text, std::size_t i_length)
{
    if (io_text.size() > i_length)
        io_text.resize(wholeCharsEnd(io_text, i_length));
}

void trimTrailingBlanks(std::string& io_text)
{
    const std::size_t lastKept = io_text.find_last_not_of(' ');
    io_text.resize(lastKept == std::string::npos ? 0 : lastKept + 1);
}

std::vector<std::string> splitIntoLines(std::string_view i_text)
{
    constexpr std::size_t maxLines = 30;
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // A line feed at the very end starts no further line, and text after the thirtieth line is
    // dropped.
    while (pos < i_text.size() && lines.size() < maxLines) {
        const std::size_t lineFeed = i_text.find('\n', pos);
        if (lineFeed == std::string_view::npos) {
            lines.emplace_back(i_text.substr(pos));
            break;
        }
        lines.emplace_back(i_text.substr(pos, lineFeed - pos));
        pos = lineFeed + 1;
    }
    return lines;
}

TextAndNumber splitOffShortColonPrefix(const std::string& i_text, bool& o_found)
{
    o_found = false;
    const std::size_t colon = i_text.find(':');
    if (colon == std::string::npos || i_text.find('-', colon) != std::string::npos)
        return {};
    const std::string numberText = i_text.substr(colon + 1);
    // Nine digits reach at most 999999999, which fits 32 bits; ten might not.
    if (numberText.size() > 9)
        return {};
    TextAndNumber result{i_text.substr(0, colon), decStringToUint(numberText)};
    o_found = true;
    return result;
}

void reverseStrInPlace(std::string& io_text)
{
    std::reverse(io_text.begin(), io_text.end());
}

void reverseStrInto(std::string_view i_source, std::string& o_destination)
{
    o_destination.assign(i_source.rbegin(), i_source.rend());
}

std::string lastUpperHexRun(std::string_view i_text)
{
    // base() gives the position just after the last other character, so "x12AF" yields "12AF" and
    // "12AFx" an empty string.
    const auto runStart = std::find_if_not(i_text.rbegin(), i_text.rend(), isUpperHexDigit).base();
    return {runStart, i_text.end()};
}

std::string firstUpperHexRunOf(std::string_view i_text, std::size_t i_minLength)
{
    auto runStart = i_text.begin();
    while (runStart != i_text.end()) {
        runStart = std::find_if(runStart, i_text.end(), isUpperHexDigit);
        const auto runEnd = std::find_if_not(runStart, i_text.end(), isUpperHexDigit);
        // With a minimum of 4, "AB-12CD-9" gives "12CD"; with 5 the loop finds nothing and the
        // trailing "9" is returned, however short.
        if (runStart != runEnd && static_cast<std::size_t>(runEnd - runStart) >= i_minLength)
            return {runStart, runEnd};
        runStart = runEnd;
    }
    return lastUpperHexRun(i_text);
}

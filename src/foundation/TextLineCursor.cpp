/*
 * Cuts a text into lines by remembering the next carriage return and the next line feed and ending
 * each line at the nearer one. The lines are views, so the text must outlive them.
 */
#include "foundation/TextLineCursor.h"

#include <algorithm>

namespace {

// The first i_char at or after i_from, or the text's size.
std::size_t findFrom(std::string_view i_text, char i_char, std::size_t i_from)
{
    // A missing character counts as standing at the text's end, which then ends the last line.
    return std::min(i_text.find(i_char, i_from), i_text.size());
}

}  // namespace

TextLineCursor::TextLineCursor(std::string_view i_text)
    : text(i_text), nextCarriageReturn(findFrom(text, '\r', 0)), nextLineFeed(findFrom(text, '\n', 0))
{
}

bool TextLineCursor::next(std::string_view& o_line)
{
    if (pos >= text.size())
        return false;
    if (nextCarriageReturn < pos)
        nextCarriageReturn = findFrom(text, '\r', pos);
    if (nextLineFeed < pos)
        nextLineFeed = findFrom(text, '\n', pos);
    const std::size_t end = std::min(nextCarriageReturn, nextLineFeed);
    o_line = text.substr(pos, end - pos);
    // In "a\r\nb" the two stand at 1 and 2, so the next line starts at 3.
    const bool isCrLf = end == nextCarriageReturn && end + 1 == nextLineFeed;
    pos = end + (isCrLf ? 2 : 1);
    return true;
}

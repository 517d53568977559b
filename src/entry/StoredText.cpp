/*
 * Turns typed text into its stored form and shortens typed text until that form fits a limit.
 * Length and cut both go through toStoredText, so they agree with what is really stored. The cut
 * works on typed positions but measures stored ones, because a line break or a quote can take a
 * different number of characters once stored.
 */
#include "entry/StoredText.h"

#include "foundation/StandIns.h"
#include "foundation/TextEscape.h"

#include <algorithm>

namespace {

// A cut before position i_pos would split a pair that belongs together, or a stand-in.
bool splitsPair(std::string_view i_text, std::size_t i_pos)
{
    // A cut at either end of the text separates nothing.
    if (i_pos == 0 || i_pos >= i_text.size())
        return false;
    const char before = i_text[i_pos - 1];
    const char after = i_text[i_pos];
    return before == '\\' || (before == '\r' && after == '\n') ||
           (before == lineBreakMarkStr.front() && i_text.substr(i_pos - 1).starts_with(lineBreakMarkStr)) ||
           !isCharBoundary(i_text, i_pos);
}

bool fits(std::string_view i_typed, std::size_t i_length, std::size_t i_limit)
{
    return getStoredTextLength(i_typed.substr(0, i_length)) <= i_limit;
}

// The integer square root.
std::size_t isqrt(std::size_t i_value)
{
    std::size_t root = 0;
    while ((root + 1) * (root + 1) <= i_value)
        ++root;
    return root;
}

}  // namespace

std::string toStoredText(std::string_view i_typed)
{
    std::string text;
    text.reserve(i_typed.size());
    for (const char c : i_typed) {
        // Dropping each '\r' makes "\r\n" yield one mark and not two; a '\r' standing alone
        // vanishes.
        if (c == '\r')
            continue;
        if (c == '\n')
            text += lineBreakMarkStr;
        else
            text += c;
    }
    return escapeDoubleQuotes(text);
}

std::size_t getStoredTextLength(std::string_view i_typed)
{
    return toStoredText(i_typed).size();
}

std::string cutToStoredLength(std::string_view i_typed, std::size_t i_limit)
{
    const std::size_t stored = getStoredTextLength(i_typed);
    if (stored <= i_limit)
        return std::string(i_typed);
    // Shorten in steps until it fits, then lengthen one character at a time while it does.
    const std::size_t step = std::max<std::size_t>(1, std::min(i_limit / 50, isqrt(stored - i_limit)));
    // With a limit of 1000 and a stored length of 1400, the step is min(20, 20) = 20. A limit
    // below 50 would give 0, which is raised to 1 so that the loop moves on.
    std::size_t length = i_typed.size();
    while (length > 0 && !fits(i_typed, length, i_limit))
        length -= std::min(step, length);
    while (length < i_typed.size() && fits(i_typed, length + 1, i_limit))
        ++length;
    // Runs last, since the lengthening above may stop inside a pair. It only moves back.
    while (length > 0 && splitsPair(i_typed, length))
        --length;
    return std::string(i_typed.substr(0, length));
}

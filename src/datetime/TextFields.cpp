/*
 * Cuts fixed-position fields out of short texts, turns them into numbers, and quotes a text for an
 * error message.
 */
#include "datetime/TextFields.h"

#include "foundation/StandIns.h"

#include <climits>
#include <cstdint>

namespace {

bool isBlankSpace(char i_char)
{
    return i_char == ' ' || (i_char >= '\t' && i_char <= '\r');
}

constexpr std::size_t maxQuotedChars = 40;

}  // namespace

std::string cutField(std::string_view i_text, std::size_t i_pos, std::size_t i_width)
{
    // substr throws when its start lies past the end, so a short text is answered here with an
    // empty field, which leadingIntOf then reads as 0.
    if (i_pos >= i_text.size())
        return {};
    return std::string(i_text.substr(i_pos, i_width));
}

int leadingIntOf(std::string_view i_field)
{
    std::size_t pos = 0;
    while (pos < i_field.size() && isBlankSpace(i_field[pos]))
        ++pos;
    bool negative = false;
    if (pos < i_field.size() && (i_field[pos] == '+' || i_field[pos] == '-')) {
        negative = i_field[pos] == '-';
        ++pos;
    }
    std::int64_t value = 0;
    for (; pos < i_field.size() && isDigit(i_field[pos]); ++pos) {
        value = value * 10 + (i_field[pos] - '0');
        // Checked after each digit, so the 64-bit value never grows past about ten times INT_MAX
        // and cannot overflow, however many digits follow.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

std::string quotedForMsg(std::string_view i_text)
{
    if (i_text.size() <= maxQuotedChars)
        return "\"" + std::string(i_text) + "\"";
    return "\"" + std::string(headOfWholeChars(i_text, maxQuotedChars)) + "...\"";
}

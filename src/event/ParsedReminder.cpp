/*
 * Reads a reminder's lead time from the start of a text. The token is first cut out, then checked
 * for its shape, and only then split into digits and unit letter, so each step relies on the one
 * before. The outcome is a reminder, a rejection, or no change at all.
 */
#include "event/ParsedReminder.h"

#include "event/EventTypes.h"
#include "foundation/NumConv.h"

#include <algorithm>

bool isBlankOrComma(char i_char)
{
    return i_char == ' ' || i_char == ',';
}

bool isAsterisk(char i_char)
{
    return i_char == '*';
}

int findFirstBlankOrComma(std::string_view i_text)
{
    const auto pos = i_text.find_first_of(listSeparatorChars);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

std::string extractReminderToken(std::string_view i_text)
{
    const auto start = i_text.find('*');
    const auto end = i_text.find_first_of(listSeparatorChars);
    // "*30m Arzt" gives "*30m". Without a blank or comma after it, "*30m" gives an empty token,
    // which parseFrom rejects.
    if (start == std::string_view::npos || end == std::string_view::npos || end <= start)
        return {};
    return std::string(i_text.substr(start, end - start));
}

bool isValidReminderToken(std::string_view i_token)
{
    if (i_token.empty() || i_token.find('*') != 0)
        return false;
    const auto lastDigit = std::find_if(i_token.rbegin(), i_token.rend(), isDecDigit);
    if (lastDigit == i_token.rend())
        return false;
    // The distance to rend is one more than the forward index: in "*30m" the last digit "0" gives
    // 3 - 1 = 2, and the size 4 equals 2 + 2. Five digits put it at index 5 and fail.
    const auto lastDigitIdx = static_cast<std::size_t>(i_token.rend() - lastDigit) - 1;
    return lastDigitIdx >= 1 && lastDigitIdx <= 4 && i_token.size() == lastDigitIdx + 2 &&
           i_token.find_first_of(countUnitLetters) != std::string_view::npos;
}

ParsedReminder::ParsedReminder(bool i_hasReminder, std::uint32_t i_leadTime, int i_leadUnit, bool i_isInvalid)
{
    set(i_hasReminder, i_leadTime, i_leadUnit, i_isInvalid);
}

void ParsedReminder::set(bool i_hasReminder, std::uint32_t i_leadTime, int i_leadUnit, bool i_isInvalid)
{
    hasReminder = i_hasReminder;
    leadTime = i_leadTime;
    leadUnit = i_leadUnit;
    isInvalid = i_isInvalid;
}

// Also resets isInvalid, unlike a rejection in parseFrom.
void ParsedReminder::clear()
{
    *this = ParsedReminder();
}

void ParsedReminder::parseFrom(std::string_view i_text)
{
    // Earlier values survive this return, so an object used again needs clear() first.
    if (i_text.empty() || !isAsterisk(i_text.front()))
        return;
    const std::string token = extractReminderToken(i_text);
    // A bare asterisk is a reminder with no lead time; it has no digit and would fail the check
    // below.
    if (token.size() == 1) {
        set(true, 0, PRESPAN_UNIT_MIN, false);
        return;
    }
    if (isValidReminderToken(token)) {
        // The last digit stands just before the last character, which must be the unit letter;
        // everything between it and the asterisk must be a digit as well.
        const std::string_view digits = std::string_view(token).substr(1, token.size() - 2);
        // The letters stand in the order of PRESPAN_UNIT.
        const auto unit = countUnitLetters.find(token.back());
        // Catches what the shape check lets through, such as "**5m", whose middle part is "*5".
        if (unit != std::string_view::npos && isAllDigits(digits)) {
            set(true, decStrToUint(digits), static_cast<int>(unit), false);
            return;
        }
    }
    set(false, 0, 0, true);
}

/*
 * Turns both texts into number arrays with the year first, so that the array comparison follows
 * time. isDateTimeStr must pass first, as the digits are read by fixed position without a check.
 */
#include "app/LastRunTimes.h"

#include "datetime/DateTimeTexts.h"

#include <array>

namespace {

constexpr std::size_t lengthWithSeconds = 19;

int digitsAt(std::string_view i_text, std::size_t i_pos, std::size_t i_count)
{
    int value = 0;
    for (std::size_t i = i_pos; i < i_pos + i_count; ++i)
        value = value * 10 + (i_text[i] - '0');
    return value;
}

// Year, month, day, hours, minutes and, when wanted, seconds: in the order they compare.
std::array<int, 6> comparableTime(std::string_view i_text, bool i_withSeconds)
{
    return {digitsAt(i_text, 6, 4),  digitsAt(i_text, 3, 2),  digitsAt(i_text, 0, 2),
            digitsAt(i_text, 11, 2), digitsAt(i_text, 14, 2), i_withSeconds ? digitsAt(i_text, 17, 2) : 0};
}

}  // namespace

std::optional<bool> didLastRunEndInOrder(std::string_view i_lastStart, std::string_view i_lastEnd)
{
    if (!isDateTimeStr(i_lastStart))
        return std::nullopt;
    if (!isDateTimeStr(i_lastEnd))
        return false;
    // A start at 10:15:40 and an end at 10:15 compare as equal, which is in order; a 0 for the
    // missing seconds would put the end first.
    const bool withSeconds = i_lastStart.size() == lengthWithSeconds && i_lastEnd.size() == lengthWithSeconds;
    return comparableTime(i_lastStart, withSeconds) <= comparableTime(i_lastEnd, withSeconds);
}

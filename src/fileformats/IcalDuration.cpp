/*
 * Checks iCal durations and reads their numbers by searching the text for unit letters. The text
 * is split at its first T, since M means months before it and minutes after it. The counting and
 * reading functions check no grammar, so malformed text may still yield results unless
 * isReadableIcalDuration is asked first.
 */
#include "fileformats/IcalDuration.h"

#include "foundation/NumConv.h"

#include <algorithm>

namespace {

constexpr std::string_view dateUnitLetters = "DWMY";
constexpr std::string_view timeUnitLetters = "HMS";
constexpr std::string_view decimalDigits = "0123456789";

// Counts distinct letters, not occurrences: "1D2D" gives 1 for D.
int countLettersOf(std::string_view i_text, std::string_view i_letters)
{
    int count = 0;
    for (const char letter : i_letters)
        count += i_text.find(letter) != std::string_view::npos ? 1 : 0;
    return count;
}

// Whether the part is a run of numbers each followed by one of the letters.
bool isReadableDurationPart(std::string_view i_part, std::string_view i_letters)
{
    if (holdsDurationNumberTooLarge(i_part))
        return false;
    bool isAfterDigit = false;
    for (const char c : i_part) {
        if (isDecDigit(c)) {
            isAfterDigit = true;
        } else {
            if (!isAfterDigit || i_letters.find(c) == std::string_view::npos)
                return false;
            isAfterDigit = false;
        }
    }
    // A number without a letter, as in "5", fails here. An empty part passes, which "PT5M" needs
    // for its date part; order and repetition of letters are not checked.
    return !isAfterDigit;
}

}  // namespace

long long getDurationPartValue(std::string_view i_duration, char i_letter)
{
    const std::size_t pos = i_duration.find(i_letter);
    if (pos == std::string_view::npos)
        return -1;
    std::size_t begin = pos;
    // For M in "2H30M" begin moves from 4 back to 2, where the H stops it, leaving "30".
    while (begin > 0 && isDecDigit(i_duration[begin - 1]))
        --begin;
    // RFC 5545 writes the numbers as 1*DIGIT: "PT00000000005M" is five minutes.
    return decStrToUint(withoutLeadingZeros(i_duration.substr(begin, pos - begin)));
}

bool holdsDurationNumberTooLarge(std::string_view i_duration)
{
    for (std::size_t pos = i_duration.find_first_of(decimalDigits); pos != std::string_view::npos;) {
        // Digits running to the text's end give npos, which min turns into the size; the next
        // search then finds nothing and the loop ends.
        const std::size_t end = std::min(i_duration.find_first_not_of(decimalDigits, pos), i_duration.size());
        if (holdsNumberTooLargeToRead(withoutLeadingZeros(i_duration.substr(pos, end - pos))))
            return true;
        pos = i_duration.find_first_of(decimalDigits, end);
    }
    return false;
}

std::string_view durationDatePart(std::string_view i_duration)
{
    // Without a T, find gives npos and substr takes the whole text. A sign and the P stay in the
    // part.
    return i_duration.substr(0, i_duration.find('T'));
}

std::string_view durationTimePart(std::string_view i_duration)
{
    const std::size_t pos = i_duration.find('T');
    return pos == std::string_view::npos ? std::string_view() : i_duration.substr(pos + 1);
}

int countDurationDateUnits(std::string_view i_duration)
{
    return countLettersOf(durationDatePart(i_duration), dateUnitLetters);
}

int countDurationTimeUnits(std::string_view i_duration)
{
    return countLettersOf(durationTimePart(i_duration), timeUnitLetters);
}

int countDurationUnits(std::string_view i_duration)
{
    return countDurationDateUnits(i_duration) + countDurationTimeUnits(i_duration);
}

bool isReadableIcalDuration(std::string_view i_duration)
{
    if (!i_duration.empty() && (i_duration.front() == '-' || i_duration.front() == '+'))
        i_duration.remove_prefix(1);
    if (i_duration.empty() || i_duration.front() != 'P')
        return false;
    i_duration.remove_prefix(1);
    const std::size_t timePos = i_duration.find('T');
    // A bare "P" is refused, and so is "P1DT" below, since a T needs a time after it.
    if (timePos == std::string_view::npos)
        return !i_duration.empty() && isReadableDurationPart(i_duration, "YMWD");
    const std::string_view timePart = i_duration.substr(timePos + 1);
    return !timePart.empty() && isReadableDurationPart(i_duration.substr(0, timePos), "YMWD") &&
           isReadableDurationPart(timePart, timeUnitLetters);
}

IcalDurationUnits readIcalDurationUnits(std::string_view i_duration)
{
    const std::string_view datePart = durationDatePart(i_duration);
    const std::string_view timePart = durationTimePart(i_duration);
    const auto valueOf = [](std::string_view i_part, char i_letter) {
        // The -1 of an absent unit becomes 0. The sign is not read: "-P1DT2H" gives 1 day and 2
        // hours.
        return std::max(0LL, getDurationPartValue(i_part, i_letter));
    };
    // The values fill IcalDurationUnits by position, so their order must match its members.
    return {valueOf(datePart, 'Y'), valueOf(datePart, 'M'), valueOf(datePart, 'W'), valueOf(datePart, 'D'),
            valueOf(timePart, 'H'), valueOf(timePart, 'M'), valueOf(timePart, 'S')};
}

#pragma once

#include <string_view>

// Reading the numbers of an iCal duration such as "-P1DT2H" or "-PT15M": a date part of years (Y),
// months (M), weeks (W) and days (D), then, after a T, a time part of hours (H), minutes (M) and
// seconds (S).

// The number directly before the first i_letter of i_duration (its digits collected backwards,
// leading zeros read as the value they write; none gives 0), or -1 when the letter is absent; more
// than ten digits after the leading zeros throw UsrError (decStrToUint).
// Callers pass the date or the time part, so that the months' M and the minutes' M are told apart.
long long getDurationPartValue(std::string_view i_duration, char i_letter);
// How many of D, W, M, Y occur before the first T (in the whole text when there is none).
int countDurationDateUnits(std::string_view i_duration);
// How many of H, M, S occur after the first T (0 without T).
int countDurationTimeUnits(std::string_view i_duration);
int countDurationUnits(std::string_view i_duration);

// Whether a number of the text, its leading zeros aside, is more than the reader holds: more than
// 10 digits or above 4294967295.
bool holdsDurationNumberTooLarge(std::string_view i_duration);
// Whether the text is a duration whose numbers can be read: an optional sign, P, then numbers of at
// most 4294967295 (leading zeros aside) each followed by a unit letter of its part (Y, M, W, D;
// after a T: H, M, S).
bool isReadableIcalDuration(std::string_view i_duration);

// The date and the time part of a duration: before and after its first T.
std::string_view durationDatePart(std::string_view i_duration);
std::string_view durationTimePart(std::string_view i_duration);

// The numbers of a duration; absent units are 0.
struct IcalDurationUnits {
    long long years = 0, months = 0, weeks = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
};
IcalDurationUnits readIcalDurationUnits(std::string_view i_duration);

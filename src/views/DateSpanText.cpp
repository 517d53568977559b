/*
 * Composes the German report on the distance between two dates. The total of days comes first and
 * is split into weeks by plain division, while months and years come from the calendar
 * calculations of the date library. Each of these helpers returns finished lines that start with a
 * line break, or nothing when the unit does not fit in, so the caller can append them blindly.
 */
#include "views/DateSpanText.h"

#include "datetime/DateNames.h"
#include "datetime/DateSpans.h"
#include "foundation/Cp1252.h"

#include <cstdlib>

namespace {

constexpr int daysPerWeek = 7;

std::string weekdayAndDate(const CDate& i_date)
{
    // A weekday outside the table falls back to the first name, so the lookup stays within bounds.
    const int weekday = i_date.getWeekday();
    const std::size_t index = weekday >= 0 && weekday < static_cast<int>(weekdayNames.size())
                                  ? static_cast<std::size_t>(weekday)
                                  : 0;
    return std::string(weekdayNames[index]) + ", " + i_date.getDateCStr(4);
}

std::string countWithWord(int i_count, const std::string& i_word)
{
    return std::to_string(i_count) + " " + i_word;
}

// "Tag" for one day, else "Tage".
std::string dayCount(int i_days)
{
    return std::to_string(i_days) + (i_days == 1 ? " Tag" : " Tage");
}

std::string weeksLine(int i_days)
{
    // 17 days give 2 weeks and a rest of 3, so "= 2 Wochen und 3 Tage"; a rest of 0 leaves the
    // second half out. The caller asks only above 7 days, so weeks is at least 1 here.
    const int weeks = i_days / daysPerWeek;
    const int rest = i_days % daysPerWeek;
    std::string line = "\n= " + std::to_string(weeks) + (weeks < 2 ? " Woche" : " Wochen");
    if (rest > 0)
        line += " und " + std::to_string(rest) + " Tag" + (rest > 1 ? "e" : "");
    return line;
}

std::string monthsLines(const CDate& i_start, const CDate& i_end)
{
    const DateSpanMwd span = calcMonthWeekDaySpan(i_start, i_end);
    if (span.months <= 0)
        return {};
    std::string lines;
    const std::string months = countWithWord(span.months, span.monthsWord);
    // With full weeks the remainder is told twice: 2 weeks and 3 days first as 17 days, then split
    // up. Without weeks both lines would read the same, so only the second is written.
    if (span.weeks > 0)
        lines += "\n= " + months + " und " + dayCount(span.weeks * daysPerWeek + span.days);
    lines += "\n= " + months;
    if (span.weeks > 0)
        lines += " und " + countWithWord(span.weeks, span.weeksWord);
    if (span.days > 0)
        lines += " und " + countWithWord(span.days, span.daysWord);
    return lines;
}

std::string yearsLines(const CDate& i_start, const CDate& i_end)
{
    const DateSpanYmwd span = calcYearMonthWeekDaySpan(i_start, i_end);
    if (span.years <= 0)
        return {};
    std::string lines;
    const std::string years = countWithWord(span.years, span.yearsWord);
    if (span.weeks > 0)
        lines += "\n= " + years + " und " + countWithWord(span.months, span.monthsWord) + " und " +
                 dayCount(span.weeks * daysPerWeek + span.days);
    lines += "\n= " + years;
    if (span.months > 0)
        lines += " und " + countWithWord(span.months, span.monthsWord);
    if (span.weeks > 0)
        lines += " und " + countWithWord(span.weeks, span.weeksWord);
    if (span.days > 0)
        lines += " und " + countWithWord(span.days, span.daysWord);
    return lines;
}

}  // namespace

std::string buildDateSpanText(const CDate& i_start, const CDate& i_end)
{
    // The absolute value makes the count independent of which date comes first.
    const int days = std::abs(getAbsDayDiff(i_start, i_end));
    std::string text = "Zwischen\n\n" + weekdayAndDate(i_start) + " und\n" + weekdayAndDate(i_end) +
                       "\n\nliegt eine Zeitspanne von\n\n" + std::to_string(days) + " Tag" +
                       (days == 0 || days > 1 ? "en" : "");
    // Exactly 7 days get no line of weeks; the first such line appears at 8 days.
    if (days > daysPerWeek)
        text += weeksLine(days);
    text += monthsLines(i_start, i_end);
    text += yearsLines(i_start, i_end);
    text += std::string(41, ' ') + "\n\n";
    text += "Die Dauer dieses Zeitraums inklusive erstem und letztem Tag\n";
    text += "ist noch 1 Tag länger. Sie beträgt also "_w1252;
    text += std::to_string(days + 1) + " Tage.\n\n";
    return text;
}

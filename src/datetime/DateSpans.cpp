/*
 * Measures the distance between two times or two dates and words it in German. The date functions
 * sort the two dates first, then choose by the day count how coarse the units are, and leave the
 * split into months, weeks and days to countMonthsWeeksDays. getRelDateSpanStr builds its sentence
 * from the parts, sign and words that calcYearMonthWeekDaySpan returns.
 */
#include "datetime/DateSpans.h"

#include "datetime/DateNames.h"
#include "foundation/NumConv.h"

#include <utility>

namespace {

// Months, weeks and days from i_from (a day number beyond its month counts on into the next)
// up to the later date i_to.
struct MonthWeekDay {
    int months = 0;
    int weeks = 0;
    int days = 0;
};

// Steps by whole months until i_to is reached or passed, then takes one step back and splits the
// remaining days. From 15.01.2024 to 20.03.2024 it stops at 15.04. after 3 steps, returns to
// 15.03. and gives 2 months, 0 weeks, 5 days. Equal dates also work: the single step is undone and
// all parts are 0.
MonthWeekDay countMonthsWeeksDays(const CDate& i_from, const CDate& i_to)
{
    CDate stepped = i_from;
    int steps = 0;
    do {
        stepped.addMonths(1);
        ++steps;
    } while (stepped < i_to);
    if (stepped == i_to)
        return {steps, 0, 0};
    stepped.subMonths(1);
    const int rest = stepped.getDayDiffToDate(i_to);
    return {steps - 1, rest / 7, rest % 7};
}

// The length of the year that follows i_date: its own year's length up to 28 February,
// else the next year's.
int yearLengthFrom(const CDate& i_date)
{
    // From 01.03.2023 the following year contains 29.02.2024, so the length of 2024, 366, is the
    // right one.
    const bool beforeLeapDay = i_date.getMonth() == 1 || (i_date.getMonth() == 2 && i_date.getDay() <= 28);
    return getNumDaysInYearOf(beforeLeapDay ? i_date.getYear() : i_date.getYear() + 1);
}

std::string daysWordOf(int i_count)
{
    return i_count == 1 ? "Tag" : "Tage";
}

std::string weeksWordOf(int i_count)
{
    return i_count == 1 ? "Woche" : "Wochen";
}

std::string monthsWordOf(int i_count)
{
    return i_count == 1 ? "Monat" : "Monate";
}

std::string yearsWordOf(int i_count)
{
    return i_count == 1 ? "Jahr" : "Jahre";
}

// The dative plural of the span texts: "2 Jahren", "3 Monaten", "4 Tagen".
std::string countWithWord(int i_count, const std::string& i_word, bool i_dativePlural)
{
    // "Jahre", "Monate" and "Tage" need the added n; "Wochen" already ends in one, so weeks are
    // passed with false.
    return intToStr(i_count) + " " + i_word + (i_dativePlural && i_count > 1 ? "n" : "");
}

}  // namespace

HourMinSpan calcHourMinSpan(int i_startMinutes, int i_endMinutes)
{
    HourMinSpan span;
    if (i_endMinutes == i_startMinutes)
        return span;
    const bool later = i_endMinutes > i_startMinutes;
    // The difference is kept positive and the order goes into direction: 600 to 525 gives 75, so 1
    // hour, 15 minutes and -1. An earlier end is not taken as past midnight.
    const int diff = later ? i_endMinutes - i_startMinutes : i_startMinutes - i_endMinutes;
    span.hours = diff / 60;
    span.minutes = diff % 60;
    span.direction = later ? 1 : -1;
    return span;
}

DateSpanYmwd calcYearMonthWeekDaySpan(const CDate& i_first, const CDate& i_second)
{
    DateSpanYmwd span;
    if (i_first == i_second)
        return span;
    span.sign = i_first < i_second ? 1 : -1;
    const CDate& earlier = span.sign > 0 ? i_first : i_second;
    const CDate& later = span.sign > 0 ? i_second : i_first;

    const int dayCount = earlier.getDayDiffToDate(later);
    if (dayCount <= 6) {
        span.kind = 1;
        // The limit is the length of the earlier date's month: 28 days from 01.02.2023 make one
        // month, but 28 days from 01.03.2023 are still 4 weeks.
        span.days = dayCount;
    } else if (dayCount < earlier.getNumDaysInMonth()) {
        span.kind = 2;
        span.weeks = dayCount / 7;
        span.days = dayCount % 7;
    } else {
        CDate monthsFrom = earlier;
        if (dayCount < yearLengthFrom(earlier)) {
            span.kind = 3;
        } else {
            span.kind = 4;
            do {
                monthsFrom.addYears(1);
                ++span.years;
            } while (monthsFrom < later);
            // An exact anniversary keeps the count; otherwise the last step went too far. From
            // 10.05.2020 to 12.08.2022 the loop ends at 10.05.2023 with 3, goes back to 2, and the
            // rest is 3 months and 2 days.
            if (later < monthsFrom) {
                monthsFrom.addYears(-1);
                --span.years;
            }
        }
        const MonthWeekDay rest = countMonthsWeeksDays(monthsFrom, later);
        span.months = rest.months;
        span.weeks = rest.weeks;
        span.days = rest.days;
    }
    span.daysWord = daysWordOf(span.days);
    span.weeksWord = weeksWordOf(span.weeks);
    span.monthsWord = monthsWordOf(span.months);
    span.yearsWord = yearsWordOf(span.years);
    return span;
}

DateSpanMwd calcMonthWeekDaySpan(const CDate& i_first, const CDate& i_second)
{
    // Swapped arguments give the same span, as no direction is recorded here. Equal dates count as
    // in order and give kind 1 with 0 days.
    const bool inOrder = !(i_second < i_first);
    const CDate& earlier = inOrder ? i_first : i_second;
    const CDate& later = inOrder ? i_second : i_first;

    DateSpanMwd span;
    const int dayCount = earlier.getDayDiffToDate(later);
    if (dayCount <= 6) {
        span.kind = 1;
        span.days = dayCount;
    } else if (dayCount < earlier.getNumDaysInMonth()) {
        span.kind = 2;
        span.weeks = dayCount / 7;
        span.days = dayCount % 7;
    } else {
        // Years are not split off, so 14 months stay 14 months.
        span.kind = 3;
        const MonthWeekDay rest = countMonthsWeeksDays(earlier, later);
        span.months = rest.months;
        span.weeks = rest.weeks;
        span.days = rest.days;
    }
    span.daysWord = daysWordOf(span.days);
    span.weeksWord = weeksWordOf(span.weeks);
    span.monthsWord = monthsWordOf(span.months);
    return span;
}

std::string getRelDateSpanStr(const CDate& i_from, const CDate& i_to)
{
    const DateSpanYmwd span = calcYearMonthWeekDaySpan(i_from, i_to);
    // The span's days carry no sign, so the offset is taken again from the day numbers: yesterday
    // gives -1, equal dates 0.
    if (span.years == 0 && span.months == 0 && span.weeks == 0 && span.days <= 2)
        return getRelDayWordStr(i_to.getAbsDayNum() - i_from.getAbsDayNum());

    std::string text = span.sign > 0 ? "In " : "Vor ";
    bool hasPart = false;
    if (span.years != 0) {
        text += countWithWord(span.years, span.yearsWord, true);
        hasPart = true;
    }
    if (span.months != 0) {
        text += (hasPart ? ", " : "") + countWithWord(span.months, span.monthsWord, true);
        hasPart = true;
    }
    if (span.weeks != 0) {
        text += (hasPart ? ", " : "") + countWithWord(span.weeks, span.weeksWord, false);
        hasPart = true;
    }
    // Days are joined with a plus sign, the other parts with commas: "In 2 Jahren, 3 Monaten + 2
    // Tagen".
    if (span.days != 0)
        text += (hasPart ? " + " : "") + countWithWord(span.days, span.daysWord, true);
    return text;
}

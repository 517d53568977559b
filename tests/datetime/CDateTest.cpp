/*
 * Checks the date class against two kinds of truth: the calendar of std::chrono, walked day by
 * day, and hand-picked dates at the edges of months, years and cycles. The tests keep two sorts of
 * movement apart: moves by days go through real calendar days, while moves by months and years
 * change only month and year and may leave a day that the month lacks. Two shared states matter
 * besides the dates. Settings in CfgVars are changed only through a guard that puts them back, and
 * the cached today, which a default-made date takes, is filled from a clock that the test installs
 * first.
 */
#include "datetime/CDate.h"

#include "common/DatePrinting.h"
#include "common/FakeClock.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

namespace chr = std::chrono;

// The parts are passed on unchecked: a chrono date can hold an impossible day such as 30 February
// and then says so through ok(). A caller has to test ok() before turning the result into a day
// count.
chr::year_month_day toChrono(const CDate& i_date)
{
    return chr::year_month_day(chr::year(i_date.getYear()), chr::month(static_cast<unsigned>(i_date.getMonth())),
                               chr::day(static_cast<unsigned>(i_date.getDay())));
}

// Restores a setting after a test has changed it.
template <typename T>
class SettingOverride {
public:
    // The old value is copied in the initializer list, before the body writes the new one; the
    // other way round there would be nothing left to restore. T is deduced from both arguments, so
    // setting and value must have the very same type.
    SettingOverride(T& io_setting, T i_value) : setting(io_setting), saved(io_setting) { setting = i_value; }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early, so a changed
    // setting does not leak into later tests.
    ~SettingOverride() { setting = saved; }

private:
    // A reference, so the setting must outlive the guard.
    T& setting;
    T saved;
};

}  // namespace

// Every date of the valid range, checked against the standard library's calendar: absolute day
// number and its inverse, weekday, day of year, and the day moves that use them.
TEST(CDate, WholeRangeAgreesWithIndependentCalendar)
{
    // Day 0 is the day before 1 January of year 1, which makes that 1 January number 1, as in
    // CDate's own count.
    const chr::sys_days epochOfDayOne = chr::sys_days(chr::year(1) / 1 / 1) - chr::days(1);
    // The last day before the valid range still has a day number, 584388, and gives the step check
    // below its start.
    int previousAbs = CDate(31, 12, 1600).getAbsDayNum();
    // The loop ends only because the day after maxDate compares greater than maxDate. Walking with
    // getNextDay puts that method under test as well.
    for (CDate date(1, 1, 1601); date <= maxDate; date = date.getNextDay()) {
        const chr::year_month_day ymd = toChrono(date);
        ASSERT_TRUE(ymd.ok()) << showDate(date);
        const chr::sys_days days(ymd);
        const int abs = date.getAbsDayNum();
        ASSERT_EQ(abs, (days - epochOfDayOne).count()) << showDate(date);
        // Comparing with the calendar alone would not notice if getNextDay left out a day, since
        // each date is checked against its own number; this line demands an unbroken sequence.
        ASSERT_EQ(abs, previousAbs + 1) << showDate(date);
        previousAbs = abs;

        CDate back;
        back.setFromAbsDayNum(abs);
        ASSERT_EQ(back, date) << showDate(date);

        // The ISO encoding counts Monday as 1 and Sunday as 7, the same as getWeekday; the default
        // C encoding of chrono would give Sunday as 0.
        const unsigned isoWeekday = chr::weekday(days).iso_encoding();
        ASSERT_EQ(date.getWeekday(), static_cast<int>(isoWeekday)) << showDate(date);

        // Plus 1 because 1 January is day 1, not 0: 31 December of a leap year lies 365 days later
        // and is day 366.
        const int dayOfYear = (days - chr::sys_days(ymd.year() / 1 / 1)).count() + 1;
        ASSERT_EQ(date.getDayOfYear(), dayOfYear) << showDate(date);
        ASSERT_EQ(date.calcDayOfYear(), dayOfYear) << showDate(date);

        CDate moved = date;
        moved.subDays(1);
        ASSERT_EQ(moved, date.getPrevDay()) << showDate(date);
        moved.addDays(1);
        ASSERT_EQ(moved, date) << showDate(date);
        // In the last year a move by 365 days leaves the range: even 1 January 9999 would end on 1
        // January 10000.
        if (date.getYear() == 9999)
            continue;
        CDate yearLater = date;
        yearLater.addDays(365);
        ASSERT_EQ(yearLater.getAbsDayNum(), abs + 365) << showDate(date);
    }
}

TEST(CDate, AbsoluteDayNumberEnds)
{
    EXPECT_EQ(CDate(1, 1, 1).getAbsDayNum(), 1);
    // 9999 years are 24 full cycles of 146097 days, 3506328 in all, plus 399 years with 96 leap
    // days, 145731 days: together 3652059.
    EXPECT_EQ(maxDate.getAbsDayNum(), 3652059);
    // A date of year 0 lies before day 1 and gets number 0, whatever its day and month say here.
    EXPECT_EQ(CDate(5, 5, 0).getAbsDayNum(), 0);

    // The last two days of a 400-year cycle.
    for (const CDate& date : {CDate(30, 12, 2000), CDate(31, 12, 2000), CDate(30, 12, 2400), CDate(31, 12, 1600)}) {
        CDate back;
        // 31 December 1600 is day 584388, exactly four times 146097. A plain division already
        // yields the next cycle there, so the inverse has to treat the last day of a cycle with
        // care.
        back.setFromAbsDayNum(date.getAbsDayNum());
        EXPECT_EQ(back, date) << showDate(date);
    }
}

TEST(CDate, DayMoves)
{
    struct Case {
        CDate start;
        int days;
        CDate expected;
    };
    // 31 December 2023 plus 365 days ends on 30 December because 2024 has 366. The last two cases
    // go before day 1: 5 January of year 1 is number 5, and 5 - 10 is negative, which gives the
    // all-zero date instead of a negative one.
    const Case cases[] = {
        {{31, 12, 2023}, 365, {30, 12, 2024}},
        {{1, 1, 2001}, -2, {30, 12, 2000}},
        {{28, 2, 2024}, 1, {29, 2, 2024}},
        {{28, 2, 2023}, 1, {1, 3, 2023}},
        {{1, 3, 2000}, -1, {29, 2, 2000}},
        {{15, 6, 2020}, 3000, {1, 9, 2028}},
        {{15, 6, 2020}, -3000, {29, 3, 2012}},
        {{5, 1, 1}, -10, {0, 0, 0}},
        {{1, 1, 1}, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CDate date = c.start;
        date.addDays(c.days);
        EXPECT_EQ(date, c.expected) << showDate(c.start) << " + " << c.days;
        // addDaysByMonths is a second way to make the same move and must agree with addDays in
        // each case, including the fall to the all-zero date.
        CDate walked = c.start;
        walked.addDaysByMonths(c.days);
        EXPECT_EQ(walked, c.expected) << showDate(c.start) << " + " << c.days << " by months";
    }

    CDate date(5, 1, 1);
    date.subDays(10);
    EXPECT_TRUE(date.isAllZero());

    date.set(10, 1, 2024);
    date.addWeeks(-2);
    EXPECT_EQ(date, CDate(27, 12, 2023));
}

// incDay and getNextDay differ on purpose: the first stops at 29 February even in 2023, the second
// follows the real calendar. Exchanging one for the other changes results only around the end of
// February in common years, so it is easily overlooked.
TEST(CDate, DisplayDayStepAlwaysHasFebruary29)
{
    CDate date(28, 2, 2023);
    date.incDay();
    EXPECT_EQ(date, CDate(29, 2, 2023));
    date.incDay();
    EXPECT_EQ(date, CDate(1, 3, 2023));
    date.set(31, 12, 2023);
    date.incDay();
    EXPECT_EQ(date, CDate(1, 1, 2024));

    EXPECT_EQ(CDate(28, 2, 2023).getNextDay(), CDate(1, 3, 2023));
    EXPECT_EQ(CDate(1, 3, 2023).getPrevDay(), CDate(28, 2, 2023));
    EXPECT_EQ(CDate(1, 3, 2024).getPrevDay(), CDate(29, 2, 2024));
    EXPECT_EQ(CDate(1, 1, 2024).getPrevDay(), CDate(31, 12, 2023));
    // A day the month lacks (a 29 February birthday of a common year, a 31 April) is followed by
    // the next month's first, as the month's last day is.
    EXPECT_EQ(CDate(29, 2, 2023).getNextDay(), CDate(1, 3, 2023));
    EXPECT_EQ(CDate(31, 4, 2023).getNextDay(), CDate(1, 5, 2023));
}

TEST(CDate, MonthMovesKeepTheDay)
{
    // The day stays 31 although February has none. This is what makes the move reversible: cut
    // down to 28 February, the way back would end on 28 January.
    CDate date(31, 1, 2023);
    date.addMonths(1);
    EXPECT_EQ(date, CDate(31, 2, 2023));
    date.subMonths(1);
    EXPECT_EQ(date, CDate(31, 1, 2023));

    date.set(15, 1, 2024);
    // 13 months back from January 2024 crosses two year ends: 12 months lead to January 2023, one
    // more to December 2022.
    date.subMonths(13);
    EXPECT_EQ(date, CDate(15, 12, 2022));
    date.addMonths(25);
    EXPECT_EQ(date, CDate(15, 1, 2025));
    date.addMonths(-1);
    EXPECT_EQ(date, CDate(15, 12, 2024));
    date.incMonth();
    EXPECT_EQ(date, CDate(15, 1, 2025));
    date.decMonth();
    EXPECT_EQ(date, CDate(15, 12, 2024));
    date.subMonths(0);
    EXPECT_EQ(date, CDate(15, 12, 2024));

    date.set(29, 2, 2024);
    date.addYears(1);
    EXPECT_EQ(date, CDate(29, 2, 2025));
    // A move by years can leave a date that does not exist, here 29 February 2025, and gives no
    // sign of it. Whoever needs a real date must check it afterwards.
    EXPECT_EQ(date.getNumValidParts(), 0);
}

TEST(CDate, DateUnitMoves)
{
    struct Case {
        DATE_UNIT unit;
        int count;
        CDate expected;
    };
    const CDate start(31, 1, 2024);
    // Day and week go through the calendar, month and year keep the day, hence 31 February. The
    // last two units are no distance in time, so a count of 5 leaves the date as it was.
    const Case cases[] = {
        {DATE_UNIT_DAY, 1, {1, 2, 2024}},
        {DATE_UNIT_WEEK, 2, {14, 2, 2024}},
        {DATE_UNIT_MONTH, 1, {31, 2, 2024}},
        {DATE_UNIT_YEAR, -3, {31, 1, 2021}},
        {DATE_UNIT_ONCE, 5, {31, 1, 2024}},
        {DATE_UNIT_WEEKDAY_IN_MONTH, 5, {31, 1, 2024}},
    };
    for (const Case& c : cases) {
        CDate date = start;
        date.addDateUnits(c.count, c.unit);
        EXPECT_EQ(date, c.expected) << "unit " << c.unit;
        // The way back starts from the moved date, even from 31 February, and must reach the start
        // again.
        date.subDateUnits(c.count, c.unit);
        EXPECT_EQ(date, start) << "unit " << c.unit;
        CDate moved = start;
        moved.moveByDateUnits(c.count, c.unit);
        EXPECT_EQ(moved, c.expected) << "unit " << c.unit;
    }
}

// The first days of January can carry the number of the old year's last week, while the late
// December days tested here get 53 where ISO may already say 1. The week number alone therefore
// does not tell which year the week belongs to.
TEST(CDate, WeekNumbers)
{
    struct Case {
        CDate date;
        int week;
    };
    const Case cases[] = {
        {{1, 1, 2021}, 53},  // a Friday: the last week of 2020
        {{3, 1, 2021}, 53},
        {{4, 1, 2021}, 1},
        {{1, 1, 2024}, 1},
        {{31, 12, 2024}, 53},  // ISO gives week 1 of 2025; the calendar keeps it in 2024
        {{29, 12, 2025}, 53},
        {{28, 12, 2025}, 52},
        {{31, 12, 2020}, 53},
        {{1, 1, 2023}, 52},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.date.getWeekOfYear(), c.week) << showDate(c.date);
}

TEST(CDate, WeekNumbersMatchIsoBefore29December)
{
    for (CDate date(1, 1, 1990); date.getYear() < 2040; date.addDays(1)) {
        // Only from 29 December on can a day fall into ISO week 1 of the next year, and there this
        // calendar departs from ISO. 28 December is always in the last ISO week, so it stays in
        // the comparison.
        if (date.getMonth() == 12 && date.getDay() >= 29)
            continue;
        const chr::sys_days days(toChrono(date));
        // ISO week: the week of the Thursday of the same Monday-based week.
        const chr::sys_days thursday = days - chr::days(date.getWeekday() - 4);
        // The Thursday's year is the ISO year. For Friday, 1 January 2021, the Thursday is 31
        // December 2020, 365 days after that year's start: 365 / 7 + 1 gives week 53.
        const chr::year_month_day thursdayYmd(thursday);
        const int isoWeek = (thursday - chr::sys_days(thursdayYmd.year() / 1 / 1)).count() / 7 + 1;
        ASSERT_EQ(date.getWeekOfYear(), isoWeek) << showDate(date);
    }
}

TEST(CDate, CalendarFacts)
{
    EXPECT_EQ(CDate(1, 1, 2024).getWeekday(), 1);
    EXPECT_EQ(CDate(29, 2, 2000).getWeekday(), 2);
    EXPECT_EQ(CDate(1, 1, 1601).getWeekday(), 1);

    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_EQ(getNumDaysInMonthOf(2, 2100), 28);
    // Month 0 counts as a month of no days, whereas month 13 below is answered with -1; a caller
    // summing up days must tell the two apart.
    EXPECT_EQ(getNumDaysInMonthOf(0, 2024), 0);
    EXPECT_EQ(getNumDaysInMonthMax(2), 29);
    EXPECT_EQ(getNumDaysInMonthMax(13), -1);
    {
        // The block ends the override before the next one starts, so that each sees the setting's
        // own value when it saves it.
        SettingOverride always29(CfgVars::doAlwaysShow29Feb, true);
        EXPECT_EQ(getNumDaysInMonthFeb29(2, 2023), 29);
    }
    {
        SettingOverride true28(CfgVars::doAlwaysShow29Feb, false);
        EXPECT_EQ(getNumDaysInMonthFeb29(2, 2023), 28);
    }

    // Counts the days from 1 January through the end of the date's month: 31 + 28 = 59 for
    // February 2023, 60 in a leap year. Month 0 gives 0, month 13 gives -1.
    EXPECT_EQ(CDate(5, 0, 2024).getDaysThroughMonthEnd(), 0);
    EXPECT_EQ(CDate(5, 1, 2024).getDaysThroughMonthEnd(), 31);
    EXPECT_EQ(CDate(5, 2, 2023).getDaysThroughMonthEnd(), 59);
    EXPECT_EQ(CDate(5, 2, 2024).getDaysThroughMonthEnd(), 60);
    EXPECT_EQ(CDate(5, 13, 2024).getDaysThroughMonthEnd(), -1);

    EXPECT_EQ(getNthWeekdayDayOfMonth(2024, 3, 5, 7), 31);   // last Sunday of March 2024
    EXPECT_EQ(getNthWeekdayDayOfMonth(2024, 10, 5, 7), 27);  // only four Sundays: the fourth
    EXPECT_EQ(getNthWeekdayDayOfMonth(2024, 11, 4, 4), 28);  // fourth Thursday of November
    EXPECT_EQ(getNthWeekdayDayOfMonth(2024, 11, 1, 5), 1);
    // The occurrence runs from 1 to 5, where 5 also means the last one in a month with only four.
    // Anything outside is refused with -1 instead of being moved into the range.
    EXPECT_EQ(getNthWeekdayDayOfMonth(2024, 11, 0, 5), -1);
    EXPECT_EQ(getNthWeekdayDayOfMonth(2024, 11, 6, 5), -1);

    CDate first, last;
    // Both bounds come back through the arguments: August lies in the quarter from July to
    // September.
    CDate(14, 8, 2024).getQuarterBounds(first, last);
    EXPECT_EQ(first, CDate(1, 7, 2024));
    EXPECT_EQ(last, CDate(30, 9, 2024));

    EXPECT_EQ(CDate(1, 1, 2024).getDayDiffTo(1, 1, 2025), 366);
    // Signed from this date to the argument: the four years 2021 to 2024 have 1461 days, plus one
    // for the step to 31 December 2020, backwards.
    EXPECT_EQ(CDate(1, 1, 2025).getDayDiffToDate(CDate(31, 12, 2020)), -1462);
    // Second date minus first, so the result can be negative despite the function's name; 29
    // February makes it 2 days.
    EXPECT_EQ(getAbsDayDiff(CDate(1, 3, 2024), CDate(28, 2, 2024)), -2);
    // The opposite direction to the day difference above: the result is positive although the
    // first date is the later one.
    EXPECT_EQ(getMonthDiff(CDate(31, 1, 2024), CDate(1, 11, 2022)), 14);

    // The system counts Sunday as 0, this program as 7; the other days keep their number. 7 is no
    // system weekday and gives 0.
    EXPECT_EQ(weekdayFromSystemWeekday(0), 7);
    EXPECT_EQ(weekdayFromSystemWeekday(6), 6);
    EXPECT_EQ(weekdayFromSystemWeekday(7), 0);
}

TEST(CDate, WeekendFollowsSetting)
{
    const CDate saturday(6, 1, 2024);
    const CDate sunday(7, 1, 2024);
    const CDate friday(5, 1, 2024);
    {
        SettingOverride sundayOnly(CfgVars::areSaSuBothWeekend, false);
        EXPECT_FALSE(saturday.isWeekendDay());
        EXPECT_TRUE(sunday.isWeekendDay());
    }
    // Lasts to the end of the test, so the three checks below run with both days as weekend.
    // Sunday counts under either value, Saturday only under this one.
    SettingOverride both(CfgVars::areSaSuBothWeekend, true);
    EXPECT_TRUE(saturday.isWeekendDay());
    EXPECT_TRUE(sunday.isWeekendDay());
    EXPECT_FALSE(friday.isWeekendDay());
}

TEST(CDate, ValidityAndComparisons)
{
    // The parts are counted from the day on and the count stops at the first bad one: 30 February
    // gives 0 although month and year are fine, month 13 gives 1, the year 1600 gives 2. Only 3
    // means a whole valid date.
    EXPECT_EQ(CDate(30, 2, 2023).getNumValidParts(), 0);
    EXPECT_EQ(CDate(32, 1, 2023).getNumValidParts(), 0);
    EXPECT_EQ(CDate(15, 13, 2023).getNumValidParts(), 1);
    EXPECT_EQ(CDate(15, 12, 1600).getNumValidParts(), 2);
    EXPECT_EQ(CDate(29, 2, 2024).getNumValidParts(), 3);

    // A day of 0 is enough for a null date, even with month and year set; isAllZero asks for more.
    EXPECT_TRUE(CDate(0, 5, 2024).isNullDate());
    EXPECT_FALSE(CDate(0, 5, 2024).isAllZero());

    EXPECT_LT(CDate(31, 12, 2023), CDate(1, 1, 2024));
    EXPECT_LT(CDate(30, 1, 2024), CDate(1, 2, 2024));
    EXPECT_NE(CDate(1, 2, 2024), CDate(1, 2, 2025));
    EXPECT_GE(CDate(1, 2, 2024), CDate(1, 2, 2024));

    // These comparisons leave out the year: 1 March 2030 is not later than 1 March 2000.
    EXPECT_TRUE(CDate(1, 3, 2030).isDayMonthEarlierEqThan(CDate(1, 3, 2000)));
    EXPECT_TRUE(CDate(28, 2, 2030).isDayMonthEarlierEqThan(CDate(1, 3, 2000)));
    EXPECT_FALSE(CDate(2, 3, 1999).isDayMonthEarlierEqThan(CDate(1, 3, 2000)));
    EXPECT_TRUE(CDate(2, 3, 1999).isDayMonthLaterThan(CDate(1, 3, 2000)));
    EXPECT_FALSE(CDate(1, 3, 1999).isDayMonthLaterThan(CDate(1, 3, 2000)));

    CDate date(5, 5, 1500);
    date.clampToValidRange();
    // The whole date is replaced by the bound, not just its year: the result is 1 January 1601,
    // not 5 May 1601.
    EXPECT_EQ(date, CDate(1, 1, 1601));
    date.set(5, 5, 12000);
    date.clampToValidRange();
    EXPECT_EQ(date, maxDate);
    date.set(5, 5, 2000);
    date.clampToValidRange();
    EXPECT_EQ(date, CDate(5, 5, 2000));
}

TEST(CDate, SetFromDayOfYearAcrossYearEnds)
{
    CDate date;
    date.setFromDayOfYear(0, 2024);
    EXPECT_EQ(date, CDate(31, 12, 2023));
    date.setFromDayOfYear(-1, 2025);
    EXPECT_EQ(date, CDate(30, 12, 2024));
    date.setFromDayOfYear(367, 2024);
    EXPECT_EQ(date, CDate(1, 1, 2025));
    // January has 31 days, so day 60 is the 29th of February in a leap year and 1 March in any
    // other.
    date.setFromDayOfYear(60, 2024);
    EXPECT_EQ(date, CDate(29, 2, 2024));
    date.setFromDayOfYear(60, 2023);
    EXPECT_EQ(date, CDate(1, 3, 2023));
    // Further away than one year still ends on the right day instead of searching forever.
    date.setFromDayOfYear(366 + 365 + 1, 2024);
    // 366 days of 2024 and 365 of 2025 are used up, which leaves day 1 of 2026.
    EXPECT_EQ(date, CDate(1, 1, 2026));
}

TEST(CDate, TodayComesFromTheClockAndIsCached)
{
    // Thirty seconds before midnight, so that one minute later the clock is on the next day while
    // the cache is not.
    FakeClock clock(2026, 3, 15, 23, 59, 30);
    platform::ScopedClock installed(clock);

    EXPECT_EQ(refreshCachedToday(), 2026);
    EXPECT_EQ(CDate(), CDate(15, 3, 2026));
    EXPECT_EQ(getCachedToday(), CDate(15, 3, 2026));

    clock.advanceMs(60'000);
    EXPECT_EQ(CDate(), CDate(15, 3, 2026)) << "the default date follows the cache, not the clock";
    CDate today(1, 1, 2000);
    // setToday reads the clock and renews the cache too, so dates made by default move on with it.
    today.setToday();
    EXPECT_EQ(today, CDate(16, 3, 2026));
    EXPECT_EQ(CDate(), CDate(16, 3, 2026));
    EXPECT_EQ(getCurrMonth(), 3);
    EXPECT_EQ(getCurrYear(), 2026);

    // Sets the three values below from the current year, here 2026; the expansion of two-digit
    // years is checked against that year.
    updateCurrCenturyGlobals();
    EXPECT_EQ(currYear, 2026);
    EXPECT_EQ(currCentury, 2000);
    EXPECT_EQ(currTwoDigitYear, 26);
    // 45 is 19 years ahead of 26 and stays in this century; 46 would be 20 years ahead and falls
    // back to 1946.
    EXPECT_EQ(expandTwoDigitYear(45), 2045);
    EXPECT_EQ(expandTwoDigitYear(46), 1946);
    EXPECT_EQ(expandTwoDigitYear(0), 2000);
}

TEST(CDate, SystemTimeRoundTrip)
{
    SysTime sysTime;
    sysTime.wHour = 7;
    // Writes only the date fields: the hour set before must survive.
    CDate(24, 12, 2024).toSystemTime(sysTime);
    EXPECT_EQ(sysTime.wYear, 2024);
    EXPECT_EQ(sysTime.wMonth, 12);
    EXPECT_EQ(sysTime.wDay, 24);
    EXPECT_EQ(sysTime.wHour, 7);
    EXPECT_EQ(CDate::fromSystemTime(sysTime), CDate(24, 12, 2024));
}

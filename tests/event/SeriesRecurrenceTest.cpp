#include "event/Event.h"
#include "event/SeriesArrays.h"

#include "EventTestSupport.h"
#include "common/PythonScript.h"
#include "foundation/InternalError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// --- the independent reference: dateutil's rrule ------------------------------------------------

std::string compactDate(const CDate& i_date)
{
    std::string text = std::to_string(i_date.getYear() * 10000 + i_date.getMonth() * 100 + i_date.getDay());
    return std::string(8 - std::min<std::size_t>(8, text.size()), '0') + text;
}

CDate parseCompactDate(std::string_view i_text)
{
    int value = 0;
    std::from_chars(i_text.data(), i_text.data() + i_text.size(), value);
    return {value % 100, value / 100 % 100, value / 10000};
}

// Runs the rrule script over the series and returns its output, one line per series.
std::vector<std::string> runRrule(const std::vector<std::string>& i_seriesArgs)
{
    return runPythonScript("event/rrule_occurrences.py", i_seriesArgs, "python3 with dateutil");
}

struct RruleResult {
    std::vector<CDate> dates;
    CDate last{nullDate};
};

RruleResult parseRruleLine(const std::string& i_line)
{
    RruleResult result;
    const std::size_t bar = i_line.find('|');
    std::istringstream dates(i_line.substr(0, bar));
    for (std::string word; dates >> word;)
        result.dates.push_back(parseCompactDate(word));
    if (bar != std::string::npos && bar + 1 < i_line.size())
        result.last = parseCompactDate(std::string_view(i_line).substr(bar + 1));
    return result;
}

// --- the cases on which the program's rules and RFC 5545 agree ----------------------------------

struct SeriesCase {
    const char* freq;
    DATE_UNIT unit;
    int interval;
    CDate start;
    REP_TYPE repType;
    int times;
    CDate until;
    CDate windowStart;
    CDate windowEnd;
};

const std::vector<SeriesCase>& agreeingCases()
{
    static const std::vector<SeriesCase> cases{
        {"DAILY", DATE_UNIT_DAY, 1, {27, 2, 2024}, WITH_END_NUM_TIMES, 10, nullDate, {1, 1, 2024}, {31, 12, 2024}},
        {"DAILY", DATE_UNIT_DAY, 3, {30, 12, 2023}, WITH_END_UNTIL_DATE, 0, {1, 3, 2024}, {1, 12, 2023}, {31, 12, 2024}},
        {"DAILY", DATE_UNIT_DAY, 10, {5, 1, 2024}, WITHOUT_END, 0, nullDate, {1, 1, 2024}, {31, 12, 2025}},
        {"WEEKLY", DATE_UNIT_WEEK, 1, {1, 1, 2024}, WITH_END_UNTIL_DATE, 0, {30, 6, 2024}, {1, 1, 2024}, {31, 12, 2024}},
        {"WEEKLY", DATE_UNIT_WEEK, 2, {25, 12, 2024}, WITH_END_NUM_TIMES, 8, nullDate, {1, 12, 2024}, {31, 12, 2025}},
        {"WEEKLY", DATE_UNIT_WEEK, 3, {7, 2, 2024}, WITHOUT_END, 0, nullDate, {1, 3, 2024}, {31, 12, 2026}},
        {"MONTHLY", DATE_UNIT_MONTH, 1, {31, 1, 2024}, WITHOUT_END, 0, nullDate, {1, 1, 2024}, {31, 12, 2025}},
        {"MONTHLY", DATE_UNIT_MONTH, 1, {29, 1, 2023}, WITH_END_NUM_TIMES, 14, nullDate, {1, 1, 2023}, {31, 12, 2024}},
        {"MONTHLY", DATE_UNIT_MONTH, 1, {30, 3, 2024}, WITH_END_NUM_TIMES, 5, nullDate, {1, 1, 2024}, {31, 12, 2024}},
        {"MONTHLY", DATE_UNIT_MONTH, 2, {15, 1, 2024}, WITHOUT_END, 0, nullDate, {1, 2, 2024}, {31, 12, 2025}},
        {"MONTHLY", DATE_UNIT_MONTH, 3, {31, 8, 2024}, WITH_END_UNTIL_DATE, 0, {30, 11, 2025}, {1, 1, 2024}, {31, 12, 2026}},
        {"MONTHLY", DATE_UNIT_MONTH, 5, {31, 10, 2024}, WITH_END_NUM_TIMES, 6, nullDate, {1, 1, 2024}, {31, 12, 2027}},
        {"MONTHLY", DATE_UNIT_MONTH, 1, {28, 2, 2024}, WITH_END_UNTIL_DATE, 0, {27, 2, 2025}, {1, 1, 2024}, {31, 12, 2025}},
        {"YEARLY", DATE_UNIT_YEAR, 1, {15, 3, 2020}, WITH_END_NUM_TIMES, 5, nullDate, {1, 1, 2019}, {31, 12, 2026}},
        {"YEARLY", DATE_UNIT_YEAR, 2, {31, 12, 2021}, WITH_END_UNTIL_DATE, 0, {1, 6, 2029}, {1, 1, 2021}, {31, 12, 2030}},
        {"YEARLY", DATE_UNIT_YEAR, 3, {4, 7, 2019}, WITHOUT_END, 0, nullDate, {5, 7, 2019}, {31, 12, 2040}},
    };
    return cases;
}

std::string seriesArgOf(const SeriesCase& i_case)
{
    std::string seriesArg = std::string(i_case.freq) + "," + std::to_string(i_case.interval) + "," + compactDate(i_case.start);
    if (i_case.repType == WITH_END_NUM_TIMES)
        seriesArg += ",count," + std::to_string(i_case.times);
    else if (i_case.repType == WITH_END_UNTIL_DATE)
        seriesArg += ",until," + compactDate(i_case.until);
    else
        seriesArg += ",none,0";
    return seriesArg + "," + compactDate(i_case.windowStart) + "," + compactDate(i_case.windowEnd);
}

Event definitionOf(const SeriesCase& i_case)
{
    Event def = makeSeriesDef(i_case.start, i_case.unit, i_case.interval);
    def.repType = i_case.repType;
    def.times = i_case.times;
    def.untilDate = i_case.until;
    return def;
}

// The occurrences within the window by stepping with the next-occurrence operation, as the store
// expands a series.
std::vector<CDate> expandWithin(const Event& i_def, const CDate& i_first, const CDate& i_last)
{
    std::vector<CDate> dates;
    for (CDate from = i_first; dates.size() < 5000;) {
        const CDate next = i_def.getNextSubEventDate(from, NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD);
        if (next.isNullDate() || next > i_last)
            break;
        dates.push_back(next);
        from = next.getNextDay();
    }
    return dates;
}

// The day a month lacks moves to its last day.
CDate placedOnMonth(const CDate& i_date)
{
    return {std::min(i_date.getDay(), i_date.getNumDaysInMonth()), i_date.getMonth(), i_date.getYear()};
}

class SeriesRecurrence : public ::testing::Test {
protected:
    SeriesRecurrence()
    {
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
        displayPeriodStart = CDate(1, 1, 2024);
        displayPeriodEnd = CDate(31, 12, 2024);
    }

    EventGlobalsGuard globals;
};

}  // namespace

// Occurrences, next and previous occurrences, the last occurrence and the counts of periods, all
// compared with dateutil's rrule. A monthly series from a day above 28 is compared with
// rrule(MONTHLY, bymonthday=(day, -1), bysetpos=1): the program places such an occurrence on the
// month's last day.
TEST_F(SeriesRecurrence, AgreesWithRrule)
{
    std::vector<std::string> seriesArgs;
    for (const SeriesCase& c : agreeingCases())
        seriesArgs.push_back(seriesArgOf(c));
    const std::vector<std::string> lines = runRrule(seriesArgs);
    ASSERT_EQ(lines.size(), agreeingCases().size());

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SeriesCase& c = agreeingCases()[i];
        SCOPED_TRACE(seriesArgs[i]);
        const RruleResult expected = parseRruleLine(lines[i]);
        ASSERT_FALSE(expected.dates.empty());
        Event def = definitionOf(c);
        setLastSubEventDatesOfArray(&def, 1, c.windowEnd.getYear());

        const std::vector<CDate> dates = expandWithin(def, c.windowStart, c.windowEnd);
        EXPECT_EQ(dates, expected.dates);

        for (std::size_t k = 0; k < dates.size(); ++k) {
            const CDate& date = dates[k];
            EXPECT_TRUE(def.hasSubEventOn(date)) << showDate(date);
            EXPECT_FALSE(def.hasSubEventOn(date.getNextDay()) && k + 1 < dates.size() &&
                         dates[k + 1] != date.getNextDay());
            EXPECT_EQ(def.getPrevSubEventDate(date, PREV_ON_SAME_DAY_TOO), date);
            if (k > 0) {
                EXPECT_EQ(def.getPrevSubEventDate(date, PREV_IN_PAST_ONLY), dates[k - 1]) << showDate(date);
                EXPECT_EQ(def.getSubEventStartBefore(date), dates[k - 1]) << showDate(date);
            }
            if (k + 1 < dates.size()) {
                EXPECT_EQ(def.getNextSubEventDate(date, NEXT_IN_FUTURE_ONLY, PLT_LIMIT_TO_ACT_PERIOD), dates[k + 1])
                    << showDate(date);
                EXPECT_EQ(def.getPrevSubEventDate(dates[k + 1].getPrevDay(), PREV_ON_SAME_DAY_TOO), date);
            }
        }

        if (c.repType != WITHOUT_END) {
            EXPECT_EQ(placedOnMonth(def.getLastSubEventDate()), expected.last);
            EXPECT_TRUE(def.hasSubEventOn(expected.last));
            EXPECT_FALSE(def.hasSubEventOn(expected.last.getNextDay()));
            EXPECT_TRUE(
                def.getNextSubEventDate(expected.last, NEXT_IN_FUTURE_ONLY, PLT_NO_LIMIT_TO_ACT_PERIOD).isNullDate());
        }

        // Counts of the whole window, its quarters and some periods across them.
        std::vector<std::pair<CDate, CDate>> periods{{c.windowStart, c.windowEnd}};
        for (int year = c.windowStart.getYear(); year <= c.windowEnd.getYear(); ++year) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                const CDate first(1, 3 * quarter + 1, year);
                periods.emplace_back(first, CDate(getNumDaysInMonthOf(3 * quarter + 3, year), 3 * quarter + 3, year));
            }
            periods.emplace_back(CDate(28, 2, year), CDate(1, 3, year));
            periods.emplace_back(CDate(15, 5, year), CDate(14, 11, year));
        }
        for (const auto& [first, last] : periods) {
            if (first < c.windowStart || last > c.windowEnd)
                continue;
            const auto inPeriod = [&](const CDate& d) { return first <= d && d <= last; };
            EXPECT_EQ(def.getNumSubEvents(first, last),
                      std::count_if(expected.dates.begin(), expected.dates.end(), inPeriod))
                << showDate(first) << " - " << showDate(last);
        }
    }
}

// Where the program's rules differ from RFC 5545 on purpose.
TEST_F(SeriesRecurrence, YearlySeriesFrom29FebruaryStaysOn29February)
{
    Event birthday = makeSeriesDef(CDate(29, 2, 2024), DATE_UNIT_YEAR, 1);
    birthday.makeBirthdaySeries();
    setLastSubEventDatesOfArray(&birthday, 1, 2027);
    EXPECT_EQ(birthday.lastSubEventStart, CDate(29, 2, 2027));
    EXPECT_EQ(expandWithin(birthday, CDate(1, 3, 2024), CDate(31, 12, 2027)),
              (std::vector<CDate>{{29, 2, 2025}, {29, 2, 2026}, {29, 2, 2027}}));
    EXPECT_EQ(birthday.getNumSubEvents(CDate(1, 1, 2025), CDate(31, 12, 2025)), 1);
    EXPECT_EQ(birthday.getNumSubEvents(CDate(1, 3, 2025), CDate(31, 12, 2025)), 0);
    EXPECT_EQ(birthday.getPrevSubEventDate(CDate(1, 3, 2026), PREV_IN_PAST_ONLY), CDate(29, 2, 2026));
    EXPECT_EQ(birthday.getNextSubEventDate(CDate(28, 2, 2025), NEXT_IN_FUTURE_ONLY, PLT_LIMIT_TO_ACT_PERIOD),
              CDate(29, 2, 2025));
}

TEST_F(SeriesRecurrence, MonthEndPlacementFollowsItsSetting)
{
    Event def = makeSeriesDef(CDate(31, 1, 2025), DATE_UNIT_MONTH, 1);
    setLastSubEventDatesOfArray(&def, 1, 2025);
    const auto nextFrom = [&](const CDate& i_from, NEXT_EVT_TYPE i_type) {
        return def.getNextSubEventDate(i_from, i_type, PLT_LIMIT_TO_ACT_PERIOD);
    };
    EXPECT_EQ(nextFrom(CDate(1, 4, 2025), NEXT_ON_SAME_DAY_TOO), CDate(30, 4, 2025));
    // The day after a placed occurrence comes from the series' own day.
    EXPECT_EQ(nextFrom(CDate(28, 2, 2025), NEXT_IN_FUTURE_ONLY), CDate(31, 3, 2025));
    EXPECT_EQ(def.getPrevSubEventDate(CDate(31, 3, 2025), PREV_IN_PAST_ONLY), CDate(28, 2, 2025));
    EXPECT_EQ(def.getPrevSubEventDate(CDate(31, 5, 2025), PREV_IN_PAST_ONLY), CDate(30, 4, 2025));

    // Without the setting a month that lacks the day holds no occurrence, as RFC 5545 has it and as
    // the calendar, which has no day for it, shows it: every walk, step and end passes it over.
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
    EXPECT_EQ(nextFrom(CDate(1, 4, 2025), NEXT_ON_SAME_DAY_TOO), CDate(31, 5, 2025));
    EXPECT_EQ(nextFrom(CDate(1, 2, 2025), NEXT_ON_SAME_DAY_TOO), CDate(31, 3, 2025));
    EXPECT_EQ(nextFrom(CDate(31, 3, 2025), NEXT_IN_FUTURE_ONLY), CDate(31, 5, 2025));
    EXPECT_EQ(def.getPrevSubEventDate(CDate(31, 5, 2025), PREV_IN_PAST_ONLY), CDate(31, 3, 2025));
    EXPECT_EQ(def.getPrevSubEventDate(CDate(15, 5, 2025), PREV_ON_SAME_DAY_TOO), CDate(31, 3, 2025));
    EXPECT_EQ(def.getSubEventStartBefore(CDate(15, 5, 2025)), CDate(31, 3, 2025));
    EXPECT_EQ(expandWithin(def, CDate(1, 1, 2025), CDate(30, 6, 2025)),
              (std::vector<CDate>{{31, 1, 2025}, {31, 3, 2025}, {31, 5, 2025}}));
    // Four month slots up to April hold three meetings; the last is the one of March.
    Event fourSlots = withTimes(makeSeriesDef(CDate(31, 1, 2025), DATE_UNIT_MONTH, 1), 4);
    EXPECT_EQ(fourSlots.getLastSubEventDate(), CDate(31, 3, 2025));
}

TEST_F(SeriesRecurrence, LastOccurrence)
{
    EXPECT_EQ(makeSeriesDef(CDate(3, 3, 2025), DATE_UNIT_DAY, 2).getLastSubEventDate(), maxDate);
    EXPECT_EQ(withTimes(makeSeriesDef(CDate(3, 3, 2025), DATE_UNIT_ONCE, 1), 1).getLastSubEventDate(), CDate(3, 3, 2025));

    // Up to a year: the last occurrence not after its 31 December, and the end of that occurrence.
    const Event weekly = withTimes(makeSeriesDef(CDate(29, 12, 2025), DATE_UNIT_WEEK, 1, CDate(2, 1, 2026)), 10);
    EXPECT_EQ(weekly.getLastSubEventDateUpToYear(2025, 0), CDate(29, 12, 2025));
    EXPECT_EQ(weekly.getLastSubEventDateUpToYear(2026, 0), CDate(2, 3, 2026));
    EXPECT_EQ(weekly.getLastSubEventDateUpToYear(2030, 0), CDate(2, 3, 2026));
    EXPECT_EQ(weekly.getLastSubEventDateUpToYear(2024, 0), nullDate);
    EXPECT_EQ(weekly.getLastSubEventDateUpToYear(2026, 1), CDate(6, 3, 2026));

    const Event yearly = withUntil(makeSeriesDef(CDate(10, 10, 2020), DATE_UNIT_YEAR, 2), CDate(9, 10, 2026));
    EXPECT_EQ(yearly.getLastSubEventDateUpToYear(2023, 0), CDate(10, 10, 2022));
    EXPECT_EQ(yearly.getLastSubEventDateUpToYear(2030, 0), CDate(10, 10, 2024));
    EXPECT_EQ(yearly.getLastSubEventDate(), CDate(10, 10, 2024));
    EXPECT_TRUE(yearly.isLastSubEventDate(CDate(10, 10, 2024)));
    EXPECT_EQ(yearly.getSeriesEndDate(0), CDate(10, 10, 2024));

    const Event endless = makeSeriesDef(CDate(10, 10, 2020), DATE_UNIT_YEAR, 1);
    EXPECT_EQ(endless.getSeriesEndDate(0), nullDate);
    displayPeriodEnd = CDate(31, 12, 2025);
    EXPECT_EQ(endless.getSeriesEndDate(1), CDate(10, 10, 2024));
}

// The last occurrence of the whole calendar is computed, not stepped to: it must be the one that
// stepping through the series from its first occurrence reaches.
TEST_F(SeriesRecurrence, TheLastOccurrenceIsTheOneSteppingReaches)
{
    std::mt19937 random(46);
    const DATE_UNIT units[] = {DATE_UNIT_DAY, DATE_UNIT_WEEK, DATE_UNIT_MONTH, DATE_UNIT_YEAR};
    for (int i = 0; i < 400; ++i) {
        const DATE_UNIT unit = units[random() % 4];
        const int month = static_cast<int>(random() % 12) + 1;
        const int year = static_cast<int>(random() % 8300) + 1601;
        const CDate start(static_cast<int>(random() % getNumDaysInMonthOf(month, year)) + 1, month, year);
        Event def = makeSeriesDef(start, unit, static_cast<int>(random() % 7) + 1);
        const bool byTimes = random() % 2 == 0;
        const int times = static_cast<int>(random() % 400) + 1;
        CDate until = start;
        until.addDays(static_cast<int>(random() % 3000));
        def = byTimes ? withTimes(def, times) : withUntil(def, until);

        // Stepping: the count's last occurrence, or the last one not after the until date, both
        // within the calendar.
        Event stepper = def;
        CDate last = start;
        for (int step = 1; byTimes ? step < times : true; ++step) {
            stepper.stepForwardOneInterval();
            const CDate placed = unit == DATE_UNIT_MONTH && stepper.startDate.getDay() > stepper.startDate.getNumDaysInMonth()
                                     ? CDate(stepper.startDate.getNumDaysInMonth(), stepper.startDate.getMonth(),
                                             stepper.startDate.getYear())
                                     : stepper.startDate;
            if (stepper.startDate.getYear() > 9999 || (!byTimes && placed > def.untilDate))
                break;
            last = stepper.startDate;
        }
        EXPECT_EQ(def.getLastSubEventDateUpToYear(9999, 0), last)
            << start.getDateStr(4) << " unit " << unit << " every " << def.interval
            << (byTimes ? " times " + std::to_string(times) : " until " + def.untilDate.getDateStr(4));
    }
}

// An interval so large that a few steps leave the calendar: the last occurrence up to the year
// 9999 is still the one stepping reaches (the dates as Python's datetime counts them).
TEST_F(SeriesRecurrence, TheLastOccurrenceOfALargeInterval)
{
    struct Case {
        DATE_UNIT unit;
        int interval;
        int times;  // 0: until 31.12.9999
        CDate last;
    };
    const Case cases[] = {
        {DATE_UNIT_DAY, 2'500'000, 3, CDate(28, 10, 8868)},
        {DATE_UNIT_DAY, 2'500'000, 0, CDate(28, 10, 8868)},
        {DATE_UNIT_DAY, 1'100'000, 0, CDate(15, 6, 8047)},
        {DATE_UNIT_WEEK, 10'000, 0, CDate(7, 11, 9881)},
        {DATE_UNIT_WEEK, 400'000, 3, CDate(13, 3, 9690)},
        {DATE_UNIT_MONTH, 70'000, 3, CDate(22, 5, 7857)},
        {DATE_UNIT_MONTH, 70'000, 0, CDate(22, 5, 7857)},
        {DATE_UNIT_YEAR, 6'000, 3, CDate(22, 1, 8024)},
        {DATE_UNIT_YEAR, 6'000, 0, CDate(22, 1, 8024)},
        {DATE_UNIT_YEAR, INT_MAX, 3, CDate(22, 1, 2024)},
        {DATE_UNIT_DAY, INT_MAX, 0, CDate(22, 1, 2024)},
    };
    for (const Case& c : cases) {
        const Event def = makeSeriesDef(CDate(22, 1, 2024), c.unit, c.interval);
        const Event series = c.times > 0 ? withTimes(def, c.times) : withUntil(def, CDate(31, 12, 9999));
        EXPECT_EQ(series.getLastSubEventDateUpToYear(9999, 0), c.last)
            << "unit " << c.unit << " every " << c.interval << " times " << c.times;
    }
}

// An end date that names no day of the calendar, as a hand-edited file may hold it, limits the
// series by year, month and day: the series ends as with the last real day up to it, and gains
// none of the days the date would roll over to (02.03. for 31.02., January for month 13).
TEST_F(SeriesRecurrence, AnEndDateThatNamesNoDayLimitsByYearMonthAndDay)
{
    const struct {
        DATE_UNIT unit;
        CDate start;
        CDate until;
        CDate lastDay;
        CDate last;
    } cases[] = {
        {DATE_UNIT_DAY, {25, 2, 2024}, {31, 2, 2024}, {29, 2, 2024}, {29, 2, 2024}},
        {DATE_UNIT_DAY, {25, 2, 2023}, {29, 2, 2023}, {28, 2, 2023}, {28, 2, 2023}},
        {DATE_UNIT_WEEK, {2, 2, 2024}, {30, 2, 2024}, {29, 2, 2024}, {23, 2, 2024}},
        {DATE_UNIT_MONTH, {15, 1, 2024}, {20, 13, 2024}, {31, 12, 2024}, {15, 12, 2024}},
        {DATE_UNIT_MONTH, {15, 1, 2024}, {10, 0, 2025}, {31, 12, 2024}, {15, 12, 2024}},
        {DATE_UNIT_MONTH, {15, 1, 2024}, {1, 99, 2024}, {31, 12, 2024}, {15, 12, 2024}},
        {DATE_UNIT_YEAR, {5, 4, 2020}, {40, 3, 2024}, {31, 3, 2024}, {5, 4, 2023}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.until.getDateStr(4));
        Event def = withUntil(makeSeriesDef(c.start, c.unit, 1), c.until);
        Event real = withUntil(makeSeriesDef(c.start, c.unit, 1), c.lastDay);
        EXPECT_EQ(def.getLastDayUpToUntil(), c.lastDay);
        EXPECT_EQ(def.getLastSubEventDate(), c.last);
        EXPECT_EQ(def.getLastSubEventDateUpToYear(9999, 0), c.last);
        EXPECT_EQ(def.getLastSubEventDateUpToYear(c.lastDay.getYear(), 0), c.last);
        setLastSubEventDatesOfArray(&def, 1, 2026);
        setLastSubEventDatesOfArray(&real, 1, 2026);
        const CDate windowEnd(31, 12, 2026);
        const std::vector<CDate> dates = expandWithin(def, c.start, windowEnd);
        EXPECT_EQ(dates, expandWithin(real, c.start, windowEnd));
        ASSERT_FALSE(dates.empty());
        EXPECT_EQ(dates.back(), c.last);
        EXPECT_EQ(def.getNumSubEvents(c.start, windowEnd), static_cast<int>(dates.size()));
        EXPECT_TRUE(def.getNextSubEventDate(c.last, NEXT_IN_FUTURE_ONLY, PLT_NO_LIMIT_TO_ACT_PERIOD).isNullDate());
        // The date is kept as it stands.
        EXPECT_EQ(def.untilDate, c.until);
        EXPECT_EQ(def.getSeriesEndText(), "bis " + c.until.getDateStr(4) + " (maximal)");
    }
}

// From before the first occurrence, on it, on the last one and after it.
TEST_F(SeriesRecurrence, NextAndPreviousAtTheSeriesEdges)
{
    Event def = withTimes(makeSeriesDef(CDate(6, 1, 2025), DATE_UNIT_WEEK, 1), 4);
    setLastSubEventDatesOfArray(&def, 1, 2025);
    const auto next = [&](int i_day, int i_month, NEXT_EVT_TYPE i_type) {
        return def.getNextSubEventDate(CDate(i_day, i_month, 2025), i_type, PLT_LIMIT_TO_ACT_PERIOD);
    };
    const auto prev = [&](const CDate& i_from, PREV_EVT_TYPE i_type) { return def.getPrevSubEventDate(i_from, i_type); };

    EXPECT_EQ(next(1, 1, NEXT_ON_SAME_DAY_TOO), CDate(6, 1, 2025));
    EXPECT_EQ(next(1, 1, NEXT_IN_FUTURE_ONLY), CDate(6, 1, 2025));
    EXPECT_EQ(next(6, 1, NEXT_ON_SAME_DAY_TOO), CDate(6, 1, 2025));
    EXPECT_EQ(next(6, 1, NEXT_IN_FUTURE_ONLY), CDate(13, 1, 2025));
    EXPECT_EQ(next(27, 1, NEXT_ON_SAME_DAY_TOO), CDate(27, 1, 2025));
    EXPECT_EQ(next(27, 1, NEXT_IN_FUTURE_ONLY), nullDate);
    EXPECT_EQ(next(28, 1, NEXT_ON_SAME_DAY_TOO), nullDate);

    EXPECT_EQ(prev(CDate(5, 1, 2025), PREV_ON_SAME_DAY_TOO), nullDate);
    EXPECT_EQ(prev(CDate(6, 1, 2025), PREV_IN_PAST_ONLY), nullDate);
    EXPECT_EQ(prev(CDate(6, 1, 2025), PREV_ON_SAME_DAY_TOO), CDate(6, 1, 2025));
    EXPECT_EQ(prev(CDate(27, 1, 2025), PREV_IN_PAST_ONLY), CDate(20, 1, 2025));
    EXPECT_EQ(prev(CDate(31, 12, 2030), PREV_IN_PAST_ONLY), CDate(27, 1, 2025));

    EXPECT_EQ(def.getSubEventStartBefore(CDate(6, 1, 2025)), nullDate);
    EXPECT_EQ(def.getSubEventStartBefore(CDate(21, 1, 2025)), CDate(20, 1, 2025));
    EXPECT_EQ(def.getSubEventStartBefore(CDate(1, 3, 2025)), CDate(27, 1, 2025));

    // Without the limit to the year in use only the series' own end counts.
    Event unlimited = withTimes(makeSeriesDef(CDate(6, 1, 2025), DATE_UNIT_WEEK, 1), 60);
    unlimited.lastSubEventStart = CDate(29, 12, 2025);
    EXPECT_EQ(unlimited.getNextSubEventDate(CDate(29, 12, 2025), NEXT_IN_FUTURE_ONLY, PLT_LIMIT_TO_ACT_PERIOD), nullDate);
    EXPECT_EQ(unlimited.getNextSubEventDate(CDate(29, 12, 2025), NEXT_IN_FUTURE_ONLY, PLT_NO_LIMIT_TO_ACT_PERIOD),
              CDate(5, 1, 2026));
}

TEST_F(SeriesRecurrence, SelectedOccurrence)
{
    Event def = makeSeriesDef(CDate(6, 1, 2025), DATE_UNIT_WEEK, 2);
    Event occurrence;
    occurrence.isElemCopy = 1;
    occurrence.assignFrom(def);
    occurrence.serAppType = SER_APP_ELEM;
    occurrence.startDate = occurrence.endDate = occurrence.selSubEventDate = CDate(3, 2, 2025);
    EXPECT_EQ(occurrence.getSelSubEventDate(), CDate(3, 2, 2025));
    EXPECT_EQ(occurrence.getSelSubEventNumber(), 3);
    EXPECT_EQ(occurrence.getPrevSubEventOfSel(), CDate(20, 1, 2025));
    EXPECT_EQ(occurrence.getNextSubEventOfSel(), CDate(17, 2, 2025));
    CDate start;
    CDate end;
    occurrence.getSelSubEventSpan(start, end);
    EXPECT_EQ(start, CDate(3, 2, 2025));
    EXPECT_EQ(end, CDate(3, 2, 2025));

    // The first and the last occurrence have no neighbour on their outer side.
    occurrence.selSubEventDate = CDate(6, 1, 2025);
    EXPECT_EQ(occurrence.getSelSubEventNumber(), 1);
    EXPECT_EQ(occurrence.getPrevSubEventOfSel(), nullDate);
    def = withTimes(def, 3);
    occurrence.assignFrom(def);
    occurrence.selSubEventDate = CDate(3, 2, 2025);
    EXPECT_EQ(occurrence.getNextSubEventOfSel(), nullDate);

    // On the period's first day the selection is the occurrence that runs into the period, unless
    // one begins on that day.
    Event spanning = makeSeriesDef(CDate(30, 12, 2024), DATE_UNIT_WEEK, 1, CDate(2, 1, 2025));
    spanning.selSubEventDate = CDate(1, 1, 2025);
    displayPeriodStart = CDate(1, 1, 2025);
    EXPECT_EQ(spanning.getSelSubEventDate(), CDate(30, 12, 2024));
    Event daily = makeSeriesDef(CDate(30, 12, 2024), DATE_UNIT_DAY, 1);
    daily.selSubEventDate = CDate(1, 1, 2025);
    EXPECT_EQ(daily.getSelSubEventDate(), CDate(1, 1, 2025));

    // A monthly occurrence placed on the month's last day has neighbours on the series' own day.
    Event monthly = makeSeriesDef(CDate(31, 1, 2025), DATE_UNIT_MONTH, 1);
    monthly.selSubEventDate = CDate(30, 4, 2025);
    EXPECT_EQ(monthly.getSelSubEventNumber(), 4);
    EXPECT_EQ(monthly.getPrevSubEventOfSel(), CDate(31, 3, 2025));
    EXPECT_EQ(monthly.getNextSubEventOfSel(), CDate(31, 5, 2025));
}

// A weekly five-day series from 30 December seen from the first day of the period (1 January).
TEST_F(SeriesRecurrence, MultiDayOccurrenceRunningIntoThePeriod)
{
    displayPeriodStart = CDate(1, 1, 2026);
    displayPeriodEnd = CDate(31, 12, 2026);
    Event def = makeSeriesDef(CDate(30, 12, 2025), DATE_UNIT_WEEK, 1, CDate(3, 1, 2026));
    setLastSubEventDatesOfArray(&def, 1, 2026);
    EXPECT_EQ(def.lastSubEventEnd, CDate(26, 12, 2026));
    EXPECT_EQ(def.getNextSubEventDate(CDate(1, 1, 2026), NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD),
              CDate(1, 1, 2026));
    EXPECT_EQ(def.getNextSubEventDate(CDate(2, 1, 2026), NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD),
              CDate(6, 1, 2026));

    // The clip of the display array: a record that began before the period starts on its first
    // day, one that runs into the next year is marked.
    struct ClipCase {
        CDate start;
        CDate end;
        CDate periodStart;
        CDate clippedStart;
        int mark;
    };
    const ClipCase clipCases[]{
        {CDate(20, 12, 2025), CDate(5, 1, 2026), CDate(1, 1, 2026), CDate(1, 1, 2026), 3},
        {CDate(20, 12, 2026), CDate(5, 1, 2027), CDate(1, 1, 2026), CDate(20, 12, 2026), 1},
        {CDate(1, 1, 2026), CDate(3, 1, 2026), CDate(1, 1, 2026), CDate(1, 1, 2026), 0},
        {CDate(1, 1, 2025), CDate(5, 1, 2027), CDate(1, 1, 2026), CDate(1, 1, 2026), 2},
        // A period from March: a record from New Year's Day began before it.
        {CDate(1, 1, 2026), CDate(5, 3, 2026), CDate(1, 3, 2026), CDate(1, 3, 2026), 3},
    };
    for (const ClipCase& c : clipCases) {
        Event record;
        record.startDate = c.start;
        record.endDate = c.end;
        record.clipStartToYear(c.periodStart);
        const std::string where = showDate(c.start) + " in a period from " + showDate(c.periodStart);
        EXPECT_EQ(record.startDate, c.clippedStart) << where;
        EXPECT_EQ(record.yearSpanMark, c.mark) << where;
    }
}

TEST_F(SeriesRecurrence, CountOfAPeriod)
{
    Event monthly = makeSeriesDef(CDate(15, 1, 2024), DATE_UNIT_MONTH, 2);
    setLastSubEventDatesOfArray(&monthly, 1, 2024);
    EXPECT_EQ(monthly.getNumSubEvents(CDate(1, 3, 2024), CDate(31, 3, 2024)), 1);
    EXPECT_EQ(monthly.getNumSubEvents(CDate(1, 2, 2024), CDate(29, 2, 2024)), 0);
    EXPECT_EQ(monthly.getNumSubEvents(CDate(16, 3, 2024), CDate(14, 5, 2024)), 0);
    EXPECT_EQ(monthly.getNumSubEvents(CDate(1, 1, 2024), CDate(31, 12, 2024)), 6);

    // A period that ends before it starts holds nothing, and the program goes on.
    EXPECT_EQ(monthly.getNumSubEvents(CDate(31, 3, 2024), CDate(1, 3, 2024)), 0);
    std::vector<Event> defs{monthly, monthly};
    EXPECT_EQ(getNumSubEventsOfArray(defs.data(), 1, CDate(1, 3, 2024), CDate(31, 3, 2024)), 2);
    EXPECT_EQ(getNumSubEventsOfArray(defs.data(), 1, CDate(31, 3, 2024), CDate(1, 3, 2024)), 0);
    EXPECT_EQ(getNumSubEventsOfArray(defs.data(), -1, CDate(1, 3, 2024), CDate(31, 3, 2024)), 0);

    // Nothing before the last occurrences are known.
    Event unset = makeSeriesDef(CDate(15, 1, 2024), DATE_UNIT_DAY, 1);
    EXPECT_EQ(unset.getNumSubEvents(CDate(1, 1, 2024), CDate(31, 1, 2024)), 0);
}

// An interval below 1 or a unit that cannot be stepped never hangs a loop: the series is a
// single event on its start date, and the bad data are reported.
TEST_F(SeriesRecurrence, UnsteppableSeriesCountsAsSingleEvent)
{
    displayPeriodEnd = CDate(31, 12, 2025);
    struct Case {
        DATE_UNIT unit;
        int interval;
    };
    for (const Case& c : {Case{DATE_UNIT_DAY, 0}, Case{DATE_UNIT_MONTH, -2}, Case{DATE_UNIT_WEEKDAY_IN_MONTH, 1},
                          Case{static_cast<DATE_UNIT>(7), 1}}) {
        SCOPED_TRACE(std::to_string(c.unit) + " / " + std::to_string(c.interval));
        const int reportsBefore = getInternalErrorCount();
        Event def = makeSeriesDef(CDate(10, 1, 2025), c.unit, c.interval);
        setLastSubEventDatesOfArray(&def, 1, 2025);
        EXPECT_EQ(def.lastSubEventStart, CDate(10, 1, 2025));
        EXPECT_EQ(expandWithin(def, CDate(1, 1, 2025), CDate(31, 12, 2025)), (std::vector<CDate>{{10, 1, 2025}}));
        EXPECT_EQ(def.getNumSubEvents(CDate(1, 1, 2025), CDate(31, 12, 2025)), 1);
        EXPECT_EQ(def.getSubEventStartBefore(CDate(1, 6, 2025)), CDate(10, 1, 2025));
        EXPECT_EQ(def.getPrevSubEventDate(CDate(1, 6, 2025), PREV_IN_PAST_ONLY), CDate(10, 1, 2025));
        EXPECT_EQ(def.getNextSubEventOfSel(), nullDate);
        def.stepForwardOneInterval();
        EXPECT_EQ(def.startDate, CDate(10, 1, 2025));
        def = withUntil(def, CDate(1, 1, 2026));
        EXPECT_EQ(def.getLastSubEventDate(), CDate(10, 1, 2025));
        EXPECT_GT(getInternalErrorCount(), reportsBefore);
    }
}

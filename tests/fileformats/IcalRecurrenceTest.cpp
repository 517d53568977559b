/*
 * Checks that recurrence rules read from iCal text put a series on the right days. Each test wraps
 * a start and a rule in a small calendar, parses it, reads the first event into a series and asks
 * that series about every day of one year. The days found are compared with those a Python script
 * gives, or with fixed dates where the import departs from the rule. The notice count tells
 * whether the rule was taken whole, so it has to be cleared before each read.
 */
#include "IcalTestSupport.h"

#include "fileformats/IcalVEventReader.h"
#include "fileformats/ImportNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The start dates of the series' occurrences within the year, as YYYYMMDD.
std::vector<std::string> occurrencesIn(const Event& i_series, int i_year)
{
    std::vector<std::string> dates;
    // Stepping by single days gives the dates in ascending order and meets 29 February in leap
    // years; the loop ends once the day rolls into the next year.
    for (CDate day(1, 1, i_year); day.getYear() == i_year; day.addDays(1)) {
        if (i_series.hasSubEventOn(day))
            dates.push_back(day.getCompactDateStr());
    }
    return dates;
}

// Every recurrence form the import takes whole repeats on the days Python's dateutil gives the
// same rule.
TEST(IcalRecurrence, OccurrencesOfEveryTakenFormAsDateutilGivesThem)
{
    IcalTestState state;
    clearImportNotices();
    struct RuleCase {
        std::string start;
        std::string rrule;
        int year;
    };
    // Many series start before the year looked at, so the interval has to be counted from the
    // start: every 4 days from 30.12.2024 first gives 03.01.2025 and last 20.02.2025, the UNTIL
    // day itself. COUNT=3 from 2020 has its last occurrence in 2022.
    const RuleCase cases[] = {
        {"20250310", "FREQ=DAILY", 2025},
        {"20250310", "FREQ=DAILY;INTERVAL=3;COUNT=40", 2025},
        {"20241230", "FREQ=DAILY;INTERVAL=4;UNTIL=20250220", 2025},
        {"20250310", "FREQ=WEEKLY", 2025},
        {"20250310", "FREQ=WEEKLY;BYDAY=MO;INTERVAL=2;COUNT=12", 2025},
        {"20230105", "FREQ=WEEKLY;INTERVAL=3", 2025},
        {"20250115", "FREQ=MONTHLY", 2025},
        {"20240115", "FREQ=MONTHLY;INTERVAL=2", 2025},
        {"20240228", "FREQ=MONTHLY;INTERVAL=5", 2025},
        {"20250115", "FREQ=MONTHLY;BYMONTHDAY=15;COUNT=7", 2025},
        {"20250310", "FREQ=MONTHLY;UNTIL=20250910T215959Z", 2025},
        {"20100704", "FREQ=YEARLY", 2025},
        {"20100704", "FREQ=YEARLY;INTERVAL=5", 2025},
        {"20200228", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=28", 2028},
        {"20200229", "FREQ=YEARLY", 2024},
        {"20200229", "FREQ=YEARLY", 2025},
        {"20200601", "FREQ=YEARLY;COUNT=3", 2022},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.rrule);
        clearImportNotices();
        const std::string bytes = icalCalendar(icalEvent("DTSTART;VALUE=DATE:" + c.start + "\r\nRRULE:" + c.rrule + "\r\n"));
        IcalCalendarData content;
        content.parse(bytes, maxEventFileLines);
        Event series;
        readIcalVEvent(content.events.at(0), series);
        // A notice here would mean that the rule was only partly taken, even if the days of this
        // one year agreed.
        EXPECT_EQ(getImportNotices(ImportNoticeKind::recurrenceIncomplete).count, 0);
        EXPECT_EQ(occurrencesIn(series, c.year),
                  runTestScript("rrule_occurrences.py", {c.start, c.rrule, std::to_string(c.year)}));
    }
}

// Days some months lack: a monthly series keeps the month's last day, which the import's notice
// names.
TEST(IcalRecurrence, DaysMissingInShortMonthsFallOnTheMonthsLastDay)
{
    IcalTestState state;
    clearImportNotices();
    const std::string bytes = icalCalendar(icalEvent("DTSTART;VALUE=DATE:20250131\r\nRRULE:FREQ=MONTHLY\r\n"));
    IcalCalendarData content;
    content.parse(bytes, maxEventFileLines);
    Event monthly;
    readIcalVEvent(content.events.at(0), monthly);
    const std::vector<std::string> months = occurrencesIn(monthly, 2025);
    // With one occurrence a month, the index is the month less one: 1 is February, 8 is September.
    ASSERT_EQ(months.size(), 12U);
    EXPECT_EQ(months[1], "20250228");
    EXPECT_EQ(months[8], "20250930");
    EXPECT_EQ(getImportNotices(ImportNoticeKind::recurrenceIncomplete).count, 1);
    clearImportNotices();
}

}  // namespace

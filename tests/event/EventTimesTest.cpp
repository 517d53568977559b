/*
 * Checks the time arithmetic of events: durations, clock changes, distances within a series,
 * parsed times and conversion into an event's original zone. All tests share the Central European
 * fixture, because the expected minutes depend on when that zone changes its clocks. Records are
 * built by timed() or makeSeriesDef() and then adjusted field by field, so each case shows which
 * field decides the result. Times are given as minutes after midnight.
 */
#include "event/EventTimes.h"

#include "CentralEuropeZoneTest.h"
#include "EventTestSupport.h"
#include "datetime/ExportScanDates.h"
#include "datetime/TimeRange.h"
#include "event/Event.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A timed record from one date and time to another; i_endMinutes -1 gives no end.
Event timed(const CDate& i_start, int i_startMinutes, const CDate& i_end, int i_endMinutes)
{
    Event ev;
    ev.evType = NORMAL_ETYPE;
    ev.mainType = APP_MTYPE;
    ev.startDate = i_start;
    ev.endDate = i_end;
    ev.hasTime = true;
    ev.hasEnd = i_endMinutes >= 0;
    ev.startTime = QorTime(i_startMinutes);
    // Without an end, the end time repeats the start time, so only hasEnd tells such a record from
    // one that really ends at its start.
    ev.endTime = QorTime(i_endMinutes >= 0 ? i_endMinutes : i_startMinutes);
    return ev;
}

using EventTimes = CentralEuropeZoneTest;

}  // namespace

TEST_F(EventTimes, DayDurations)
{
    const CDate springDay(29, 3, 2026);
    const CDate autumnDay(25, 10, 2026);
    const CDate plainDay(5, 3, 2026);
    struct Case {
        const char* name;
        Event ev;
        int strictCorrected;
        int plain;  // neither strict nor corrected
    };
    // 1441 is one minute more than a full day and stands for "not a span within one day". 22:00 to
    // 01:00 gives 120 + 60 = 180, but 08:00 to 10:00 on the next day is longer than 24 hours and
    // gives 1441. Correction follows the clock change: 01:00 to 04:00 is 180 minutes by the clock,
    // 120 real ones in the spring night and 240 in the autumn night. A missing end counts as 1441
    // only in strict mode, otherwise as 0.
    const Case cases[] = {
        {"over midnight", timed(plainDay, 22 * 60, CDate(6, 3, 2026), 60), 180, 180},
        {"one day", timed(plainDay, 600, plainDay, 690), 90, 90},
        {"to midnight", timed(plainDay, 20 * 60, CDate(6, 3, 2026), 0), 240, 240},
        {"to a later day", timed(plainDay, 480, CDate(6, 3, 2026), 600), 1441, 1441},
        {"no end", timed(plainDay, 480, plainDay, -1), 1441, 0},
        {"spring night", timed(springDay, 60, springDay, 240), 120, 180},
        {"spring night from the evening", timed(CDate(28, 3, 2026), 22 * 60, springDay, 300), 360, 420},
        {"autumn night", timed(autumnDay, 60, autumnDay, 240), 240, 180},
        {"before the spring change", timed(springDay, 0, springDay, 120), 120, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ev.getDayDurationMinutes(true, true), c.strictCorrected);
        EXPECT_EQ(c.ev.getDayDurationMinutes(false, false), c.plain);
    }

    // Both times are 00:00 on the same day, yet the strict result is 1441, because hasTime is
    // checked and not just the difference of the times.
    Event untimed = timed(plainDay, 0, plainDay, 0);
    untimed.hasTime = false;
    EXPECT_EQ(untimed.getDayDurationMinutes(true, false), 1441);

    // An occurrence of a definition that spans two days and more is no one-day span.
    Event def = timed(plainDay, 22 * 60, CDate(7, 3, 2026), 60);
    // Taken alone, this record lasts 180 minutes. In strict mode the definition behind serDef
    // decides, and that one runs until 7 March. def has to stay alive while the occurrence points
    // to it.
    Event occurrence = timed(plainDay, 22 * 60, CDate(6, 3, 2026), 60);
    occurrence.serDef = &def;
    EXPECT_EQ(occurrence.getDayDurationMinutes(true, false), 1441);
    EXPECT_EQ(occurrence.getDayDurationMinutes(false, false), 180);
}

TEST_F(EventTimes, ClockChangeInsideTheRange)
{
    const CDate springDay(29, 3, 2026);
    // The change at 02:00 (minute 120) must lie strictly inside the range: 119 to 121 contains it,
    // while a range that ends or starts exactly at 120 does not.
    EXPECT_TRUE(timed(springDay, 119, springDay, 121).spansDstStartNight());
    EXPECT_FALSE(timed(springDay, 119, springDay, 120).spansDstStartNight());
    EXPECT_FALSE(timed(springDay, 120, springDay, 240).spansDstStartNight());
    EXPECT_TRUE(timed(CDate(27, 3, 2026), 600, CDate(30, 3, 2026), 0).spansDstStartNight());
    EXPECT_FALSE(timed(springDay, 60, springDay, 240).spansDstEndNight());
    // 02:30 to 03:20 contains the autumn change, when the clock goes back at 03:00.
    EXPECT_TRUE(timed(CDate(25, 10, 2026), 150, CDate(25, 10, 2026), 200).spansDstEndNight());
}

TEST_F(EventTimes, TotalDurations)
{
    const CDate day(10, 6, 2026);
    EXPECT_EQ(timed(day, 600, day, 690).getTotalDurationMinutes(), 90);
    EXPECT_EQ(timed(day, 22 * 60, CDate(11, 6, 2026), 60).getTotalDurationMinutes(), 180);
    EXPECT_EQ(timed(day, 600, CDate(12, 6, 2026), 720).getTotalDurationMinutes(), 2 * 1440 + 120);
    // Unlike the day duration, the total has no cap at 1441: 22:00 to 22:00 is 1440, and the three
    // hours up to 01:00 add 180.
    EXPECT_EQ(timed(day, 22 * 60, CDate(12, 6, 2026), 60).getTotalDurationMinutes(), 1440 + 180);
}

TEST_F(EventTimes, SeriesDistances)
{
    struct Case {
        DATE_UNIT unit;
        int interval;
        int minDays;
    };
    // Month values are lower bounds rather than exact lengths. They fit 30 days a month less 2, so
    // 2 months give 58 and 13 give 388, except that 12 months count as a year of 365 days.
    // Interval 0 gives the same 28 as interval 1, and a unit that does not repeat gives 0.
    const Case cases[] = {
        {DATE_UNIT_DAY, 3, 3},     {DATE_UNIT_WEEK, 2, 14},    {DATE_UNIT_MONTH, 0, 28},   {DATE_UNIT_MONTH, 1, 28},
        {DATE_UNIT_MONTH, 2, 58},  {DATE_UNIT_MONTH, 12, 365}, {DATE_UNIT_MONTH, 13, 388}, {DATE_UNIT_YEAR, 2, 730},
        {DATE_UNIT_ONCE, 1, 0},
    };
    for (const Case& c : cases) {
        Event def = makeSeriesDef(CDate(1, 1, 2026), c.unit, c.interval);
        EXPECT_EQ(def.getMinIntervalDays(), c.minDays) << c.unit << " x " << c.interval;
    }

    struct OffsetCase {
        Event occurrence;
        CDate date;
        int distance;
        CDate moved;
    };
    // Moves only startDate. serStartDate stays at the start of the series, and the gap between the
    // two is the offset being tested.
    const auto occurrenceOf = [](Event i_def, const CDate& i_start) {
        i_def.startDate = i_start;
        return i_def;
    };
    // The distance is counted in days for daily and weekly series, in months for monthly and in
    // years for yearly ones, never in intervals: every second day from 1 to 15 January gives 14,
    // not 7. The date goes back by that amount, so 20 February becomes 6 February. A one-time
    // event gives 0 and leaves the date alone.
    const OffsetCase offsets[] = {
        {occurrenceOf(makeSeriesDef(CDate(1, 1, 2026), DATE_UNIT_DAY, 2), CDate(15, 1, 2026)), CDate(20, 2, 2026), 14,
         CDate(6, 2, 2026)},
        {occurrenceOf(makeSeriesDef(CDate(1, 1, 2026), DATE_UNIT_WEEK, 1), CDate(15, 1, 2026)), CDate(20, 2, 2026),
         14, CDate(6, 2, 2026)},
        {occurrenceOf(makeSeriesDef(CDate(31, 1, 2026), DATE_UNIT_MONTH, 1), CDate(31, 3, 2026)), CDate(31, 5, 2026),
         2, CDate(31, 3, 2026)},
        {occurrenceOf(makeSeriesDef(CDate(5, 5, 2000), DATE_UNIT_YEAR, 1), CDate(5, 5, 2026)), CDate(5, 5, 2026), 26,
         CDate(5, 5, 2000)},
        {occurrenceOf(makeSeriesDef(CDate(5, 5, 2000), DATE_UNIT_ONCE, 1), CDate(5, 5, 2026)), CDate(5, 5, 2026), 0,
         CDate(5, 5, 2026)},
    };
    for (const OffsetCase& c : offsets) {
        // subtractSerOffset() changes its argument, so it works on a copy of the constant case.
        CDate date = c.date;
        EXPECT_EQ(c.occurrence.subtractSerOffset(date), c.distance) << c.occurrence.ivalUnit;
        EXPECT_EQ(date, c.moved) << c.occurrence.ivalUnit;
    }
}

TEST_F(EventTimes, StyleChangeAndParsedTimes)
{
    struct Case {
        int from;
        int to;
        bool relayout;
    };
    // A new layout is expected when the style goes from 0 or 1 up to 2 or 3. Changes within either
    // pair need none.
    const Case cases[] = {{3, 2, false}, {1, 2, true}, {0, 1, false}, {1, 0, false},
                          {2, 2, false}, {1, 3, true}, {0, 3, true}};
    for (const Case& c : cases) {
        Event ev;
        ev.style = c.from;
        ev.setStyleChangeFlag(c.to);
        EXPECT_EQ(ev.styleNeedsRelayout, c.relayout) << c.from << " -> " << c.to;
        // The call only sets the flag; storing the new style is left to the caller.
        EXPECT_EQ(ev.style, c.from);
    }

    TimeRange range;
    range.start = QorTime(9, 30);
    range.hasStart = true;
    Event ev;
    ev.setTimesFromParsed(range);
    EXPECT_TRUE(ev.hasTime);
    EXPECT_FALSE(ev.hasEnd);
    EXPECT_EQ(ev.startTime.getMinutes(), 570);
    EXPECT_EQ(ev.endTime.getMinutes(), 570);
    range.end = QorTime(11, 0);
    range.hasEnd = true;
    ev.setTimesFromParsed(range);
    EXPECT_TRUE(ev.hasEnd);
    EXPECT_EQ(ev.endTime.getMinutes(), 660);
    // An empty range also clears the times left from the call before, so 570 and 660 do not
    // survive in a record that is now untimed.
    ev.setTimesFromParsed(TimeRange());
    EXPECT_FALSE(ev.hasTime);
    EXPECT_EQ(ev.startTime.getMinutes(), 0);
    EXPECT_EQ(ev.endTime.getMinutes(), 0);

    // Each limit is about one year in its unit: 365 * 24 * 60 = 525600 minutes, 365 * 24 = 8760
    // hours. The enum's end marker gives 0.
    EXPECT_EQ(getMaxPrespanValue(PRESPAN_UNIT_MIN), 525600);
    EXPECT_EQ(getMaxPrespanValue(PRESPAN_UNIT_HOUR), 8760);
    EXPECT_EQ(getMaxPrespanValue(PRESPAN_UNIT_DAY), 365);
    EXPECT_EQ(getMaxPrespanValue(PRESPAN_UNIT_WEEK), 52);
    EXPECT_EQ(getMaxPrespanValue(PRESPAN_UNIT_MONTH), 12);
    EXPECT_EQ(getMaxPrespanValue(PRESPAN_UNIT_NUM_ELEM), 0);
}

TEST_F(EventTimes, OtherOccurrencesAndOriginalStart)
{
    Event single = withTimes(makeSeriesDef(CDate(5, 1, 2026), DATE_UNIT_WEEK, 1), 1);
    single.selSubEventDate = single.startDate;
    // The late until date must not matter, since repType says that the series ends after one
    // occurrence.
    single.untilDate = CDate(31, 12, 2026);
    EXPECT_FALSE(single.hasOtherSubEvents());
    Event weekly = withUntil(makeSeriesDef(CDate(5, 1, 2026), DATE_UNIT_WEEK, 1), CDate(11, 1, 2026));
    weekly.selSubEventDate = weekly.startDate;
    EXPECT_FALSE(weekly.hasOtherSubEvents());  // the next one lies after the until date
    // The until date is inclusive: the next weekly date after 5 January is the 12th itself.
    weekly.untilDate = CDate(12, 1, 2026);
    EXPECT_TRUE(weekly.hasOtherSubEvents());

    // exportPeriodStart is global, so it is saved here and put back at the end. The checks between
    // are EXPECT and not ASSERT, so a failure still reaches the restoring line.
    const CDate savedExportStart = exportPeriodStart;
    Event def = makeSeriesDef(CDate(30, 12, 2025), DATE_UNIT_YEAR, 1, CDate(2, 1, 2026));
    Event piece = def;
    piece.startDate = CDate(1, 1, 2026);
    EXPECT_EQ(piece.getOrigStartDate(), CDate(1, 1, 2026));  // no working copy
    piece.isElemCopy = 1;
    piece.serDef = &def;
    // The piece now starts on the export period's first day, so it counts as cut there and the
    // definition's start is returned. With an earlier period start, further down, the piece keeps
    // its own date.
    exportPeriodStart = CDate(1, 1, 2026);
    EXPECT_EQ(piece.getOrigStartDate(), CDate(30, 12, 2025));
    exportPeriodStart = CDate(1, 12, 2025);
    EXPECT_EQ(piece.getOrigStartDate(), CDate(1, 1, 2026));
    exportPeriodStart = savedExportStart;
}

TEST_F(EventTimes, OriginalZoneTimes)
{
    // Local time is Central European; the event came from a zone an hour ahead of it.
    Event ev = timed(CDate(15, 1, 2026), 23 * 60 + 30, CDate(16, 1, 2026), 30);
    ev.tzid = "Somewhere";
    // Offsets are in minutes, standard time first. Local winter time is 60 and this zone is 120,
    // so 23:30 becomes 00:30 on the 16th.
    ev.tzData = europeanRuleText(120, 180);
    EXPECT_EQ(getDateTimeInOrigZone(ev, false), QorDateTime(2026, 1, 16, 0, 30));
    EXPECT_EQ(getDateTimeInOrigZone(ev, true), QorDateTime(2026, 1, 16, 1, 30)) << "the end by its own date";

    ev.startTime = QorTime(23, 0);
    EXPECT_EQ(getDateTimeInOrigZone(ev, false), QorDateTime(2026, 1, 16, 0, 0)) << "midnight is the next day's";

    // An hour behind, in summer time on both sides.
    Event summer = timed(CDate(15, 7, 2026), 30, CDate(15, 7, 2026), 90);
    summer.tzData = europeanRuleText(0, 60);
    EXPECT_EQ(getDateTimeInOrigZone(summer, false), QorDateTime(2026, 7, 14, 23, 30));
    EXPECT_EQ(getDateTimeInOrigZone(summer, true), QorDateTime(2026, 7, 15, 0, 30));

    // A rule text without digits reads as offset 0: two hours behind local summer time.
    summer.tzData = "kaputt";
    EXPECT_EQ(getDateTimeInOrigZone(summer, false), QorDateTime(2026, 7, 14, 22, 30));
    EXPECT_EQ(getDateTimeInOrigZone(summer, true), QorDateTime(2026, 7, 14, 23, 30));

    // An untimed record is not converted: its own date and stored end time come back, with hasTime
    // false.
    Event plain = timed(CDate(15, 7, 2026), 600, CDate(15, 7, 2026), 660);
    plain.hasTime = false;
    const QorDateTime own = getDateTimeInOrigZone(plain, true);
    EXPECT_EQ(own.date, CDate(15, 7, 2026));
    EXPECT_EQ(own.time.getMinutes(), 660);
    EXPECT_FALSE(own.hasTime);
}

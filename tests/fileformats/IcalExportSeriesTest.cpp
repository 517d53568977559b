// Series, zones and texts of an export as other readers take them: occurrences over two years by
// python3-icalendar and dateutil's rrule, fields and restrictions by libical.

#include "IcalExportSupport.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/LocalTimeZone.h"
#include "fileformats/EventExporter.h"
#include "store/DisplayArrayTestSupport.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <tuple>

namespace {

// The rule text of an imported zone "New York", whose summer time starts weeks before Europe's.
std::string newYorkRuleText()
{
    TimeZoneRule rule;
    rule.tzidStr = "New York";
    rule.stdDtStart = QorDateTime(CDate(1, 11, 2026), QorTime(2, 0), 0);
    rule.dlDtStart = QorDateTime(CDate(8, 3, 2026), QorTime(2, 0), 0);
    rule.stdTzOffsetMin = -300;
    rule.dlTzOffsetMin = -240;
    rule.hasTimeZoneSummerTime = true;
    rule.rruleStd = SysTime{0, 11, 0, 1, 2, 0, 0, 0};
    rule.rruleDl = SysTime{0, 3, 0, 2, 2, 0, 0, 0};
    return rule.getRuleStr();
}

Event timedEvent(Event i_event, int i_start, int i_end)
{
    i_event.hasTime = true;
    i_event.startTime = QorTime(i_start);
    i_event.endTime = QorTime(i_end);
    return i_event;
}

std::string compactDay(const CDate& i_date)
{
    return i_date.getCompactDateStr();
}

// Local time is Central European; the calendar holds the events each test stores, exported whole.
class IcalExportSeries : public DisplayArrayTest {
protected:
    IcalExportSeries() { CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true; }

    std::filesystem::path exportAll(int i_timeForm)
    {
        showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
        exporter.takeSources(&doc, &view.selection);
        CfgVars::icalExpTimeFmt = i_timeForm;
        const std::filesystem::path file = dir / ("export-" + std::to_string(i_timeForm) + ".ics");
        EXPECT_TRUE(exporter.writeFile(file.string(), ALL_EVTS_EXPTRG, ICAL_EXPTYPE, 2, false, false));
        return file;
    }

    // Every meeting the calendar shows in the period, sorted, as subject and YYYYMMDDTHHMM; not the
    // greyed row it keeps for a day the month lacks (31.04.).
    Lines shownStarts(const CDate& i_first, const CDate& i_last)
    {
        showPeriod(i_first, i_last);
        Lines shown;
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& record = dispEvtArray[i];
            if (withinItsMonth(record.startDate) != record.startDate)
                continue;
            shown.push_back(record.text + " " + compactMoment(QorDateTime(record.startDate, record.getShownStartTime(), true)));
        }
        return sorted(shown);
    }

    // i_truthZones: how ical_occurrences.py reads the imported file's zones ("pytz" or "zoneinfo").
    Lines checkExportsAgainstImportedFile(const std::string& i_calendar, const CDate& i_first, const CDate& i_last,
                                          std::size_t i_atLeast, const std::string& i_truthZones = "pytz");

    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState icalState;
    IcalExportSettings exportSettings;
    ScopedTempDir dir;
    EventExporter exporter;
    RestoreOnExit<bool> placing{CfgVars::doPlaceMonthlySerEvtOnLastOfMon};
};

// The local zone's VTIMEZONE follows CALSCALE only when a written time names the zone: a calendar
// of all-day events and a birthday has the bare four header lines in every time form; a timed
// series, written in the local zone, brings the block in every form but the floating one.
TEST_F(IcalExportSeries, TheLocalZoneIsWrittenOnlyWhenATimeNamesIt)
{
    store(birthday(CDate(9, 3, 1980)));
    store(makeDatedEvent(CDate(5, 3, 2026), -1, "Ganztags"));
    const Lines bareHeader{"BEGIN:VCALENDAR", icalProdIdLine, "VERSION:2.0", "CALSCALE:GREGORIAN", "BEGIN:VEVENT"};
    for (const int timeForm : {0, 1, 2, 3}) {
        SCOPED_TRACE("all day, time form " + std::to_string(timeForm));
        const Lines lines = icalLogicalLines(readFileBytes(exportAll(timeForm)));
        ASSERT_GE(lines.size(), 5U);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), bareHeader);
        EXPECT_EQ(std::ranges::count(lines, std::string("BEGIN:VTIMEZONE")), 0);
        EXPECT_EQ(std::ranges::count(lines, std::string("BEGIN:VEVENT")), 2);
    }
    // The sun times of the view are timed: in the form that always names a zone they bring it in.
    exportSunTimes = true;
    showPeriod(CDate(1, 3, 2026), CDate(2, 3, 2026));
    exporter.takeSources(&doc, &view.selection);
    for (const int timeForm : {1, 3}) {
        SCOPED_TRACE("sun times, time form " + std::to_string(timeForm));
        CfgVars::icalExpTimeFmt = timeForm;
        const std::filesystem::path file = dir / "ansicht.ics";
        ASSERT_TRUE(exporter.writeEvents(file.string(), ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, 2, false, true));
        const Lines lines = icalLogicalLines(readFileBytes(file));
        ASSERT_GE(lines.size(), 6U);
        EXPECT_EQ(lines[4], timeForm == 3 ? "BEGIN:VTIMEZONE" : "BEGIN:VEVENT");
        EXPECT_EQ(std::ranges::count(lines, std::string("BEGIN:VTIMEZONE")), timeForm == 3 ? 1 : 0);
    }
    store(timedEvent(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Woche"), 600, 660));
    for (const int timeForm : {0, 1, 2, 3}) {
        SCOPED_TRACE("timed series, time form " + std::to_string(timeForm));
        const Lines lines = icalLogicalLines(readFileBytes(exportAll(timeForm)));
        ASSERT_GE(lines.size(), 6U);
        const bool named = timeForm != 0;
        EXPECT_EQ(lines[4], named ? "BEGIN:VTIMEZONE" : "BEGIN:VEVENT");
        if (named) {
            EXPECT_EQ(lines[5], "TZID:" + computerZoneRule.tzidStr);
        }
        EXPECT_EQ(std::ranges::count(lines, std::string("BEGIN:VTIMEZONE")), named ? 1 : 0);
        EXPECT_EQ(std::ranges::count(lines, "DTSTART;TZID=" + computerZoneRule.tzidStr + ":20260302T100000"),
                  named ? 1 : 0);
    }
}

// Timed series keep their local time across the summer-time switches and their weekday near
// midnight, monthly series on day 29 to 31 fall on the last day of shorter months, and a series
// of another zone keeps that zone's time, in every time form: dateutil's occurrences over two
// years are the program's.
TEST_F(IcalExportSeries, SeriesOccurrencesOverTwoYearsAreTheProgramsInEveryTimeForm)
{
    store(timedEvent(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Woche"), 23 * 60 + 30, 23 * 60 + 45));
    for (const int day : {29, 30, 31})
        store(timedEvent(makeSeriesEvent(CDate(day, 1, 2026), DATE_UNIT_MONTH, 1, "Tag" + std::to_string(day)), 600, 660));
    store(timedEvent(withUntil(makeSeriesEvent(CDate(1, 3, 2026), DATE_UNIT_DAY, 3, "Dreitage"), CDate(30, 6, 2027)),
                     8 * 60, 9 * 60));
    Event newYork = timedEvent(makeSeriesEvent(CDate(4, 3, 2026), DATE_UNIT_WEEK, 1, "NewYork"), 15 * 60, 16 * 60);
    newYork.tzid = "New York";
    newYork.tzData = newYorkRuleText();
    store(newYork);

    const CDate first(1, 3, 2026);
    const CDate last(29, 2, 2028);
    Lines local;
    std::vector<std::string> newYorkWalls;
    for (CDate day = first; day <= last; day.addDays(1)) {
        const std::string compact = compactDay(day);
        if (day.getWeekday() == 1)
            local.push_back("Woche " + compact + "T2330");
        for (const int seriesDay : {29, 30, 31}) {
            if (day.getDay() == std::min(seriesDay, day.getNumDaysInMonth()))
                local.push_back("Tag" + std::to_string(seriesDay) + " " + compact + "T1000");
        }
        if (day <= CDate(30, 6, 2027) && getAbsDayDiff(first, day) % 3 == 0)
            local.push_back("Dreitage " + compact + "T0800");
        if (day.getWeekday() == 3 && day >= CDate(4, 3, 2026))
            newYorkWalls.push_back("America/New_York," + compact + "T0900");
    }
    Lines inOwnZone = local;
    for (const std::string& moment : runTestScript("zoneinfo_local_times.py", newYorkWalls))
        inOwnZone.push_back("NewYork " + moment);

    for (const int timeForm : {0, 1, 2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        const std::filesystem::path file = exportAll(timeForm);
        Lines expected = local;
        if (timeForm == 0) {
            // Floating: the local time as it stands.
            for (const std::string& wall : newYorkWalls)
                expected.push_back("NewYork " + wall.substr(wall.find(',') + 1, 9) + "1500");
        } else {
            expected = inOwnZone;
        }
        const Lines occurrences =
            runTestScript("ical_occurrences.py", {file.string(), compactDay(first), compactDay(last)});
        EXPECT_EQ(sorted(occurrences), sorted(expected));
        EXPECT_FALSE(readWithLibical(file).empty()) << "libical reads it without errors";
    }
}

// A daily, a weekly and a monthly series imported from a file of Eastern Standard Time repeat on
// that zone's clock: in the weeks in which America has switched and Europe not the calendar shows
// them an hour earlier. In every time form with a zone, dateutil repeats the exported series at
// the times the calendar shows, over a whole year.
TEST_F(IcalExportSeries, ASeriesOfAnotherZoneRepeatsAsTheCalendarShowsIt)
{
    const std::string zone =
        "BEGIN:VTIMEZONE\r\nTZID:Eastern Standard Time\r\nBEGIN:STANDARD\r\nDTSTART:16010101T020000\r\n"
        "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
        "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    std::string body;
    const std::pair<std::string, std::string> series[] = {
        {"Taeglich", "DAILY"}, {"Woechentlich", "WEEKLY;BYDAY=MO"}, {"Monatlich", "MONTHLY"}};
    for (const auto& [name, rule] : series) {
        body += icalEvent("UID:" + name + "\r\nSUMMARY:" + name +
                          "\r\nDTSTART;TZID=Eastern Standard Time:20260105T085000\r\n"
                          "DTEND;TZID=Eastern Standard Time:20260105T093000\r\nRRULE:FREQ=" + rule + "\r\n");
    }
    refreshLocalTimeZone(true);
    const std::filesystem::path source = dir / "eastern.ics";
    writeBytes(source, icalCalendar(zone + body));
    int numNormal = 0;
    int numSerial = 0;
    const std::optional<EventRecords> imported = readIcalFile(source, numNormal, numSerial);
    ASSERT_TRUE(imported.has_value());
    ASSERT_EQ(imported->size(), 3U);
    for (const Event& event : *imported)
        store(event);

    const CDate first(1, 1, 2026);
    const CDate last(31, 12, 2026);
    const Lines shown = shownStarts(first, last);
    for (const char* moment : {"Taeglich 20260309T1350", "Taeglich 20260329T1450", "Woechentlich 20261026T1350",
                               "Woechentlich 20261102T1450"})
        EXPECT_EQ(std::count(shown.begin(), shown.end(), moment), 1) << moment;

    for (const int timeForm : {1, 2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        const std::filesystem::path file = exportAll(timeForm);
        EXPECT_EQ(sorted(runTestScript("ical_occurrences.py", {file.string(), compactDay(first), compactDay(last)})),
                  shown);
    }
}

// Series read from iCal whose start is given in UTC keep that moment in UTC each time, across
// both switches of 2027, also where the local date moves with it; an UNTIL late or early in the
// day, in UTC or in a zone, ends the series at its moment, not at its local date. The calendar
// shows every occurrence where dateutil's rrule and zoneinfo put it, and so does every time form
// of the export read back.
TEST_F(IcalExportSeries, SeriesStartedInUtcOrEndedByAnUntilMomentRepeatAsDateutilSays)
{
    struct Row {
        const char* subject;
        const char* start;
        const char* rrule;
    };
    const Row rows[] = {
        {"UtcWoechentlich", "DTSTART:20270106T110000Z", "FREQ=WEEKLY;COUNT=52"},
        {"UtcNacht", "DTSTART:20270325T223000Z", "FREQ=DAILY;COUNT=10"},
        {"UtcHerbst", "DTSTART:20271020T230000Z", "FREQ=DAILY;UNTIL=20271105T225959Z"},
        {"UtcGenau", "DTSTART:20270503T090000Z", "FREQ=DAILY;UNTIL=20270507T090000Z"},
        {"UtcFrueh", "DTSTART:20270503T200000Z", "FREQ=WEEKLY;UNTIL=20270524T193000Z"},
        {"UtcMitternacht", "DTSTART:20270503T213000Z", "FREQ=DAILY;UNTIL=20270506T220000Z"},
        {"BerlinSpaet", "DTSTART;TZID=Europe/Berlin:20270503T113000", "FREQ=DAILY;UNTIL=20270507T225959Z"},
        {"BerlinFrueh", "DTSTART;TZID=Europe/Berlin:20270503T113000", "FREQ=DAILY;UNTIL=20270507T090000Z"},
        {"NewYorkFrueh", "DTSTART;TZID=America/New_York:20270503T090000", "FREQ=DAILY;UNTIL=20270507T120000Z"},
        // On the change nights: 02:30 of 31.10. is its first, summer pass (00:30 UTC), 02:30 of
        // 28.03. is shown at 03:30 (01:30 UTC).
        {"BerlinHerbstnacht", "DTSTART;TZID=Europe/Berlin:20271027T023000", "FREQ=DAILY;UNTIL=20271031T010000Z"},
        {"BerlinHerbstGenau", "DTSTART;TZID=Europe/Berlin:20271027T023000", "FREQ=DAILY;UNTIL=20271031T003000Z"},
        {"BerlinHerbstKnapp", "DTSTART;TZID=Europe/Berlin:20271027T023000", "FREQ=DAILY;UNTIL=20271031T002959Z"},
        {"BerlinFruehlingsnacht", "DTSTART;TZID=Europe/Berlin:20270325T023000", "FREQ=DAILY;UNTIL=20270328T013000Z"},
        {"BerlinFruehlingKnapp", "DTSTART;TZID=Europe/Berlin:20270325T023000", "FREQ=DAILY;UNTIL=20270328T012959Z"},
        {"NewYorkHerbstnacht", "DTSTART;TZID=America/New_York:20271103T013000", "FREQ=DAILY;UNTIL=20271107T060000Z"},
    };
    std::string body;
    for (const Row& row : rows)
        body += icalEvent(std::string("UID:") + row.subject + "\r\nSUMMARY:" + row.subject + "\r\n" + row.start +
                          "\r\nRRULE:" + row.rrule + "\r\n");
    refreshLocalTimeZone(true);
    const std::filesystem::path source = dir / "utc-until.ics";
    const std::optional<EventRecords> imported = writeAndReadIcalFile(icalCalendar(body), source);
    ASSERT_TRUE(imported.has_value());
    ASSERT_EQ(imported->size(), std::size(rows));
    for (const Event& event : *imported)
        store(event);

    const CDate first(1, 1, 2027);
    const CDate last(31, 12, 2027);
    const Lines expected =
        sorted(runTestScript("ical_occurrences.py", {source.string(), compactDay(first), compactDay(last)}));
    EXPECT_EQ(shownStarts(first, last), expected);

    for (const int timeForm : {1, 2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        const std::filesystem::path file = exportAll(timeForm);
        EXPECT_EQ(sorted(runTestScript("ical_occurrences.py", {file.string(), compactDay(first), compactDay(last)})),
                  expected);
    }
}

// An event of another zone written in that zone: start and end each converted on their own, so
// a start that moves to the day before there takes its end with it no more.
TEST_F(IcalExportSeries, StartAndEndInTheOwnZoneEachOnTheirOwn)
{
    Event late = timedEvent(makeDatedEvent(CDate(14, 3, 2026), -1, "Spaet"), 22 * 60 + 30, 23 * 60 + 30);
    late.tzid = "New York";
    late.tzData = newYorkRuleText();
    Event night = timedEvent(makeDatedEvent(CDate(20, 3, 2026), -1, "Nacht"), 4 * 60, 6 * 60);
    night.tzid = "New York";
    night.tzData = newYorkRuleText();
    store(late);
    store(night);
    for (const int timeForm : {2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        const std::filesystem::path file = exportAll(timeForm);
        const Lines lines = icalLogicalLines(readFileBytes(file));
        // New York's summer time has begun, Europe's not: five hours behind.
        for (const char* line : {"DTSTART;TZID=New York:20260314T173000", "DTEND;TZID=New York:20260314T183000",
                                 "DTSTART;TZID=New York:20260319T230000", "DTEND;TZID=New York:20260320T010000"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        const Lines expected = sorted({fieldsLine("20260314T213000Z", "20260314T223000Z", "Spaet"),
                                       fieldsLine("20260320T030000Z", "20260320T050000Z", "Nacht")});
        EXPECT_EQ(sorted(readWithPython(file)), expected);
        EXPECT_EQ(sorted(readWithLibical(file)), expected);
    }
}

// The zone of an imported event switches at the hour its rule gives, in its VTIMEZONE and in the
// times written in it: the hours before the switch are still the old offset's.
TEST_F(IcalExportSeries, AnImportedZoneSwitchesAtItsOwnHour)
{
    // 8 March 2026 01:30 and 1 November 2026 00:30 in New York, each before that day's switch.
    Event spring = timedEvent(makeDatedEvent(CDate(8, 3, 2026), -1, "Fruehling"), 7 * 60 + 30, 8 * 60);
    Event autumn = timedEvent(makeDatedEvent(CDate(1, 11, 2026), -1, "Herbst"), 5 * 60 + 30, 5 * 60 + 45);
    for (Event* event : {&spring, &autumn}) {
        event->tzid = "New York";
        event->tzData = newYorkRuleText();
        store(*event);
    }
    for (const int timeForm : {2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        const std::filesystem::path file = exportAll(timeForm);
        const Lines lines = icalLogicalLines(readFileBytes(file));
        for (const char* line : {"DTSTART;TZID=New York:20260308T013000", "DTSTART;TZID=New York:20261101T003000"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        const std::size_t zoneBegin = std::find(lines.begin(), lines.end(), "TZID:New York") - lines.begin();
        ASSERT_LT(zoneBegin, lines.size());
        int numOnsets = 0;
        for (std::size_t i = zoneBegin; i < lines.size() && lines[i] != "END:VTIMEZONE"; ++i) {
            if (lines[i].starts_with("DTSTART:")) {
                EXPECT_TRUE(lines[i].ends_with("T020000")) << lines[i];
                ++numOnsets;
            }
        }
        EXPECT_EQ(numOnsets, 2);
        const Lines expected = sorted({fieldsLine("20260308T063000Z", "20260308T070000Z", "Fruehling"),
                                       fieldsLine("20261101T043000Z", "20261101T044500Z", "Herbst")});
        EXPECT_EQ(sorted(readWithPython(file)), expected);
        EXPECT_EQ(sorted(readWithLibical(file)), expected);
    }
}

// Readers apply nothing before a zone's first onset: the VTIMEZONE reaches back before the
// earliest event, with the home zone's earlier end of summer time before 1996.
TEST_F(IcalExportSeries, ZoneBlocksReachBackBeforeTheEarliestEvent)
{
    store(timedEvent(makeDatedEvent(CDate(15, 7, 1985), -1, "Sommer85"), 600, 660));
    store(timedEvent(makeDatedEvent(CDate(15, 10, 1990), -1, "Oktober90"), 600, 660));
    store(timedEvent(makeDatedEvent(CDate(15, 1, 1992), -1, "Winter92"), 600, 660));
    store(timedEvent(makeDatedEvent(CDate(15, 10, 2020), -1, "Oktober20"), 600, 660));
    const std::filesystem::path file = exportAll(3);
    Lines expected;
    for (const Event* event : {&normEvtArray[0], &normEvtArray[1], &normEvtArray[2], &normEvtArray[3]}) {
        QorDateTime start(event->startDate, event->startTime, true);
        QorDateTime end(event->endDate, event->endTime, true);
        start.toUtcByZoneRule();
        end.toUtcByZoneRule();
        expected.push_back(fieldsLine(start.getIcalDateTimeNoSecStr() + "00Z", end.getIcalDateTimeNoSecStr() + "00Z",
                                      event->text));
    }
    EXPECT_EQ(expected[1], fieldsLine("19901015T090000Z", "19901015T100000Z", "Oktober90")) << "standard time";
    EXPECT_EQ(sorted(readWithPython(file)), sorted(expected));
    EXPECT_EQ(sorted(readWithLibical(file)), sorted(expected));
}

// Subject and location go out as they stand, blank or empty; a note whenever there is one.
TEST_F(IcalExportSeries, BlankAndEmptyTextsAreWrittenAsTheyStand)
{
    Event blank = timedEvent(makeDatedEvent(CDate(10, 3, 2026), -1, "   "), 600, 660);
    blank.uid = "ohne-betreff";
    blank.location = "  ";
    blank.note = " \t ";
    store(blank);
    Event empty = timedEvent(makeDatedEvent(CDate(11, 3, 2026), -1, ""), 600, 660);
    empty.uid = "leer";
    store(empty);
    const std::filesystem::path file = exportAll(1);
    const Lines lines = icalLogicalLines(readFileBytes(file));
    const auto count = [&lines](const std::string& i_line) { return std::count(lines.begin(), lines.end(), i_line); };
    EXPECT_EQ(count("SUMMARY;CHARSET=UTF-8:   "), 1);
    EXPECT_EQ(count("LOCATION;CHARSET=UTF-8:  "), 1);
    EXPECT_EQ(count("DESCRIPTION;CHARSET=UTF-8: \t "), 1);
    EXPECT_EQ(count("SUMMARY;CHARSET=UTF-8:"), 1);
    EXPECT_EQ(count("LOCATION;CHARSET=UTF-8:"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& i_line) { return i_line.starts_with("DESCRIPTION"); }),
              1);
    EXPECT_EQ(readWithLibical(file).size(), 2U);
}

}  // namespace

namespace {

// A seeded calendar of single events and series of the four units, with and without end, timed
// (never in the hour a switch repeats or skips) and all-day, each with a subject of its own.
class SeededSeries {
public:
    explicit SeededSeries(unsigned i_seed) : random(i_seed) {}

    Event next(int i_number)
    {
        CDate start(1, 6, 2024);
        start.addDays(pick(1300));
        Event event;
        event.text = "E" + std::to_string(i_number);
        event.uid = "seeded-" + std::to_string(i_number);
        event.startDate = event.endDate = event.serStartDate = start;
        if (pick(4) == 0) {
            event.isAllDay = true;
        } else {
            const int hour = std::array{0, 1, 3, 5, 8, 12, 17, 21, 22, 23}[static_cast<std::size_t>(pick(10))];
            event.hasTime = true;
            event.startTime = QorTime(hour * 60 + 5 * pick(12));
            event.endTime = QorTime(std::min(event.startTime.getMinutes() + 30, 23 * 60 + 59));
        }
        if (pick(3) == 0)
            makeSeries(event);
        return event;
    }

private:
    int pick(int i_count) { return std::uniform_int_distribution<int>(0, i_count - 1)(random); }

    void makeSeries(Event& io_event)
    {
        io_event.evType = SERIAL_ETYPE;
        io_event.serAppType = SER_APP_DEF;
        static constexpr DATE_UNIT units[] = {DATE_UNIT_DAY, DATE_UNIT_WEEK, DATE_UNIT_MONTH, DATE_UNIT_YEAR};
        io_event.ivalUnit = units[pick(4)];
        io_event.interval = 1 + pick(io_event.ivalUnit == DATE_UNIT_DAY ? 9 : 3);
        // A yearly series on 29 February is a case of its own.
        if (io_event.ivalUnit == DATE_UNIT_YEAR && io_event.startDate.getMonth() == 2 && io_event.startDate.getDay() == 29)
            io_event.ivalUnit = DATE_UNIT_MONTH;
        switch (pick(3)) {
        case 0:
            io_event.repType = WITH_END_NUM_TIMES;
            io_event.times = 2 + pick(30);
            break;
        case 1:
            io_event.repType = WITH_END_UNTIL_DATE;
            io_event.untilDate = io_event.startDate;
            io_event.untilDate.addDays(10 + pick(900));
            break;
        default:
            io_event.repType = WITHOUT_END;
        }
    }

    std::mt19937 random;
};

// The start of the event's k-th occurrence as the program places it.
CDate occurrenceDate(const Event& i_event, int i_k)
{
    CDate date = i_event.startDate;
    switch (i_event.ivalUnit) {
    case DATE_UNIT_DAY:
        date.addDays(i_k * i_event.interval);
        return date;
    case DATE_UNIT_WEEK:
        date.addDays(7 * i_k * i_event.interval);
        return date;
    default: {
        const int months = i_k * i_event.interval * (i_event.ivalUnit == DATE_UNIT_YEAR ? 12 : 1);
        const int monthIndex = date.getMonth() - 1 + months;
        const int year = date.getYear() + monthIndex / 12;
        const int month = monthIndex % 12 + 1;
        return {std::min(date.getDay(), getNumDaysInMonthOf(month, year)), month, year};
    }
    }
}

// The occurrences in [i_first, i_last] as the occurrence script prints them.
void addOccurrences(const Event& i_event, const CDate& i_first, const CDate& i_last, Lines& io_lines)
{
    const std::string time = i_event.hasTime ? i_event.startTime.getTimeStr() : std::string("00:00");
    const std::string hhmm = time.substr(0, 2) + time.substr(3, 2);
    for (int k = 0;; ++k) {
        const CDate date = i_event.evType == SERIAL_ETYPE ? occurrenceDate(i_event, k) : i_event.startDate;
        if (date > i_last || (i_event.evType == SERIAL_ETYPE && i_event.repType == WITH_END_NUM_TIMES && k >= i_event.times) ||
            (i_event.repType == WITH_END_UNTIL_DATE && i_event.evType == SERIAL_ETYPE && date > i_event.untilDate))
            return;
        if (date >= i_first)
            io_lines.push_back(i_event.text + " " + date.getCompactDateStr() + "T" + hhmm);
        if (i_event.evType != SERIAL_ETYPE)
            return;
    }
}

class IcalExportSeeded : public IcalExportTest {
protected:
    IcalExportSeeded() { CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true; }

    RestoreOnExit<bool, int> calendarState{CfgVars::doPlaceMonthlySerEvtOnLastOfMon, numSerEvts};
};

// 20,000 seeded events in all four time forms: their occurrences over two years by python3-icalendar
// and dateutil's rrule are the program's, and libical finds no fault in the whole export.
TEST_F(IcalExportSeeded, TwentyThousandEventsOccurAsTheProgramPlacesThemInEveryTimeForm)
{
    SeededSeries calendar(20261215);
    std::vector<Event> events;
    events.reserve(20'000);
    for (int i = 0; i < 20'000; ++i)
        events.push_back(calendar.next(i));
    numSerEvts = 0;
    for (Event& event : events) {
        event.serDef = &event;
        numSerEvts += event.evType == SERIAL_ETYPE ? 1 : 0;
    }
    const CDate first(1, 1, 2026);
    const CDate last(31, 12, 2027);
    Lines expected;
    for (const Event& event : events)
        addOccurrences(event, first, last, expected);
    expected = sorted(expected);
    for (const int timeForm : {0, 1, 2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        CfgVars::icalExpTimeFmt = timeForm;
        for (Event& event : events)
            event.isWrittenToFile = false;
        const std::filesystem::path file = dir / ("seeded-" + std::to_string(timeForm) + ".ics");
        writeBytes(file, exportText(events));
        const Lines occurrences =
            sorted(runTestScript("ical_occurrences.py", {file.string(), compactDay(first), compactDay(last)}));
        EXPECT_EQ(occurrences.size(), expected.size());
        Lines missing;
        std::set_symmetric_difference(occurrences.begin(), occurrences.end(), expected.begin(), expected.end(),
                                      std::back_inserter(missing));
        EXPECT_TRUE(missing.empty()) << missing.size() << " differ, first " << missing.front();
        EXPECT_EQ(readWithLibical(file).size(), events.size());
    }
}

}  // namespace

// A yearly series from 29 February has an occurrence in every year, in a common year on the
// calendar's 29 February row, which a single export writes on 28 February. Its rule tells other
// readers the last day of February, and the import reads it back as the same series with nothing
// of the rule left out.
TEST_F(IcalExportSeries, AYearlySeriesFrom29FebruaryFallsOnTheLastDayOfFebruaryInCommonYears)
{
    Event anna = makeSeriesEvent(CDate(29, 2, 1988), DATE_UNIT_YEAR, 1, "Anna");
    anna.makeBirthdaySeries();
    store(anna);
    store(timedEvent(makeSeriesEvent(CDate(29, 2, 2024), DATE_UNIT_YEAR, 1, "Jahrestag"), 600, 660));
    const std::filesystem::path file = exportAll(1);
    const Lines lines = icalLogicalLines(readFileBytes(file));
    EXPECT_EQ(std::ranges::count(lines, std::string("RRULE:FREQ=YEARLY;INTERVAL=1;BYMONTH=2;BYMONTHDAY=-1")), 2);

    EXPECT_EQ(sorted(runTestScript("ical_occurrences.py", {file.string(), "20270101", "20281231"})),
              sorted({"Anna: Geburtstag 20270228T0000", "Anna: Geburtstag 20280229T0000", "Jahrestag 20270228T1000",
                      "Jahrestag 20280229T1000"}));

    clearImportNotices();
    int numNormal = 0;
    int numSerial = 0;
    const std::optional<EventRecords> read = readIcalFile(file, numNormal, numSerial);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(numSerial, 2);
    for (const Event& series : *read) {
        SCOPED_TRACE(series.text);
        EXPECT_EQ(series.ivalUnit, DATE_UNIT_YEAR);
        EXPECT_EQ(series.interval, 1);
        EXPECT_EQ(series.repType, WITHOUT_END);
    }
    EXPECT_EQ((*read)[0].text, "Anna");
    EXPECT_EQ((*read)[0].mainType, BIRTH_MTYPE);
    EXPECT_EQ((*read)[0].startDate, CDate(29, 2, 1988));
    EXPECT_EQ((*read)[1].text, "Jahrestag");
    EXPECT_EQ((*read)[1].startDate, CDate(29, 2, 2024));
    EXPECT_EQ(getImportNotices(ImportNoticeKind::recurrenceIncomplete).count, 0);
}


namespace {

// Every line in one list and not the other, for a short failure message.
Lines differingLines(const Lines& i_a, const Lines& i_b)
{
    Lines differing;
    std::ranges::set_symmetric_difference(i_a, i_b, std::back_inserter(differing));
    return differing;
}

// The stored start of every record by subject, as YYYYMMDDTHHMM.
std::map<std::string, std::string> startsBySubject(const EventRecords& i_records)
{
    std::map<std::string, std::string> starts;
    for (const Event& record : i_records)
        starts[record.text] = compactMoment(QorDateTime(record.startDate, record.startTime, true));
    return starts;
}

}  // namespace

// Imports the calendar into the calendar shown, exports it in both time forms that write zones
// and checks each export: read through its own blocks by python3-icalendar and dateutil, its
// occurrences from i_first to i_last are those of the imported file (more than i_atLeast), libical
// reads it, and its import gives every series the start the first import gave. Gives the lines of
// the last export.
Lines IcalExportSeries::checkExportsAgainstImportedFile(const std::string& i_calendar, const CDate& i_first,
                                                        const CDate& i_last, std::size_t i_atLeast,
                                                        const std::string& i_truthZones)
{
    // Day 29 to 31 only in the months that have it, as RFC 5545 says.
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
    refreshLocalTimeZone(true);
    const std::filesystem::path source = dir / "named-zones.ics";
    const std::optional<EventRecords> imported = writeAndReadIcalFile(i_calendar, source);
    EXPECT_TRUE(imported.has_value());
    if (!imported)
        return {};
    for (const Event& event : *imported)
        store(event);
    const std::string first = compactDay(i_first);
    const std::string last = compactDay(i_last);
    const Lines truth = sorted(runTestScript("ical_occurrences.py", {source.string(), first, last, i_truthZones}));
    EXPECT_GT(truth.size(), i_atLeast);
    Lines lines;
    for (const int timeForm : {2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        const std::filesystem::path file = exportAll(timeForm);
        lines = icalLogicalLines(readFileBytes(file));
        const Lines exported = sorted(runTestScript("ical_occurrences.py", {file.string(), first, last, "blocks"}));
        const Lines differing = differingLines(exported, truth);
        EXPECT_TRUE(differing.empty()) << differing.size() << " differ, first " << differing.front();
        EXPECT_FALSE(readWithLibical(file).empty()) << "libical reads it without errors";

        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> again = readIcalFile(file, numNormal, numSerial);
        EXPECT_TRUE(again.has_value());
        if (again) {
            EXPECT_EQ(startsBySubject(*again), startsBySubject(*imported));
        }
    }
    return lines;
}

// Series that a file names a zone for without defining it, in zones on both sides of Berlin with
// and without summer time, started in UTC, near midnight, daily, weekly and monthly on the 29th
// to 31st, in the hour after their zone's spring switch, and the weekly series of every zone
// whose summer time is its own: in both time forms
// that write zones, each is written in its own zone (its block built from the system's zone data)
// or in UTC, and its occurrences, read through the file's own blocks, are those of the imported
// file by zoneinfo and dateutil. The import of the export gives the same moments again.
TEST_F(IcalExportSeries, SeriesOfZonesTheFileOnlyNamedReadAsTheImportedFileSays)
{
    struct Kind {
        const char* name;
        const char* firstDay;
        const char* rrule;
    };
    const Kind kinds[] = {{"Taeglich", "20270105", "FREQ=DAILY;COUNT=400"},
                          {"Woechentlich", "20270105", "FREQ=WEEKLY;COUNT=60"},
                          {"Am29", "20270129", "FREQ=MONTHLY;COUNT=14"},
                          {"Am30", "20270130", "FREQ=MONTHLY;COUNT=14"},
                          {"Am31", "20270131", "FREQ=MONTHLY;COUNT=14"}};
    std::string body;
    int uid = 0;
    const auto addSeries = [&](const std::string& i_subject, const std::string& i_start, const std::string& i_rrule) {
        body += icalEvent("UID:" + std::to_string(++uid) + "\r\nSUMMARY:" + i_subject + "\r\n" + i_start +
                          "\r\nRRULE:" + i_rrule + "\r\n");
    };
    for (const char* zone : {"Australia/Sydney", "Pacific/Auckland", "Pacific/Honolulu", "Pacific/Kiritimati",
                             "America/New_York", "Africa/Cairo", "UTC", ""}) {
        for (const char* time : {"003000", "083000", "093000", "233000"}) {
            for (const Kind& kind : kinds) {
                const std::string start = std::string(kind.firstDay) + "T" + time;
                const std::string zoneName = *zone == 0 ? "UTC-Start" : zone;
                addSeries(zoneName + "-" + time + "-" + kind.name,
                          *zone == 0 ? "DTSTART:" + start + "Z" : std::string("DTSTART;TZID=") + zone + ":" + start,
                          kind.rrule);
            }
        }
    }
    for (const char* zone : {"Australia/Sydney", "Africa/Cairo", "America/New_York", "America/St_Johns",
                             "Europe/London", "Asia/Kolkata", "Pacific/Auckland", "America/Santiago"})
        addSeries(std::string(zone) + "-Woche", std::string("DTSTART;TZID=") + zone + ":20270106T120000",
                  "FREQ=WEEKLY;COUNT=52");
    // Started in the hour after their zone's spring switch: written at that hour, not the one before.
    addSeries("Sydney-nach-Umstellung", "DTSTART;TZID=Australia/Sydney:20271003T033000", "FREQ=DAILY;COUNT=60");
    addSeries("Auckland-nach-Umstellung", "DTSTART;TZID=Pacific/Auckland:20270926T033000", "FREQ=DAILY;COUNT=60");
    addSeries("Kairo-nach-Umstellung", "DTSTART;TZID=Africa/Cairo:20270430T013000", "FREQ=WEEKLY;COUNT=20");
    addSeries("Athen-nach-Umstellung", "DTSTART;TZID=Europe/Athens:20270328T043000", "FREQ=DAILY;COUNT=60");
    const Lines lines = checkExportsAgainstImportedFile(icalCalendar(body), CDate(1, 1, 2027), CDate(31, 3, 2028), 16000);
    for (const char* zone : {"Australia/Sydney", "Africa/Cairo", "America/St_Johns", "America/Santiago",
                             "Europe/London", "Asia/Kolkata", "Pacific/Honolulu"})
        EXPECT_EQ(std::ranges::count(lines, std::string("TZID:") + zone), 1) << zone;
    // UTC's series go out in UTC: daily and weekly at 23:30, named by TZID or started in UTC.
    const std::pair<const char*, int> starts[] = {{"DTSTART;TZID=Australia/Sydney:20270106T120000", 1},
                                                  {"DTSTART;TZID=America/St_Johns:20270106T120000", 1},
                                                  {"DTSTART;TZID=Pacific/Honolulu:20270105T233000", 2},
                                                  {"DTSTART:20270105T233000Z", 4}};
    for (const auto& [start, count] : starts)
        EXPECT_EQ(std::ranges::count(lines, std::string(start)), count) << start;
}

// Series started in the hour their zone's spring switch skips go out at the time their file named:
// read through the export's own blocks, the first meeting stands after the gap and every later one
// at that time, as in the imported file, and the program's import of the export keeps them so.
TEST_F(IcalExportSeries, SeriesStartedInTheHourTheirZoneSkipsGoOutAtTheTimeTheirFileNamed)
{
    const char* const starts[] = {"America/New_York:20250309T021500", "America/Los_Angeles:20330313T020000",
                                  "America/Havana:20310309T003000", "Atlantic/Azores:20350325T004500"};
    std::string body;
    int uid = 0;
    for (const char* start : starts) {
        const std::string number = std::to_string(++uid);
        body += icalEvent("UID:" + number + "\r\nSUMMARY:Serie-" + number +
                          "\r\nDTSTART;TZID=" + start + "\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\n");
    }
    const Lines lines =
        checkExportsAgainstImportedFile(icalCalendar(body), CDate(1, 1, 2025), CDate(31, 12, 2036), 200, "zoneinfo");
    for (const char* start : starts)
        EXPECT_EQ(std::ranges::count(lines, std::string("DTSTART;TZID=") + start), 1) << start;
}

// Zones whose rules were others in earlier years (Cairo without summer time up to 2022, New York
// before 2007) or whose switch the yearly rule cannot always name (Cairo's after the last
// Thursday of October, Santiago's after the first Saturday of September), and single events of
// zones the file only named, in winter and summer: read through the file's own blocks, as the
// imported file says.
TEST_F(IcalExportSeries, ZonesOfEarlierRulesAndSingleEventsReadAsTheImportedFileSays)
{
    const std::string body =
        icalEvent("UID:1\r\nSUMMARY:Kairo\r\nDTSTART;TZID=Africa/Cairo:20210107T233000\r\n"
                  "RRULE:FREQ=WEEKLY;COUNT=230\r\n") +
        icalEvent("UID:2\r\nSUMMARY:NewYork\r\nDTSTART;TZID=America/New_York:20060101T013000\r\n"
                  "RRULE:FREQ=DAILY;COUNT=1000\r\n") +
        icalEvent("UID:3\r\nSUMMARY:Santiago\r\nDTSTART;TZID=America/Santiago:20240106T233000\r\n"
                  "RRULE:FREQ=WEEKLY\r\n") +
        icalEvent("UID:4\r\nSUMMARY:SydneyJanuar\r\nDTSTART;TZID=Australia/Sydney:20270115T120000\r\n"
                  "DTEND;TZID=Australia/Sydney:20270115T130000\r\n") +
        icalEvent("UID:5\r\nSUMMARY:SydneyJuli\r\nDTSTART;TZID=Australia/Sydney:20270715T120000\r\n") +
        icalEvent("UID:6\r\nSUMMARY:NewYorkMaerz\r\nDTSTART;TZID=America/New_York:20270320T120000\r\n") +
        icalEvent("UID:7\r\nSUMMARY:StJohns\r\nDTSTART;TZID=America/St_Johns:20271101T120000\r\n");
    const Lines lines = checkExportsAgainstImportedFile(icalCalendar(body), CDate(1, 1, 2005), CDate(31, 12, 2026), 1300);
    for (const char* start : {"DTSTART;TZID=Australia/Sydney:20270115T120000",
                              "DTEND;TZID=Australia/Sydney:20270115T130000",
                              "DTSTART;TZID=Australia/Sydney:20270715T120000",
                              "DTSTART;TZID=America/New_York:20270320T120000",
                              "DTSTART;TZID=America/St_Johns:20271101T120000"})
        EXPECT_EQ(std::ranges::count(lines, std::string(start)), 1) << start;
    // Cairo's block names the years without summer time one offset at a time.
    EXPECT_EQ(std::ranges::count(lines, std::string("DTSTART:20200101T000000")), 1);
}

// Series in zones whose rules changed over their years, named by the file without a block: Moscow
// weekly 2010-2015 (summer time up to 2010, its offset all year 2011-2014, then an hour less),
// Cairo weekly 2022-2027 (summer time again from 2023) and Santiago weekly from 2016 (switch dates
// moved from year to year). The calendar shows every meeting where dateutil and zoneinfo put it;
// exported in both time forms that write zones, with blocks that list the changes year by year,
// and imported again, it shows the same meetings in every year.
TEST_F(IcalExportSeries, SeriesOfZonesWhoseRulesChangedReadBackToTheSameMeetingsEveryYear)
{
    const std::string body =
        icalEvent("UID:1\r\nSUMMARY:Moskau\r\nDTSTART;TZID=Europe/Moscow:20100106T120000\r\n"
                  "DTEND;TZID=Europe/Moscow:20100106T130000\r\nRRULE:FREQ=WEEKLY;UNTIL=20151230T090000Z\r\n") +
        icalEvent("UID:2\r\nSUMMARY:Kairo\r\nDTSTART;TZID=Africa/Cairo:20220105T120000\r\n"
                  "DTEND;TZID=Africa/Cairo:20220105T130000\r\nRRULE:FREQ=WEEKLY;UNTIL=20271229T100000Z\r\n") +
        icalEvent("UID:3\r\nSUMMARY:Santiago\r\nDTSTART;TZID=America/Santiago:20160106T120000\r\n"
                  "DTEND;TZID=America/Santiago:20160106T130000\r\nRRULE:FREQ=WEEKLY;COUNT=570\r\n");
    refreshLocalTimeZone(true);
    const std::filesystem::path source = dir / "changed-rules.ics";
    const std::optional<EventRecords> imported = writeAndReadIcalFile(icalCalendar(body), source);
    ASSERT_TRUE(imported.has_value());
    for (const Event& event : *imported)
        store(event);
    const CDate first(1, 1, 2010);
    const CDate last(31, 12, 2027);
    const Lines truth = sorted(runTestScript("ical_occurrences.py", {source.string(), "20100101", "20271231"}));
    ASSERT_EQ(truth.size(), 313U + 313U + 570U);
    const Lines shown = differingLines(shownStarts(first, last), truth);
    EXPECT_TRUE(shown.empty()) << shown.size() << " differ, first " << shown.front();
    for (const int timeForm : {2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        const std::filesystem::path file = exportAll(timeForm);
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> again = readIcalFile(file, numNormal, numSerial);
        ASSERT_TRUE(again.has_value());
        const StoreStateGuard readBack;
        for (const Event& event : *again) {
            EXPECT_TRUE(event.tzData.empty()) << event.text << " is read by the system's zone data";
            store(event);
        }
        const Lines shownAgain = differingLines(shownStarts(first, last), truth);
        EXPECT_TRUE(shownAgain.empty()) << shownAgain.size() << " differ read back, first " << shownAgain.front();
    }
}

// Occurrences of series in zones the file only named, written one by one from the shown view
// across the switches of Europe, Sydney, New York and Cairo: read through the file's own blocks,
// each is where the calendar shows it, and ends where its file says (at its start without an end).
TEST_F(IcalExportSeries, OccurrencesWrittenSinglyReadWhereTheCalendarShowsThem)
{
    const std::string body =
        icalEvent("UID:1\r\nSUMMARY:Sydney\r\nDTSTART;TZID=Australia/Sydney:20270320T093000\r\n"
                  "DTEND;TZID=Australia/Sydney:20270320T100000\r\nRRULE:FREQ=DAILY;COUNT=30\r\n") +
        icalEvent("UID:2\r\nSUMMARY:NewYork\r\nDTSTART;TZID=America/New_York:20270301T233000\r\n"
                  "RRULE:FREQ=WEEKLY;COUNT=10\r\n") +
        icalEvent("UID:3\r\nSUMMARY:Kairo\r\nDTSTART;TZID=Africa/Cairo:20270420T233000\r\n"
                  "RRULE:FREQ=DAILY;COUNT=15\r\n");
    refreshLocalTimeZone(true);
    const std::optional<EventRecords> imported = writeAndReadIcalFile(icalCalendar(body), dir / "named.ics");
    ASSERT_TRUE(imported.has_value());
    for (const Event& event : *imported)
        store(event);
    const Lines shown = shownStarts(CDate(1, 3, 2027), CDate(31, 5, 2027));
    ASSERT_EQ(shown.size(), 55U);
    const Lines spans = sorted(
        runTestScript("ical_occurrences.py", {(dir / "named.ics").string(), "20270301", "20270531", "pytz", "ends"}));
    // The view's records, marked as a user marks them for the export.
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        dispEvtArray[i].isSelected = true;
    exporter.takeSources(&doc, &view.selection);
    for (const int timeForm : {2, 3}) {
        SCOPED_TRACE("time form " + std::to_string(timeForm));
        CfgVars::icalExpTimeFmt = timeForm;
        const std::filesystem::path file = dir / ("einzeln-" + std::to_string(timeForm) + ".ics");
        ASSERT_TRUE(exporter.writeEvents(file.string(), ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, 1, false, false));
        EXPECT_EQ(sorted(runTestScript("ical_occurrences.py", {file.string(), "20270301", "20270531", "blocks"})),
                  shown);
        EXPECT_EQ(sorted(runTestScript("ical_occurrences.py",
                                       {file.string(), "20270301", "20270531", "blocks", "ends"})),
                  spans);
        EXPECT_EQ(std::ranges::count(icalLogicalLines(readFileBytes(file)), std::string("TZID:Australia/Sydney")), 1);
    }
}

// Series of zones that VTIMEZONE blocks define, as this program writes them (from the system's zone
// data, year by year and then the rule) and as other programs write them (one yearly rule each,
// starting in January of 1601 as Outlook's do, also under a name the system does not know):
// daily from New Year's Day and weekly on Sundays at 12:00, daily at 02:30, near the switches, and
// monthly on the 31st at 09:30, which Sydney's clock moves to the day before in Berlin, in zones
// whose summer time is their own. Imported again, the calendar shows every meeting of 2027 where
// python3-icalendar and dateutil put it through the file's own blocks, on the zones' switch days
// too, and a series steps on its zone's days: on the 31st only in the months that have it, or with
// the month-end setting on the last day of the others (dateutil's BYMONTHDAY=-1). A block that
// reads as the system's zone of its name is read by the system's data, any other by its own rule.
TEST_F(IcalExportSeries, SeriesOfZoneBlocksShowWhereTheirBlocksPutThem)
{
    std::string named;
    int uid = 0;
    const auto addSeries = [&uid](std::string& io_body, const std::string& i_zone, const std::string& i_subject) {
        for (const auto& [kind, start, end, rrule] :
             {std::tuple{"Taeglich", "20270101T120000", "20270101T130000", "FREQ=DAILY"},
              std::tuple{"Sonntags", "20270103T120000", "20270103T130000", "FREQ=WEEKLY"},
              std::tuple{"Nachts", "20270101T023000", "20270101T033000", "FREQ=DAILY"},
              std::tuple{"Am31", "20270131T093000", "20270131T100000", "FREQ=MONTHLY"}})
            io_body += icalEvent("UID:" + std::to_string(++uid) + "\r\nSUMMARY:" + i_subject + "-" + kind +
                                 "\r\nDTSTART;TZID=" + i_zone + ":" + start + "\r\nDTEND;TZID=" + i_zone + ":" + end +
                                 "\r\nRRULE:" + rrule + "\r\n");
    };
    for (const char* zone :
         {"America/New_York", "Australia/Sydney", "Pacific/Auckland", "America/Santiago", "Africa/Cairo"})
        addSeries(named, zone, zone);
    refreshLocalTimeZone(true);
    // Each file with the number of zones its series are in, and whether the system's data read them.
    struct ZoneFile {
        std::filesystem::path path;
        std::size_t numZones;
        std::optional<bool> isReadBySystem;
    };
    std::vector<ZoneFile> files;
    {
        // The series as the file only named their zones, exported with blocks of the system's data;
        // the monthly one on the 31st, as RFC 5545 has it.
        const StoreStateGuard firstCalendar;
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
        const std::optional<EventRecords> imported = writeAndReadIcalFile(icalCalendar(named), dir / "named.ics");
        ASSERT_TRUE(imported.has_value());
        for (const Event& event : *imported)
            store(event);
        for (const int timeForm : {2, 3}) {
            // Read by the system's data once the blocks hold the zones' rules for ever.
            files.push_back({dir / ("bloecke-" + std::to_string(timeForm) + ".ics"), 5, std::nullopt});
            std::filesystem::rename(exportAll(timeForm), files.back().path);
        }
    }
    const std::string easternRules =
        "BEGIN:VTIMEZONE\r\nTZID:Eastern Standard Time\r\nBEGIN:STANDARD\r\nDTSTART:16010101T020000\r\n"
        "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
        "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const std::string sydneyRules =
        "BEGIN:VTIMEZONE\r\nTZID:AUS Eastern Standard Time\r\nBEGIN:STANDARD\r\nDTSTART:16010101T030000\r\n"
        "TZOFFSETFROM:+1100\r\nTZOFFSETTO:+1000\r\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=4\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:+1000\r\nTZOFFSETTO:+1100\r\n"
        "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=10\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    std::string ruled;
    addSeries(ruled, "Eastern Standard Time", "Eastern");
    addSeries(ruled, "AUS Eastern Standard Time", "AusEastern");
    files.push_back({dir / "regeln.ics", 2, true});
    writeBytes(files.back().path, icalCalendar(easternRules + sydneyRules + ruled));
    std::string unknown;
    addSeries(unknown, "Ostaustralien", "Ostaustralien");
    files.push_back({dir / "unbekannt.ics", 1, false});
    std::string ownName = sydneyRules;
    ownName.replace(ownName.find("AUS Eastern Standard Time"), std::string("AUS Eastern Standard Time").size(),
                    "Ostaustralien");
    writeBytes(files.back().path, icalCalendar(ownName + unknown));
    // Outlook's block of Jordan, whose summer time starts a second before midnight.
    const std::string outlook =
        readFileBytes(std::filesystem::path(ZANDREL_ICS_SAMPLES_DIR) / "nodeical__ms_timezones.ics");
    if (const std::size_t id = outlook.find("TZID:Jordan Standard Time"); id != std::string::npos) {
        const std::size_t begin = outlook.rfind("BEGIN:VTIMEZONE", id);
        const std::size_t end = outlook.find("END:VTIMEZONE", id);
        ASSERT_NE(end, std::string::npos);
        std::string series;
        addSeries(series, "Jordan Standard Time", "Jordan");
        // Jordan has kept summer time's offset all year since 2022.
        files.push_back({dir / "outlook.ics", 1, false});
        writeBytes(files.back().path,
                   icalCalendar(outlook.substr(begin, end - begin) + "END:VTIMEZONE\r\n" + series));
    }

    for (const auto& [file, numZones, isReadBySystem] : files) {
        SCOPED_TRACE(file.filename().string());
        const StoreStateGuard calendar;
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> imported = readIcalFile(file, numNormal, numSerial);
        ASSERT_TRUE(imported.has_value());
        for (const Event& event : *imported) {
            EXPECT_FALSE(event.tzid.empty()) << event.text;
            if (isReadBySystem) {
                EXPECT_EQ(event.tzData.empty(), *isReadBySystem) << event.text << " " << event.tzData;
            }
            store(event);
        }
        // The month-end setting's series as dateutil repeats them: on the last day of every month.
        const std::filesystem::path monthEnds = dir / ("monatsende-" + file.filename().string());
        std::string monthEndRules = readFileBytes(file);
        const std::string monthly = "RRULE:FREQ=MONTHLY";
        for (std::size_t at = 0; (at = monthEndRules.find(monthly, at)) != std::string::npos; ++at)
            monthEndRules.insert(at + monthly.size(), ";BYMONTHDAY=-1");
        writeBytes(monthEnds, monthEndRules);
        for (const bool isPlacedOnLastOfMonth : {false, true}) {
            SCOPED_TRACE(isPlacedOnLastOfMonth ? "month-end setting on" : "month-end setting off");
            CfgVars::doPlaceMonthlySerEvtOnLastOfMon = isPlacedOnLastOfMonth;
            const Lines expected = sorted(runTestScript(
                "ical_occurrences.py",
                {(isPlacedOnLastOfMonth ? monthEnds : file).string(), "20270101", "20271231", "blocks"}));
            EXPECT_EQ(expected.size(), numZones * (365 + 52 + 365 + (isPlacedOnLastOfMonth ? 12 : 7)));
            const Lines shown = shownStarts(CDate(1, 1, 2027), CDate(31, 12, 2027));
            const Lines differing = differingLines(shown, expected);
            EXPECT_TRUE(differing.empty()) << differing.size() << " differ, first " << differing.front();
        }
    }
}

namespace {

// The VTIMEZONE blocks among the lines of an export, CR LF after each line.
std::string zoneBlocksOf(const Lines& i_lines)
{
    std::string blocks;
    bool isInBlock = false;
    for (const std::string& line : i_lines) {
        isInBlock = isInBlock || line == "BEGIN:VTIMEZONE";
        if (isInBlock)
            blocks += line + "\r\n";
        isInBlock = isInBlock && line != "END:VTIMEZONE";
    }
    return blocks;
}

}  // namespace

// Series without end in zones whose switches fall in other months and on other weekdays (New York,
// London, Auckland; Cairo after the last Thursday of October and Santiago after the first Saturday,
// both at 24:00; Lord Howe's half hour; Sydney): the export's blocks list the zones' changes past
// 2037, where the zone files' own lists end, and the rule's parts carry on from where the list
// stops, on the days the zone switches. Read through the file's own blocks by python3-icalendar,
// every meeting of 2036 to 2045 is where zoneinfo puts it; through the same blocks, libical reads
// noon of every day of those years and of two years past the list as zoneinfo does.
TEST_F(IcalExportSeries, SeriesWithoutEndReadAsZoneinfoSaysPastTheZoneFilesLists)
{
    const char* const zones[] = {"America/New_York", "Europe/London",       "Pacific/Auckland", "Africa/Cairo",
                                 "America/Santiago", "Australia/Lord_Howe", "Australia/Sydney"};
    std::string body;
    for (const char* zone : zones) {
        body += icalEvent(std::string("UID:") + zone + "-taeglich\r\nSUMMARY:" + zone + "-taeglich\r\nDTSTART;TZID=" +
                          zone + ":20270105T093000\r\nRRULE:FREQ=DAILY\r\n");
        body += icalEvent(std::string("UID:") + zone + "-woechentlich\r\nSUMMARY:" + zone +
                          "-woechentlich\r\nDTSTART;TZID=" + zone + ":20270105T233000\r\nRRULE:FREQ=WEEKLY\r\n");
    }
    const Lines lines =
        checkExportsAgainstImportedFile(icalCalendar(body), CDate(1, 1, 2036), CDate(31, 12, 2045), 25000, "zoneinfo");

    std::string probes = zoneBlocksOf(lines);
    for (const char* zone : zones)
        EXPECT_NE(probes.find(std::string("TZID:") + zone + "\r\n"), std::string::npos) << zone;
    // 2080 and 2086: Cairo switches on 1 November, Santiago on the second Sunday of a month.
    for (const auto& [first, last] : {std::pair{CDate(1, 1, 2036), CDate(31, 12, 2045)},
                                      std::pair{CDate(1, 1, 2080), CDate(31, 12, 2080)},
                                      std::pair{CDate(1, 1, 2086), CDate(31, 12, 2086)}}) {
        for (CDate day = first; !(last < day); day.addDays(1)) {
            for (const char* zone : zones)
                probes += icalEvent(std::string("UID:") + zone + compactDay(day) + "\r\nSUMMARY:" + zone + "-" +
                                    compactDay(day) + "\r\nDTSTART;TZID=" + zone + ":" + compactDay(day) +
                                    "T120000\r\n");
        }
    }
    const std::filesystem::path file = dir / "noon-probes.ics";
    writeBytes(file, icalCalendar(probes));
    const Lines byLibical = sorted(runCommandLines(std::string("'") + ZANDREL_LIBICAL_SPANS + "' '" + file.string() + "'",
                                                   "the libical reader refused the file"));
    const Lines byZoneinfo = sorted(runTestScript("zoneinfo_utc_starts.py", {file.string()}));
    EXPECT_EQ(byZoneinfo.size(), std::size(zones) * (3653U + 366U + 365U));
    const Lines differing = differingLines(byLibical, byZoneinfo);
    EXPECT_TRUE(differing.empty()) << differing.size() << " differ, first " << differing.front();
}

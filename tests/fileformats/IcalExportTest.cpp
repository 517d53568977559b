/*
 * Checks the text the iCal export writes, mostly line by line against literal expectations. A
 * typical test builds events, adjusts the global export settings, runs the fixture's export and
 * compares the VEVENT blocks it gets back. The large table test covers the kinds of events and
 * options; the tests after it take up UIDs, leap days, extreme end times, stamps, notices, the
 * calendar frame and pieces cut by the export period. One test calls writeIcalVEvent directly,
 * because its return value and the untouched stream matter there. Settings changed in a test must
 * be set before the export call, which reads them while writing.
 */
#include "IcalExportSupport.h"

#include "datetime/ExportScanDates.h"
#include "datetime/QorDateTime.h"

#include <algorithm>
#include <limits>
#include <functional>
#include <utility>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

// Local times are Central European; "Osteuropa" is an imported zone an hour ahead of them.
constexpr const char* eastZone = "Osteuropa";

// Times are minutes after local midnight, so 600 is 10:00. Equal start and end stand for an event
// without an end time, which the cases on added end times rely on.
Event timedEvent(const CDate& i_date, int i_start, int i_end, const std::string& i_text = "Termin")
{
    Event ev = appointment(i_date, i_date, i_start, i_end);
    ev.text = i_text;
    return ev;
}

// Attaches the zone without converting the times, which stay local: 600 on 15 July is 10:00 here
// and is exported as 11:00 in "Osteuropa".
Event inEastZone(Event i_event)
{
    i_event.tzid = eastZone;
    i_event.tzData = eastEuropeRuleText();
    return i_event;
}

// First and last day are the same. As DTEND is exclusive in iCal, the export must name the
// following day: 31 December 2024 ends on 20250101.
Event allDay(const CDate& i_date, const std::string& i_text)
{
    Event ev = appointment(i_date, i_date);
    ev.isAllDay = true;
    ev.text = i_text;
    return ev;
}

// A negative start means a series without a time; the clamp to 0 keeps negative minutes out of
// QorTime. A start of 0 is midnight and does count as a time.
Event series(Event i_def, const std::string& i_text, int i_start = -1, int i_end = -1)
{
    i_def.text = i_text;
    i_def.hasTime = i_start >= 0;
    i_def.startTime = QorTime(std::max(i_start, 0));
    i_def.endTime = QorTime(std::max(i_end, 0));
    return i_def;
}

// The lines of a VEVENT without its frame, the three stamps and, unless asked for, the UID.
Lines bodyOf(const Lines& i_block, bool i_withUid = false)
{
    // The stamps depend on the clock and a UID may be generated, so neither fits a fixed
    // expectation. The other lines keep their order, so comparing the result checks the order too.
    Lines body;
    for (const std::string& line : i_block)
        if (line != "BEGIN:VEVENT" && line != "END:VEVENT" && !line.starts_with("CREATED:") &&
            !line.starts_with("LAST-MODIFIED:") && !line.starts_with("DTSTAMP:") &&
            (i_withUid || !line.starts_with("UID:")))
            body.push_back(line);
    return body;
}

bool startsWithUid(const std::string& i_line)
{
    return i_line.starts_with("UID:");
}

// One row of the table below. The settings function runs after the defaults are set again, so it
// names just what differs from them.
struct VeventCase {
    const char* name;
    Event event;
    // May hold the placeholder {local}, which is replaced by the local zone's name while the test
    // runs. A UID line in here makes the test compare the UID's value as well.
    Lines expected;
    std::function<void()> settings = [] {};
    int seriesMode = 2;
};

TEST_F(IcalExportTest, VeventLinesOfEveryKind)
{
    // Used by two cases that differ in doWriteHiddenEventsInFull alone: at 0 the summary becomes a
    // general text and place and note vanish, at 1 they are written. CLASS:PRIVATE appears in
    // both.
    Event hiddenBirthday = birthday(CDate(9, 3, 1980));
    hiddenBirthday.isHidden = true;
    hiddenBirthday.location = "Zuhause";
    hiddenBirthday.note = "Kuchen";
    Event withUid = allDay(CDate(31, 12, 2024), "Silvester");
    // The 32 hex digits are stored without dashes and come out in groups of 8, 4, 4, 4 and 12.
    withUid.uid = "0123456789abcdef0123456789abcdef";
    // The stored bytes are Windows-1252 and must come out as UTF-8: \x80 becomes the three bytes
    // of the euro sign. A backslash before a quote is dropped, any other is doubled, and semicolon
    // and comma get one in front. The letter e is spelled \x65 because a plain e would be read as
    // a further digit of \xdf.
    Event texts = allDay(CDate(1, 5, 2024), "C:\\new; a,b \\\"q\\\" \x80 \x84Gr\xfc\xdf\x65\x93");
    // The pair _~ is the stored form of a line break and is exported as the iCal escape \n.
    texts.location = "Raum 1_~2. Stock";
    // With 80 more characters the DESCRIPTION exceeds the 75 octets iCal recommends for a line.
    // The expectation holds it in one piece, so any folding has to join up again without losing or
    // adding a character.
    texts.note = "Erste Zeile_~" + std::string(80, 'x');
    Event external = allDay(CDate(1, 5, 2024), "Extern");
    // Carries both kinds of UID, so the case with the option on shows that the external one takes
    // precedence.
    external.uid = "0123456789abcdef0123456789abcdef";
    external.extUid = "abc@example.com";
    const QorDateTime created(2024, 1, 2, 3, 4);

    // Local time is UTC+1 in January and UTC+2 in July, so 10:00 is written as 090000Z or 080000Z.
    // A timed series uses the local zone even in form 1, and its UNTIL is the last minute of the
    // last day: 31 July 23:59 local gives 20240731T215900Z, while the floating form keeps 235900.
    // A weekly rule names its weekday, here WE as 2 October 2024 is a Wednesday, and leaves out an
    // interval of 1, which the other units write.
    const std::vector<VeventCase> cases = {
        {"all-day over the year's end",
         withUid,
         {"CLASS:PUBLIC", "UID:01234567-89ab-cdef-0123-456789abcdef", "SUMMARY;CHARSET=UTF-8:Silvester", "LOCATION;CHARSET=UTF-8:",
          "DTSTART;VALUE=DATE:20241231", "DTEND;VALUE=DATE:20250101"}},
        {"all-day before a leap day",
         allDay(CDate(28, 2, 2024), "Termin"),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART;VALUE=DATE:20240228", "DTEND;VALUE=DATE:20240229"}},
        {"multi-day",
         [] {
             // Three days across a month's end: the last day is 2 May, so the exclusive end is
             // 20240503.
             Event ev = appointment(CDate(30, 4, 2024), CDate(2, 5, 2024));
             ev.isAllDay = true;
             return ev;
         }(),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART;VALUE=DATE:20240430", "DTEND;VALUE=DATE:20240503"}},
        {"hidden birthday without details",
         hiddenBirthday,
         {"CLASS:PRIVATE", "SUMMARY;CHARSET=UTF-8:Privater Geburtstag", "RRULE:FREQ=YEARLY;INTERVAL=1",
          "DTSTART;VALUE=DATE:19800309", "DTEND;VALUE=DATE:19800310"},
         [] { doWriteHiddenEventsInFull = 0; }},
        {"hidden birthday with details",
         hiddenBirthday,
         {"CLASS:PRIVATE", "SUMMARY;CHARSET=UTF-8:Oma: Geburtstag", "LOCATION;CHARSET=UTF-8:Zuhause",
          "DESCRIPTION;CHARSET=UTF-8:Kuchen", "RRULE:FREQ=YEARLY;INTERVAL=1", "DTSTART;VALUE=DATE:19800309",
          "DTEND;VALUE=DATE:19800310"}},
        {"weekly without end",
         series(makeSeriesDef(CDate(2, 10, 2024), DATE_UNIT_WEEK, 1), "Sport"),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Sport", "LOCATION;CHARSET=UTF-8:", "RRULE:FREQ=WEEKLY;BYDAY=WE", "DTSTART;VALUE=DATE:20241002",
          "DTEND;VALUE=DATE:20241003"}},
        {"every third week, five times",
         series(withTimes(makeSeriesDef(CDate(2, 10, 2024), DATE_UNIT_WEEK, 3), 5), "Sport"),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Sport", "LOCATION;CHARSET=UTF-8:", "RRULE:FREQ=WEEKLY;BYDAY=WE;INTERVAL=3;COUNT=5",
          "DTSTART;VALUE=DATE:20241002", "DTEND;VALUE=DATE:20241003"}},
        {"all-day series until a date",
         series(withUntil(makeSeriesDef(CDate(15, 1, 2024), DATE_UNIT_MONTH, 2), CDate(15, 6, 2024)), "Miete"),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Miete", "LOCATION;CHARSET=UTF-8:", "RRULE:FREQ=MONTHLY;INTERVAL=2;UNTIL=20240615",
          "DTSTART;VALUE=DATE:20240115", "DTEND;VALUE=DATE:20240116"}},
        {"timed series until a date, in the local zone in the UTC form",
         series(withUntil(makeSeriesDef(CDate(1, 7, 2024), DATE_UNIT_DAY, 1), CDate(31, 7, 2024)), "Lauf", 600, 660),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Lauf", "LOCATION;CHARSET=UTF-8:", "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20240731T215900Z",
          "DTSTART;TZID={local}:20240701T100000", "DTEND;TZID={local}:20240701T110000"}},
        {"timed series until a date, floating",
         series(withUntil(makeSeriesDef(CDate(1, 7, 2024), DATE_UNIT_YEAR, 1), CDate(31, 7, 2030)), "Lauf", 600, 660),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Lauf", "LOCATION;CHARSET=UTF-8:", "RRULE:FREQ=YEARLY;INTERVAL=1;UNTIL=20300731T235900",
          "DTSTART:20240701T100000", "DTEND:20240701T110000"},
         [] { CfgVars::icalExpTimeFmt = 0; }},
        {"series of no known unit",
         series(makeSeriesDef(CDate(1, 7, 2024), DATE_UNIT_ONCE, 1), "Einmal"),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Einmal", "LOCATION;CHARSET=UTF-8:", "DTSTART;VALUE=DATE:20240701", "DTEND;VALUE=DATE:20240702"}},
        {"texts with escapes, umlauts and line breaks",
         texts,
         {"CLASS:PUBLIC",
          "SUMMARY;CHARSET=UTF-8:C:\\\\new\\; a\\,b \"q\" \xe2\x82\xac \xe2\x80\x9eGr\xc3\xbc\xc3\x9f" "e\xe2\x80\x9c",
          "LOCATION;CHARSET=UTF-8:Raum 1\\n2. Stock", "DESCRIPTION;CHARSET=UTF-8:Erste Zeile\\n" + std::string(80, 'x'),
          "DTSTART;VALUE=DATE:20240501", "DTEND;VALUE=DATE:20240502"}},
        {"external UID on the option",
         external,
         {"CLASS:PUBLIC", "UID:abc@example.com", "SUMMARY;CHARSET=UTF-8:Extern", "LOCATION;CHARSET=UTF-8:", "DTSTART;VALUE=DATE:20240501",
          "DTEND;VALUE=DATE:20240502"},
         [] { CfgVars::doIcalExportExtUidAsUid = true; }},
        {"timed in UTC",
         timedEvent(CDate(15, 1, 2024), 600, 690),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART:20240115T090000Z", "DTEND:20240115T103000Z"}},
        {"timed in the imported zone",
         inEastZone(timedEvent(CDate(15, 7, 2024), 600, 660)),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART;TZID=Osteuropa:20240715T110000",
          "DTEND;TZID=Osteuropa:20240715T120000"},
         [] { CfgVars::icalExpTimeFmt = 2; }},
        {"timed without an imported zone in form 2",
         timedEvent(CDate(15, 7, 2024), 600, 660),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART:20240715T080000Z", "DTEND:20240715T090000Z"},
         [] { CfgVars::icalExpTimeFmt = 2; }},
        {"timed in the local zone in form 3",
         timedEvent(CDate(15, 7, 2024), 600, 660),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART;TZID={local}:20240715T100000",
          "DTEND;TZID={local}:20240715T110000"},
         [] { CfgVars::icalExpTimeFmt = 3; }},
        {"a zone name without rule data falls back to UTC",
         [] {
             // The name has no rule data and is not in the map of export zones, which holds just
             // "Osteuropa" here. Form 2 therefore writes UTC, as it does for an event with no
             // zone.
             Event ev = timedEvent(CDate(15, 7, 2024), 600, 660);
             ev.tzid = "Nirgendwo";
             return ev;
         }(),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART:20240715T080000Z", "DTEND:20240715T090000Z"},
         [] { CfgVars::icalExpTimeFmt = 2; }},
        {"no end time, end added",
         timedEvent(CDate(15, 1, 2024), 600, 600),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART:20240115T090000Z", "DTEND:20240115T100000Z"},
         [] { CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = true; }},
        {"no end time, two days added",
         timedEvent(CDate(15, 1, 2024), 600, 600),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART:20240115T090000Z", "DTEND:20240117T090000Z"},
         [] {
             // Unit 2 counts days, so 15 January 09:00 UTC ends on 17 January at the same time.
             // The defaults of 1 and 1 in the case before add one hour.
             CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = true;
             CfgVars::addEndTimeNum = 2;
             CfgVars::addEndTimeUnit = 2;
         }},
        {"no end time, option off",
         timedEvent(CDate(15, 1, 2024), 600, 600),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART:20240115T090000Z", "DTEND:20240115T090000Z"}},
        {"reminder in weeks",
         withReminder(allDay(CDate(1, 5, 2024), "Termin"), 2, PRESPAN_UNIT_WEEK),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART;VALUE=DATE:20240501", "DTEND;VALUE=DATE:20240502",
          "BEGIN:VALARM", "TRIGGER:-P14D", "ACTION:DISPLAY", "DESCRIPTION:Reminder", "END:VALARM"}},
        {"reminder in minutes",
         withReminder(timedEvent(CDate(15, 1, 2024), 600, 660), 90, PRESPAN_UNIT_MIN),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART:20240115T090000Z", "DTEND:20240115T100000Z",
          "BEGIN:VALARM", "TRIGGER:-PT90M", "ACTION:DISPLAY", "DESCRIPTION:Reminder", "END:VALARM"}},
        {"reminder left out in the export dialog",
         withReminder(allDay(CDate(1, 5, 2024), "Termin"), 3, PRESPAN_UNIT_HOUR),
         {"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:", "DTSTART;VALUE=DATE:20240501", "DTEND;VALUE=DATE:20240502"},
         [] { exportFileDialogOpen = doNotExportReminders = true; }},
    };
    for (const VeventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are global and the cases share one fixture, so whatever an earlier case
        // changed is set back before the next one runs. A setting newly changed by a case needs
        // its default here too.
        CfgVars::icalExpTimeFmt = 1;
        CfgVars::doIcalExportExtUidAsUid = false;
        CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = false;
        CfgVars::addEndTimeNum = 1;
        CfgVars::addEndTimeUnit = 1;
        doWriteHiddenEventsInFull = 1;
        exportFileDialogOpen = doNotExportReminders = false;
        exportTimeZones.clear();
        // Makes "Osteuropa" known to the export in each case; without the entry the case in the
        // imported zone would find no rule. An otherwise empty event will do, as only its zone
        // fields are read.
        addExportZoneOf(inEastZone(Event()));
        // Has to come after the defaults above, which would otherwise undo it, and before the
        // export.
        c.settings();
        Event event = c.event;
        const auto blocks = vevents(exportLines({event}, c.seriesMode));
        // Guards the access to blocks[0]; a failure here ends the whole test, so later cases are
        // not run.
        ASSERT_EQ(blocks.size(), 1U);
        Lines expected = c.expected;
        for (std::string& line : expected) {
            // The name of the local zone is taken from the rule in force at run time, so the table
            // does not fix it. 7 is the length of the placeholder.
            if (const std::size_t at = line.find("{local}"); at != std::string::npos)
                line.replace(at, 7, computerZoneRule.tzidStr);
        }
        // Checked apart from the body, so that a case which leaves out the UID still proves that
        // exactly one is written.
        EXPECT_EQ(std::count_if(blocks[0].begin(), blocks[0].end(), startsWithUid), 1);
        EXPECT_EQ(bodyOf(blocks[0], std::any_of(expected.begin(), expected.end(), startsWithUid)), expected);
    }
}

// Occurrences of a series (birthdays too) written one by one get UIDs of their own, from the
// series' UID and their date; the series written whole keeps its UID.
TEST_F(IcalExportTest, OccurrencesWrittenOneByOneHaveUidsOfTheirOwn)
{
    const RestoreOnExit<bool> asUid(CfgVars::doIcalExportExtUidAsUid);
    // With the option on, the UID rests on the known extUid, so the results can be written out in
    // full.
    CfgVars::doIcalExportExtUidAsUid = true;
    for (const bool isBirthday : {false, true}) {
        SCOPED_TRACE(isBirthday);
        // Within this loop the name hides the helper function series. The object must outlive the
        // exports below, as the occurrences point to it.
        Event series = timedEvent(CDate(15, 1, 2024), 600, 660);
        series.evType = SERIAL_ETYPE;
        series.ivalUnit = DATE_UNIT_YEAR;
        series.interval = 1;
        if (isBirthday)
            series.makeBirthdaySeries();
        series.extUid = "reihe@example.org";
        std::vector<Event> occurrences;
        for (const int year : {2024, 2025}) {
            // Each occurrence is a full copy with the same extUid; its own date and the pointer to
            // the series set it apart.
            Event occurrence = series;
            occurrence.startDate = CDate(15, 1, year);
            occurrence.endDate = occurrence.startDate;
            occurrence.serDef = &series;
            occurrences.push_back(occurrence);
        }
        const auto uidOfBlock = [](const Lines& i_block) {
            // Dereferences the result unchecked, so the block must contain a UID line.
            return *std::find_if(i_block.begin(), i_block.end(), startsWithUid);
        };
        // Mode 1 writes both occurrences. If they shared the UID, a reading calendar could take
        // the second for a new version of the first, hence the start date as a suffix.
        const auto singly = vevents(exportLines(occurrences, 1));
        ASSERT_EQ(singly.size(), 2U);
        EXPECT_EQ(uidOfBlock(singly[0]), "UID:reihe@example.org-20240115");
        EXPECT_EQ(uidOfBlock(singly[1]), "UID:reihe@example.org-20250115");
        // The record passed on is a copy, and its pointer leads to this definition. Written whole
        // in mode 2, it keeps the bare UID without a date.
        series.serDef = &series;
        const auto whole = vevents(exportLines({series}, 2));
        ASSERT_EQ(whole.size(), 1U);
        EXPECT_EQ(uidOfBlock(whole[0]), "UID:reihe@example.org");
    }
}

// A birthday of 29 February written singly: in a common year on the month's last day, as no
// calendar reads a 29 February there, in a leap year on its own day.
TEST_F(IcalExportTest, A29FebruaryBirthdayOfACommonYearIsWrittenOnTheLastDayOfFebruary)
{
    // 1988 is a leap year, so the birth date itself is a real day.
    Event birthday = appointment(CDate(29, 2, 1988), CDate(29, 2, 1988));
    birthday.makeBirthdaySeries();
    birthday.text = "Lena";
    std::vector<Event> occurrences;
    for (const int year : {2027, 2028}) {
        Event occurrence = birthday;
        // For 2027 this sets a day the calendar does not have, on purpose: moving it to the 28th
        // is left to the export. 2028 is a leap year and serves as the counterpart.
        occurrence.startDate = occurrence.endDate = CDate(29, 2, year);
        occurrence.serAppType = SER_APP_ELEM;
        occurrence.serDef = &birthday;
        occurrences.push_back(occurrence);
    }
    std::vector<std::string> dates;
    for (const Lines& block : vevents(exportLines(occurrences, 1))) {
        // Collects the dates of both blocks in file order. The end is the day after the start in
        // either year, so both end on 1 March although they start on the 28th and the 29th.
        for (const std::string& line : block) {
            if (line.starts_with("DTSTART") || line.starts_with("DTEND"))
                dates.push_back(line);
        }
    }
    EXPECT_EQ(dates, (std::vector<std::string>{"DTSTART;VALUE=DATE:20270228", "DTEND;VALUE=DATE:20270301",
                                               "DTSTART;VALUE=DATE:20280229", "DTEND;VALUE=DATE:20280301"}));
}

// The export dialog's end-time field takes any number up to the largest int: each unit still gives an end.
TEST_F(IcalExportTest, TheLargestAddedEndTimeStillWritesAnEnd)
{
    CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = true;
    // An end reckoned in plain int arithmetic would overflow with this number, whatever the unit.
    CfgVars::addEndTimeNum = std::numeric_limits<int>::max();
    for (int unit = 0; unit <= 4; ++unit) {
        SCOPED_TRACE(unit);
        CfgVars::addEndTimeUnit = unit;
        const auto blocks = vevents(exportLines({timedEvent(CDate(15, 1, 2024), 600, 600)}));
        ASSERT_EQ(blocks.size(), 1U);
        // Asks for one DTEND line and leaves its date open; the small numbers in the table check
        // the actual values.
        EXPECT_EQ(std::count_if(blocks[0].begin(), blocks[0].end(),
                                [](const std::string& i_line) { return i_line.starts_with("DTEND"); }),
                  1);
    }
}

// The change stamp is written to its minute, yet never before the creation: an event never changed
// was modified when it was created.
TEST_F(IcalExportTest, StampsComeFromTheClockInUtc)
{
    Event stamped = allDay(CDate(1, 5, 2024), "Termin");
    // The seconds tell the two stamps apart: CREATED keeps them as 030405Z, while LAST-MODIFIED
    // drops them and turns 07:08:09 into 070800Z. Both are written without a shift, as they are
    // already in UTC.
    stamped.createdDT = QorDateTime(CDate(2, 1, 2024), QorTime(3, 4), 5);
    stamped.lastModDT = QorDateTime(CDate(6, 2, 2024), QorTime(7, 8), 9);
    Event unchanged = allDay(CDate(1, 5, 2024), "Termin");
    // Cut to the minute, 05:37:29 would become 05:37:00 and lie before the creation, so the export
    // has to write 053729Z for both.
    unchanged.createdDT = unchanged.lastModDT = QorDateTime(CDate(17, 12, 2026), QorTime(5, 37), 29);
    const auto blocks = vevents(exportLines({allDay(CDate(1, 5, 2024), "Termin"), stamped, unchanged}));
    ASSERT_EQ(blocks.size(), 3U);
    // Positions 2 to 4 follow BEGIN:VEVENT and CLASS. This event has no stamps of its own, so the
    // clock supplies them: CREATED and LAST-MODIFIED to the minute, DTSTAMP with its 15 seconds.
    EXPECT_EQ(Lines(blocks[0].begin() + 2, blocks[0].begin() + 5),
              (Lines{"CREATED:20260305T083000Z", "LAST-MODIFIED:20260305T083000Z", "DTSTAMP:20260305T083015Z"}));
    EXPECT_EQ(Lines(blocks[1].begin() + 2, blocks[1].begin() + 5),
              (Lines{"CREATED:20240102T030405Z", "LAST-MODIFIED:20240206T070800Z", "DTSTAMP:20260305T083015Z"}));
    EXPECT_EQ(Lines(blocks[2].begin() + 2, blocks[2].begin() + 4),
              (Lines{"CREATED:20261217T053729Z", "LAST-MODIFIED:20261217T053729Z"}));
}

// In a zone half an hour off whole hours the stamp is still the clock's UTC.
TEST_F(IcalExportTest, StampsInAHalfHourZone)
{
    const ScopedTimeZone india("Asia/Kolkata");
    // The fixture was set up under Berlin time, so the local zone has to be refreshed after the
    // switch and before the export.
    refreshLocalTimeZone(true);
    // The last argument is the offset in minutes: 14:00:15 less 330 minutes is 08:30:15 UTC, the
    // same instant as the fixture's clock. With the offset cut to whole hours the stamp would be
    // 09:00:15.
    FakeClock indianClock(2026, 3, 5, 14, 0, 15, 330);
    const platform::ScopedClock installed(indianClock);
    const auto blocks = vevents(exportLines({allDay(CDate(1, 5, 2024), "Termin")}));
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_EQ(blocks[0][4], "DTSTAMP:20260305T083015Z");
    EXPECT_EQ(blocks[0][2], "CREATED:20260305T083000Z");
}

TEST_F(IcalExportTest, ASeriesIsWrittenOnceAndMonthLeadTimesAreNoted)
{
    Event def = series(makeSeriesDef(CDate(2, 10, 2024), DATE_UNIT_WEEK, 1), "Sport");
    Event occurrence = def;
    // Marked as a copy and tied to its definition, the occurrence stands for one that the series'
    // rule already covers.
    occurrence.isElemCopy = 1;
    occurrence.serDef = &def;
    occurrence.startDate = occurrence.endDate = CDate(9, 10, 2024);
    std::ostringstream out;
    // Taken once and handed to the three calls, which thus write under the same conditions.
    const IcalExportContext context = takeIcalExportContext();
    EXPECT_TRUE(def.writeIcalVEvent(out, 2, context));
    // The length before the second call shows that a refused occurrence leaves nothing behind, not
    // even the start of a block.
    const std::size_t written = out.str().size();
    EXPECT_FALSE(occurrence.writeIcalVEvent(out, 2, context));
    EXPECT_EQ(out.str().size(), written);
    EXPECT_TRUE(occurrence.writeIcalVEvent(out, 1, context)) << "as single events every occurrence";

    const Lines lines = icalLogicalLines(
        exportText({withReminder(allDay(CDate(1, 5, 2024), "Umzug"), 2, PRESPAN_UNIT_MONTH)}));
    // iCal durations have no months, so the lead time is counted as 30 days a month: 2 months
    // become 60 days.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TRIGGER:-P60D"), lines.end());
    const ImportNoticeList& notices = getImportNotices(ImportNoticeKind::exportNotice);
    EXPECT_EQ(notices.count, 1);
    // The change of unit alters when the reminder comes, so the user is told of it, with the date
    // and subject of the event.
    EXPECT_NE(notices.protocolText.find("Am 01.05.2024: Umzug:\nZeiteinheit n \"Monate\" wurde in n * 30 Tage umgewandelt."),
              std::string::npos)
        << notices.protocolText;
}

// The notice's head, its line break counted, is cut to 97 characters and "..." from 100 on.
TEST_F(IcalExportTest, ALongSubjectShortensTheMonthNoticeHead)
{
    const std::string converted = "Zeiteinheit n \"Monate\" wurde in n * 30 Tage umgewandelt.\n\n";
    // "Am 01.05.2024: " has 15 characters. With a subject of 82 the colon and the line break make
    // 99, which stays whole; with 83 it is 100, so the head is cut to 15 + 82 = 97 and gets the
    // dots in place of the colon. 120 gives the same head as 83.
    const std::pair<std::size_t, std::string> cases[] = {
        {82, "Am 01.05.2024: " + std::string(82, 's') + ":\n"},
        {83, "Am 01.05.2024: " + std::string(82, 's') + "...\n"},
        {120, "Am 01.05.2024: " + std::string(82, 's') + "...\n"},
    };
    for (const auto& [length, head] : cases) {
        SCOPED_TRACE(length);
        // The text is compared as a whole, so the notice of the previous length must be gone
        // first.
        clearImportNotices();
        exportText({withReminder(allDay(CDate(1, 5, 2024), std::string(length, 's')), 1, PRESPAN_UNIT_MONTH)});
        EXPECT_EQ(getImportNotices(ImportNoticeKind::exportNotice).protocolText, head + converted);
    }
}

TEST_F(IcalExportTest, TheFrameOfAnEmptyExport)
{
    const std::string text = exportText({});
    // Compared as raw bytes rather than logical lines, so the CR LF line ends and the order of the
    // head are checked as well.
    EXPECT_EQ(text, "BEGIN:VCALENDAR\r\nPRODID:-//zandrel.test//NONSGML Zandrel 1.0//DE\r\nVERSION:2.0\r\n"
                    "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n");

    // With this option the time zone is written even when there is no event that uses it.
    CfgVars::icalDoAlwaysExpStdTz = true;
    CfgVars::doAlwaysUseHomeTimeZone = true;
    const Lines lines = exportLines({});
    // Four head lines, at 0 to 3, come before the zone block, which needs at least a BEGIN, a TZID
    // and an END. The check also guards the fixed positions used below.
    ASSERT_GE(lines.size(), 7U);
    EXPECT_EQ(lines[4], "BEGIN:VTIMEZONE");
    EXPECT_EQ(lines[5], "TZID:" + homeZoneKeyName);
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
}

// A piece of an event that began before the export period names the whole event's start, in
// the zone form as in UTC.
TEST_F(IcalExportTest, ACutPieceStartsWhereTheWholeEventStarts)
{
    // The fixture's settings do not save the period's start, so it is put back here.
    const RestoreOnExit<CDate> period{exportPeriodStart};
    exportPeriodStart = CDate(1, 7, 2024);
    const Event whole = inEastZone(timedEvent(CDate(30, 6, 2024), 600, 660));
    Event wholeSpan = whole;
    // The whole event runs from 30 June 10:00 to 2 July 11:00 local time.
    wholeSpan.endDate = CDate(2, 7, 2024);
    Event piece = wholeSpan;
    piece.isElemCopy = 1;
    piece.serDef = &wholeSpan;
    // The piece begins on the first day of the period, 1 July, but its serDef still leads to the
    // event that starts on 30 June. The export has to take the start from there.
    piece.startDate = exportPeriodStart;
    // Not needed for the UTC form checked first, but form 2 further down finds the rule of
    // "Osteuropa" through this entry.
    addExportZoneOf(whole);
    EXPECT_EQ(bodyOf(vevents(exportLines({piece}, 1))[0]),
              (Lines{"CLASS:PUBLIC", "SUMMARY;CHARSET=UTF-8:Termin", "LOCATION;CHARSET=UTF-8:",
                     "DTSTART:20240630T080000Z", "DTEND:20240702T090000Z"}));
    CfgVars::icalExpTimeFmt = 2;
    // The same piece in the zone form: both times are an hour later than local time, 11:00 and
    // 12:00, and the start is again 30 June. The two date lines come last in the body, as there is
    // no reminder.
    const Lines zoned = bodyOf(vevents(exportLines({piece}, 1))[0]);
    EXPECT_EQ(Lines(zoned.end() - 2, zoned.end()),
              (Lines{"DTSTART;TZID=Osteuropa:20240630T110000", "DTEND;TZID=Osteuropa:20240702T120000"}));
}

}  // namespace

// Exported iCal files read back by two readers that are not ours: python3-icalendar and libical.

#include "IcalExportSupport.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/ZoneRuleTexts.h"
#include "fileformats/EventExporter.h"
#include "store/DisplayArrayTestSupport.h"

#include <algorithm>
#include <iterator>

namespace {

// Times are minutes since midnight, so 600 and 690 give 10:00 to 11:30. An event without an end is
// made by passing the same value twice, as 540, 540 for "Ohne Ende"; its expected line then has
// one moment as both start and end.
Event timed(Event i_event, int i_start, int i_end)
{
    i_event.hasTime = true;
    i_event.startTime = QorTime(i_start);
    i_event.endTime = QorTime(i_end);
    return i_event;
}

Event allDay(Event i_event)
{
    i_event.isAllDay = true;
    return i_event;
}

// A calendar with an event of every kind in March 2026, shown from 1 to 31 March; local time is
// Central European.
class IcalExportReaders : public DisplayArrayTest {
protected:
    IcalExportReaders()
    {
        // The text constants are default-initialised members, so they are ready before this body
        // runs.
        Event texts = allDay(makeDatedEvent(CDate(1, 3, 2026), -1, subjectWithEverything));
        texts.location = "Raum; 1, \\\"A\\\"";
        store(texts);
        Event holiday = allDay(makeDatedEvent(CDate(2, 3, 2026), -1, "Urlaub"));
        // The stored end date is the last day of the event, while iCal's DTEND is the day after
        // it: 2 to 4 March has to read as 20260302 to 20260305.
        holiday.endDate = CDate(4, 3, 2026);
        store(holiday);
        Event doctor = withReminder(timed(makeDatedEvent(CDate(5, 3, 2026), -1, "Arzt"), 600, 690), 15, PRESPAN_UNIT_MIN);
        doctor.location = "Praxis_~2. Stock";
        // Each round adds well over 75 bytes, the length at which iCal lines are to be folded. The
        // expected lines carry no note, so this one only has to leave the rest of its event
        // readable.
        for (int i = 0; i < 6; ++i)
            doctor.note += "Zeile " + std::to_string(i) + " mit \x84" "Anf\xfchrungszeichen\x93 und \x80 " +
                           std::string(40, 'n') + "_~";
        store(doctor);
        Event imported = withReminder(timed(makeDatedEvent(CDate(6, 3, 2026), -1, "Import"), 600, 660), 2, PRESPAN_UNIT_HOUR);
        // The start stays in local time even with a zone of its own: 600 is 10:00 in Berlin and is
        // expected as 09:00 UTC, whatever offset "Osteuropa" has.
        imported.tzid = "Osteuropa";
        imported.tzData = eastEuropeRuleText();
        store(imported);
        // The same zone once more on a July day, when Berlin is two hours ahead of UTC: 10:00 has
        // to read as 08:00 UTC.
        Event summer = timed(makeDatedEvent(CDate(15, 7, 2026), -1, "Sommer"), 600, 660);
        summer.tzid = "Osteuropa";
        summer.tzData = eastEuropeRuleText();
        store(summer);
        store(withReminder(timed(makeDatedEvent(CDate(7, 3, 2026), -1, "Ohne Ende"), 540, 540), 1, PRESPAN_UNIT_DAY));
        store(withReminder(timed(withTimes(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_DAY, 2, "Lauf"), 5), 480, 510), 1,
                       PRESPAN_UNIT_WEEK));
        // 31 March 2026 is a Tuesday like the start, so the end date is itself a meeting. A
        // reminder of one month is expected as 30 days: 30 * 86400 = 2592000 seconds.
        store(withReminder(allDay(withUntil(makeSeriesEvent(CDate(3, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"),
                                        CDate(31, 3, 2026))),
                       1, PRESPAN_UNIT_MONTH));
        store(allDay(makeSeriesEvent(CDate(10, 3, 2026), DATE_UNIT_MONTH, 1, "Miete")));
        // A timed series ends at the last minute of its end date, local time: 31.12.2030 23:59,
        // which is 22:59 UTC in winter.
        store(timed(withUntil(makeSeriesEvent(CDate(11, 3, 2026), DATE_UNIT_YEAR, 2, "Fest"), CDate(31, 12, 2030)), 720,
                    780));
        Event grandma = makeSeriesEvent(CDate(9, 3, 1980), DATE_UNIT_YEAR, 1, "Oma");
        grandma.makeBirthdaySeries();
        store(grandma);
        Event secret = allDay(makeDatedEvent(CDate(12, 3, 2026), -1, "Geheim"));
        // With doWriteHiddenEventsInFull at 0 below, this event is expected under the neutral
        // subject "Privater Termin" instead of its own.
        secret.isHidden = true;
        secret.location = "Versteck";
        store(secret);
        // Imported in the home zone, which the zone map may know by a name with separators.
        Event home = timed(makeDatedEvent(CDate(13, 3, 2026), -1, "Heimzone"), 600, 660);
        home.tzid = homeZoneKeyName;
        home.tzData = homeZoneRule.getRuleStr();
        store(home);
        showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
        // The sources are taken after the last store; a test that stores more events has to take
        // them again before it writes.
        exporter.takeSources(&doc, &view.selection);
        doWriteHiddenEventsInFull = 0;
    }

    // The expected lines of the readers, local times given as UTC, or floating in time form 0.
    Lines expectedLines(bool i_floating) const
    {
        // Only timed values go through this choice, the UNTIL of a timed series among them.
        // All-day dates name no zone and are the same in every form.
        const auto at = [i_floating](const std::string& i_local, const std::string& i_utc) {
            return i_floating ? i_local : i_utc;
        };
        // Sorted, as the readers' lines are before the comparison, so the order of events in the
        // file does not matter. A new event in the constructor needs its line here and a higher
        // count in the first test.
        return sorted({
            fieldsLine("20260301", "20260302", subjectWithEverythingUtf8),
            fieldsLine("20260302", "20260305", "Urlaub"),
            fieldsLine(at("20260305T100000", "20260305T090000Z"), at("20260305T113000", "20260305T103000Z"), "Arzt", "",
                       "-900"),
            fieldsLine(at("20260306T100000", "20260306T090000Z"), at("20260306T110000", "20260306T100000Z"), "Import",
                       "", "-7200"),
            fieldsLine(at("20260307T090000", "20260307T080000Z"), at("20260307T090000", "20260307T080000Z"),
                       "Ohne Ende", "", "-86400"),
            fieldsLine(at("20260302T080000", "20260302T070000Z"), at("20260302T083000", "20260302T073000Z"), "Lauf",
                       "COUNT=5;FREQ=DAILY;INTERVAL=2", "-604800"),
            fieldsLine("20260303", "20260304", "Sport", "BYDAY=TU;FREQ=WEEKLY;UNTIL=20260331", "-2592000"),
            fieldsLine("20260310", "20260311", "Miete", "FREQ=MONTHLY"),
            fieldsLine(at("20260311T120000", "20260311T110000Z"), at("20260311T130000", "20260311T120000Z"), "Fest",
                       "FREQ=YEARLY;INTERVAL=2;UNTIL=" + at("20301231T235900", "20301231T225900Z")),
            fieldsLine("19800309", "19800310", "Oma: Geburtstag", "FREQ=YEARLY"),
            fieldsLine("20260312", "20260313", "Privater Termin"),
            fieldsLine(at("20260715T100000", "20260715T080000Z"), at("20260715T110000", "20260715T090000Z"), "Sommer"),
            fieldsLine(at("20260313T100000", "20260313T090000Z"), at("20260313T110000", "20260313T100000Z"), "Heimzone"),
        });
    }

    // Windows-1252 text in which a character outside that code page stands as the hex digits of
    // its UTF-8 bytes between two 0x81 bytes: C59F becomes the bytes C5 9F. The literal is split
    // after \x81 because a hex escape would otherwise swallow the digits that follow. Backslash,
    // semicolon and comma are the characters iCal text has to escape; a quote is stored with a
    // backslash before it and read back without it.
    const std::string subjectWithEverything =
        "B\xfcro C:\\Daten; a,b \\\"x\\\" \x80 \x84y\x93 Ay\x81" "C59F\x81" "e \x81" "C581\x81" "ukasz \x81" "F09F9880\x81";
    const std::string subjectWithEverythingUtf8 =
        "B\xc3\xbcro C:\\Daten; a,b \"x\" \xe2\x82\xac \xe2\x80\x9ey\xe2\x80\x9c Ay\xc5\x9f" "e \xc5\x81ukasz \xf0\x9f\x98\x80";
    // Every expected UTC time counts on Berlin's offsets. Declared ahead of the exporter, the zone
    // is set before that is built and outlives it.
    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState icalState;
    IcalExportSettings exportSettings;
    ScopedTempDir dir;
    EventExporter exporter;
};

TEST_F(IcalExportReaders, EveryKindOfEventReadsAsWrittenInEveryTimeForm)
{
    // Form 0 writes floating times, which the readers return as they stand. The times of the other
    // three all come back in UTC, so one list of expected lines serves them.
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE("time form " + std::to_string(format));
        CfgVars::icalExpTimeFmt = format;
        const std::filesystem::path file = dir / ("alle-" + std::to_string(format) + ".ics");
        ASSERT_TRUE(exporter.writeFile(file.string(), ALL_EVTS_EXPTRG, ICAL_EXPTYPE, 2, false, false));
        // One for each event the constructor stores; a series counts once, however many meetings
        // it has.
        EXPECT_EQ(exporter.getNumWritten(), 13);
        const Lines expected = expectedLines(format == 0);
        EXPECT_EQ(sorted(readWithPython(file)), expected);
        EXPECT_EQ(sorted(readWithLibical(file)), expected);
    }
}

// An event without an end gets the added hour in real time beside the clock changes too: on the day
// summer time begins 01:30 ends at 03:30, as the clock's 02:30 does not exist, and on the day it
// ends 01:30 summer time ends at 02:30 summer time, which goes out in UTC where a zone is written,
// as readers take the repeated hour's 02:30 for the later one. Both read as an hour long.
TEST_F(IcalExportReaders, TheAddedEndTimeIsAnHourOfRealTimeOnBothClockChangeDays)
{
    CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = true;
    CfgVars::addEndTimeNum = 1;
    CfgVars::addEndTimeUnit = 1;
    // 90 is 01:30, and the equal end marks an event without one.
    store(timed(makeDatedEvent(CDate(28, 3, 2027), -1, "Fr\xfchjahr vor Umstellung"), 90, 90));
    store(timed(makeDatedEvent(CDate(31, 10, 2027), -1, "Herbst vor Umstellung"), 90, 90));
    exporter.takeSources(&doc, &view.selection);
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE("time form " + std::to_string(format));
        CfgVars::icalExpTimeFmt = format;
        const std::filesystem::path file = dir / ("umstellung-" + std::to_string(format) + ".ics");
        ASSERT_TRUE(exporter.writeFile(file.string(), ALL_EVTS_EXPTRG, ICAL_EXPTYPE, 2, false, false));
        const bool floating = format == 0;
        // In spring 01:30 is 00:30 UTC, and an hour later, 01:30 UTC, the clock shows 03:30. In
        // autumn 01:30 summer time is 23:30 UTC of the day before, and the hour ends at 00:30 UTC.
        const Lines expected = sorted({
            fieldsLine(floating ? "20270328T013000" : "20270328T003000Z",
                       floating ? "20270328T033000" : "20270328T013000Z", "Fr\xc3\xbchjahr vor Umstellung"),
            fieldsLine(floating ? "20271031T013000" : "20271030T233000Z",
                       floating ? "20271031T023000" : "20271031T003000Z", "Herbst vor Umstellung"),
        });
        for (const Lines& read : {readWithPython(file), readWithLibical(file)}) {
            // The file also holds the constructor's events, so only the two whose subjects share
            // "vor Umstellung" are compared.
            Lines nearTheChanges;
            std::copy_if(read.begin(), read.end(), std::back_inserter(nearTheChanges),
                         [](const std::string& i_line) { return i_line.find("vor Umstellung") != std::string::npos; });
            EXPECT_EQ(sorted(nearTheChanges), expected);
        }
    }
}

TEST_F(IcalExportReaders, ViewDataEntriesReadAlike)
{
    CfgVars::doShowHolidays = true;
    CfgVars::doShowSummerTimes = true;
    exportSunTimes = true;
    // The last index is that of an entry in use, hence <= here and in the two loops below.
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        dispEvtArray[i].isSelected = true;
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        normEvtArray[i].isSelected = true;
    for (int i = 0; i <= lastSerEvtIdx; ++i)
        serEvtArray[i].isSelected = true;
    const std::filesystem::path singly = dir / "einzeln.ics";
    ASSERT_TRUE(exporter.writeEvents(singly.string(), ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, 1, false, true));
    // There is no fixed list for this file; the two readers only have to agree with each other.
    EXPECT_EQ(sorted(readWithLibical(singly)), sorted(readWithPython(singly)));

    const std::filesystem::path file = dir / "ansicht.ics";
    ASSERT_TRUE(exporter.writeEvents(file.string(), ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, 2, false, true));
    // Sorted once here, as the binary searches below rely on it.
    const Lines byPython = sorted(readWithPython(file));
    EXPECT_EQ(sorted(readWithLibical(file)), byPython);
    // The view adds entries of its own, so each line is looked up instead of comparing whole
    // lists. "Sommer" on 15 July has to be there too, though only March is shown. The lines are
    // the UTC ones, so this holds only while the time form is not the floating one.
    for (const std::string& line : expectedLines(false))
        EXPECT_TRUE(std::binary_search(byPython.begin(), byPython.end(), line)) << line;
    // 2:00 on the clock that day is the moment of the jump, 1:00 UTC.
    EXPECT_TRUE(std::binary_search(byPython.begin(), byPython.end(),
                                   fieldsLine("20260329T010000Z", "20260329T010000Z",
                                              "2:00 Beginn der Sommerzeit (Uhr 1 Std. vor)")));
    // 31 days with a sunrise and a sunset each, the clock change, the events.
    EXPECT_GE(byPython.size(), 62U + 1U + 12U);
}

}  // namespace

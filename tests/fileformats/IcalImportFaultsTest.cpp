// Calendars of other programs that the import once read wrongly or dropped without a word: texts
// as libical reads them, characters that Windows-1252 lacks, impossible times, events without a
// VCALENDAR, the older vCalendar form, zone names with umlauts.

#include "IcalExportSupport.h"
#include "IcalImportSupport.h"

#include "common/FakeClock.h"
#include "common/ScopedTimeZone.h"
#include "foundation/MessageBoxes.h"
#include "foundation/TextEscape.h"
#include "foundation/Utf8Conv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The SUMMARY field of each line of the libical reader (JSON arrays, see the helper).
std::vector<std::string> libicalSummaries(const fs::path& i_file)
{
    std::vector<std::string> summaries;
    for (const std::string& line : readWithLibical(i_file)) {
        // ["start", "end", "summary", ...]: the third quoted field, its JSON escapes undone.
        std::size_t pos = 0;
        for (int field = 0; field < 2; ++field)
            pos = line.find("\", \"", pos) + 4;
        std::string summary;
        for (; pos < line.size() && line[pos] != '"'; ++pos) {
            if (line[pos] == '\\' && pos + 1 < line.size()) {
                ++pos;
                summary += line[pos] == 'n' ? '\n' : line[pos];
            } else {
                summary += line[pos];
            }
        }
        summaries.push_back(summary);
    }
    return summaries;
}

// A VEVENT that the import changes or leaves out: what of it is kept, and its notice.
struct ReportCase {
    const char* name;
    std::string lines;  // the VEVENT's lines; BEGIN:VEVENT is line 4 of the file
    std::vector<std::string> kept;
    ImportNoticeKind kind;
    std::string notice;
};

class IcalImportFaults : public IcalReadTest {
protected:
    // The local zone follows the Berlin zone set below.
    IcalImportFaults() { refreshLocalTimeZone(true); }

    std::optional<EventRecords> read(const std::string& i_bytes) { return IcalReadTest::read(i_bytes, path); }

    std::vector<std::string> subjects(const std::optional<EventRecords>& i_events) const
    {
        std::vector<std::string> texts;
        if (i_events) {
            for (const Event& event : *i_events)
                texts.push_back(event.text);
        }
        return texts;
    }

    // Each case's VEVENT before a good one, which the import keeps; the case's notice is the one
    // notice of its kind, and no box is shown.
    template <std::size_t N>
    void expectReported(const ReportCase (&i_cases)[N])
    {
        for (const ReportCase& c : i_cases) {
            SCOPED_TRACE(c.name);
            clearImportNotices();
            const std::optional<EventRecords> events =
                read(icalCalendar(icalEvent(c.lines) + icalEvent("DTSTART:20240310T080000\r\nSUMMARY:Gut\r\n")));
            ASSERT_TRUE(events.has_value());
            std::vector<std::string> kept;
            for (const Event& event : *events) {
                if (event.text != "Gut")
                    kept.push_back(describeImportedEvent(event));
            }
            EXPECT_EQ(kept, c.kept);
            EXPECT_EQ(events->size(), kept.size() + 1) << "the good event is kept";
            EXPECT_EQ(static_cast<int>(events->size()), numNormal + numSerial);
            EXPECT_EQ(getImportNotices(c.kind).protocolText, c.notice.empty() ? "" : c.notice + "\n\n");
            EXPECT_EQ(importNoticeCounts().find(' '), std::string::npos) << "one kind only: " << importNoticeCounts();
        }
        EXPECT_TRUE(presenter.shown().empty());
    }

    const ScopedTimeZone tz{"Europe/Berlin"};
    fs::path path = dir / "import.ics";
};

std::string eventOn(int i_day, const std::string& i_properties)
{
    return icalEvent("UID:" + std::to_string(i_day) + "\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:202403" +
                     (i_day < 10 ? "0" : "") + std::to_string(i_day) + "T080000\r\n" + i_properties);
}

// Each escape is undone once, left to right, as libical does it.
TEST_F(IcalImportFaults, EscapesAreUndoneOnceAsLibicalDoes)
{
    const std::vector<std::string> values = {
        "a\\\\\\,b", "c\\\\,d\\;e\\\\n", "Ein\\, Komma", "\\\\\\\\Server\\\\Freigabe", "Ende mit \\\\",
    };
    std::string body;
    for (std::size_t i = 0; i < values.size(); ++i)
        body += eventOn(static_cast<int>(i) + 1, "SUMMARY:" + values[i] + "\r\n");
    const std::optional<EventRecords> events = read(icalCalendar(body));
    const std::vector<std::string> byLibical = libicalSummaries(path);
    ASSERT_EQ(byLibical.size(), values.size());
    std::vector<std::string> expected;
    for (const std::string& summary : byLibical)
        expected.push_back(utf8ToCp1252Plain(summary));
    EXPECT_EQ(subjects(events), expected);
    EXPECT_EQ(expected[0], "a\\,b");
}

// Characters that Windows-1252 lacks: close forms where there are any (letters written as base
// letter and accent among them), else stand-ins that keep them; nothing is reported as lost.
TEST_F(IcalImportFaults, CharactersWindows1252LacksTakeCloseFormsOrAreKept)
{
    struct TextCase {
        const char* summary;  // UTF-8
        const char* expected;  // Windows-1252
    };
    const std::vector<TextCase> cases = {
        {"Vor\xe2\x80\x91und\xe2\x80\x90Nach \xe2\x88\x92" "5 \xe2\x80\x95 gut", "Vor-und-Nach -5 \x97 gut"},
        {"Preis\xe2\x80\xaf" "5\xe2\x80\x89\xe2\x82\xac\xe2\x80\x8b!", "Preis 5 \x80!"},
        {"\xe2\x80\x9bzitiert\xe2\x80\x99 \xe2\x80\x9f" "doppelt\xe2\x80\x9d 5\xe2\x80\xb2 6\xe2\x80\xb3",
         "\x91zitiert\x92 \x93" "doppelt\x94 5' 6\\\""},
        {"\xe2\x80\x93 und \xe2\x80\x94 bleiben", "\x96 und \x97 bleiben"},
        {"\xd0\x9f\xd1\x80\xd0\xb8", "\x81" "D09F\x81\x81" "D180\x81\x81" "D0B8\x81"},
        {"Tokio \xe6\x9d\xb1 \xf0\x9f\x98\x80", "Tokio \x81" "E69DB1\x81 \x81" "F09F9880\x81"},
        {"Ay\xc5\x9f" "e Y\xc4\xb1lmaz \xe2\x80\x93 \xc4\xb0stanbul \xc4\x9f \xc5\x92 \xe2\x82\xac",
         "Ay\x81" "C59F\x81" "e Y\x81" "C4B1\x81" "lmaz \x96 \x81" "C4B0\x81" "stanbul \x81" "C49F\x81 \x8C \x80"},
        {"\xc5\x81ukasz Dvo\xc5\x99\xc3\xa1k", "\x81" "C581\x81" "ukasz Dvo\x81" "C599\x81\xE1k"},
        {"Cafe\xcc\x81 Zu\xcc\x88rich Sen\xcc\x83or S\xcc\x8c Y\xcc\x88 c\xcc\xa7" "a",
         "Caf\xe9 Z\xfcrich Se\xf1or \x8a \x9f \xe7" "a"},
        {"Warte\xe2\x8b\xaf q\xcc\x81", "Warte\x85 q\x81" "CC81\x81"},
    };
    std::string body;
    for (std::size_t i = 0; i < cases.size(); ++i)
        body += eventOn(static_cast<int>(i) + 1, std::string("SUMMARY:") + cases[i].summary + "\r\n");
    // Location and note keep them too.
    body += eventOn(20, "SUMMARY:\xce\xb1\r\nLOCATION:\xce\xb2\r\nDESCRIPTION:\xce\xb3\\n\xce\xb4\r\n");
    const std::optional<EventRecords> events = read(icalCalendar(body));
    std::vector<std::string> expected;
    for (const TextCase& c : cases)
        expected.push_back(c.expected);
    expected.push_back("\x81" "CEB1\x81");
    EXPECT_EQ(subjects(events), expected);
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ(events->back().location, "\x81" "CEB2\x81");
    EXPECT_EQ(events->back().note, "\x81" "CEB3\x81" + lineBreakMarkStr + "\x81" "CEB4\x81");
    EXPECT_EQ(getImportNotices(ImportNoticeKind::charactersReplaced).count, 0);
    // libical reads the same characters that were converted.
    const std::vector<std::string> byLibical = libicalSummaries(path);
    ASSERT_EQ(byLibical.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(byLibical[i], cases[i].summary);
}

// Every VEVENT the import leaves out, every property it drops and every event that lost
// characters has its line in the report: the line of the file, the subject (cut) and the reason.
// A start that cannot be leaves the event out; such an end, and a duration, a stamp or an UNTIL
// that is no moment, is dropped, and the event is kept.
TEST_F(IcalImportFaults, EveryEventLeftOutAndEveryChangeHasItsLineInTheReport)
{
    const std::string longSubject(70, 'x');
    const ReportCase cases[] = {
        {"30 February", "DTSTART:20240230T100000Z\r\nSUMMARY:Februar\r\n", {}, ImportNoticeKind::eventLeftOut,
         "Zeile 5: \"Februar\": Beginn ist kein g\xfcltiges Datum: 20240230T100000Z"},
        {"31 April in a zone", "DTSTART;TZID=Europe/Berlin:20240431T100000\r\nSUMMARY:April\r\n", {},
         ImportNoticeKind::eventLeftOut, "Zeile 5: \"April\": Beginn ist kein g\xfcltiges Datum: 20240431T100000"},
        {"long subject", "DTSTART:20240431T100000\r\nSUMMARY:" + longSubject + "\r\n", {}, ImportNoticeKind::eventLeftOut,
         "Zeile 5: \"" + std::string(57, 'x') + "...\": Beginn ist kein g\xfcltiges Datum: 20240431T100000"},
        {"year 1013", "DTSTART:10130105T090000\r\nSUMMARY:Alt\r\n", {}, ImportNoticeKind::eventLeftOut,
         "Zeile 5: \"Alt\": Beginn ist kein g\xfcltiges Datum: 10130105T090000"},
        {"interval beyond the calendar's",
         "DTSTART:20240105T090000\r\nRRULE:FREQ=DAILY;INTERVAL=10000\r\nSUMMARY:Weit\r\n",
         {},
         ImportNoticeKind::eventLeftOut,
         "Zeile 6: \"Weit\": Wiederholungsintervall 10000 au\xdf" "erhalb von 1 bis 9999"},
        {"interval of zero", "DTSTART:20240105T090000\r\nRRULE:FREQ=DAILY;INTERVAL=000\r\nSUMMARY:Null\r\n", {},
         ImportNoticeKind::eventLeftOut, "Zeile 6: \"Null\": Wiederholungsintervall 0 au\xdf" "erhalb von 1 bis 9999"},
        {"count beyond the calendar's",
         "DTSTART:20240301T080000\r\nRRULE:FREQ=DAILY;COUNT=100000\r\nSUMMARY:Viel\r\n",
         {"01.03.2024 08:00 serie 1/1 x99999 r1"},
         ImportNoticeKind::outsideStoredLimits,
         "Zeile 6: \"Viel\": Anzahl 100000 auf 99999 begrenzt"},
        {"all-day end 29 February 2026",
         "DTSTART;VALUE=DATE:20260228\r\nDTEND;VALUE=DATE:20260229\r\nSUMMARY:Schaltjahr\r\n",
         {"28.02.2026 ganztags"}, ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Schaltjahr\": Ende (DTEND) ist kein g\xfcltiges Datum: 20260229"},
        {"timed end 30 February", "DTSTART:20240201T100000\r\nDTEND:20240230T110000\r\nSUMMARY:Ende\r\n",
         {"01.02.2024 10:00"}, ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Ende\": Ende (DTEND) ist kein g\xfcltiges Datum: 20240230T110000"},
        {"duration", "DTSTART:20240301T080000\r\nDURATION:PT1X\r\nSUMMARY:Dauer\r\n", {"01.03.2024 08:00"},
         ImportNoticeKind::fieldDropped, "Zeile 6: \"Dauer\": Dauer (DURATION) ist keine g\xfcltige Dauer: PT1X"},
        {"negative duration", "DTSTART:20240301T080000\r\nDURATION:-PT1H\r\nSUMMARY:Minus\r\n",
         {"01.03.2024 08:00"}, ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Minus\": Dauer (DURATION) ist keine g\xfcltige Dauer: -PT1H"},
        {"end and stamp",
         "DTSTART:20240301T080000\r\nDTEND:20240331T250000\r\nLAST-MODIFIED:20241399T000000Z\r\nSUMMARY:Zwei\r\n",
         {"01.03.2024 08:00"}, ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Zwei\": Ende (DTEND) ist kein g\xfcltiges Datum: 20240331T250000"},
        {"series until 30 February",
         "DTSTART:20240301T080000\r\nRRULE:FREQ=WEEKLY;UNTIL=20240230T000000Z\r\nSUMMARY:Serie\r\n",
         {"01.03.2024 08:00 serie 2/1 x1 r0"},
         ImportNoticeKind::recurrenceIncomplete,
         "Am 01.03.2024: Serie:\nWiederholungsregeln konnten nicht vollst\xe4ndig \xfc" "bernommen werden: "
         "UNTIL=20240230T000000Z"},
        {"UID", "UID:Treffen-\xd0\x9d\\,\xf0\x9f\x8e\x89\r\nDTSTART:20240301T080000\r\nSUMMARY:\xce\xb1\r\n",
         {"01.03.2024 08:00"}, ImportNoticeKind::charactersReplaced,
         "Zeile 4: \"\x81" "CEB1\x81\": UID (U+041D U+1F389)"},
    };
    expectReported(cases);
}

// A number larger than the reader holds (above 4294967295) costs its value, or the event where the
// calendar's limits refuse it, each with its line in the report; the other events are read on.
TEST_F(IcalImportFaults, NumbersTooLargeCostOnlyTheirValueOrTheirEvent)
{
    const std::string start = "DTSTART:20240301T080000\r\n";
    const auto alarm = [](const std::string& i_trigger) {
        return "SUMMARY:Alarm\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:" + i_trigger + "\r\nEND:VALARM\r\n";
    };
    const ReportCase cases[] = {
        {"duration in seconds", start + "DURATION:PT5000000000S\r\nSUMMARY:Dauer\r\n", {"01.03.2024 08:00"},
         ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Dauer\": Dauer (DURATION) ist keine g\xfcltige Dauer: PT5000000000S"},
        {"duration in weeks", start + "DURATION:P4294967296W\r\nSUMMARY:Dauer\r\n", {"01.03.2024 08:00"},
         ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Dauer\": Dauer (DURATION) ist keine g\xfcltige Dauer: P4294967296W"},
        {"reminder in seconds", start + alarm("-PT5000000000S"), {"01.03.2024 08:00"}, ImportNoticeKind::fieldDropped,
         "Zeile 9: \"Alarm\": Erinnerung (TRIGGER) ist keine g\xfcltige Dauer: -PT5000000000S"},
        {"reminder in days", start + alarm("-P4294967296D"), {"01.03.2024 08:00"}, ImportNoticeKind::fieldDropped,
         "Zeile 9: \"Alarm\": Erinnerung (TRIGGER) ist keine g\xfcltige Dauer: -P4294967296D"},
        {"reminder of eleven digits", start + alarm("-PT99999999999M"), {"01.03.2024 08:00"},
         ImportNoticeKind::fieldDropped,
         "Zeile 9: \"Alarm\": Erinnerung (TRIGGER) ist keine g\xfcltige Dauer: -PT99999999999M"},
        {"duration of eleven digits, leading zeros", start + "DURATION:PT00000000005M\r\nSUMMARY:Dauer\r\n",
         {"01.03.2024 08:00 - 01.03.2024 08:05"}, ImportNoticeKind::fieldDropped, ""},
        {"duration of twenty digits, leading zeros", start + "DURATION:P00000000000000000001D\r\nSUMMARY:Dauer\r\n",
         {"01.03.2024 08:00 - 02.03.2024 08:00"}, ImportNoticeKind::fieldDropped, ""},
        {"duration beyond the reader, leading zeros", start + "DURATION:PT0004294967296S\r\nSUMMARY:Dauer\r\n",
         {"01.03.2024 08:00"}, ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Dauer\": Dauer (DURATION) ist keine g\xfcltige Dauer: PT0004294967296S"},
        {"reminder of eleven digits, leading zeros", start + alarm("-PT00000000005M"), {"01.03.2024 08:00 alarm 5/0"},
         ImportNoticeKind::fieldDropped, ""},
        // A lead of zero, however written, reminds at the start: not after it.
        {"reminder of zero minutes", start + alarm("PT00M"), {"01.03.2024 08:00 alarm 0/0"},
         ImportNoticeKind::leadTimeConverted, ""},
        {"reminder of zero weeks before", start + alarm("-P00W"), {"01.03.2024 08:00 alarm 0/0"},
         ImportNoticeKind::leadTimeConverted, ""},
        {"reminder of zero weeks", start + alarm("P00W"), {"01.03.2024 08:00 alarm 0/3"},
         ImportNoticeKind::leadTimeConverted, ""},
        {"reminder of zero in every unit", start + alarm("+P0DT00H0M000S"), {"01.03.2024 08:00 alarm 0/2"},
         ImportNoticeKind::leadTimeConverted, ""},
        {"reminder after the start", start + alarm("PT01M"), {"01.03.2024 08:00 alarm 0/0"},
         ImportNoticeKind::leadTimeConverted,
         "Am 01.03.2024: Alarm:\nErinnerung NACH Beginn des Events nicht unterst\xfctzt => direkt auf den Beginn "
         "gesetzt"},
        {"count with leading zeros", start + "RRULE:FREQ=DAILY;COUNT=000000000003\r\nSUMMARY:Drei\r\n",
         {"01.03.2024 08:00 serie 1/1 x3 r1"}, ImportNoticeKind::eventLeftOut, ""},
        {"count", start + "RRULE:FREQ=DAILY;COUNT=5000000000\r\nSUMMARY:Viel\r\n",
         {"01.03.2024 08:00 serie 1/1 x99999 r1"}, ImportNoticeKind::outsideStoredLimits,
         "Zeile 6: \"Viel\": Anzahl 5000000000 auf 99999 begrenzt"},
        {"count of eleven digits", start + "RRULE:FREQ=DAILY;COUNT=99999999999\r\nSUMMARY:Viel\r\n",
         {"01.03.2024 08:00 serie 1/1 x99999 r1"}, ImportNoticeKind::outsideStoredLimits,
         "Zeile 6: \"Viel\": Anzahl 99999999999 auf 99999 begrenzt"},
        {"count beyond the limit, leading zeros", start + "RRULE:FREQ=DAILY;COUNT=000000000100000\r\nSUMMARY:Viel\r\n",
         {"01.03.2024 08:00 serie 1/1 x99999 r1"}, ImportNoticeKind::outsideStoredLimits,
         "Zeile 6: \"Viel\": Anzahl 100000 auf 99999 begrenzt"},
        {"interval", start + "RRULE:FREQ=DAILY;INTERVAL=12345678901\r\nSUMMARY:Weit\r\n", {},
         ImportNoticeKind::eventLeftOut,
         "Zeile 6: \"Weit\": Wiederholungsintervall 12345678901 au\xdf" "erhalb von 1 bis 9999"},
        {"interval of twelve digits, leading zero",
         start + "RRULE:FREQ=DAILY;INTERVAL=099999999999\r\nSUMMARY:Weit\r\n", {}, ImportNoticeKind::eventLeftOut,
         "Zeile 6: \"Weit\": Wiederholungsintervall 99999999999 au\xdf" "erhalb von 1 bis 9999"},
        {"interval with leading zeros", start + "RRULE:FREQ=DAILY;INTERVAL=0000000000002\r\nSUMMARY:Zwei\r\n",
         {"01.03.2024 08:00 serie 1/2 x1 r0"}, ImportNoticeKind::eventLeftOut, ""},
        {"day of the month", start + "RRULE:FREQ=MONTHLY;BYMONTHDAY=5000000000\r\nSUMMARY:Tag\r\n",
         {"01.03.2024 08:00 serie 4/1 x1 r0"}, ImportNoticeKind::recurrenceIncomplete,
         "Am 01.03.2024: Tag:\nWiederholungsregeln konnten nicht vollst\xe4ndig \xfc" "bernommen werden: "
         "BYMONTHDAY=5000000000"},
        {"date", "DTSTART:50000000000T080000\r\nSUMMARY:Datum\r\n", {}, ImportNoticeKind::eventLeftOut,
         "Zeile 5: \"Datum\": Beginn ist kein g\xfcltiges Datum: 50000000000T080000"},
        {"end date", start + "DTEND:50000000000T090000\r\nSUMMARY:Ende\r\n", {"01.03.2024 08:00"},
         ImportNoticeKind::fieldDropped,
         "Zeile 6: \"Ende\": Ende (DTEND) ist kein g\xfcltiges Datum: 50000000000T090000"},
    };
    expectReported(cases);
}

// A zone whose offset holds a number too large to read is left undefined: its events are told as
// zone errors and, imported anyway, keep the clock time the file gives.
TEST_F(IcalImportFaults, AZoneOffsetTooLargeLeavesTheZoneUndefined)
{
    const std::string zone = "BEGIN:VTIMEZONE\r\nTZID:Zone Fern\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                             "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+5000000000\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    presenter.queueAnswer(IDNO_MBRESULT);  // import despite the zone error
    const std::optional<EventRecords> events =
        read(icalCalendar(zone + icalEvent("DTSTART;TZID=Zone Fern:20240301T080000\r\nSUMMARY:Zone\r\n") +
                          icalEvent("DTSTART:20240310T080000\r\nSUMMARY:Gut\r\n")));
    ASSERT_TRUE(events.has_value());
    std::vector<std::string> read;
    for (const Event& event : *events)
        read.push_back(describeImportedEvent(event) + " " + event.text);
    EXPECT_EQ(read, (std::vector<std::string>{"01.03.2024 08:00 Zone", "10.03.2024 08:00 Gut"}));
    ASSERT_EQ(presenter.shown().size(), 1U);
    EXPECT_NE(presenter.shown()[0].text.find("Zeitzone \"Zone Fern\""), std::string::npos) << presenter.shown()[0].text;
    EXPECT_NE(presenter.shown()[0].text.find("NICHT definiert"), std::string::npos) << presenter.shown()[0].text;
}

// CREATED and LAST-MODIFIED are read as UTC. Missing, they are the moment of the import; no moment
// (too short for a date too), today without a time, which a sync never counts as later than a
// namesake changed today. None of them is a notice.
TEST_F(IcalImportFaults, StampsThatAreNoMomentAreTodayWithoutATime)
{
    FakeClock clock{2026, 3, 5, 9, 7, 3};
    const platform::ScopedClock installed{clock};
    const struct {
        const char* value;
        const char* stamp;
    } cases[] = {
        {nullptr, "05.03.2026 08:07:03 mit Zeit"},
        {"20240102T030405Z", "02.01.2024 03:04:05 mit Zeit"},
        {"2024", "05.03.2026 ohne Zeit"},
        {"unbekannt", "05.03.2026 ohne Zeit"},
        {"20241399T000000Z", "05.03.2026 ohne Zeit"},
    };
    const auto describe = [](const QorDateTime& i_stamp) -> std::string {
        const std::string text = i_stamp.getHasTime() ? i_stamp.getDateTimeSecStr() : i_stamp.getDate().getDateStr(4);
        return text + (i_stamp.getHasTime() ? " mit Zeit" : " ohne Zeit");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "missing" : c.value);
        clearImportNotices();
        const std::string stamps =
            c.value == nullptr ? "" : "CREATED:" + std::string(c.value) + "\r\nLAST-MODIFIED:" + c.value + "\r\n";
        const std::optional<EventRecords> events = read(icalCalendar(eventOn(1, stamps + "SUMMARY:Stempel\r\n")));
        ASSERT_TRUE(events.has_value());
        ASSERT_EQ(events->size(), 1U);
        EXPECT_EQ(describe((*events)[0].createdDT), c.stamp);
        EXPECT_EQ(describe((*events)[0].lastModDT), c.stamp);
        EXPECT_EQ(importNoticeCounts(), "");
    }
}

// A file without any VCALENDAR is no iCal file; a VEVENT after the end of the VCALENDAR is still
// an event of the file.
TEST_F(IcalImportFaults, EventsWithoutACalendarAreNotRead)
{
    const std::string bare = eventOn(5, "SUMMARY:Allein\r\n") + eventOn(6, "SUMMARY:Zwei\r\n");
    EXPECT_FALSE(read(bare).has_value());
    EXPECT_TRUE(presenter.shown().empty()) << "no question about a version";

    const std::optional<EventRecords> mixed =
        read(icalCalendar(eventOn(1, "SUMMARY:Drinnen\r\n")) + eventOn(2, "SUMMARY:Danach\r\n"));
    EXPECT_EQ(subjects(mixed), (std::vector<std::string>{"Drinnen", "Danach"}));
}

// A zone name with umlauts is a text like any other: Windows-1252 in the event and in the zone
// errors.
TEST_F(IcalImportFaults, ZoneNamesWithUmlautsAreConverted)
{
    const ScopedTimeZone newYork("America/New_York");
    refreshLocalTimeZone(false);
    const std::string zone =
        "BEGIN:VTIMEZONE\r\nTZID:Mitteleurop\xc3\xa4ische Zeit\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
        "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\n"
        "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    presenter.queueAnswer(IDNO_MBRESULT);  // import despite the zone error
    const std::optional<EventRecords> events = read(icalCalendar(
        zone + icalEvent("DTSTART;TZID=Mitteleurop\xc3\xa4ische Zeit:20240715T100000\r\nSUMMARY:Berlin\r\n") +
        icalEvent("DTSTART;TZID=Zone S\xc3\xbc" "d:20240715T100000\r\nSUMMARY:Unbekannt\r\n")));
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2U);
    EXPECT_EQ((*events)[0].tzid, "Mitteleurop\xe4ische Zeit");
    EXPECT_EQ((*events)[0].startTime.getMinutes(), 4 * 60);
    ASSERT_EQ(presenter.shown().size(), 1U);
    EXPECT_NE(presenter.shown()[0].text.find("Zone S\xfc" "d"), std::string::npos) << presenter.shown()[0].text;
    EXPECT_EQ(presenter.shown()[0].text.find("\xc3\xbc"), std::string::npos);
}

// The older vCalendar form gives no events; the import merge tells about it.
TEST_F(IcalImportFaults, TheOlderVCalendarFormGivesNoEvents)
{
    const std::optional<EventRecords> events =
        read("BEGIN:VCALENDAR\r\nVERSION:1.0\r\n" + icalEvent("DTSTART:20240301T080000\r\nSUMMARY:Alt\r\n") +
             "END:VCALENDAR\r\n");
    EXPECT_FALSE(events.has_value());
    EXPECT_TRUE(presenter.shown().empty());
}

}  // namespace

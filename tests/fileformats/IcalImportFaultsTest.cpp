// Calendars of other programs that the import once read wrongly or dropped without a word: texts
// as libical reads them, characters that Windows-1252 lacks, unreadable times, events outside a
// VCALENDAR, the older vCalendar form, zone names with umlauts.

#include "IcalExportSupport.h"
#include "IcalImportSupport.h"

#include "common/ScopedTimeZone.h"
#include "foundation/MessageBoxes.h"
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

class IcalImportFaults : public ::testing::Test {
protected:
    IcalImportFaults()
    {
        settingsFilePathStr = (dir / "Zandrel.ini").string();
        clearImportNotices();
    }
    ~IcalImportFaults() override { clearImportNotices(); }

    std::optional<EventRecords> read(const std::string& i_bytes)
    {
        writeBytes(path, i_bytes);
        return readIcalFile(path, numNormal, numSerial);
    }

    std::vector<std::string> subjects(const std::optional<EventRecords>& i_events) const
    {
        std::vector<std::string> texts;
        if (i_events) {
            for (const Event& event : *i_events)
                texts.push_back(event.text);
        }
        return texts;
    }

    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState state;
    ScopedTempDir dir;
    fs::path path = dir / "import.ics";
    ScriptedMsgBoxPresenter presenter;
    int numNormal = 0;
    int numSerial = 0;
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

// Characters that Windows-1252 lacks: close forms where there are any, else "?", and the report
// counts the texts that lost characters.
TEST_F(IcalImportFaults, CharactersWindows1252LacksTakeCloseFormsOrAreCounted)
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
        {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", "??????"},
        {"Tokio \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x98\x80", "Tokio ?? ?"},
    };
    std::string body;
    for (std::size_t i = 0; i < cases.size(); ++i)
        body += eventOn(static_cast<int>(i) + 1, std::string("SUMMARY:") + cases[i].summary + "\r\n");
    // One event loses characters in all three of its texts.
    body += eventOn(20, "SUMMARY:\xce\xb1\r\nLOCATION:\xce\xb2\r\nDESCRIPTION:\xce\xb3\r\n");
    const std::optional<EventRecords> events = read(icalCalendar(body));
    std::vector<std::string> expected;
    for (const TextCase& c : cases)
        expected.push_back(c.expected);
    expected.push_back("?");
    EXPECT_EQ(subjects(events), expected);
    const ImportNoticeList& lost = getImportNotices(ImportNoticeKind::charactersReplaced);
    EXPECT_EQ(lost.count, 2 + 3) << "texts, not events";
    EXPECT_NE(lost.protocolText.find("Betreff, Ort, Notiz"), std::string::npos) << lost.protocolText;
    // libical reads the same characters that were converted.
    const std::vector<std::string> byLibical = libicalSummaries(path);
    ASSERT_EQ(byLibical.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(byLibical[i], cases[i].summary);
}

// A DTSTART or DTEND that is there but no moment leaves its event out, named in the report.
TEST_F(IcalImportFaults, UnreadableTimesLeaveTheEventOutAndNameIt)
{
    const std::string good = "DTSTART:20240301T080000\r\nDTEND:20240301T090000\r\nSUMMARY:Gut\r\n";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"30. Februar", "DTSTART:20240230T1000\r\n"},
        {"Buchstaben", "DTSTART:morgen fr\xc3\xbch\r\n"},
        {"abgeschnitten", "DTSTART:2024031\r\n"},
        {"abgeschnittene Zeit", "DTSTART:20240301T08\r\n"},
        {"Monat 13", "DTSTART;TZID=Europe/Berlin:20241315T100000\r\n"},
        {"Stunde 24", "DTSTART:20240301T240000Z\r\n"},
        {"Ende 30. Februar", "DTSTART:20240201T100000\r\nDTEND:20240230T110000\r\n"},
        {"Ende ganztags", "DTSTART;VALUE=DATE:20240201\r\nDTEND;VALUE=DATE:2024020\r\n"},
    };
    std::string body = icalEvent(good);
    for (const auto& [summary, times] : cases)
        body += icalEvent(times + "SUMMARY:" + summary + "\r\n");
    const std::optional<EventRecords> events = read(icalCalendar(body));
    EXPECT_EQ(subjects(events), std::vector<std::string>{"Gut"});
    EXPECT_EQ(numNormal, 1);
    const ImportNoticeList& refused = getImportNotices(ImportNoticeKind::eventWithUnreadableTime);
    EXPECT_EQ(refused.count, static_cast<int>(cases.size()));
    for (const auto& [summary, times] : cases)
        EXPECT_NE(refused.protocolText.find("Event \"" + std::string(summary) + "\": "), std::string::npos) << summary;
    EXPECT_NE(refused.protocolText.find("Beginn (DTSTART) \"20240230T1000\""), std::string::npos);
    EXPECT_NE(refused.protocolText.find("morgen fr\xfch"), std::string::npos) << "in Windows-1252";
    EXPECT_NE(refused.protocolText.find("Ende (DTEND) \"20240230T110000\""), std::string::npos);
    EXPECT_TRUE(presenter.shown().empty());
}

// VEVENTs outside any VCALENDAR are events of the file, with the zones beside them.
TEST_F(IcalImportFaults, EventsOutsideAnyCalendarAreRead)
{
    const std::string zone =
        "BEGIN:VTIMEZONE\r\nTZID:New York\r\nBEGIN:STANDARD\r\nDTSTART:20071104T020000\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
        "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const std::string bare = zone + eventOn(5, "SUMMARY:Allein\r\n") +
                             icalEvent("DTSTART;TZID=New York:20240715T100000\r\nSUMMARY:Zone\r\n");
    const std::optional<EventRecords> events = read(bare);
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ(subjects(events), (std::vector<std::string>{"Allein", "Zone"}));
    EXPECT_EQ((*events)[1].startTime.getMinutes(), 16 * 60);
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

// The older vCalendar form is refused with a message that names the file.
TEST_F(IcalImportFaults, TheOlderVCalendarFormIsRefusedWithAMessage)
{
    const std::optional<EventRecords> events =
        read("BEGIN:VCALENDAR\r\nVERSION:1.0\r\n" + icalEvent("DTSTART:20240301T080000\r\nSUMMARY:Alt\r\n") +
             "END:VCALENDAR\r\n");
    EXPECT_FALSE(events.has_value());
    ASSERT_EQ(presenter.shown().size(), 1U);
    const std::string& text = presenter.shown()[0].text;
    EXPECT_NE(text.find(path.string()), std::string::npos) << text;
    EXPECT_NE(text.find("vCalendar-Format (VERSION:1.0)"), std::string::npos) << text;
}

}  // namespace

#include "IcalExportSupport.h"
#include "IcalImportSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The file's zones with their switches as yearly rules, as calendar programs write them.
const std::string berlinZone = "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
                               "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
                               "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
                               "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
                               "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
                               "END:VTIMEZONE\r\n";
const std::string newYorkZone = "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
                                "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nTZNAME:EDT\r\n"
                                "DTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nEND:DAYLIGHT\r\n"
                                "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\n"
                                "DTSTART:20071104T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\n"
                                "END:VTIMEZONE\r\n";

// The readers' spans by subject: "start end" in UTC.
std::map<std::string, std::string> spansBySubject(const Lines& i_lines)
{
    std::map<std::string, std::string> spans;
    for (const std::string& line : i_lines) {
        const std::size_t subject = line.find(' ', line.find(' ') + 1);
        spans[subject == std::string::npos ? line : line.substr(subject + 1)] = line.substr(0, subject);
    }
    return spans;
}

std::map<std::string, std::string> spansOfLibical(const std::filesystem::path& i_file)
{
    return spansBySubject(runCommandLines(std::string("'") + ZANDREL_LIBICAL_SPANS + "' '" + i_file.string() + "'",
                                          "the libical reader refused the file"));
}

std::map<std::string, std::string> spansOfPython(const std::filesystem::path& i_file)
{
    return spansBySubject(runTestScript("ical_real_spans.py", {i_file.string()}));
}

struct DurationCase {
    std::string subject;
    std::string start;
    std::string duration;
    // What the calendar keeps, in local time (Central European).
    std::string kept;
    // The real span, in UTC, that the readers find in the file read and in the file written.
    std::string span;
    // Where the written span differs from the span read.
    std::string writtenSpan = "";
};

// The calendar's local time is Central European, the computer's zone. Hours, minutes and seconds
// of a DURATION pass in real time, weeks and days on the clock of the start's zone; the readers
// judge the file read and the file the export writes of it, in UTC.
TEST_F(IcalExportTest, DurationsCountTheirHoursInRealTimeAcrossTheClockChanges)
{
    const std::string berlin = "DTSTART;TZID=Europe/Berlin:";
    const DurationCase cases[] = {
        {"Fruehling eine Stunde", berlin + "20270328T013000", "PT1H", "28.03.2027 01:30 - 28.03.2027 03:30",
         "20270328T003000Z 20270328T013000Z"},
        {"Fruehling halbe Stunde", berlin + "20270328T014500", "PT30M", "28.03.2027 01:45 - 28.03.2027 03:15",
         "20270328T004500Z 20270328T011500Z"},
        {"Fruehling Sekunden", berlin + "20270328T015000", "PT1200S", "28.03.2027 01:50 - 28.03.2027 03:10",
         "20270328T005000Z 20270328T011000Z"},
        {"Tag vor dem Wechsel", berlin + "20270327T013000", "P1D", "27.03.2027 01:30 - 28.03.2027 01:30",
         "20270327T003000Z 20270328T003000Z"},
        {"Tag ueber den Wechsel", berlin + "20270327T120000", "P1D", "27.03.2027 12:00 - 28.03.2027 12:00",
         "20270327T110000Z 20270328T100000Z"},
        {"Tag und Stunde", berlin + "20270327T013000", "P1DT1H", "27.03.2027 01:30 - 28.03.2027 03:30",
         "20270327T003000Z 20270328T013000Z"},
        {"Herbst drei Stunden", berlin + "20271031T013000", "PT3H", "31.10.2027 01:30 - 31.10.2027 03:30",
         "20271030T233000Z 20271031T023000Z"},
        {"Herbst erster Durchgang", berlin + "20271031T013000", "PT1H", "31.10.2027 01:30 - 31.10.2027 02:30",
         "20271030T233000Z 20271031T003000Z"},
        // 02:30 of the repeated hour's second pass has no local time of its own: the end keeps the
        // clock's reading, as the export does for an added end, and lasts an hour longer.
        {"Herbst zweiter Durchgang", berlin + "20271031T013000", "PT2H", "31.10.2027 01:30 - 31.10.2027 03:30",
         "20271030T233000Z 20271031T013000Z", "20271030T233000Z 20271031T023000Z"},
        {"Herbst Woche", berlin + "20271025T120000", "P1W", "25.10.2027 12:00 - 01.11.2027 12:00",
         "20271025T100000Z 20271101T110000Z"},
        {"New York Tag", "DTSTART;TZID=America/New_York:20270313T120000", "P1D",
         "13.03.2027 18:00 - 14.03.2027 17:00", "20270313T170000Z 20270314T160000Z"},
        {"UTC Herbst", "DTSTART:20271031T003000Z", "PT2H", "31.10.2027 02:30 - 31.10.2027 03:30",
         "20271031T003000Z 20271031T023000Z"},
        {"UTC Tag", "DTSTART:20270327T120000Z", "P1D", "27.03.2027 13:00 - 28.03.2027 14:00",
         "20270327T120000Z 20270328T120000Z"},
        {"Ortszeit Fruehling", "DTSTART:20270328T013000", "PT1H", "28.03.2027 01:30 - 28.03.2027 03:30",
         "20270328T003000Z 20270328T013000Z"},
    };
    std::string events;
    for (const DurationCase& c : cases)
        events += icalEvent("UID:" + c.subject + "\r\nDTSTAMP:20260101T000000Z\r\n" + c.start + "\r\nDURATION:" +
                            c.duration + "\r\nSUMMARY:" + c.subject + "\r\n");
    const std::filesystem::path input = dir / "dauer.ics";
    writeBytes(input, icalCalendar(berlinZone + newYorkZone + events));
    const std::map<std::string, std::string> readByLibical = spansOfLibical(input);
    const std::map<std::string, std::string> readByPython = spansOfPython(input);

    int numNormal = 0;
    int numSerial = 0;
    const std::optional<EventRecords> read = readIcalFile(input, numNormal, numSerial);
    ASSERT_TRUE(read.has_value());
    std::map<std::string, std::string> kept;
    const std::vector<Event> records(read->begin(), read->end());
    for (const Event& event : records)
        kept[event.text] = describeImportedEvent(event);
    writeBytes(dir / "back.ics", exportText(records));
    const std::map<std::string, std::string> writtenByLibical = spansOfLibical(dir / "back.ics");
    const std::map<std::string, std::string> writtenByPython = spansOfPython(dir / "back.ics");

    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(readByLibical.at(c.subject), c.span);
        EXPECT_EQ(readByPython.at(c.subject), c.span);
        EXPECT_EQ(kept[c.subject], c.kept);
        const std::string written = c.writtenSpan.empty() ? c.span : c.writtenSpan;
        EXPECT_EQ(writtenByLibical.at(c.subject), written);
        EXPECT_EQ(writtenByPython.at(c.subject), written);
    }
}

}  // namespace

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

// What the calendar keeps of each event of a file and the real spans, "start end" in UTC, that
// libical and python3-icalendar find in the file read and in the file the export writes of it, by
// subject.
struct JudgedSpans {
    std::map<std::string, std::string> kept;
    std::map<std::string, std::string> shown;
    std::map<std::string, std::string> readByLibical;
    std::map<std::string, std::string> readByPython;
    std::map<std::string, std::string> writtenByLibical;
    std::map<std::string, std::string> writtenByPython;
};

// The calendar's local time is Central European, the computer's zone.
class IcalSpansJudged : public IcalExportTest {
protected:
    JudgedSpans importAndJudge(const std::string& i_calendar)
    {
        JudgedSpans judged;
        const std::filesystem::path input = dir / "gelesen.ics";
        writeBytes(input, i_calendar);
        judged.readByLibical = spansOfLibical(input);
        judged.readByPython = spansOfPython(input);

        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> read = readIcalFile(input, numNormal, numSerial);
        EXPECT_TRUE(read.has_value());
        if (!read)
            return judged;
        const std::vector<Event> records(read->begin(), read->end());
        for (const Event& event : records) {
            judged.kept[event.text] = describeImportedEvent(event);
            judged.shown[event.text] = event.getTimeAndTextLine();
        }
        const std::filesystem::path written = dir / "geschrieben.ics";
        writeBytes(written, exportText(records));
        judged.writtenByLibical = spansOfLibical(written);
        judged.writtenByPython = spansOfPython(written);
        return judged;
    }
};

// An event with the subject as its UID and SUMMARY, and its start and end (DTEND or DURATION) lines.
std::string spanEvent(const std::string& i_subject, const std::string& i_start, const std::string& i_end)
{
    return icalEvent("UID:" + i_subject + "\r\nDTSTAMP:20260101T000000Z\r\n" + i_start + "\r\n" + i_end +
                     "\r\nSUMMARY:" + i_subject + "\r\n");
}

// Both readers find the span in the file written.
void expectWrittenSpan(const JudgedSpans& i_judged, const std::string& i_subject, const std::string& i_span)
{
    EXPECT_EQ(i_judged.writtenByLibical.at(i_subject), i_span);
    EXPECT_EQ(i_judged.writtenByPython.at(i_subject), i_span);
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

// Hours, minutes and seconds of a DURATION pass in real time, weeks and days on the clock of the
// start's zone; the readers judge the file read and the file the export writes of it, in UTC.
TEST_F(IcalSpansJudged, DurationsCountTheirHoursInRealTimeAcrossTheClockChanges)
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
        events += spanEvent(c.subject, c.start, "DURATION:" + c.duration);
    const JudgedSpans judged = importAndJudge(icalCalendar(berlinZone + newYorkZone + events));

    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(judged.readByLibical.at(c.subject), c.span);
        EXPECT_EQ(judged.readByPython.at(c.subject), c.span);
        EXPECT_EQ(judged.kept.at(c.subject), c.kept);
        expectWrittenSpan(judged, c.subject, c.writtenSpan.empty() ? c.span : c.writtenSpan);
    }
}

struct SkippedReadingCase {
    std::string subject;
    std::string start;
    std::string end;
    // What the calendar keeps, in local time (Central European), and how the event shows.
    std::string kept;
    std::string shown;
    // The real span, in UTC, that the readers find in the file read and in the file written.
    std::string span;
};

// The clock skips 02:00 to 02:59 on 28.03.2027 in Berlin and on 14.03.2027 in New York: such a
// reading names the moment with the offset before the jump (02:30 is 03:30 summer time), in the
// file's zones, in a zone the file only names and in floating times; the export writes that
// moment. libical 3.0 reads a skipped reading with the offset after the jump, against RFC 5545, so
// it judges the moments of the file written, which are UTC; python3-icalendar judges both.
TEST_F(IcalSpansJudged, SkippedReadingsNameTheMomentBeforeTheJump)
{
    const std::string berlin = ";TZID=Europe/Berlin:";
    const std::string named = ";TZID=Europe/Paris:";
    const std::string newYork = ";TZID=America/New_York:";
    const SkippedReadingCase cases[] = {
        {"Beginn in der Luecke", "DTSTART" + berlin + "20270328T023000", "DTEND" + berlin + "20270328T043000",
         "28.03.2027 03:30 - 28.03.2027 04:30", "03:30-04:30 Beginn in der Luecke",
         "20270328T013000Z 20270328T023000Z"},
        {"Ende in der Luecke", "DTSTART" + berlin + "20270328T013000", "DTEND" + berlin + "20270328T023000",
         "28.03.2027 01:30 - 28.03.2027 03:30", "01:30-03:30 Ende in der Luecke",
         "20270328T003000Z 20270328T013000Z"},
        {"Tag bis in die Luecke", "DTSTART" + berlin + "20270327T023000", "DURATION:P1D",
         "27.03.2027 02:30 - 28.03.2027 03:30", "02:30 Tag bis in die Luecke", "20270327T013000Z 20270328T013000Z"},
        {"Stunde aus der Luecke", "DTSTART" + berlin + "20270328T020000", "DURATION:PT1H",
         "28.03.2027 03:00 - 28.03.2027 04:00", "03:00-04:00 Stunde aus der Luecke",
         "20270328T010000Z 20270328T020000Z"},
        {"Nur benannte Zone", "DTSTART" + named + "20270328T023000", "DTEND" + named + "20270328T043000",
         "28.03.2027 03:30 - 28.03.2027 04:30", "03:30-04:30 Nur benannte Zone", "20270328T013000Z 20270328T023000Z"},
        {"Ortszeit in der Luecke", "DTSTART:20270328T023000", "DURATION:PT1H", "28.03.2027 03:30 - 28.03.2027 04:30",
         "03:30-04:30 Ortszeit in der Luecke", "20270328T013000Z 20270328T023000Z"},
        {"New York Luecke", "DTSTART" + newYork + "20270314T023000", "DTEND" + newYork + "20270314T043000",
         "14.03.2027 08:30 - 14.03.2027 09:30", "08:30-09:30 New York Luecke", "20270314T073000Z 20270314T083000Z"},
    };
    std::string events;
    for (const SkippedReadingCase& c : cases)
        events += spanEvent(c.subject, c.start, c.end);
    const JudgedSpans judged = importAndJudge(icalCalendar(berlinZone + newYorkZone + events));

    for (const SkippedReadingCase& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(judged.readByPython.at(c.subject), c.span);
        EXPECT_EQ(judged.kept.at(c.subject), c.kept);
        EXPECT_EQ(judged.shown.at(c.subject), c.shown);
        expectWrittenSpan(judged, c.subject, c.span);
    }
}

// A clock time that the spring switch skips, as an older calendar may keep it, is written as the
// moment before the jump: 02:30 as 01:30 UTC, read alike by both readers.
TEST_F(IcalSpansJudged, AKeptClockTimeTheSpringSwitchSkipsIsWrittenAsTheMomentBeforeTheJump)
{
    Event kept = appointment(CDate(28, 3, 2027), CDate(28, 3, 2027), 2 * 60 + 30, 4 * 60 + 30);
    kept.text = "Gespeichert in der Luecke";
    const std::string text = exportText({kept});
    EXPECT_NE(text.find("DTSTART:20270328T013000Z"), std::string::npos) << text;
    const std::filesystem::path written = dir / "geschrieben.ics";
    writeBytes(written, text);
    JudgedSpans judged;
    judged.writtenByLibical = spansOfLibical(written);
    judged.writtenByPython = spansOfPython(written);
    expectWrittenSpan(judged, kept.text, "20270328T013000Z 20270328T023000Z");
}

}  // namespace

/*
 * Checks that a calendar of over two million bytes parses to the same result along two reading
 * paths. Each case builds its bytes once and parses them twice, the second time with one blank
 * added to the first line. Each result is flattened into a text with line numbers and sizes, so a
 * piece that is lost, doubled, reordered or misnumbered changes it. The two texts are then
 * compared, and only the place where they first part is printed.
 */
#include "fileformats/IcalContent.h"
#include "IcalTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Everything a content holds, one line per component and property, with the line numbers.
void describeComponent(const IcalComponent& i_component, std::string& io_text)
{
    io_text += "BEGIN " + std::string(i_component.name) + " @" + std::to_string(i_component.beginLine) + " " +
               std::to_string(i_component.rawText.size()) + "\n";
    for (const IcalContentLine& line : i_component.properties)
        io_text += std::string(line.name) + "|" + std::string(line.params()) + "|" + std::string(line.value) + "|" +
                   std::string(line.afterName()) + " @" + std::to_string(line.lineNumber) + "\n";
    for (const IcalComponent& sub : i_component.subComponents)
        describeComponent(sub, io_text);
}

std::string describeContent(const IcalCalendarData& i_data)
{
    // At most the last 40 bytes of the header text go in: a size of 100 gives substr(60), a size
    // of 30 gives substr(0). The blank that the test adds near the start of the bytes thus stays
    // out of the comparison.
    std::string text = "lines " + std::to_string(i_data.numPhysicalLines) + " non-data " +
                       std::to_string(i_data.numNonDataLines) + " calendar " + std::to_string(i_data.hasVCalendar) +
                       " header ending " + std::string(i_data.headerText.substr(std::max<std::size_t>(i_data.headerText.size(), 40) - 40)) + "\n";
    for (const IcalContentLine& line : i_data.calendarProperties)
        text += std::string(line.name) + ":" + std::string(line.value) + " @" + std::to_string(line.lineNumber) + "\n";
    for (const IcalComponent& event : i_data.events)
        describeComponent(event, text);
    for (const IcalComponent& zone : i_data.timeZones)
        describeComponent(zone, text);
    return text;
}

// The content of i_bytes, or the error it gives.
std::string readContent(const std::string& i_bytes, int i_maxLines)
{
    IcalCalendarData data;
    // Only the line limit becomes a text, so that two refusals compare equal. Any other exception
    // leaves the function and fails the test.
    try {
        data.parse(i_bytes, i_maxLines);
    } catch (const IcalTooManyLines&) {
        return "too many lines";
    }
    return describeContent(data);
}

// Where two descriptions part, with the lines there; empty when they are equal.
std::string firstDifference(const std::string& i_a, const std::string& i_b)
{
    // The four-iterator form stops at the end of the shorter text, so both ends must be reached
    // for the texts to count as equal.
    const auto [a, b] = std::mismatch(i_a.begin(), i_a.end(), i_b.begin(), i_b.end());
    if (a == i_a.end() && b == i_b.end())
        return {};
    const std::size_t at = static_cast<std::size_t>(a - i_a.begin());
    const std::size_t from = i_a.rfind('\n', at) == std::string::npos ? 0 : i_a.rfind('\n', at) + 1;
    return "at byte " + std::to_string(at) + ":\n" + i_a.substr(from, 200) + "\n---\n" + i_b.substr(from, 200);
}

// A calendar of some megabytes, large enough to be read in stretches on several threads.
std::string largeCalendar(const std::string& i_event, const std::string& i_middle, const std::string& i_lineEnd)
{
    std::string body =
        "X-WR-CALNAME:Gross\r\nBEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nTZOFFSETTO:+0100\r\n"
        "END:STANDARD\r\nEND:VTIMEZONE\r\n";
    // The size is measured with CR LF and must reach 9 * 2^18 = 2,359,296 bytes. With the test's
    // 234-byte event that takes about 10,000 rounds, so i_middle goes in three times, after events
    // 1501, 4501 and 7501, far from both ends of the text.
    for (int i = 0; body.size() < (std::size_t{9} << 18); ++i) {
        body += i_event;
        if (i % 3000 == 1500)
            body += i_middle;
    }
    const std::string bytes = icalCalendar(body + "X-AM-ENDE:ja\r\n");
    if (i_lineEnd == "\r\n")
        return bytes;
    std::string otherEnds;
    otherEnds.reserve(bytes.size());
    // A CR LF pair is replaced as a whole, and the extra step skips its LF. At the last byte
    // compare sees a single character, which cannot match.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes.compare(at, 2, "\r\n") == 0) {
            otherEnds += i_lineEnd;
            ++at;
        } else {
            otherEnds += bytes[at];
        }
    }
    return otherEnds;
}

// A large calendar is read in stretches on several threads; one whose first line ends in a blank
// is read in one go. Both give the same content, the same error or the same refusal.
TEST(IcalStretchRead, GivesTheSameContentAndErrorsAsAReadInOneGo)
{
    const std::string event =
        "BEGIN:VEVENT\r\nUID:u\r\nDTSTART;TZID=Europe/Berlin:20240115T100000\r\nSUMMARY:Termin\r\n"
        "DESCRIPTION:Lange Beschreibung\\, die\r\n  umbrochen\r\n\r\n\tist\r\nCOMMENT:keine Datenzeile\r\n"
        "BEGIN:VALARM\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nLOCATION:Ort\r\nEND:VEVENT\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        // The event has 14 physical lines, so a case holds roughly 140,000: far below this
        // default, but above the 100,000 of the last case.
        int maxLines = 10'000'000;
    };
    const std::vector<Case> cases = {
        {"CR LF", largeCalendar(event, "", "\r\n")},
        {"LF", largeCalendar(event, "", "\n")},
        {"events within a VTODO", largeCalendar(event, "BEGIN:VTODO\r\n" + event + event + "END:VTODO\r\n", "\r\n")},
        {"a second calendar", largeCalendar(event, "END:VCALENDAR\r\nText\r\n" + event + "BEGIN:VCALENDAR\r\n", "\r\n")},
        {"a BEGIN:VEVENT line that a folded line continues",
         largeCalendar("BEGIN:VEVENT\r\n X\r\nSUMMARY:fremd\r\nEND:VEVENTX\r\n" + event, "", "\r\n")},
        {"an END missing far down", largeCalendar(event, "BEGIN:VEVENT\r\nBEGIN:VALARM\r\nEND:VEVENT\r\n", "\r\n")},
        {"an END without BEGIN far down", largeCalendar(event, "END:VALARM\r\n", "\r\n")},
        {"too many lines", largeCalendar(event, "", "\r\n"), 100'000},
    };
    for (const Case& c : cases) {
        std::string inOneGo = c.bytes;
        // BEGIN:VCALENDAR is 15 characters long, so the blank lands just before the line end. No
        // line is added, and the line numbers of both reads stay comparable.
        inOneGo.insert(15, " ");
        EXPECT_EQ(firstDifference(readContent(c.bytes, c.maxLines), readContent(inOneGo, c.maxLines)), "") << c.what;
    }
}

}  // namespace

#include "fileformats/IcalContent.h"
#include "fileformats/IcalProperties.h"
#include "IcalTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

std::string propertyOf(const IcalComponent& i_component, const char* i_name)
{
    std::string value;
    return getIcalPropValue(i_component, i_name, value);
}

TEST(IcalContent, LineEndsByteOrderMarkAndFoldingJoinTheLogicalLines)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* summary;
    };
    const std::vector<Case> cases = {
        {"CR LF", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Hallo\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", "Hallo"},
        {"LF", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:Hallo\nEND:VEVENT\nEND:VCALENDAR\n", "Hallo"},
        {"byte order mark", "\xEF\xBB\xBF" "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Hallo\r\nEND:VEVENT\r\nEND:VCALENDAR",
         "Hallo"},
        {"blank and tab", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:eins\r\n zwei\r\n\tdrei\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "einszweidrei"},
        {"a second blank stays", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:eins\r\n  zwei\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "eins zwei"},
        {"empty line inside the event",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:eins\r\n\r\n zwei\r\n\r\nLOCATION:Ort\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "einszwei"},
        {"name and parameters folded apart",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY\r\n\r\n ;LANGUAGE=de\r\n :Hallo\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "LANGUAGE=de:Hallo"},
        {"BEGIN:VEVENT in folded text",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Text\r\n BEGIN:VEVENT mitten drin\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "TextBEGIN:VEVENT mitten drin"},
    };
    for (const Case& c : cases) {
        IcalCalendarData data;
        data.parse(c.bytes, 100);
        ASSERT_EQ(data.events.size(), 1U) << c.what;
        EXPECT_TRUE(data.hasVCalendar) << c.what;
        EXPECT_TRUE(data.headerText.starts_with("BEGIN:VCALENDAR")) << c.what;
        EXPECT_TRUE(data.headerText.ends_with("\n")) << c.what << ": the header ends before BEGIN:VEVENT";
        EXPECT_EQ(propertyOf(data.events[0], "SUMMARY"), c.summary) << c.what;
    }
}

TEST(IcalContent, ParametersAreSplitOutsideDoubleQuotesInAnyOrder)
{
    IcalContentLine line;
    ASSERT_TRUE(splitIcalContentLine("DTSTART;VALUE=DATE-TIME;TZID=\"Zone: A;B,C\":20240115T100000", line));
    EXPECT_EQ(line.name, "DTSTART");
    EXPECT_EQ(line.value, "20240115T100000");
    EXPECT_EQ(getIcalParamValue(line.params, "TZID"), "Zone: A;B,C");
    EXPECT_EQ(getIcalParamValue(line.params, "value"), "DATE-TIME");
    EXPECT_EQ(getIcalParamValue(line.params, "LANGUAGE"), "");
    EXPECT_EQ(line.afterName, "VALUE=DATE-TIME;TZID=\"Zone: A;B,C\":20240115T100000");

    // As a mail server writes it: the quote closes after the value.
    ASSERT_TRUE(splitIcalContentLine("DTSTART;TZID=\"W. Europe Standard Time:20200609T090000\"", line));
    EXPECT_EQ(getIcalParamValue(line.params, "TZID"), "W. Europe Standard Time");
    EXPECT_EQ(line.value, "20200609T090000");
    EXPECT_FALSE(splitIcalContentLine("Kein Name: Text", line));
}

TEST(IcalContent, PropertiesAreTakenFromTheirOwnComponentOnly)
{
    const std::string bytes = icalCalendar(
        icalEvent("SUMMARY:Erstes\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Erinnerung\r\n"
                  "SUMMARY:Alarm\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n") +
        "BEGIN:VTODO\r\nSUMMARY:Aufgabe\r\nDESCRIPTION:Todo-Text\r\nEND:VTODO\r\n"
        "BEGIN:VJOURNAL\r\nSUMMARY:Journal\r\nBEGIN:VEVENT\r\nSUMMARY:Verschachtelt\r\nEND:VEVENT\r\nEND:VJOURNAL\r\n"
        "BEGIN:X-FREMD\r\nSUMMARY:Fremd\r\nEND:X-FREMD\r\n" +
        icalEvent("SUMMARY:Zweites\r\nDTSTART;TZID=Europe/Berlin:20240115T100000\r\n") +
        "BEGIN:VFREEBUSY\r\nFREEBUSY:20240115T100000Z/PT1H\r\nEND:VFREEBUSY\r\n"
        "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n");
    IcalCalendarData data;
    data.parse(bytes, 1000);
    ASSERT_EQ(data.events.size(), 2U);
    EXPECT_EQ(propertyOf(data.events[0], "SUMMARY"), "Erstes");
    EXPECT_EQ(propertyOf(data.events[0], "DESCRIPTION"), "") << "the VALARM's description is its own";
    EXPECT_EQ(propertyOf(data.events[0], "TRIGGER"), "");
    ASSERT_EQ(data.events[0].subComponents.size(), 1U);
    EXPECT_EQ(propertyOf(data.events[0].subComponents[0], "TRIGGER"), "-PT15M");
    EXPECT_EQ(propertyOf(data.events[1], "SUMMARY"), "Zweites");
    EXPECT_EQ(propertyOf(data.events[1], "DESCRIPTION"), "") << "nothing of the VTODO before it";
    EXPECT_EQ(propertyOf(data.events[1], "DTSTART"), "TZID=Europe/Berlin:20240115T100000");
    ASSERT_EQ(data.timeZones.size(), 1U) << "a VTIMEZONE after the events counts";
    EXPECT_EQ(data.timeZones[0].subComponents.size(), 1U);
    EXPECT_TRUE(data.events[1].rawText.starts_with("BEGIN:VEVENT\r\nSUMMARY:Zweites"));
    EXPECT_TRUE(data.events[1].rawText.ends_with("END:VEVENT"));
}

TEST(IcalContent, SeveralCalendarsAreReadOneAfterTheOther)
{
    const std::string bytes = icalCalendar(icalEvent("SUMMARY:Eins\r\n")) + "Text zwischen den Kalendern\r\n" +
                              icalCalendar(icalEvent("SUMMARY:Zwei\r\n") + icalEvent("SUMMARY:Drei\r\n"));
    IcalCalendarData data;
    data.parse(bytes, 1000);
    ASSERT_EQ(data.events.size(), 3U);
    EXPECT_EQ(propertyOf(data.events[2], "SUMMARY"), "Drei");
    EXPECT_EQ(data.numNonDataLines, 1);
}

TEST(IcalContent, BrokenStructuresNameTheirLine)
{
    struct Case {
        const char* what;
        std::string bytes;
        int lineNumber;
        const char* reasonPart;
    };
    const std::vector<Case> cases = {
        {"event without END", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\n", 3,
         "Unterminated ICAL field or line"},
        {"calendar without END", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VEVENT\r\n", 1,
         "Unterminated ICAL field or line"},
        {"END of another block", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nBEGIN:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 4,
         "BEGIN:VALARM"},
        {"END without BEGIN", "END:VEVENT\r\n", 1, "END:VEVENT"},
    };
    for (const Case& c : cases) {
        IcalCalendarData data;
        try {
            data.parse(c.bytes, 1000);
            ADD_FAILURE() << c.what << ": read";
        } catch (const IcalParseError& error) {
            EXPECT_EQ(error.lineNumber, c.lineNumber) << c.what;
            EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos) << c.what << ": " << error.reason;
        }
    }
}

TEST(IcalContent, DataLinesAndTextValues)
{
    EXPECT_TRUE(isIcalDataLine("UID:x"));
    EXPECT_FALSE(isIcalDataLine("AB:x"));
    EXPECT_FALSE(isIcalDataLine("COMMENT:Text"));
    EXPECT_FALSE(isIcalDataLine("SUMMARY=testevent"));

    struct Case {
        const char* value;
        const char* newline;
        const char* cleaned;
    };
    const std::vector<Case> cases = {
        {"LANGUAGE=de:Hallo: Welt", "\\n", "Hallo: Welt"},
        {"X-FREMD=1:Hallo", "\\n", "X-FREMD=1:Hallo"},
        {R"(Ort\, Straße\; Nr. 1\\2)", "\\n", "Ort, Straße; Nr. 1\\2"},
        {R"(eins\ntwo\Ndrei)", "_~", "eins_~two_~drei"},
        {R"(eins\ntwo)", "\\n", R"(eins\ntwo)"},
        {R"(Er sagte "Hallo" \q)", "\\n", R"(Er sagte \"Hallo\" \q)"},
        {R"(Ende\)", "\\n", R"(Ende\)"},
        {R"(\")", "\\n", R"(\\")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cleanIcalTextValue(c.value, c.newline), c.cleaned) << c.value;
}

TEST(IcalContent, LongTextValuesAreCutAtTheirLimits)
{
    const std::string bytes = icalCalendar(icalEvent("SUMMARY:" + std::string(4001, 's') + "\r\nDESCRIPTION:" +
                                                     std::string(5000, 'd') + "\r\nLOCATION:" + std::string(3999, 'o') +
                                                     "\xC3\xA4\r\nX-LANG:" + std::string(6000, 'x') + "\r\n"));
    IcalCalendarData data;
    data.parse(bytes, 1000);
    ASSERT_EQ(data.events.size(), 1U);
    EXPECT_EQ(propertyOf(data.events[0], "SUMMARY").size(), 4000U);
    EXPECT_EQ(propertyOf(data.events[0], "DESCRIPTION").size(), 5000U);
    EXPECT_EQ(propertyOf(data.events[0], "LOCATION").size(), 3999U) << "no half character";
    EXPECT_EQ(propertyOf(data.events[0], "X-LANG").size(), 6000U);
}

// Everything a content holds, one line per component and property, with the line numbers.
void describeComponent(const IcalComponent& i_component, std::string& io_text)
{
    io_text += "BEGIN " + std::string(i_component.name) + " @" + std::to_string(i_component.beginLine) + " " +
               std::to_string(i_component.rawText.size()) + "\n";
    for (const IcalContentLine& line : i_component.properties)
        io_text += std::string(line.name) + "|" + std::string(line.params) + "|" + std::string(line.value) + "|" +
                   std::string(line.afterName) + " @" + std::to_string(line.lineNumber) + "\n";
    for (const IcalComponent& sub : i_component.subComponents)
        describeComponent(sub, io_text);
}

std::string describeContent(const IcalCalendarData& i_data)
{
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
    try {
        data.parse(i_bytes, i_maxLines);
    } catch (const IcalParseError& error) {
        return "error @" + std::to_string(error.lineNumber) + ": " + error.reason;
    } catch (const IcalTooManyLines&) {
        return "too many lines";
    }
    return describeContent(data);
}

// Where two descriptions part, with the lines there; empty when they are equal.
std::string firstDifference(const std::string& i_a, const std::string& i_b)
{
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
    for (int i = 0; body.size() < (std::size_t{3} << 20); ++i) {
        body += i_event;
        if (i % 3000 == 1500)
            body += i_middle;
    }
    const std::string bytes = icalCalendar(body + "X-AM-ENDE:ja\r\n");
    if (i_lineEnd == "\r\n")
        return bytes;
    std::string otherEnds;
    otherEnds.reserve(bytes.size());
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
TEST(IcalContent, LargeFilesReadInStretchesGiveTheSameContentAndErrors)
{
    const std::string event =
        "BEGIN:VEVENT\r\nUID:u\r\nDTSTART;TZID=Europe/Berlin:20240115T100000\r\nSUMMARY:Termin\r\n"
        "DESCRIPTION:Lange Beschreibung\\, die\r\n  umbrochen\r\n\r\n\tist\r\nCOMMENT:keine Datenzeile\r\n"
        "BEGIN:VALARM\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nLOCATION:Ort\r\nEND:VEVENT\r\n";
    struct Case {
        const char* what;
        std::string bytes;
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
        inOneGo.insert(15, " ");
        EXPECT_EQ(firstDifference(readContent(c.bytes, c.maxLines), readContent(inOneGo, c.maxLines)), "") << c.what;
    }
}

}  // namespace

#include "fileformats/IcalContent.h"
#include "fileformats/IcalProperties.h"
#include "IcalTestSupport.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(getIcalParamValue(line.params(), "TZID"), "Zone: A;B,C");
    EXPECT_EQ(getIcalParamValue(line.params(), "value"), "DATE-TIME");
    EXPECT_EQ(getIcalParamValue(line.params(), "LANGUAGE"), "");
    EXPECT_EQ(line.afterName(), "VALUE=DATE-TIME;TZID=\"Zone: A;B,C\":20240115T100000");

    // As a mail server writes it: the quote closes after the value.
    ASSERT_TRUE(splitIcalContentLine("DTSTART;TZID=\"W. Europe Standard Time:20200609T090000\"", line));
    EXPECT_EQ(getIcalParamValue(line.params(), "TZID"), "W. Europe Standard Time");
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
    std::string reused = "left from before";
    for (const Case& c : cases) {
        EXPECT_EQ(cleanIcalTextValue(c.value, c.newline), c.cleaned) << c.value;
        cleanIcalTextValue(c.value, c.newline, reused);
        EXPECT_EQ(reused, c.cleaned) << c.value;
    }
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

}  // namespace

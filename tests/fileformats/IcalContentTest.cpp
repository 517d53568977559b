/*
 * Feeds small calendar texts to the iCalendar reader and checks each stage of its work: logical
 * lines, the nesting of components, and single property values. Most tests hand
 * IcalCalendarData::parse() a whole file as bytes and then look at the events, time zones and
 * header text it holds. Two tests call the lower steps directly, the splitting of one line and the
 * cleaning of one text value.
 */
#include "fileformats/IcalContent.h"
#include "fileformats/IcalProperties.h"
#include "IcalTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The value comes with its parameters in front, without the leading semicolon:
// "SUMMARY;LANGUAGE=de:Hallo" gives "LANGUAGE=de:Hallo". A property that the component itself
// lacks gives an empty text.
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
    // A fold takes away the line break and exactly one blank or tab, so "eins" and "  zwei" join
    // to "eins zwei"; empty lines between them do not stop the join. The byte order mark is a
    // literal of its own because a hex escape runs on while hex digits follow: "\xBF" would
    // swallow the B and E of BEGIN.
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
    // The quoted zone name holds a colon, a semicolon and a comma, which outside quotes would end
    // or split the parameter. The value must therefore start at the colon after the closing quote.
    ASSERT_TRUE(splitIcalContentLine("DTSTART;VALUE=DATE-TIME;TZID=\"Zone: A;B,C\":20240115T100000", line));
    EXPECT_EQ(line.name, "DTSTART");
    EXPECT_EQ(line.value, "20240115T100000");
    EXPECT_EQ(getIcalParamValue(line.params(), "TZID"), "Zone: A;B,C");
    // Written as VALUE but asked for as "value": the case of a parameter's name does not matter. A
    // missing parameter, as in the next lookup, gives an empty text.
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
    // The blocks around the two outer events have a SUMMARY of their own, so properties leaking
    // from one block into another would show as "Alarm", "Aufgabe" or "Fremd" in an event.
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
    // A VEVENT begins an event wherever it stands; the VJOURNAL around it ends there.
    ASSERT_EQ(data.events.size(), 3U);
    EXPECT_EQ(propertyOf(data.events[1], "SUMMARY"), "Verschachtelt");
    // Taken out after its check, so that indexes 0 and 1 below are "Erstes" and "Zweites".
    data.events.erase(data.events.begin() + 1);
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
    // The raw text keeps the CR LF between its lines but stops right behind END:VEVENT, without
    // the line break that follows.
    EXPECT_TRUE(data.events[1].rawText.starts_with("BEGIN:VEVENT\r\nSUMMARY:Zweites"));
    EXPECT_TRUE(data.events[1].rawText.ends_with("END:VEVENT"));
}

TEST(IcalContent, SeveralCalendarsAreReadOneAfterTheOther)
{
    // The events of both calendars land in one list in file order, so "Drei", the second event of
    // the second calendar, has index 2. The line between the calendars is only counted.
    const std::string bytes = icalCalendar(icalEvent("SUMMARY:Eins\r\n")) + "Text zwischen den Kalendern\r\n" +
                              icalCalendar(icalEvent("SUMMARY:Zwei\r\n") + icalEvent("SUMMARY:Drei\r\n"));
    IcalCalendarData data;
    data.parse(bytes, 1000);
    ASSERT_EQ(data.events.size(), 3U);
    EXPECT_EQ(propertyOf(data.events[2], "SUMMARY"), "Drei");
    EXPECT_EQ(data.numNonDataLines, 1);
}

// Blocks left open do no harm: a BEGIN:VEVENT ends what is open inside the calendar (a VTIMEZONE so
// ended is dropped), an END what is open inside its block, the file's end everything; an END that
// closes nothing is passed over.
TEST(IcalContent, OpenBlocksEndWhereTheReadGoesOn)
{
    // Leaves both the STANDARD part and the VTIMEZONE open: an END:VTIMEZONE closes the two
    // together and gives one zone, a BEGIN:VEVENT in its place gives none.
    const std::string zoneStart = "BEGIN:VTIMEZONE\r\nTZID:Zone\r\nBEGIN:STANDARD\r\nTZOFFSETTO:+0100\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> summaries;
        std::size_t numAlarmsOfFirst;
        std::size_t numZones;
    };
    const std::vector<Case> cases = {
        {"event without END", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nCATEGORIES:c\r\n", {"x"},
         0, 0},
        {"calendar without END", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\n", {"x"}, 0, 0},
        {"event ended by the next", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\n" + icalEvent("SUMMARY:y\r\n"),
         {"x", "y"}, 0, 0},
        {"alarm ended by its event",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nBEGIN:VALARM\r\nTRIGGER:-PT5M\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         {""}, 1, 0},
        {"zone ended by an event", "BEGIN:VCALENDAR\r\n" + zoneStart + icalEvent("SUMMARY:z\r\n") + "END:VCALENDAR\r\n",
         {"z"}, 0, 0},
        {"zone part ended by its zone",
         "BEGIN:VCALENDAR\r\n" + zoneStart + "END:VTIMEZONE\r\n" + icalEvent("SUMMARY:z\r\n") + "END:VCALENDAR\r\n",
         {"z"}, 0, 1},
        {"END without BEGIN", "END:VEVENT\r\nBEGIN:VCALENDAR\r\nEND:VALARM\r\n" + icalEvent("SUMMARY:e\r\n"), {"e"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IcalCalendarData data;
        data.parse(c.bytes, 1000);
        std::vector<std::string> summaries;
        for (const IcalComponent& event : data.events)
            summaries.emplace_back(propertyOf(event, "SUMMARY"));
        EXPECT_EQ(summaries, c.summaries);
        // The comparison above lets the test go on after a mismatch, so this guards the access to
        // events[0].
        ASSERT_FALSE(data.events.empty());
        EXPECT_EQ(data.events[0].subComponents.size(), c.numAlarmsOfFirst);
        EXPECT_EQ(data.timeZones.size(), c.numZones);
    }
}

TEST(IcalContent, DataLinesAndTextValues)
{
    // A word and a colon are not enough, as AB and COMMENT show, and SUMMARY without a colon is
    // refused as well.
    EXPECT_TRUE(isIcalDataLine("UID:x"));
    EXPECT_FALSE(isIcalDataLine("AB:x"));
    EXPECT_FALSE(isIcalDataLine("COMMENT:Text"));
    EXPECT_FALSE(isIcalDataLine("SUMMARY=testevent"));

    struct Case {
        const char* value;
        const char* newline;
        const char* cleaned;
    };
    // The LANGUAGE parameter is cut off, the unknown X-FREMD stays as text. Both \n and \N become
    // the given newline; where that is itself a backslash and an n, the text looks unchanged. A
    // bare quote gets a backslash, while an unknown escape or a backslash at the end stays. Hence
    // \" becomes \\": the backslash stays and the quote gets its own.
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
    // Starts filled and goes from case to case uncleared, so a cleaning that appended to the old
    // text instead of replacing it would fail.
    std::string reused = "left from before";
    for (const Case& c : cases) {
        EXPECT_EQ(cleanIcalTextValue(c.value, c.newline), c.cleaned) << c.value;
        cleanIcalTextValue(c.value, c.newline, reused);
        EXPECT_EQ(reused, c.cleaned) << c.value;
    }
}

TEST(IcalContent, LongTextValuesAreCutAtTheirLimits)
{
    // SUMMARY loses one of its 4001 bytes. LOCATION has 3999 bytes and then a character of two,
    // 4001 in all; a cut at 4000 would split that character, so it goes as a whole and 3999
    // remain. DESCRIPTION and X-LANG are longer than 4000 and stay complete.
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

/*
 * Feeds the iCal reader hand-built calendars, junk, sample files and random mutations, and checks
 * the events, counts, message boxes and errors that come out. The fixture's read() writes the
 * bytes into a temporary directory and hands that file to readIcalFile, while tests that need to
 * know why a file was turned down build an IcalFile themselves and ask it afterwards. Unusable
 * input shows itself as an empty optional, a thrown UsrError or a question box, and the tests tell
 * these apart. Answers to a question must be queued on the presenter before the read that asks it.
 */
#include "common/ScopedTimeZone.h"
#include "foundation/MessageBoxes.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "IcalTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first two lines, BEGIN:VTIMEZONE and TZID, take 17 + 20 = 37 bytes with their line breaks.
// ZonesOfTheFileAndOfTheSystem cuts exactly that prefix off to build a second zone of the same
// name, so a change to these lines must be carried over there.
const std::string berlinZone =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
    "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nTZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\n"
    "END:VTIMEZONE\r\n";

// Gives each test its own directory, scripted message boxes and event counters. GoogleTest builds
// a new fixture for each test, so files, queued answers and counts do not carry over from one test
// to the next.
class IcalFileTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so dir exists here. The import's log
    // folder "Protokolle" appears beside this settings file, which is why ZoneProblemsRefuseOrAsk
    // can look for it in dir.
    IcalFileTest() { settingsFilePathStr = (dir / "Zandrel.ini").string(); }

    // Writes the bytes as a file and reads it as the import does.
    std::optional<EventRecords> read(const std::string& i_bytes, const char* i_name = "import.ics")
    {
        // A second read in the same test overwrites the file of the first, as both use the same
        // default name.
        writeBytes(dir / i_name, i_bytes);
        return readIcalFile(dir / i_name, numNormal, numSerial);
    }

    // The message of the UsrError that reading the bytes throws; empty when it throws none.
    std::string refusalOf(const std::string& i_bytes)
    {
        // The optional that read() returns is dropped here, so a file turned down without an
        // exception gives the empty text too. An empty result proves only that no UsrError was
        // thrown.
        try {
            read(i_bytes);
        } catch (const UsrError& error) {
            return error.getMessage();
        }
        return {};
    }

    // Declared first, so it is built before the directory and the presenter and destroyed after
    // them.
    IcalTestState state;
    ScopedTempDir dir;
    ScriptedMsgBoxPresenter presenter;
    // Filled by the reader with the counts of the last read; tests compare them with the events
    // that came back.
    int numNormal = 0;
    int numSerial = 0;
};

TEST_F(IcalFileTest, EventsComeInTheirOrderWithTheirCounts)
{
    // The events stand in the file in the reverse of their expected order. The last one starts on
    // 29 February at 23:00 and so comes first, and as it has no SUMMARY it gets the placeholder
    // subject.
    const auto events = read(icalCalendar(icalEvent("DTSTART:20240301T080000\r\nSUMMARY:Termin\r\n") +
                                          icalEvent("DTSTART;VALUE=DATE:20240301\r\nSUMMARY:Ganztags\r\n") +
                                          icalEvent("DTSTART:20240229T230000\r\nDTEND:20240301T010000\r\n")));
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 3U);
    EXPECT_EQ(numNormal, 3);
    EXPECT_EQ((*events)[0].text, "(Kein Betreff)");
    EXPECT_TRUE((*events)[0].hasEnd);
    EXPECT_EQ((*events)[1].text, "Ganztags") << "without time before the timed event of its day";
    EXPECT_EQ((*events)[2].text, "Termin");
    EXPECT_TRUE(presenter.shown().empty());
}

// The kept events in the order of start date, no time before time, start minute, and as they came
// where these are equal; the others are dropped.
TEST(IcalEventOrder, KeptEventsSortedByStartAndStableOnEqualStarts)
{
    struct Start {
        CDate date;
        bool hasTime;
        int minutes;
    };
    // The position in this table becomes the event's name, E0 to E11. It holds equal starts (E0
    // and E6, E3 and E10, E7 and E11), neighbours one minute apart, and untimed events with
    // differing minutes.
    const std::vector<Start> starts{
        {CDate(1, 1, 2024), true, 0},    {CDate(31, 12, 2023), true, 1439}, {CDate(1, 1, 2024), false, 600},
        {CDate(1, 2, 2024), false, 0},   {CDate(31, 1, 2024), true, 480},   {CDate(1, 1, 2024), false, 0},
        {CDate(1, 1, 2024), true, 0},    {CDate(5, 3, 1999), true, 720},    {CDate(31, 1, 2024), true, 479},
        {CDate(1, 1, 2024), true, 1},    {CDate(1, 2, 2024), false, 0},     {CDate(5, 3, 1999), true, 720},
    };
    EventRecords events(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        events[i].startDate = starts[i].date;
        events[i].hasTime = starts[i].hasTime;
        events[i].startTime = QorTime(starts[i].minutes);
        events[i].text = "E" + std::to_string(i);
    }
    // Holds indices into events, not events. E7 has the same start as E11, so a sort that ignored
    // this list would show up as an extra entry near the front.
    const std::vector<int> kept{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};  // E7 is left out

    sortIcalEvents(events, kept);
    std::vector<std::string> order;
    for (const Event& event : events)
        order.push_back(event.text);
    // On 1 January 2024 the untimed E2 and E5 lead. E2 stays before E5 although its minutes are
    // 600 against 0, because minutes do not count without a time. Then come E0 and E6 at minute 0
    // in their original order, and E9 at minute 1.
    EXPECT_EQ(order, (std::vector<std::string>{"E11", "E1", "E2", "E5", "E0", "E6", "E9", "E8", "E4", "E3", "E10"}));
}

TEST_F(IcalFileTest, RawTextsAreTheHeaderAndEachEventAsWritten)
{
    const std::string header = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Test\r\n";
    // The folded SUMMARY must come back with its line break and leading blank still in it, as raw
    // texts are not unfolded.
    const std::string first = "BEGIN:VEVENT\r\nSUMMARY:Eins\r\n mit Fortsetzung\r\nEND:VEVENT";
    const std::string second = "BEGIN:VEVENT\r\nKein Inhalt\r\nSUMMARY:Zwei\r\nEND:VEVENT";
    writeBytes(dir / "import.ics", header + first + "\r\n" + second + "\r\nEND:VCALENDAR\r\n");
    IcalFile file((dir / "import.ics").string(), IN_FDIR, false);
    // Views do not own their characters, so the checks below run while file is still alive.
    std::vector<std::string_view> rawTexts;
    file.readAndCountRawLines(rawTexts, false);
    ASSERT_EQ(rawTexts.size(), 3U);
    // The header keeps its last line break, whereas an event's text ends right at END:VEVENT
    // without one.
    EXPECT_EQ(rawTexts[0], header);
    EXPECT_EQ(rawTexts[1], first);
    EXPECT_EQ(rawTexts[2], second);
    // The header is the first of the three raw texts but no event, so this count is one less than
    // rawTexts.size().
    EXPECT_EQ(file.getNumRawLines(), 2);
    EXPECT_EQ(file.numAllLines, 3) << "the line that is no content line counts";
}

TEST_F(IcalFileTest, TheVersionDecidesWhetherTheFileIsRead)
{
    const std::string body = icalEvent("DTSTART:20240301T080000\r\n");
    const std::string oldFile = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n" + body + "END:VCALENDAR\r\n";
    // Read through an IcalFile of its own, because the reason for a refusal is asked of the object
    // and readIcalFile hands back only the events.
    writeBytes(dir / "old.ics", oldFile);
    IcalFile file((dir / "old.ics").string(), IN_FDIR, false);
    EXPECT_FALSE(file.readAndCountAllEventLines(numNormal, numSerial, 1).has_value());
    EXPECT_TRUE(file.wasImportRejected());
    EXPECT_FALSE(file.wasRejectedForOtherReason());
    // The version is compared as the whole number before the dot: "1.0" gives 1, which is below
    // the minimum of 2.
    EXPECT_EQ(file.getFileFormatVersion(), 1);
    EXPECT_EQ(file.getMinFileFormatVersion(), 2);
    EXPECT_EQ(file.getFormatName(), "ICAL");
    EXPECT_TRUE(presenter.shown().empty()) << "the import merge tells about it";

    const std::string withoutVersion = "BEGIN:VCALENDAR\r\n" + body + "END:VCALENDAR\r\n";
    // In this question No means go on and Yes means cancel, so the same bytes give events the
    // first time and none the second.
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_TRUE(read(withoutVersion).has_value()) << "imported anyway when the user says so";
    presenter.queueAnswer(IDYES_MBRESULT);
    EXPECT_FALSE(read(withoutVersion).has_value());
    // One box for each of the two reads without a VERSION; the file of version 1.0 added none.
    EXPECT_EQ(presenter.shown().size(), 2U);

    // The text before the dot must be a number, and "x" is none. The expected message is in
    // Windows-1252, where \xe4 is the a-umlaut.
    EXPECT_EQ(refusalOf("BEGIN:VCALENDAR\r\nPRODID:x\r\nVERSION:x.0\r\n" + body + "END:VCALENDAR\r\n"),
              "ERROR: Unzul\xe4ssiges Zeichen im Argument von decStringToUint()");
    EXPECT_EQ(refusalOf("BEGIN:VCALENDAR\r\nVERSION:\r\nEND:VCALENDAR\r\n"),
              "ERROR: Unzul\xe4ssiges Zeichen im Argument von decStringToUint()")
        << "read without any event too";

    // A calendar without events is read for its VERSION as well: the user is asked without one.
    presenter.queueAnswer(IDNO_MBRESULT);
    writeBytes(dir / "empty.ics", "BEGIN:VCALENDAR\r\nPRODID:x\r\nEND:VCALENDAR\r\n");
    IcalFile empty((dir / "empty.ics").string(), IN_FDIR, false);
    EXPECT_FALSE(empty.readAndCountAllEventLines(numNormal, numSerial, 1).has_value());
    // Only one box more than before, since the two malformed versions above threw instead of
    // asking.
    EXPECT_EQ(presenter.shown().size(), 3U);
    EXPECT_TRUE(empty.wasRejectedForOtherReason()) << "imported anyway: refused for holding no event";
    // No answer is queued here: a version above the minimum is read without a question.
    EXPECT_EQ(read("BEGIN:VCALENDAR\r\nVERSION:3.0\r\n" + body + "END:VCALENDAR\r\n")->size(), 1U);
}

TEST_F(IcalFileTest, FilesThatAreNoICalFilesGiveNoEvents)
{
    std::ifstream dataFile(ZANDREL_TEST_DATA_DIR "/fileformats/calendar-1.7.qzv", std::ios::binary);
    const std::string dataFileBytes{std::istreambuf_iterator<char>(dataFile), std::istreambuf_iterator<char>()};
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string junk(4096, '\0');
    for (char& c : junk)
        c = static_cast<char>(random());
    // The UTF-16 text needs its length spelled out, as a string built from the bare literal would
    // end at the first zero byte. The 15 characters of BEGIN:VCALENDAR and the line break make 17
    // units of two bytes, thus 34.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"calendar data file", dataFileBytes},
        {"binary junk", junk},
        {"UTF-16 calendar", std::string("\0B\0E\0G\0I\0N\0:\0V\0C\0A\0L\0E\0N\0D\0A\0R\0\r\0\n", 34)},
    };
    for (const auto& [what, bytes] : cases) {
        writeBytes(dir / "import.ics", bytes);
        IcalFile file((dir / "import.ics").string(), IN_FDIR, false);
        try {
            EXPECT_FALSE(file.readAndCountAllEventLines(numNormal, numSerial, 1).has_value()) << what;
            // Tells "no iCal file at all" from "iCal file of a refused version", for which this
            // flag is true although both give an empty optional.
            EXPECT_FALSE(file.wasImportRejected()) << what << ": no valid iCal file";
        } catch (const UsrError& error) {
            ADD_FAILURE() << what << ": " << error.getMessage();
        }
    }
    EXPECT_TRUE(presenter.shown().empty());
}

// Blocks left open lose nothing; VEVENTs without any VCALENDAR are no iCal file.
TEST_F(IcalFileTest, OpenBlocksDoNoHarmButACalendarIsNeeded)
{
    const std::string start = "DTSTART:20240301T080000\r\n";
    const std::string zone = "BEGIN:VTIMEZONE\r\nTZID:Irgendwo\r\nBEGIN:STANDARD\r\nTZOFFSETTO:+0500\r\n";
    // Each pair holds a file and the subjects expected from it: an event without END, a surplus
    // END, a missing END:VCALENDAR, an open reminder and an open zone. The first file ends on a
    // CATEGORIES line and still reads without an error, since the check for a cut file strikes
    // only when the property concerned is read.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + icalEvent(start + "SUMMARY:a\r\n") + "BEGIN:VEVENT\r\n" + start +
             "SUMMARY:b\r\nCATEGORIES:nicht gelesen\r\n",
         {"a", "b"}},
        {icalCalendar(icalEvent(start + "SUMMARY:a\r\n")) + "END:VEVENT\r\nEND:VCALENDAR\r\n", {"a"}},
        {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + icalEvent(start + "SUMMARY:a\r\n"), {"a"}},
        {icalCalendar(icalEvent(start + "SUMMARY:a\r\nBEGIN:VALARM\r\n")), {"a"}},
        {icalCalendar(zone + icalEvent(start + "SUMMARY:z\r\n")), {"z"}},
    };
    for (const auto& [bytes, subjects] : cases) {
        SCOPED_TRACE(bytes);
        const std::optional<EventRecords> events = read(bytes);
        ASSERT_TRUE(events.has_value());
        // From here to the end of the loop body this vector hides the fixture's read(), so the
        // call has to stand above it.
        std::vector<std::string> read;
        for (const Event& event : *events)
            read.push_back(event.text);
        EXPECT_EQ(read, subjects);
        EXPECT_TRUE(icalTimeZoneMap.empty()) << "a zone without its END is dropped";
    }

    writeBytes(dir / "import.ics", "VERSION:2.0\r\n" + icalEvent(start + "SUMMARY:a\r\n"));
    IcalFile file((dir / "import.ics").string(), IN_FDIR, false);
    EXPECT_FALSE(file.readAndCountAllEventLines(numNormal, numSerial, 1).has_value());
    EXPECT_FALSE(file.wasImportRejected()) << "no valid iCal file";
    EXPECT_TRUE(presenter.shown().empty());
}

// A file cut short within an event's property stops the import when that property is read, also
// when the cut lies in a folded line, in a reminder, or before empty lines.
TEST_F(IcalFileTest, APropertyOnWhichACutFileEndsIsToldWhenRead)
{
    // One complete event stands before the cut one, so the error is shown to stop the whole import
    // and not just to drop the last event.
    const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + icalEvent("DTSTART:20240301T080000\r\n") +
                             "BEGIN:VEVENT\r\n";
    // The last case ends in line breaks and still counts as cut: after the SUMMARY only empty
    // lines follow, and no further line closes the property.
    for (const std::string cut : {"DTSTART:20240302T0800", "DTSTART:20240302T080000\r\nSUMMARY:Abgeschn",
                                  "DTSTART:20240302T080000\r\nDESCRIPTION:erste Zeile\r\n zweite Z",
                                  "DTSTART:20240302T080000\r\nBEGIN:VALARM\r\nTRIGGER:-PT1",
                                  "DTSTART:20240302T080000\r\nSUMMARY:Abgeschnitten\r\n\r\n\r\n"}) {
        SCOPED_TRACE(cut);
        try {
            read(head + cut);
            ADD_FAILURE() << "read without a word";
        } catch (const UsrError& error) {
            EXPECT_EQ(error.getMessage(), "Unterminated ICAL field or line");
            EXPECT_EQ(error.getAbortMark(), 1);
        }
    }
}

TEST_F(IcalFileTest, AFileOfMoreThanTwoMillionLinesIsRefused)
{
    const std::string calendar = icalCalendar(icalEvent("DTSTART:20240301T080000\r\n"));
    // Has to match the number of lines that icalCalendar and icalEvent write for this one event.
    // If those helpers gain or lose a line, the totals below shift with them.
    const int calendarLines = 7;
    // 7 lines of calendar and 1,999,992 empty ones make 1,999,999, just under the limit.
    std::string bytes = calendar + std::string(1'999'999 - calendarLines, '\n');
    EXPECT_EQ(refusalOf(bytes), "") << "1,999,999 lines";
    // Two more line breaks lead to 2,000,001 lines, the first count above two million.
    bytes += "\n\n";
    const std::string message = refusalOf(bytes);
    const StringMgr& texts = theStringMgr();
    // The message is put together from two stored texts with the file's full path between them, so
    // the expectation follows the text table and not a copy of its wording.
    EXPECT_EQ(message, texts.getStr(782) + (dir / "import.ics").string() + texts.getStr(783));
}

TEST_F(IcalFileTest, AHundredMegabyteLineInAndOutsideAnEvent)
{
    // 100 << 20 is 104,857,600 characters in a single unfolded line.
    const std::string longText(100 << 20, 'x');
    const auto inEvent = read(icalCalendar(icalEvent("DTSTART:20240301T080000\r\nSUMMARY:" + longText + "\r\n")));
    ASSERT_TRUE(inEvent.has_value());
    // An overlong subject is cut to 1000 characters and the event is kept.
    EXPECT_EQ((*inEvent)[0].text.size(), 1000U);
    // The same length in a property of the calendar itself, which must be passed over without
    // disturbing the event after it.
    const auto outside = read(icalCalendar("X-WR-CALDESC:" + longText + "\r\n" + icalEvent("DTSTART:20240301T080000\r\nSUMMARY:kurz\r\n")));
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ((*outside)[0].text, "kurz");
}

TEST_F(IcalFileTest, AFileTooLargeForMemoryIsRefusedBeforeItIsRead)
{
    writeBytes(dir / "import.ics", icalCalendar(icalEvent("SUMMARY:a\r\n")));
    // Growing the file this way sets its size without the test having to build that many bytes in
    // memory. One byte above the maximum is the smallest size that must be refused.
    fs::resize_file(dir / "import.ics", maxIcalFileBytes + 1);
    try {
        // Called directly, because the fixture's read() would write the file anew and undo the
        // resize.
        readIcalFile(dir / "import.ics", numNormal, numSerial);
        ADD_FAILURE() << "read";
    } catch (const UsrError& error) {
        // The search text stops before the sharp s, so the check does not depend on how that
        // letter is encoded.
        EXPECT_NE(error.getMessage().find("zu gro"), std::string::npos) << error.getMessage();
    }
}

TEST_F(IcalFileTest, ZonesOfTheFileAndOfTheSystem)
{
    // Event times are converted to the local zone, so it has to be fixed before the read for the
    // expected hours to hold on every machine.
    const ScopedTimeZone tz("Europe/Berlin");
    // The first event uses a zone that is defined only after it. Then follows a second
    // Europe/Berlin, made of the first 37 bytes of berlinZone and an offset of +0500.
    const auto events = read(icalCalendar(
        icalEvent("DTSTART;TZID=Europe/Berlin:20240715T100000\r\nSUMMARY:Datei\r\n") + berlinZone +
        berlinZone.substr(0, 37) + "BEGIN:STANDARD\r\nTZOFFSETTO:+0500\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n" +
        icalEvent("DTSTART;TZID=America/New_York:20240715T100000\r\nSUMMARY:System\r\n")));
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2U);
    // 60 minutes come from the first definition's +0100; the second would have given 300.
    EXPECT_EQ(icalTimeZoneMap.at("Europe/Berlin").stdTzOffsetMin, 60) << "the first definition counts";
    EXPECT_EQ((*events)[0].text, "Datei");
    EXPECT_EQ((*events)[0].startTime.getMinutes(), 10 * 60);
    // New York is not defined in the file, so the system's rules apply: 10:00 there in July is
    // 14:00 UTC, and that is 16:00 in Berlin.
    EXPECT_EQ((*events)[1].startTime.getMinutes(), 16 * 60);
    EXPECT_TRUE(presenter.shown().empty());
}

TEST_F(IcalFileTest, ZoneProblemsRefuseOrAsk)
{
    // What spoils the zone is the FREQ=MONTHLY of its STANDARD part; the DAYLIGHT part has the
    // same yearly form as in berlinZone.
    const std::string badZone = "BEGIN:VTIMEZONE\r\nTZID:Schlecht\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
                                "RRULE:FREQ=MONTHLY;BYDAY=-1SU\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
                                "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\n"
                                "TZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    EXPECT_FALSE(read(icalCalendar(badZone + icalEvent("DTSTART;TZID=Schlecht:20240715T100000\r\n"))).has_value());
    ASSERT_EQ(presenter.shown().size(), 1U);
    EXPECT_NE(presenter.shown()[0].text.find("fehlerhafte VTIMEZONE"), std::string::npos);
    // A refused import leaves no events in the count either.
    EXPECT_EQ(numNormal, 0);

    const std::string unknownZone = icalCalendar(icalEvent("DTSTART;TZID=Mars/Olympus:20240715T100000\r\n"));
    presenter.queueAnswer(IDYES_MBRESULT);
    EXPECT_FALSE(read(unknownZone).has_value()) << "cancelled";
    // Checked before the second read, because that one creates the folder: a cancelled import must
    // leave no log behind.
    EXPECT_FALSE(fs::exists(dir / "Protokolle"));
    presenter.queueAnswer(IDNO_MBRESULT);
    const auto events = read(unknownZone);
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ((*events)[0].startTime.getMinutes(), 10 * 60) << "kept as written";
    // The distance between the two iterators is the number of entries, so the accepted import
    // wrote exactly one log.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Protokolle"), fs::directory_iterator()), 1);
}

// The sample calendars that python3-icalendar installs beside its tests read without refusal, their
// times as Python's zoneinfo gives them.
TEST_F(IcalFileTest, SampleCalendarsOfPythonICalendar)
{
    // The script prints a single line, the folder with the samples.
    const std::vector<std::string> folder = runTestScript("icalendar_samples_dir.py", {});
    ASSERT_EQ(folder.size(), 1U);
    struct Sample {
        const char* name;
        std::vector<std::string> zoneTimes;  // ZONE,YYYYMMDDTHHMM per event in order; "" floating
        std::vector<const char*> floating;
    };
    const std::vector<Sample> samples = {
        {"america_new_york.ics", {"America/New_York,20140829T0800"}, {}},
        {"timezone_rdate.ics", {"Europe/Vaduz,20120213T1000"}, {}},
        {"x_location.ics", {"Europe/Zurich,20161028T1400"}, {}},
        {"issue_53_parsing_failure.ics",
         {"America/New_York,20120712T1830", "America/New_York,20120911T1830", "America/New_York,20121113T1830"},
         {}},
        {"multiple.ics", {}, {"20030501T0000", "20031225T0000", "20031225T0000"}},
    };
    // With two local zones, times given in a zone must move with the local one while floating
    // times stay as written. A reader that ignored the zone could not pass both rounds.
    for (const char* localZone : {"Europe/Berlin", "America/New_York"}) {
        const ScopedTimeZone tz(localZone);
        for (const Sample& sample : samples) {
            presenter.queueAnswer(IDNO_MBRESULT);  // a file without VERSION is imported all the same
            // The script turns each zone time into the current local zone. Floating times are
            // added behind them unchanged, which keeps the order right because each sample has
            // times of one kind only.
            std::vector<std::string> expected = runTestScript("zoneinfo_local_times.py", sample.zoneTimes);
            expected.insert(expected.end(), sample.floating.begin(), sample.floating.end());
            std::optional<EventRecords> events;
            try {
                events = readIcalFile(fs::path(folder[0]) / sample.name, numNormal, numSerial);
            } catch (const UsrError& error) {
                ADD_FAILURE() << sample.name << ": " << error.getMessage();
                // Goes on with the next sample, so one refusal does not hide the results of the
                // others.
                continue;
            }
            ASSERT_TRUE(events.has_value()) << sample.name;
            // Must stop the test on a mismatch, as the loop below indexes events by the size of
            // expected.
            ASSERT_EQ(events->size(), expected.size()) << sample.name;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const Event& event = (*events)[i];
                // Events come back sorted by start, so the expected times have to be listed in
                // that order too.
                EXPECT_EQ(compactMoment(QorDateTime(event.startDate, event.startTime, event.hasTime)), expected[i])
                    << localZone << ": " << sample.name << " " << i;
            }
        }
    }
}

// Real-world calendars of many producers read without a crash: as events, or refused with a message.
TEST_F(IcalFileTest, RealWorldCalendarsReadWithoutCrash)
{
    const fs::path samples = ZANDREL_ICS_SAMPLES_DIR;
    if (!fs::exists(samples))
        GTEST_SKIP() << "no samples here";
    int numRead = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(samples)) {
        // The comparison is case-sensitive: a file ending in .ICS is skipped.
        if (entry.path().extension() != ".ics")
            continue;
        try {
            // Counts files that were read, not their events.
            numRead += readIcalFile(entry.path(), numNormal, numSerial).has_value() ? 1 : 0;
        } catch (const UsrError& error) {
            EXPECT_FALSE(error.getMessage().empty()) << entry.path();
        }
    }
    // Without this, a reader that refused every sample with a message would pass.
    EXPECT_GT(numRead, 0);
}

// Cut, flipped and repeated parts of a calendar never crash the reader.
TEST_F(IcalFileTest, MutatedCalendarsNeverCrashTheReader)
{
    // Gathers many constructs for the mutations to hit: a quoted zone name, a folded line, a
    // reminder, a VTODO, all-day dates, an unknown zone and a second DTSTART in one event.
    const std::string calendar = icalCalendar(
        berlinZone +
        icalEvent("DTSTART;TZID=\"Europe/Berlin\":20240715T100000\r\nDTEND;TZID=Europe/Berlin:20240715T110000\r\n"
                  "SUMMARY;LANGUAGE=de:Ein\\, Termin\r\n mit Fortsetzung\r\nBEGIN:VALARM\r\nTRIGGER:-PT15M\r\n"
                  "DESCRIPTION:Alarm\r\nEND:VALARM\r\n") +
        "BEGIN:VTODO\r\nSUMMARY:Aufgabe\r\nEND:VTODO\r\n" +
        icalEvent("DTSTART;VALUE=DATE:20240301\r\nDTEND;VALUE=DATE:20240302\r\nSUMMARY:Ganztags\r\n") +
        icalEvent("DTSTART;TZID=Mars/Olympus:20240715T100000\r\nDTSTART:20240101T000000Z\r\n"));
    // The fixed seed repeats the same 3000 files on every run, so a crash can be reproduced.
    std::mt19937 random(20261214);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = calendar;
        // The bound is drawn anew before each pass and lies between 1 and 3. The first pass
        // therefore runs in every round, and a fourth is impossible.
        for (int change = 0; change < 1 + static_cast<int>(random() % 3); ++change) {
            const std::size_t pos = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                // Cuts the file at pos; with pos 0 nothing is left, which the check after the
                // switch catches.
                bytes.resize(pos);
                break;
            case 1:
                // Flips a single bit, which may also turn out a control character, a zero byte or
                // a byte above 127.
                bytes[pos] = static_cast<char>(bytes[pos] ^ (1 << (random() % 8)));
                break;
            default: {
                // In the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the
                // text.
                const std::size_t begin = bytes.rfind('\n', pos) + 1;
                // Takes the line with its line break. In a last line without one, find gives npos
                // and the minimum brings end to bytes.size(). If pos lies on a line break itself,
                // begin equals end and nothing is inserted.
                const std::size_t end = std::min(bytes.find('\n', pos), bytes.size() - 1) + 1;
                bytes.insert(begin, bytes.substr(begin, end - begin));
            }
            }
            // Leaves the loop over the changes, since the next one would take random() modulo a
            // size of zero.
            if (bytes.empty())
                break;
        }
        // A mutation can lose the VERSION and the unknown zone can raise a question as well, so
        // either answer is tried.
        presenter.queueAnswer(random() % 2 == 0 ? IDYES_MBRESULT : IDNO_MBRESULT);
        try {
            // The result does not matter here. Only UsrError is caught, so an exception of another
            // type fails the test.
            read(bytes);
        } catch (const UsrError&) {
            // Refused as a whole, with a message.
        }
    }
}

}  // namespace

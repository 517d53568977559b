/*
 * Checks writing and reading of the calendar file format, from single entries up to files large
 * enough to be handled in parts on several threads. Writing is compared with stored golden bytes
 * or with entries formatted one after another, reading with the values that went into the file.
 * The fixture pins time zone and clock, since the header carries the moment of saving. Reads also
 * leave results in globals such as readDataFmtNumber and isOldFormatFileRead, which several tests
 * inspect after the call. Refusals show up as an empty optional or as an exception, depending on
 * the case.
 */
#include "fileformats/JsonFile.h"

#include "common/EveryKeyEntryLines.h"
#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedTimeZone.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "common/TooManyEventLines.h"
#include "fileformats/CalendarFileDamage.h"
#include "fileformats/DataFileError.h"
#include "fileformats/FileFormatsTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/UsrError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string dataDir = ZANDREL_TEST_DATA_DIR "/fileformats/";

class JsonFileTest : public ::testing::Test {
protected:
    std::string pathOf(const std::string& i_name) const { return fromFsPath(tempDir / i_name); }

    ScopedTimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    // 10:30:45 with an offset of 60 minutes is 09:30:45 UTC, the 20240320T093045Z that the golden
    // header holds. 20 March 2024 lies before the zone's change on the last Sunday of March, so
    // the offset agrees with CET.
    FakeClock fakeClock{2024, 3, 20, 10, 30, 45, 60};
    platform::ScopedClock scopedClock{fakeClock};
    JsonFileGlobalsGuard globals;
    ScopedTempDir tempDir;
};

Event makeTimedAppointment()
{
    Event event;
    event.startDate = CDate(15, 3, 2024);
    event.startTime = QorTime(9, 30);
    event.endDate = event.startDate;
    event.endTime = event.startTime;
    event.hasTime = true;
    event.createdDT = QorDateTime(CDate(1, 3, 2024), QorTime(12, 0), 5);
    event.lastModDT = event.createdDT;
    event.uid = "0123456789ABCDEF0123456789ABCDEF";
    event.mainType = APP_MTYPE;
    event.evType = NORMAL_ETYPE;
    event.interval = 1;
    event.times = 1;
    event.repType = WITH_END_NUM_TIMES;
    event.text = "Zahnarzt";
    event.hasEnd = event.endDiffersFromStart();
    return event;
}

// The events of the golden file: an appointment, a hidden all-day event with every reminder
// field and texts that need care, a series definition with one of its occurrences (written
// once), and a birthday.
std::vector<Event> makeGoldenEvents()
{
    std::vector<Event> events;
    // Room for all five records up front: holiday and choir are references into the vector, and
    // occurrence.serDef keeps the address of choir. A sixth record without a larger reserve would
    // move the elements and leave that pointer dangling. Returning the vector keeps its buffer, so
    // the pointer stays valid for the caller; a copy of the vector would still point into the
    // source.
    events.reserve(5);
    events.push_back(makeTimedAppointment());

    Event& holiday = events.emplace_back();
    holiday.startDate = CDate(1, 4, 2024);
    holiday.endDate = CDate(3, 4, 2024);
    holiday.isAllDay = true;
    holiday.createdDT = QorDateTime(CDate(2, 1, 2024), QorTime(8, 15), 0);
    holiday.lastModDT = QorDateTime(CDate(5, 2, 2024), QorTime(17, 45), 30);
    holiday.uid = "FEDCBA98765432100123456789abcdef";
    holiday.extUid = "ext-42@example.org";
    holiday.mainType = APP_MTYPE;
    holiday.evType = NORMAL_ETYPE;
    holiday.doShowAlarm = true;
    holiday.alarmPrespan = 5;
    holiday.prespanUnit = PRESPAN_UNIT_DAY;
    holiday.lastAlarmDT = QorDateTime(CDate(27, 3, 2024), QorTime(8, 0), 0);
    holiday.nextAlarmDT = QorDateTime(CDate(28, 3, 2024), QorTime(9, 0), 0);
    holiday.alarmShowState = 0;
    holiday.alarmAgain = false;
    holiday.style = 2;
    holiday.isHidden = true;
    holiday.text = std::string("Urlaub \\\"Süd\\\""_w1252);
    // Ends in a backslash, which written unchanged would escape the closing quote of the JSON
    // string.
    holiday.location = "C:\\Reisen\\";
    holiday.note = "Zeile 1_~Zeile 2";
    holiday.tzid = "Europe/Berlin";
    holiday.tzData = "x";
    holiday.times = 1;
    holiday.repType = WITH_END_NUM_TIMES;
    holiday.hasEnd = holiday.endDiffersFromStart();

    Event& choir = events.emplace_back();
    choir.startDate = CDate(6, 5, 2024);
    choir.startTime = QorTime(18, 0);
    choir.endDate = choir.startDate;
    choir.endTime = QorTime(19, 30);
    choir.hasTime = true;
    choir.createdDT = QorDateTime(CDate(2, 2, 2024), QorTime(10, 0), 0);
    choir.lastModDT = choir.createdDT;
    choir.uid = "00000000000000000000000000000003";
    choir.mainType = APP_MTYPE;
    choir.evType = SERIAL_ETYPE;
    choir.serAppType = SER_APP_DEF;
    choir.interval = 2;
    choir.ivalUnit = DATE_UNIT_WEEK;
    choir.times = 10;
    choir.repType = WITH_END_NUM_TIMES;
    choir.text = "Chor";
    choir.hasEnd = choir.endDiffersFromStart();

    Event& occurrence = events.emplace_back(Event::StepperOf{}, choir);
    occurrence.evType = SERIAL_ETYPE;
    occurrence.serAppType = SER_APP_ELEM;
    // Ties the occurrence to a definition that is itself in the list, which is why five records
    // give four entries in the file.
    occurrence.serDef = &choir;
    occurrence.startDate = CDate(20, 5, 2024);
    occurrence.text = "Chor";

    Event& birthday = events.emplace_back();
    birthday.startDate = CDate(12, 7, 1980);
    birthday.endDate = birthday.startDate;
    birthday.isAllDay = true;
    birthday.createdDT = QorDateTime(CDate(1, 1, 2024), QorTime(0, 0), 0);
    birthday.lastModDT = birthday.createdDT;
    birthday.uid = "00000000000000000000000000000005";
    birthday.mainType = BIRTH_MTYPE;
    birthday.evType = SERIAL_ETYPE;
    birthday.serAppType = SER_APP_DEF;
    birthday.interval = 1;
    birthday.ivalUnit = DATE_UNIT_YEAR;
    birthday.times = 0;
    birthday.repType = WITHOUT_END;
    birthday.style = 3;
    birthday.text = "Anna";
    return events;
}

// The compared bytes include the save moment, the program version and the format version, so a
// change to one of these, not just to the entries, needs a new golden file.
TEST_F(JsonFileTest, WritesTheGoldenFileByteForByte)
{
    const std::string path = pathOf("standardEvents.qzv");
    ASSERT_TRUE(writeCalendarDataFile(path, makeGoldenEvents()));
    EXPECT_EQ(readFileBytes(toFsPath(path)), readFileBytes(dataDir + "calendar-1.7.qzv"));
}

TEST_F(JsonFileTest, ReadsTheGoldenFileBackWithCrLfLfOnlyAndCrOnly)
{
    const std::string bytes = readFileBytes(dataDir + "calendar-1.7.qzv");
    std::string lfOnly;
    std::string crOnly;
    for (const char ch : bytes) {
        // The golden file ends its lines with CR LF, so dropping one of the two characters leaves
        // the other as the sole line end.
        if (ch != '\r')
            lfOnly += ch;
        if (ch != '\n')
            crOnly += ch;
    }
    writeFileBytes(tempDir / "crlf.qzv", bytes);
    writeFileBytes(tempDir / "lf.qzv", lfOnly);
    writeFileBytes(tempDir / "cr.qzv", crOnly);

    const std::vector<Event> expected = makeGoldenEvents();
    for (const char* name : {"crlf.qzv", "lf.qzv", "cr.qzv"}) {
        SCOPED_TRACE(name);
        isImportRunning = true;  // so that the reminder show states are taken as well
        int numNormal = 0;
        int numSerial = 0;
        const EventRecords events = readCalendarFile(pathOf(name), numNormal, numSerial);
        // Put back before the first ASSERT, which leaves the test at once and would skip a later
        // reset.
        isImportRunning = false;
        // Five records were written as four entries: the occurrence went out with its definition,
        // so the birthday is events[3] here but expected[4] there. The appointment and the holiday
        // count as normal, the choir and the birthday as serial.
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(numNormal, 2);
        EXPECT_EQ(numSerial, 2);
        EXPECT_EQ(fileNumEvents, 4);
        EXPECT_EQ(readDataFmtNumber, 17);
        EXPECT_EQ(readDataFmtText, "1.7");
        EXPECT_EQ(jsonProgVers, "1.7.6.5");
        EXPECT_EQ(jsonSaveTimeStamp, "20240320T093045Z");
        expectSameStoredFields(events[0], expected[0]);
        expectSameStoredFields(events[1], expected[1]);
        expectSameStoredFields(events[2], expected[2]);
        expectSameStoredFields(events[3], expected[4]);
    }
}

// The head ends with a line break after the bracket and the trailer starts with one, so with no
// entry between them an empty line remains. A read must not take that line for an entry.
TEST_F(JsonFileTest, EmptyCalendarHasOneEmptyLineAndReadsAsNoEvents)
{
    const std::string path = pathOf("empty.qzv");
    ASSERT_TRUE(writeCalendarDataFile(path, {}));
    const std::string bytes = readFileBytes(toFsPath(path));
    EXPECT_NE(bytes.find("  \"EVENT_DATA\":[\r\n\r\n  ]\r\n}\r\n"), std::string::npos);
    int numNormal = 0;
    int numSerial = 0;
    EXPECT_TRUE(readCalendarFile(path, numNormal, numSerial).empty());
}

TEST_F(JsonFileTest, MissingFileReadsAsNoEvents)
{
    JsonFile file(pathOf("missing.qzv"), IN_FDIR, false);
    EXPECT_TRUE(file.hasOpenFailed);
    EXPECT_FALSE(file.isOpen);
    int numNormal = 0;
    int numSerial = 0;
    // The optional separates two outcomes: a value without events means that there was nothing to
    // read, no value means that the read was refused, as in ImportRefusesDataFormat13.
    const auto events = file.readAndCountAllEventLines(numNormal, numSerial, 0);
    ASSERT_TRUE(events.has_value());
    EXPECT_TRUE(events->empty());
    EXPECT_EQ(file.numEventLines, 0);
}

TEST_F(JsonFileTest, FailedWriteReportsFailureAndKeepsTheOldFile)
{
    // A folder in the target's place: the final rename cannot replace it.
    std::filesystem::create_directory(tempDir / "blocked.qzv");
    EXPECT_FALSE(writeCalendarDataFile(pathOf("blocked.qzv"), makeGoldenEvents()));
    EXPECT_TRUE(std::filesystem::is_directory(tempDir / "blocked.qzv"));
    JsonFile blocked(pathOf("blocked.qzv"), OUT_FDIR, false);
    blocked.writeHeader(0, false);
    EXPECT_FALSE(blocked.closeFile());
    EXPECT_EQ(blocked.openError, std::errc::is_a_directory);

    const std::string path = pathOf("kept.qzv");
    writeFileBytes(toFsPath(path), "old");
    JsonFile unfinished(path, OUT_FDIR, false);
    // closeFile is not called on this object, and it still exists when the bytes are compared. A
    // header sent straight to the target would have replaced the old content by now.
    unfinished.writeHeader(0, false);
    EXPECT_EQ(readFileBytes(toFsPath(path)), "old");  // nothing reaches the disk before closeFile
}

TEST_F(JsonFileTest, ReadsDataFormat13WithUidBlockAndConversions)
{
    ScriptedMsgBoxPresenter boxes;
    boxes.queueAnswer(IDNO_MBRESULT);  // convert
    int numNormal = 0;
    int numSerial = 0;
    const EventRecords events = readCalendarFile(dataDir + "calendar-1.3.qzv", numNormal, numSerial);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(isOldFormatFileRead);
    EXPECT_EQ(readDataFmtNumber, 13);
    EXPECT_EQ(jsonDataFmtVersDataFile, 13);
    EXPECT_EQ(jsonProgName, "Zandrel.exe");
    EXPECT_EQ(jsonProgVers, "1.5.0.0");
    EXPECT_EQ(jsonSaveTimeStamp, "20200505T101010Z");
    EXPECT_EQ(numNormal, 1);
    EXPECT_EQ(numSerial, 1);

    // The sample event's identity moves to extUid; the record gets a new one.
    EXPECT_EQ(events[0].extUid, "20200501-000123@QorDemoEvent");
    EXPECT_EQ(events[0].uid.size(), 32u);
    // A creation moment without Z is local summer time.
    EXPECT_EQ(events[0].createdDT.getDate(), CDate(1, 5, 2020));
    // 360 minutes are 06:00 UTC, which is 08:00 in the fixture's zone, two hours ahead in May.
    EXPECT_EQ(events[0].createdDT.getMinutes(), 6 * 60);

    // 24:00 is 0:00 of the next day.
    EXPECT_EQ(events[1].startDate, CDate(3, 6, 2020));
    EXPECT_EQ(events[1].startTime.getMinutes(), 0);
    EXPECT_EQ(numEvents24hConverted, 1);
    EXPECT_EQ(events[1].uid, "ABCDEF0123456789ABCDEF0123456789");
    EXPECT_EQ(events[1].ivalUnit, DATE_UNIT_DAY);
    EXPECT_EQ(events[1].times, 3);
}

TEST_F(JsonFileTest, ImportRefusesDataFormat13)
{
    JsonFile file(dataDir + "calendar-1.3.qzv", IN_FDIR, false);
    int numNormal = 0;
    int numSerial = 0;
    // With 1 as the last argument, the file that readCalendarFile converts in the test above is
    // refused: no value comes back and the read counts as aborted. After clearReadAborted the
    // global old-format flag has to be down as well.
    EXPECT_FALSE(file.readAndCountAllEventLines(numNormal, numSerial, 1).has_value());
    EXPECT_TRUE(file.wasReadAborted());
    file.clearReadAborted();
    EXPECT_FALSE(isOldFormatFileRead);
}

// A calendar of an old format read before (the start's calendar converted, or a file refused by
// an import) refuses no import of a file of the current format afterwards, with events or without,
// nor of a file that is not there.
TEST_F(JsonFileTest, AnOldFormatReadBeforeRefusesNoImportOfTheCurrentFormat)
{
    ASSERT_TRUE(writeCalendarDataFile(pathOf("Leer.qzv"), {}));
    const struct {
        const char* name;
        std::string path;
        std::size_t numEvents;
    } files[] = {
        {"with events", dataDir + "calendar-1.7.qzv", 4},
        {"without events", pathOf("Leer.qzv"), 0},
        {"missing", pathOf("Fehlt.qzv"), 0},
    };
    for (const int oldReadOption : {0, 1}) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(file.name) + ", old file read with option " + std::to_string(oldReadOption));
            int numNormal = 0;
            int numSerial = 0;
            JsonFile old(dataDir + "calendar-1.3.qzv", IN_FDIR, false);
            // Option 0 reads the old file and option 1 refuses it. Either way isOldFormatFileRead
            // must be set afterwards, or the following read would not be tested against a leftover
            // flag.
            EXPECT_EQ(old.readAndCountAllEventLines(numNormal, numSerial, oldReadOption).has_value(),
                      oldReadOption == 0);
            ASSERT_TRUE(isOldFormatFileRead);
            JsonFile current(file.path, IN_FDIR, false);
            const std::optional<EventRecords> read = current.readAndCountAllEventLines(numNormal, numSerial, 1);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->size(), file.numEvents);
            EXPECT_FALSE(current.wasReadAborted());
        }
    }
}

TEST_F(JsonFileTest, ReadsDataFormat10WithOldKeyNames)
{
    int numNormal = 0;
    int numSerial = 0;
    const EventRecords events = readCalendarFile(dataDir + "calendar-1.0.qzv", numNormal, numSerial);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(readDataFmtNumber, 10);
    EXPECT_EQ(jsonProgVers, "1.0.0.0");
    EXPECT_EQ(events[0].mainType, BIRTH_MTYPE);
    EXPECT_TRUE(events[0].isAllDay);
    EXPECT_EQ(events[0].ivalUnit, DATE_UNIT_YEAR);
    EXPECT_EQ(events[0].evType, SERIAL_ETYPE);
    EXPECT_EQ(events[0].uid, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(numSerial, 1);
}

std::string calendarWithVersionLine(const std::string& i_versionLine, const std::string& i_entry)
{
    return "{\r\n  \"VERSION_DATA\":\r\n" + i_versionLine +
           "\r\n  \"EVENT_APPENDIXES\":\r\n    {\"NUM_FILE_EVENTS\":\"1\"},\r\n  \"EVENT_DATA\":[\r\n" + i_entry +
           "\r\n  ]\r\n}\r\n";
}

const std::string plainEntry = R"(    {"DTSTART":"20240315T0930","CREATED":"20240301T120005Z","UID":"0123456789ABCDEF0123456789ABCDEF","TEXT":"x"})";

TEST_F(JsonFileTest, DataFormatTexts)
{
    const struct {
        const char* value;
        int number;
    } cases[] = {{"V1.7", 17}, {"1.10", 20}, {"1.7", 17}};
    // The number is ten times the part before the dot plus the part after it: 1.7 gives 17, and
    // 1.10 gives 10 + 10 = 20, not 11. A leading V is skipped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        writeFileBytes(tempDir / "f.qzv",
                       calendarWithVersionLine(std::string("    {\"DATA_FMT_VERS\":\"") + c.value + "\"},", plainEntry));
        int numNormal = 0;
        int numSerial = 0;
        EXPECT_EQ(readCalendarFile(pathOf("f.qzv"), numNormal, numSerial).size(), 1u);
        EXPECT_EQ(readDataFmtNumber, c.number);
    }

    writeFileBytes(tempDir / "f.qzv", calendarWithVersionLine("    {\"DATA_FMT_VERS\":\"17\"},", plainEntry));
    try {
        int numNormal = 0;
        int numSerial = 0;
        readCalendarFile(pathOf("f.qzv"), numNormal, numSerial);
        FAIL() << "no error";
    } catch (const UsrError& error) {
        EXPECT_EQ(error.getMessage(), "Error in data file \"" + pathOf("f.qzv") +
                                          "\"\nLine 12:\n\nInvalid or missing data value(s) in field(s) "
                                          "DATA_FMT_VERS  or completely missing field(s) DATA_FMT_VERS .");
    }
}

TEST_F(JsonFileTest, EntryErrorNamesFileAndLine)
{
    // STYLE is the sole complaint although CREATED and UID are left out too, so the absence of
    // these two does not make an entry invalid.
    writeFileBytes(tempDir / "f.qzv",
                   calendarWithVersionLine("    {\"DATA_FMT_VERS\":\"1.7\"},",
                                           R"(    {"DTSTART":"20240315T0930","STYLE":4,"TEXT":"x"})"));
    try {
        int numNormal = 0;
        int numSerial = 0;
        readCalendarFile(pathOf("f.qzv"), numNormal, numSerial);
        FAIL() << "no error";
    } catch (const UsrError& error) {
        EXPECT_EQ(error.getMessage(), "Error in EventDataFile \"" + pathOf("f.qzv") +
                                          "\"\nLine 16:\n\nInvalid data value(s) in field(s) STYLE \n\n"
                                          "Program is aborted!");
        EXPECT_EQ(error.getAbortMark(), 1);
    }
}

TEST_F(JsonFileTest, MissingBlocksAreRefusedNotReadAsEmpty)
{
    writeFileBytes(tempDir / "f.qzv", "{\r\n  \"EVENT_DATA\":[\r\n" + plainEntry + "\r\n  ]\r\n}\r\n");
    int numNormal = 0;
    int numSerial = 0;
    // An empty result would look like a calendar without events, so the missing version and count
    // blocks must end in an exception even though the entry itself is valid.
    EXPECT_THROW(readCalendarFile(pathOf("f.qzv"), numNormal, numSerial), UsrError);
}

TEST_F(JsonFileTest, CommentsAndBlankLinesBetweenFrameLinesAreSkipped)
{
    // The skipped lines stand before the opening brace and, after the version line, inside the
    // frame. The second insertion ends in a line break and the frame adds one more, which makes a
    // blank line there as well.
    writeFileBytes(tempDir / "f.qzv", "// other\r\n# note\r\n\r\n" +
                                          calendarWithVersionLine("    {\"DATA_FMT_VERS\":\"1.7\"},\r\n# x\r\n",
                                                                  plainEntry));
    int numNormal = 0;
    int numSerial = 0;
    EXPECT_EQ(readCalendarFile(pathOf("f.qzv"), numNormal, numSerial).size(), 1u);
    EXPECT_EQ(numNormal, 1);
}

TEST_F(JsonFileTest, DataLinesAndFilter)
{
    JsonFile file(pathOf("none.qzv"), IN_FDIR, false);
    EXPECT_FALSE(file.isDataLine(""));
    EXPECT_FALSE(file.isDataLine("  \t "));
    EXPECT_FALSE(file.isDataLine("  // comment"));
    EXPECT_FALSE(file.isDataLine("# comment"));
    EXPECT_TRUE(file.isDataLine("    {\"DTSTART\":\"x\"}"));

    std::vector<std::string> data;
    file.numEventLines = 1;
    file.filterRawLines({"a", "#b"}, data, 0);
    EXPECT_TRUE(data.empty());
    file.filterRawLines({"a", "#b", "c"}, data, 3);
    // The comment turns into an empty string instead of being dropped, so the index of an entry
    // still matches its line.
    EXPECT_EQ(data, (std::vector<std::string>{"a", "", "c"}));
    // More lines than a file may hold are refused, whatever kind they are.
    EXPECT_THROW(file.filterRawLines({"a"}, data, maxEventFileLines + 1), UsrError);
    EXPECT_EQ(data.size(), 3U);
}

// Only event lines count against the limit, not the header, frame, comment and blank lines around
// them: a file of as many event lines as a save writes at most is read; one more is refused with
// the box that names the file.
TEST_F(JsonFileTest, TheLineLimitCountsEventLinesOnly)
{
    for (const int numEventLines : {maxEventFileLines, maxEventFileLines + 1}) {
        SCOPED_TRACE(numEventLines);
        writeFileBytes(tempDir / "full.qzv", eventLinesFileBytes(numEventLines));
        JsonFile file(pathOf("full.qzv"), IN_FDIR, false);
        std::vector<std::string_view> lines;
        if (numEventLines > maxEventFileLines) {
            EXPECT_THROW(file.readAndCountRawLines(lines, false), TooManyLinesError);
            continue;
        }
        file.readAndCountRawLines(lines, false);
        EXPECT_EQ(file.numEventLines, maxEventFileLines);
        EXPECT_EQ(file.numDataLines, maxEventFileLines + 6);
        EXPECT_EQ(file.numAllLines, maxEventFileLines + 17);
    }
}

}  // namespace

namespace {

// i_count records taken from the golden ones in turn, each its own series definition.
std::vector<Event> makeLargeCalendar(std::size_t i_count)
{
    const std::vector<Event> golden = makeGoldenEvents();
    std::vector<Event> records;
    // Must come before the loop: each serDef points into this vector, and growth would move the
    // records.
    records.reserve(i_count);
    for (std::size_t i = 0; i < i_count; ++i) {
        records.push_back(golden[i % golden.size()]);
        // A copied occurrence would still point at its definition in golden, which is gone after
        // the return. With itself as definition, each record also counts as a series of its own,
        // so none is left out as a repetition.
        records.back().serDef = &records.back();
    }
    return records;
}

std::vector<const Event*> pointersTo(const std::vector<Event>& i_records)
{
    std::vector<const Event*> pointers;
    for (const Event& record : i_records)
        pointers.push_back(&record);
    return pointers;
}

}  // namespace

// A calendar large enough to be copied and formatted in parts gives the same bytes as in one part,
// and as its records format, with each series once.
TEST_F(JsonFileTest, ALargeCalendarFormatsTheSameInPartsAsInOne)
{
    std::vector<Event> records = makeLargeCalendar(40000);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].text += " " + std::to_string(i);
    std::vector<const Event*> pointers = pointersTo(records);
    // The same series definition twice: written once.
    pointers.push_back(pointers.back());
    const CalendarFileHeader header = makeCalendarFileHeader(0);
    // The text is copied in the same statement because the result that view() is called on is a
    // temporary. The 1 allows a single part; the call below leaves the number to the function's
    // default.
    const std::string inOne(formatCalendarDataFile(pointers, header, calendarFileEntryOptions(), 1).view());
    EXPECT_EQ(formatCalendarDataFile(pointers, header, calendarFileEntryOptions()).view(), inOne);
    EXPECT_NE(inOne.find("Anna 39999"), std::string::npos);
    std::string direct;
    // Stops one short to leave out the pointer that was added twice. The header is not part of
    // this comparison.
    for (std::size_t i = 0; i + 1 < pointers.size(); ++i) {
        direct += i > 0 ? ",\r\n" : "";
        pointers[i]->appendJsonEntry(direct, 2, calendarFileEntryOptions());
    }
    EXPECT_NE(inOne.find(direct), std::string::npos);
}

// A large file is read in parts on several threads. What a line leaves to be done afterwards (a
// new identity, a notice, its error) is done in the file's order, and the read stops at the first
// faulty line as a read line by line does: the notice of a later line is never shown.
TEST_F(JsonFileTest, ALargeCalendarIsReadInPartsInTheFilesOrder)
{
    constexpr int numLines = 20000;
    constexpr int leadTimeLines[] = {100, 16000};
    const auto makeFile = [&](int i_faultyLine) {
        std::string entries;
        for (int i = 0; i < numLines; ++i) {
            char uid[33];
            std::snprintf(uid, sizeof uid, "%032X", i);
            entries += std::string(i > 0 ? ",\r\n" : "") + R"(    {"DTSTART":"20240315T0930","UID":")" +
                       (i % 1000 == 0 ? std::string("kein-uid") : std::string(uid)) + "\"";
            if (std::ranges::count(leadTimeLines, i) > 0)
                entries += R"(,"ALARM":1,"ALPRESPAN":600000)";
            if (i == i_faultyLine)
                entries += R"(,"STYLE":4)";
            entries += R"(,"TEXT":"e)" + std::to_string(i) + "\"}";
        }
        writeFileBytes(tempDir / "large.qzv", calendarWithVersionLine("    {\"DATA_FMT_VERS\":\"1.7\"},", entries));
    };
    int numNormal = 0;
    int numSerial = 0;
    {
        makeFile(-1);
        const ScriptedMsgBoxPresenter boxes;
        const EventRecords events = readCalendarFile(pathOf("large.qzv"), numNormal, numSerial);
        ASSERT_EQ(events.size(), static_cast<std::size_t>(numLines));
        EXPECT_EQ(numNormal, numLines);
        EXPECT_EQ(boxes.shown().size(), 2U);
        EXPECT_EQ(numAlarmLimitNotices, 2);
        std::set<std::string> drawnUids;
        for (int i = 0; i < numLines; ++i) {
            const Event& event = events[static_cast<std::size_t>(i)];
            ASSERT_EQ(event.text, "e" + std::to_string(i));
            ASSERT_EQ(event.uid.size(), 32U);
            if (i % 1000 == 0)
                drawnUids.insert(event.uid);
        }
        // A set drops duplicates, so 20 members prove that the new identities differ from each
        // other.
        EXPECT_EQ(drawnUids.size(), static_cast<std::size_t>(numLines / 1000));
    }
    makeFile(15000);
    const ScriptedMsgBoxPresenter boxes;
    try {
        readCalendarFile(pathOf("large.qzv"), numNormal, numSerial);
        FAIL() << "no error";
    } catch (const UsrError& error) {
        EXPECT_NE(error.getMessage().find("Line 15016:\n\nInvalid data value(s) in field(s) STYLE "), std::string::npos)
            << error.getMessage();
    }
    EXPECT_EQ(boxes.shown().size(), 1U);
}

// Entries much longer than their texts (every double quote gets a backslash) outgrow the room set
// aside for their part: the file still holds the head, every entry in order and the trailer, in one
// part and in several.
TEST_F(JsonFileTest, EntriesLongerThanTheirRoomStillFormatWhole)
{
    std::vector<Event> records = makeLargeCalendar(20000);
    // More than the room of the whole calendar (256 bytes an entry besides its texts), and of a part.
    records[3].text = std::string(6000000, '"');
    // The 6,000,000 added backslashes of record 3 exceed the 20000 * 256 = 5,120,000 spare bytes
    // of the whole calendar. With eight equal parts of 2500 entries, a part has 640,000 spare
    // bytes, which the 1,000,000 backslashes of this note exceed, and record 15000 lies in another
    // part than record 3.
    records[15000].note = std::string(1000000, '"');
    const std::vector<const Event*> pointers = pointersTo(records);
    const CalendarFileHeader header = makeCalendarFileHeader(static_cast<int>(records.size()));
    std::string expected;
    appendCalendarFileHeader(expected, header);
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        expected += i > 0 ? ",\r\n" : "";
        pointers[i]->appendJsonEntry(expected, 2, calendarFileEntryOptions());
    }
    expected += "\r\n  ]\r\n}\r\n";
    for (const std::size_t maxParts : {1, 8})
        EXPECT_EQ(formatCalendarDataFile(pointers, header, calendarFileEntryOptions(), maxParts).view(), expected);
}

// A save formats from a snapshot of what the entries read: records restored from it give the
// entries of the records themselves, whatever the options, for the golden records, records that
// use every key of the file, and a birthday occurrence that names its age.
TEST_F(JsonFileTest, TheSnapshotOfASaveKeepsEveryMemberThatTheEntriesRead)
{
    const std::vector<Event> golden = makeGoldenEvents();
    std::vector<Event> records;
    // References and serDef point into records, so the room covers the golden records, the lines
    // and the occurrence added last. Without it, birthday could dangle once the occurrence is
    // added.
    records.reserve(golden.size() + everyKeyEntryLines.size() + 1);
    // The copied occurrence still refers to its definition in golden, which lives until the end of
    // the test.
    records.insert(records.end(), golden.begin(), golden.end());
    isImportRunning = true;
    for (const std::string_view line : everyKeyEntryLines) {
        Event& record = records.emplace_back();
        record.readFromJsonLine(line, false);
        std::string entry;
        record.appendJsonEntry(entry, 2, calendarFileEntryOptions());
        // Proves the round trip first: if reading dropped a key, the comparison with the snapshot
        // would not notice, because both sides would lack it.
        EXPECT_EQ(entry, line);
    }
    isImportRunning = false;
    // Takes the last of everyKeyEntryLines as the birthday, so the order of that list matters
    // here.
    Event& birthday = records.back();
    Event& occurrence = records.emplace_back(birthday);
    occurrence.setIsElemCopy(1);
    occurrence.serDef = &birthday;
    occurrence.serStartDate = birthday.startDate;
    occurrence.startDate = CDate(12, 7, 2024);
    occurrence.endDate = occurrence.startDate;

    const JsonEntryOptions options[] = {
        calendarFileEntryOptions(),
        {true, true, 2},
        {false, false, 1, true},
    };
    for (const JsonEntryOptions& option : options) {
        for (const Event& record : records) {
            SCOPED_TRACE(record.text);
            std::string direct;
            record.appendJsonEntry(direct, 2, option);
            const Event* const pointer = &record;
            const CalendarEntrySnapshot snapshot({&pointer, 1});
            CalendarEntrySnapshot::RestoredRecord restored;
            snapshot.restore(0, restored);
            std::string fromSnapshot;
            restored.get().appendJsonEntry(fromSnapshot, 2, option);
            EXPECT_EQ(fromSnapshot, direct);
        }
    }
}

// A calendar large enough to be split in parts on several threads, damaged in two of them: the
// first damaged line is named and the whole entries of every part are counted, with every kind of
// line end.
TEST_F(JsonFileTest, ALargeCalendarDamagedInSeveralPartsNamesItsFirstDamagedLine)
{
    constexpr int numEntries = 16000;
    std::string crLfText;
    appendCalendarFileHeader(crLfText, makeCalendarFileHeader(numEntries));
    const std::string entry = "    {\"DTSTART\":\"20240315T0930\",\"TEXT\":\"" + std::string(180, 'x') + "\"}";
    std::string joinedLine;
    for (int i = 0; i < numEntries; ++i) {
        // Noted before the entry is added: the line breaks so far plus one give the number of the
        // line it will start on.
        if (i == numEntries / 2)
            joinedLine = std::to_string(std::ranges::count(crLfText, '\n') + 1);
        // Entry 14400 is cut after 60 characters, in the middle of its text, so its closing quote
        // and brace are missing.
        crLfText += i == numEntries * 9 / 10 ? entry.substr(0, 60) : entry;
        // Entry 8000 gets a comma but no line break, so entry 8001 follows on the same line.
        crLfText += i == numEntries / 2 ? "," : ",\r\n";
    }
    crLfText += "  ]\r\n}\r\n";
    // An entry takes 221 characters and three more for comma and line break, so 16000 of them give
    // about 3,584,000 bytes, above the 3,145,728 demanded. Much shorter entries would fail here
    // instead of leaving the split untested.
    ASSERT_GT(crLfText.size(), 3u << 20);

    for (const std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(lineEnd.size() == 2 ? "CR LF" : lineEnd == "\r" ? "CR" : "LF");
        writeFileBytes(tempDir / "large.qzv", withLineEnds(crLfText, lineEnd));
        JsonFile file(pathOf("large.qzv"), IN_FDIR, false);
        int numNormal = 0;
        int numSerial = 0;
        try {
            file.readAndCountAllEventLines(numNormal, numSerial, 0);
            ADD_FAILURE() << "read as whole";
        } catch (const CalendarFileDamage& damage) {
            // The joined line comes before the cut one, so it is the one named, here by its plain
            // place in the file. The text is Windows-1252, with E4 for the umlaut.
            EXPECT_EQ(damage.getReason(), "Zeile " + joinedLine + " enth\xE4lt mehr als ein Event.");
            // Not whole are the two entries on the joined line and the cut one: 16000 - 3 = 15997.
            EXPECT_EQ(damage.getNumWholeEntries(), numEntries - 3);
        }
        // Two entries share a line, so 16000 entries take 15999 lines. The count is filled in even
        // though the read ended in an exception.
        EXPECT_EQ(file.numEventLines, numEntries - 1);
    }
}

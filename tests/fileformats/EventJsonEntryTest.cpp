/*
 * Checks how an event becomes one line of a calendar file and is read back from it: which fields
 * are refused, how the tokenizer treats odd lines, which defaults and limits apply, and how a
 * series is written. Most tests go through entryOf to write and readEntry to read, while errorOf
 * turns a thrown error into comparable text. Two key lookups are held against parseJsonFieldValue,
 * which sets the expected result for them. Settings and counters are globals, so the tests depend
 * on the fixture to start from a known state. A seeded round trip of random events goes through a
 * real file.
 */
#include "fileformats/EventJsonEntry.h"

#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedTimeZone.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "common/TooManyEventLines.h"
#include "fileformats/EntryLineFields.h"
#include "fileformats/EventFile.h"
#include "fileformats/FileFormatsTestSupport.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"
#include "foundation/TextEscape.h"
#include "foundation/UsrError.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Members are built in the order of their declaration and destroyed in reverse. scopedClock is
// handed fakeClock, so it has to stay below it.
class EventJsonEntryTest : public ::testing::Test {
protected:
    // Reading raises these global counters, and several tests compare them with exact numbers, so
    // each test has to start from zero.
    void SetUp() override
    {
        resetEventReadCounters();
        numJsonEventsTextLimited = 0;
    }

    // The rule puts local time one hour ahead of UTC, with summer time from the last Sunday in
    // March to the last Sunday in October. The fake clock's 20 March 2024 therefore still lies in
    // winter time.
    ScopedTimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    FakeClock fakeClock{2024, 3, 20, 10, 30, 45, 60};
    platform::ScopedClock scopedClock{fakeClock};
    JsonFileGlobalsGuard globals;
    ScopedTempDir tempDir;
};

// Mode 2 writes a series as its definition; modes 1 and 0 write an occurrence as an event of its
// own. The options are fetched on each call, so a test can change the settings between two
// entries.
std::string entryOf(const Event& i_event, int i_seriesWriteMode = 2)
{
    std::ostringstream out;
    i_event.writeJsonLine(out, i_seriesWriteMode, currentEntryOptions());
    return out.str();
}

// The false keeps a valid identifier of the line, where true would give the event a new one (see
// IdentityRule). A UsrError passes through to the caller.
Event readEntry(const std::string& i_line)
{
    Event event;
    event.readFromJsonLine(i_line, false);
    return event;
}

// A series of appointments from 1 January 2024 in steps of i_unit.
Event seriesDefinition(DATE_UNIT i_unit)
{
    Event def;
    def.startDate = CDate(1, 1, 2024);
    def.endDate = def.startDate;
    def.evType = SERIAL_ETYPE;
    def.ivalUnit = i_unit;
    def.mainType = APP_MTYPE;
    def.text = "t";
    return def;
}

// The occurrence of the series on i_day; it points to io_def.
Event occurrenceOf(Event& io_def, const CDate& i_day)
{
    Event occurrence(Event::StepperOf{}, io_def);
    occurrence.evType = SERIAL_ETYPE;
    // The occurrence holds just the address of the definition, so io_def has to outlive it.
    occurrence.serDef = &io_def;
    occurrence.mainType = APP_MTYPE;
    occurrence.startDate = i_day;
    occurrence.endDate = i_day;
    return occurrence;
}

// A line that reads without complaint gives "no error". Exceptions of other types are not caught
// here and fail the test.
std::string errorOf(const std::string& i_line)
{
    try {
        readEntry(i_line);
    } catch (const UsrError& error) {
        return error.getMessage();
    }
    return "no error";
}

TEST_F(EventJsonEntryTest, FieldErrorsNameEveryFaultyField)
{
    // The opening ends in a comma and leaves the entry open; each case adds the remaining pairs
    // and the closing brace.
    const std::string start = R"(    {"DTSTART":"20240315T0930","UID":"0123456789ABCDEF0123456789ABCDEF",)";
    // The expected names each end in a blank, and an empty string stands for a line that reads.
    // IVAL 10000 and TIMES 100000 are each one above the highest value that RandomEvents makes and
    // expects back.
    const struct {
        std::string fields;
        std::string names;
    } cases[] = {
        {R"("TEXT":"x"})", ""},
        {R"("STYLE":4,"TEXT":"x"})", "STYLE "},
        {R"("DTEND":"2024031","TEXT":"x"})", "DTEND "},
        {R"("MTYPE":2,"TEXT":"x"})", "MTYPE "},
        {R"("HASTIME":2,"ALLDAY":x,"ALARM":01,"TEXT":"x"})", "HASTIME ALLDAY ALARM "},
        {R"("PSUNIT":5,"ALPRESPAN":-3,"TEXT":"x"})", "PSUNIT ALPRESPAN "},
        {R"("HIDDEN":2,"TEXT":"x"})", "HIDDEN "},
        {R"("TEXT":"x","IVAL":10000,"IVUNIT":6,"TIMES":100000,"REPTYPE":3})", "IVAL IVUNIT TIMES REPTYPE "},
        // Values the recurrence cannot step.
        {R"("TEXT":"x","IVAL":0,"IVUNIT":1,"TIMES":1,"REPTYPE":1})", "IVAL "},
        {R"("TEXT":"x","IVAL":1,"IVUNIT":3,"TIMES":1,"REPTYPE":1})", "IVUNIT "},
        // A count end without a count has no occurrence, and an end date is never checked: both read.
        {R"("TEXT":"x","IVAL":1,"IVUNIT":1,"TIMES":0,"REPTYPE":1})", ""},
        {R"("TEXT":"x","IVAL":1,"IVUNIT":1,"TIMES":0,"REPTYPE":0})", ""},
        {R"("MTYPE":7,"STYLE":9,"TEXT":"x","IVAL":1,"IVUNIT":2,"TIMES":0,"REPTYPE":5})", "MTYPE STYLE REPTYPE "},
        {R"("TEXT":"x","IVAL":1,"IVUNIT":1,"TIMES":1,"REPTYPE":2,"UNTIL":"2024ab01"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(errorOf(start + c.fields),
                  c.names.empty() ? "no error" : "Invalid data value(s) in field(s) " + c.names);
    }
    // This line is built on its own because the shared opening already holds a valid DTSTART.
    EXPECT_EQ(errorOf(R"(    {"DTSTART":"2024-03-15","TEXT":"x"})"), "Invalid data value(s) in field(s) DTSTART ");

    // With version 10 the reader looks for MAINTYPE and IVALUNIT in place of MTYPE and IVUNIT. The
    // version is a global that would change how the cases above are read, so this check comes
    // after them.
    jsonDataFmtVersDataFile = 10;
    EXPECT_EQ(errorOf(start + R"("MAINTYPE":3,"TEXT":"x","IVAL":1,"IVALUNIT":9})"),
              "Invalid data value(s) in field(s) MAINTYPE IVALUNIT ");
}

// An end date is read from its digits as they stand, unchecked: one that names no day of the
// calendar is kept, not rolled over to another day. Day 0 is no end date.
TEST_F(EventJsonEntryTest, AnEndDateIsReadAsItsDigitsStandUnchecked)
{
    const std::string start =
        R"(    {"DTSTART":"20240315T0930","TEXT":"x","IVAL":1,"IVUNIT":1,"TIMES":1,"REPTYPE":2,"UNTIL":")";
    // The first four characters give the year, the next two the month and the rest the day.
    // "2024031" therefore has day 1, "2024ab01" has month 0 and day 1, and "20240199" has day 99
    // of January.
    const struct {
        const char* until;
        CDate date;
    } cases[] = {
        {"20241231", CDate(31, 12, 2024)}, {"20240230", CDate(30, 2, 2024)}, {"20230229", CDate(29, 2, 2023)},
        {"2024031", CDate(1, 3, 2024)},    {"2024ab01", CDate(1, 0, 2024)},  {"20241301", CDate(1, 13, 2024)},
        {"20240400", CDate(0, 4, 2024)},   {"x", nullDate},                  {"99991231", CDate(31, 12, 9999)},
        {"99991301", CDate(1, 13, 9999)},  {"15001201", CDate(1, 12, 1500)}, {"20240199", CDate(99, 1, 2024)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.until);
        const Event event = readEntry(start + c.until + "\"}");
        EXPECT_EQ(event.untilDate, c.date);
        // The day alone decides whether there is an end date: "20240400" has none because of its
        // day 0, while month 0 in "2024ab01" and month 13 in "20241301" still count as dates.
        EXPECT_EQ(event.untilDate.isNullDate(), c.date.getDay() == 0);
    }
}

TEST_F(EventJsonEntryTest, TokenizerErrors)
{
    EXPECT_EQ(errorOf(R"(    {"DTSTART":"20240315T0930","TEXT":"open)"), "Unterminated JSON field or line");
    EXPECT_EQ(errorOf(R"(    {"DTSTART":"20240315T0930","STYLE":1234567890123})"),
              "JSON number field exceeds the allowed maximum length");
    std::string value;
    // Neither a comma nor a brace follows the number, so its end cannot be found. The parser
    // throws and leaves "Unknown value" in the output string.
    EXPECT_THROW(parseJsonFieldValue(R"({"STYLE":1)", "STYLE\":", value), UsrError);
    EXPECT_EQ(value, "Unknown value");
}

TEST_F(EventJsonEntryTest, TokenizerKeepsTheRulesOfOlderFiles)
{
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {R"({"TEXT":"a\"b\"","LOC":"c"})", "TEXT\":", R"(a\"b\")"},
        {R"({"TEXT":"a\\"b","LOC":"c"})", "TEXT\":", R"(a\\"b)"},
        {R"({"TEXT":"x\",","LOC":"c"})", "TEXT\":", R"(x\",)"},
        {R"({"TEXT":"x\",\"LOC\":\"y","NOTE":"c"})", "TEXT\":", R"(x\",\"LOC\":\"y)"},
        {R"({"TEXT":"end\"}"})", "TEXT\":", R"(end\"})"},
        {R"({"TEXT":"x","LOC":"c"})", ",\"LOC\":", "c"},
        {R"({"STYLE":2,"TEXT":"x"})", "STYLE\":", "2"},
        {R"({"STYLE":2})", "STYLE\":", "2"},
        {R"({"STYLE":2})", "HIDDEN\":", ""},
        // A text that ends in a backslash.
        {R"({"TEXT":"C:\Temp\","LOC":"c"})", "TEXT\":", R"(C:\Temp\)"},
        {R"({"TEXT":"C:\Temp\"},)", "TEXT\":", R"(C:\Temp\)"},
        {R"({"UID":"a\",,"LOC":"c"})", "UID\":", R"(a\)"},
        {R"({"UID":"a\",})", "UID\":", R"(a\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string value;
        // A key that the line lacks gives an empty value and no error, as the HIDDEN case shows.
        parseJsonFieldValue(c.line, c.key, value);
        EXPECT_EQ(value, c.value);
    }
}

// The entry reader finds each key where a search through the whole line finds it, also in lines
// that are not in the writer's form.
TEST_F(EventJsonEntryTest, KeysAreFoundWhereASearchOfTheLineFindsThem)
{
    // Seventy pairs stand before TEXT, so a lookup that kept track of just a limited number of
    // keys would miss K69 or TEXT and fail here.
    std::string manyPairs = "{";
    for (int i = 0; i < 70; ++i)
        manyPairs += "\"K" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    manyPairs += "\"TEXT\":\"late\"}";
    const std::string lines[] = {
        R"(    {"DTSTART":"20240315T0930","EXTUID":"e","UID":"u","TEXT":"x"})",
        R"({"UID":"first","TEXT":"x","UID":"second"})",
        R"({"TEXT":"a \"NOTE\":\"b\"","NOTE":"c"})",
        R"({"TEXT":"x":"y","NOTE":"n"})",
        R"("TEXT":"at the start")",
        R"(  {"LONGNAMEENDINGINTEXT":"1","TEXT":"2","NOTE":"3"})",
        R"({"ALPRESPAN":05,"PSUNIT":2,"IVAL":3,,"LOC":"ort"})",
        R"({"STYLE":1234567890123,"TEXT":"open)",
        manyPairs,
    };
    // A key without its opening quote also matches the end of a longer name: UID": finds the
    // EXTUID of the first line and gives "e", while ,"UID": finds the real one and gives "u". The
    // last entry, ":, matches the end of whichever key comes first.
    const std::string_view keys[] = {"TEXT\":", ",\"UID\":", "UID\":", "NOTE\":", ",\"EXTUID\":", "PSUNIT\":",
                                     "ALPRESPAN\":", ",\"IVAL\":", ",\"LOC\":", "STYLE\":", "K69\":", "\":"};
    for (const std::string& line : lines) {
        // One object answers for all the keys, so a lookup must not depend on the lookups before
        // it.
        const JsonLineKeys lineKeys(line);
        for (const std::string_view key : keys) {
            SCOPED_TRACE(line + " / " + std::string(key));
            std::string expected;
            std::string expectedError;
            try {
                parseJsonFieldValue(line, key, expected);
            } catch (const UsrError& error) {
                expectedError = error.getMessage();
            }
            try {
                const std::optional<std::string_view> value = lineKeys.find(key);
                // This point is reached when the lookup did not throw, so an error that the search
                // gave makes the test fail here.
                EXPECT_TRUE(expectedError.empty());
                // The lookup tells a missing key from an empty value, which parseJsonFieldValue
                // does not. Presence is therefore compared with a plain search of the line.
                EXPECT_EQ(value.has_value(), line.find(key) != std::string::npos);
                EXPECT_EQ(value.value_or(""), expected);
            } catch (const UsrError& error) {
                // An error from the lookup alone fails too, since expectedError is then empty.
                EXPECT_EQ(error.getMessage(), expectedError);
            }
        }
    }
}

// The value, or the error, that a search of the whole line gives for the key's text.
std::string searchedValueOf(const std::string& i_line, std::string_view i_keyText)
{
    std::string value;
    try {
        parseJsonFieldValue(i_line, i_keyText, value);
    } catch (const UsrError& error) {
        return "error: " + error.getMessage();
    }
    // The three prefixes keep the outcomes apart: an empty value gives "value: " and cannot pass
    // for a missing key.
    return i_line.find(i_keyText) == std::string::npos ? "missing" : "value: " + value;
}

// Gives its result in the same three forms as searchedValueOf, so that the two can be compared as
// plain strings.
std::string entryValueOf(const EntryLineFields& i_fields, EntryKey i_key)
{
    try {
        const std::optional<std::string_view> value = i_fields.find(i_key);
        return value ? "value: " + std::string(*value) : "missing";
    } catch (const UsrError& error) {
        return "error: " + error.getMessage();
    }
}

// The number of a key serves both as its EntryKey and as its place in entryKeyTexts, so the enum
// and the array have to keep the same order, with numEntryKeys entries.
void expectEntryFieldsAsSearched(const std::string& i_line)
{
    const EntryLineFields fields(i_line);
    for (std::size_t key = 0; key < numEntryKeys; ++key) {
        SCOPED_TRACE(i_line + " / " + std::string(entryKeyTexts[key]));
        EXPECT_EQ(entryValueOf(fields, static_cast<EntryKey>(key)), searchedValueOf(i_line, entryKeyTexts[key]));
    }
}

// The entry reader's one pass over a line in the writer's form gives each value, and each error,
// that a search of the line for the key gives; lines in any other form as well.
TEST_F(EventJsonEntryTest, EntryFieldsAreFoundWhereASearchOfTheLineFindsThem)
{
    Event record;
    record.startDate = CDate(15, 3, 2024);
    record.startTime = QorTime(9, 30);
    record.hasTime = true;
    record.uid = "0123456789abcdef0123456789abcdef";
    record.extUid = "ext";
    // The texts hold key names in quotes, and the location below ends in a backslash right before
    // its closing quote. A pass that took text for a key, or that quote for an escaped one, would
    // give other values than the search.
    record.text = "a \"NOTE\":\"b\", \"UID\":";
    record.location = "C:\\Temp\\";
    record.note = "Zeile\\nZwei \"TEXT\":";
    record.tzid = "Europe/Berlin";
    std::string written = entryOf(record);
    while (!written.empty() && (written.back() == '\n' || written.back() == '\r'))
        written.pop_back();
    // The first two lines are in the writer's form, without and with a comma after the brace. The
    // others depart from it, for example by a key that comes twice, a missing or doubled comma, an
    // overlong number, an open text or characters outside the braces.
    const std::string lines[] = {
        written,
        written + ",",
        R"(    {"DTSTART":"20240315T0930","EXTUID":"e","UID":"u","TEXT":"x"})",
        R"({"UID":"first","TEXT":"x",,"UID":"second","LOC":"l","IVAL":2})",
        R"({"TEXT":"x","TEXT":"y","NOTE":"n\"","LOC":"C:\","IVAL":1})",
        R"({"TEXT":"x":"y","NOTE":"n"})",
        R"({"STYLE":1"TEXT":"hidden","TEXT":"x"})",
        R"({"DTSTART":"20240315T0930""TEXT":"x"})",
        R"({"DTSTART":"20240315T0930","XTEXT":"1","TEXT":"2"})",
        R"({"ALPRESPAN":05,"PSUNIT":2,"IVAL":3,,"LOC":"ort"})",
        R"({"STYLE":1234567890123,"TEXT":"x"})",
        R"({"TEXT":"open)",
        R"(x{"TEXT":"x"})",
        R"({"TEXT":"x"} )",
        R"({"TEXT":"x"},,)",
        R"({"TEXT":"x",})",
        R"({})",
        R"("TEXT":"at the start")",
    };
    for (const std::string& line : lines)
        expectEntryFieldsAsSearched(line);

    // Lines of the writer's form with frame characters put in or taken out at random places.
    std::mt19937 random(20241215u);
    // Besides the frame characters there are a blank and a letter, which can spoil a key's name or
    // the space between pairs.
    const std::string_view inserted = "\",:\\{} A";
    // The seed is fixed, and the engine's numbers are used by remainder instead of through a
    // distribution, so the same 400 lines come up with every standard library and a failure can be
    // repeated.
    for (int round = 0; round < 400; ++round) {
        std::string line = written;
        // Two changes to a line let faults combine, such as a lost quote and an added comma. The
        // line cannot become empty, as at most two characters leave it.
        for (int change = 0; change < 2; ++change) {
            const std::size_t pos = random() % line.size();
            if (random() % 2 == 0)
                line.erase(pos, 1);
            else
                line.insert(pos, 1, inserted[random() % inserted.size()]);
        }
        expectEntryFieldsAsSearched(line);
        // One bad line already fails for several keys at once, so the loop stops there and keeps
        // the output readable.
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST_F(EventJsonEntryTest, SampleAppointmentEntry)
{
    Event event;
    event.startDate = CDate(15, 3, 2024);
    event.startTime = QorTime(9, 30);
    event.hasTime = true;
    event.createdDT = QorDateTime(CDate(1, 3, 2024), QorTime(12, 0), 5);
    // A change stamp equal to the creation stamp stays out of the short form, which is why the
    // expected entry has no LASTMOD.
    event.lastModDT = event.createdDT;
    // The writer puts the identifier out as it stands; its length is checked on reading.
    event.uid = "%UID%";
    event.mainType = APP_MTYPE;
    event.evType = NORMAL_ETYPE;
    event.text = "Zahnarzt";
    EXPECT_EQ(entryOf(event),
              R"(    {"DTSTART":"20240315T0930","CREATED":"20240301T120005Z","UID":"%UID%","HASTIME":1,"TEXT":"Zahnarzt"})");

    // Without a subject the comma of the last pair stays.
    event.text.clear();
    event.location = "Praxis";
    // The reader has to accept this double comma; the tokenizer and lookup cases with ,, cover
    // that.
    EXPECT_EQ(entryOf(event),
              R"(    {"DTSTART":"20240315T0930","CREATED":"20240301T120005Z","UID":"%UID%","HASTIME":1,,"LOC":"Praxis"})");
}

TEST_F(EventJsonEntryTest, WriteAllFieldsOfASingleAppointment)
{
    CfgVars::doWriteAllJsonFields = true;
    Event event;
    event.startDate = CDate(15, 3, 2024);
    event.endDate = event.startDate;
    event.createdDT = QorDateTime(CDate(1, 3, 2024), QorTime(12, 0), 5);
    event.lastModDT = event.createdDT;
    event.uid = "0123456789ABCDEF0123456789ABCDEF";
    event.mainType = APP_MTYPE;
    event.evType = NORMAL_ETYPE;
    event.text = "x";
    const std::string entry = entryOf(event);
    // Every key at its default too; only the reminder's own values and the zone stay out.
    EXPECT_EQ(entry, R"(    {"DTSTART":"20240315T0000","DTEND":"20240315T0000","CREATED":"20240301T120005Z",)"
                     R"("LASTMOD":"20240301T120005Z","UID":"0123456789ABCDEF0123456789ABCDEF","EXTUID":"",)"
                     R"("MTYPE":0,"HASTIME":0,"ALLDAY":0,"ALARM":0,"STYLE":1,"HIDDEN":0,"TEXT":"x","LOC":"",)"
                     R"("NOTE":"","IVAL":1,"IVUNIT":0,"TIMES":0,"REPTYPE":0,"UNTIL":""})");
    const Event read = readEntry(entry);
    EXPECT_EQ(read.evType, NORMAL_ETYPE);
    // Writing what was read must give the same bytes, so the recurrence keys at their defaults
    // must neither make a series of the event nor change its values.
    EXPECT_EQ(entryOf(read), entry);
    // Mode 1 writes the fixed recurrence of a single event, with a count of 1, in place of the
    // TIMES 0 and REPTYPE 0 that mode 2 wrote above.
    EXPECT_NE(entryOf(event, 1).find(R"(,"IVAL":1,"IVUNIT":0,"TIMES":1,"REPTYPE":1,"UNTIL":""})"), std::string::npos);
}

// An occurrence written as an event of its own carries no recurrence and reads back as one event;
// only a series written as a series carries its real values.
TEST_F(EventJsonEntryTest, OnlyASeriesWrittenAsASeriesCarriesItsRecurrence)
{
    Event def = seriesDefinition(DATE_UNIT_WEEK);
    def.interval = 2;
    def.times = 5;
    def.repType = WITH_END_NUM_TIMES;
    // The series runs every two weeks from 1 January, so 15 January is the second of its five
    // occurrences.
    const Event occurrence = occurrenceOf(def, CDate(15, 1, 2024));
    // REPTYPE 1 is WITH_END_NUM_TIMES, the end after a count, here 5.
    const std::string realValues = ",\"IVAL\":2,\"IVUNIT\":" + std::to_string(DATE_UNIT_WEEK) + ",\"TIMES\":5,\"REPTYPE\":1";
    const struct {
        int mode;
        bool writeAll;
        std::string recurrence;  // "": no IVAL at all
        EVT_TYPE readType;
        CDate readStart;
    } cases[] = {
        {2, false, realValues + "}", SERIAL_ETYPE, CDate(1, 1, 2024)},
        {2, true, realValues + ",\"UNTIL\":\"\"}", SERIAL_ETYPE, CDate(1, 1, 2024)},
        {1, false, "", NORMAL_ETYPE, CDate(15, 1, 2024)},
        {1, true, ",\"IVAL\":1,\"IVUNIT\":0,\"TIMES\":1,\"REPTYPE\":1,\"UNTIL\":\"\"}", NORMAL_ETYPE, CDate(15, 1, 2024)},
        {0, false, "", NORMAL_ETYPE, CDate(15, 1, 2024)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.writeAll ? ", every field" : ""));
        CfgVars::doWriteAllJsonFields = c.writeAll;
        // Writing a series marks its definition, and a marked definition is skipped. Without this
        // reset the second case would find the mark left by the first and get no entry.
        def.isWrittenToFile = false;
        const std::string entry = entryOf(occurrence, c.mode);
        if (c.recurrence.empty())
            EXPECT_EQ(entry.find("\"IVAL\""), std::string::npos) << entry;
        else
            EXPECT_TRUE(entry.ends_with(c.recurrence)) << entry;
        const Event read = readEntry(entry);
        EXPECT_EQ(read.evType, c.readType);
        // The start tells which record was written: 1 January is the definition's, 15 January the
        // occurrence's own.
        EXPECT_EQ(read.startDate, c.readStart);
    }
}

TEST_F(EventJsonEntryTest, SeriesIsWrittenOnceAsItsDefinition)
{
    Event def = seriesDefinition(DATE_UNIT_DAY);
    const Event occurrence = occurrenceOf(def, CDate(5, 1, 2024));
    // The occurrence lies on 5 January, yet the entry starts on 1 January, because the definition
    // is written in its place.
    EXPECT_NE(entryOf(occurrence).find(R"("DTSTART":"20240101T0000")"), std::string::npos);
    EXPECT_TRUE(def.isWrittenToFile);
    std::ostringstream out;
    // The false tells the caller that nothing was written. In this way a series with many
    // occurrences gets a single entry in a file.
    EXPECT_FALSE(def.writeJsonLine(out, 2, JsonEntryOptions()));
    EXPECT_TRUE(out.str().empty());
}

TEST_F(EventJsonEntryTest, Hour24MovesToTheNextDay)
{
    // The three dates carry over into the next year, out of a leap day, and out of February in a
    // year without one.
    const struct {
        const char* start;
        CDate date;
    } cases[] = {{"20241231T2400", CDate(1, 1, 2025)},
                 {"20240229T2400", CDate(1, 3, 2024)},
                 {"20230228T2400", CDate(1, 3, 2023)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        resetEventReadCounters();
        const Event event = readEntry(std::string(R"(    {"DTSTART":")") + c.start + R"(","DTEND":")" + c.start +
                                      R"(","TEXT":"x"})");
        EXPECT_EQ(event.startDate, c.date);
        EXPECT_EQ(event.startTime.getMinutes(), 0);
        EXPECT_EQ(event.endDate, c.date);
        // Start and end are both moved, but the event counts once.
        EXPECT_EQ(numEvents24hConverted, 1);
    }
}

TEST_F(EventJsonEntryTest, MissingSubjectAndDefaults)
{
    // IVUNIT without IVAL makes no series, so the event ends up with the values of a single one:
    // once, with a count of 1.
    const Event event = readEntry(R"(    {"DTSTART":"20240315T0930","IVUNIT":5})");
    EXPECT_EQ(event.text, "Kein Betreff eingegeben");
    // Filling in the missing subject changes the data, and the flag records that it differs from
    // the file.
    EXPECT_TRUE(isEventDataModified);
    // Without CREATED the event takes the current date, which the fixed clock makes 20 March 2024.
    EXPECT_EQ(event.createdDT.getDate(), CDate(20, 3, 2024));
    EXPECT_EQ(event.evType, NORMAL_ETYPE);
    EXPECT_EQ(event.ivalUnit, DATE_UNIT_ONCE);
    EXPECT_EQ(event.times, 1);
    EXPECT_EQ(event.repType, WITH_END_NUM_TIMES);
    EXPECT_EQ(event.uid.size(), 32u);  // a new identity
}

// What the entry dialog stores (up to a year's minutes in every unit) is read without a notice; a
// lead time beyond it is kept and reported, with the dialog's limit in its unit.
TEST_F(EventJsonEntryTest, LeadTimeBeyondItsLimitIsKeptAndReported)
{
    // The limit is 365 * 24 * 60 = 525600 and applies to the bare number whatever the unit, so
    // 9000 hours pass and 525601 weeks do not. A leading zero is accepted: "05" reads as 5.
    const struct {
        const char* leadTime;
        int unit;  // PSUNIT: 0 minutes, 1 hours, 2 days, 3 weeks, 4 months
        // The umlauts are Windows-1252 bytes. A literal is split after a hex escape where a letter
        // from a to f follows, because \xDF directly before "er" would take the e as a further
        // digit.
        std::string notice;  // empty: none
    } cases[] = {
        {"60", 3, ""},
        {"9000", 1, ""},
        {"525600", 4, ""},
        {"05", 0, ""},
        {"525601", 3,
         "Die eingetragene Erinnerungsvorlaufzeit von 525601 Wochen ist gr\xF6\xDF""er als zul\xE4ssig. Der "
         "zul\xE4ssige H\xF6""chstwert betr\xE4gt 525600 Wochen.\n\nBitte korrigieren Sie die Vorlaufzeit der "
         "Erinnerung dieses Events im Eingabedialog."},
        {"600000", 0,
         "Die eingetragene Erinnerungsvorlaufzeit von 600000 Minuten ist gr\xF6\xDF""er als zul\xE4ssig. Der "
         "zul\xE4ssige H\xF6""chstwert betr\xE4gt 525600 Minuten.\n\nBitte korrigieren Sie die Vorlaufzeit der "
         "Erinnerung dieses Events im Eingabedialog."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leadTime) + " " + std::to_string(c.unit));
        resetEventReadCounters();
        ScriptedMsgBoxPresenter boxes;
        const Event event = readEntry(std::string(R"(    {"DTSTART":"20240315T0930","ALARM":1,"ALPRESPAN":)") +
                                      c.leadTime + R"(,"PSUNIT":)" + std::to_string(c.unit) + R"(,"TEXT":"x"})");
        EXPECT_EQ(event.alarmPrespan, std::stoi(c.leadTime));
        EXPECT_EQ(event.prespanUnit, c.unit);
        if (c.notice.empty()) {
            EXPECT_TRUE(boxes.shown().empty());
            EXPECT_EQ(numAlarmLimitNotices, 0);
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The event's date and subject come before the notice, so that the user can find the
        // entry; what stands ahead of them is not compared.
        EXPECT_TRUE(boxes.shown()[0].text.ends_with("15.03.2024: x\n\n" + c.notice)) << boxes.shown()[0].text;
        EXPECT_EQ(numAlarmLimitNotices, 1);
    }
}

TEST_F(EventJsonEntryTest, OverlongTextsAreCut)
{
    // One character over the subject's limit of 1000 is enough for a cut, while the note of
    // exactly 4000 characters below stays whole.
    const std::string subject(1001, 'a');
    const Event event = readEntry(R"(    {"DTSTART":"20240315T0930","TEXT":")" + subject + R"(","NOTE":")" +
                                  std::string(4000, 'n') + R"("})");
    EXPECT_EQ(event.text.size(), 1000u);
    EXPECT_EQ(event.text.substr(1000 - textLimitNotice().size()), textLimitNotice());
    EXPECT_EQ(event.note.size(), 4000u);
    // The counter counts events with a cut text, and here just the subject was cut.
    EXPECT_EQ(numJsonEventsTextLimited, 1);

    // Only the backslashes before quotes make it long: not cut.
    std::string quoted;
    // The 600 quotes take up 1200 characters with their backslashes but count as 600, which is
    // under the limit of 1000.
    for (int i = 0; i < 600; ++i)
        quoted += "\\\"";
    EXPECT_EQ(readEntry(R"(    {"DTSTART":"20240315T0930","TEXT":")" + quoted + R"("})").text, quoted);

    std::string tokenValue;
    parseJsonFieldValue(R"({"TEXT":")" + std::string(12000, 'b') + R"("})", "TEXT\":", tokenValue);
    // The tokenizer has a cap of its own at 10000 characters. It lies above the limits of the
    // subject and the note, and it shortens the value without an error.
    EXPECT_EQ(tokenValue.size(), 10000u);
}

TEST_F(EventJsonEntryTest, RawLineBreaksAndBareQuotesCannotBreakTheLine)
{
    Event event;
    event.startDate = CDate(15, 3, 2024);
    event.mainType = APP_MTYPE;
    event.evType = NORMAL_ETYPE;
    event.uid = "0123456789ABCDEF0123456789ABCDEF";
    event.text = "a\r\nb\nc\"d";
    event.note = "x";
    const std::string entry = entryOf(event);
    // An entry has to stay on one line, since a raw break inside a text would split it in two for
    // a reader that goes line by line.
    EXPECT_EQ(entry.find_first_of("\r\n"), std::string::npos);
    const Event back = readEntry(entry);
    // The event keeps the marks and the escaped quote as they are in the file; reading does not
    // turn them back.
    EXPECT_EQ(back.text, "a_~b_~c\\\"d");
    EXPECT_EQ(back.note, "x");
}

// The written value of each text, byte for byte: clean runs as they are, every line break (CR LF,
// LF or CR alone) as one mark, a quote without its backslash given one.
TEST_F(EventJsonEntryTest, TextsAreWrittenInTheHeldForm)
{
    // "4\n\r5" gives two marks, because the two characters make one break just in the order CR LF.
    // The last text ends in a backslash right before the closing quote, which the tokenizer's rule
    // for such texts has to sort out on reading.
    const struct {
        const char* name;
        std::string text;
        std::string written;
    } cases[] = {
        {"clean", "Zahnarzt M\xFCller", "Zahnarzt M\xFCller"},
        {"bare quotes", "\"a\" b \"", "\\\"a\\\" b \\\""},
        {"escaped quotes kept", "a \\\"b\\\"", "a \\\"b\\\""},
        {"line breaks of each kind", "1\r\n2\n3\r4\n\r5", "1_~2_~3_~4_~_~5"},
        {"quote after a line break", "a\n\"b", "a_~\\\"b"},
        {"backslash at the end", "\"x\\", "\\\"x\\"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Event event;
        event.startDate = CDate(15, 3, 2024);
        event.mainType = APP_MTYPE;
        event.evType = NORMAL_ETYPE;
        event.uid = "0123456789ABCDEF0123456789ABCDEF";
        event.text = testCase.text;
        // The same text goes into both fields, so the two checks below cover a value followed by
        // another key as well as the last one of the entry.
        event.note = testCase.text;
        const std::string entry = entryOf(event);
        EXPECT_NE(entry.find("\"TEXT\":\"" + testCase.written + "\",\"NOTE\""), std::string::npos) << entry;
        EXPECT_NE(entry.find("\"NOTE\":\"" + testCase.written + "\""), std::string::npos) << entry;
    }
}

// --- write and read back many random events --------------------------------------------------

class RandomEvents {
public:
    explicit RandomEvents(unsigned i_seed) : rng(i_seed) {}

    // Builds an event that has to come back unchanged, so each value must lie within what the
    // reader accepts without replacing or cutting it, and fields that depend on each other have to
    // agree.
    Event make()
    {
        Event event;
        event.startDate = randomDate();
        // Minutes run from 0 to 1439. 24:00 is left out, as the reader would move it to the next
        // day.
        event.startTime = QorTime(below(1440));
        event.hasTime = below(2) == 1;
        event.endDate = event.startDate;
        // One event in three may end later, by up to 39 days; the others end on the day they
        // start.
        event.endDate.addDays(below(3) == 0 ? below(40) : 0);
        event.endTime = below(2) == 0 ? event.startTime : QorTime(below(1440));
        event.createdDT = randomStamp();
        event.lastModDT = below(2) == 0 ? event.createdDT : randomStamp();
        // An identifier of 32 characters is kept on reading, while one of 31 would be replaced.
        event.uid = randomHex(32);
        event.extUid = below(3) == 0 ? randomHeldText(below(256)) : "";
        // randomHeldText limits the length without the quote escapes, so the held text may be
        // longer than asked for. This loop brings the stored form itself to at most 256
        // characters.
        while (event.extUid.size() > 256)
            event.extUid.pop_back();
        event.mainType = below(4) == 0 ? BIRTH_MTYPE : APP_MTYPE;
        event.isAllDay = event.mainType == BIRTH_MTYPE || below(2) == 1;
        event.doShowAlarm = below(2) == 1;
        if (event.doShowAlarm) {
            event.alarmPrespan = below(3) == 0 ? 0 : below(400);
            event.prespanUnit = event.alarmPrespan == 0 ? PRESPAN_UNIT_MIN : static_cast<PRESPAN_UNIT>(below(5));
            // Lead times go up to 399, and this check and the next hold months to 12 and weeks to
            // 52, about a year.
            if (event.alarmPrespan > 12 && event.prespanUnit == PRESPAN_UNIT_MONTH)
                event.alarmPrespan = 12;
            if (event.alarmPrespan > 52 && event.prespanUnit == PRESPAN_UNIT_WEEK)
                event.alarmPrespan = 52;
            if (below(2) == 1)
                event.lastAlarmDT = randomStamp();
            if (below(2) == 1)
                event.nextAlarmDT = randomStamp();
            event.alarmShowState = below(2);
            event.alarmAgain = below(2) == 1;
        }
        // Gives 0 to 3; a style of 4 is refused, as FieldErrorsNameEveryFaultyField shows.
        event.style = below(4);
        event.isHidden = below(4) == 0;
        // The subject has at least one character, since an empty one would come back as the
        // default text. One in ten may reach 990, which stays under the limit of 1000.
        event.text = randomHeldText(1 + below(below(10) == 0 ? 990 : 60));
        event.location = below(2) == 0 ? "" : randomHeldText(below(below(10) == 0 ? 990 : 40));
        event.note = below(2) == 0 ? "" : randomHeldText(below(below(10) == 0 ? 3990 : 200));
        event.tzid = below(4) == 0 ? randomHeldText(below(40)) : "";
        event.tzData = below(4) == 0 ? randomHeldText(below(300)) : "";
        // A birthday is always made a yearly series, and one in three of the other events becomes
        // a series with a random unit.
        if (event.mainType == BIRTH_MTYPE || below(3) == 0) {
            event.evType = SERIAL_ETYPE;
            event.serAppType = SER_APP_DEF;
            const DATE_UNIT units[] = {DATE_UNIT_DAY, DATE_UNIT_WEEK, DATE_UNIT_MONTH, DATE_UNIT_YEAR};
            event.ivalUnit = event.mainType == BIRTH_MTYPE ? DATE_UNIT_YEAR : units[below(4)];
            // This gives 1 to 9999, and the count below reaches 99999 at most; one more of either
            // is refused on reading. With an end after a count the count starts at 1, so the
            // series has an occurrence.
            event.interval = 1 + below(9999);
            event.repType = static_cast<REP_TYPE>(below(3));
            event.times = event.repType == WITH_END_NUM_TIMES ? 1 + below(99999) : below(100000);
            if (event.repType == WITH_END_UNTIL_DATE)
                event.untilDate = randomDate();
        } else {
            // These are the values that the reader gives an entry without a recurrence. Others
            // would not survive, as the short form does not write them for a single event.
            event.evType = NORMAL_ETYPE;
            event.serAppType = NO_SER_APP;
            event.interval = 1;
            event.ivalUnit = DATE_UNIT_ONCE;
            event.times = 1;
            event.repType = WITH_END_NUM_TIMES;
        }
        // This is worked out from the start and end, so it has to come after both are set.
        event.hasEnd = event.endDiffersFromStart();
        return event;
    }

private:
    // Gives 0 to i_limit - 1. i_limit must be at least 1, because the distribution does not allow
    // an upper bound below the lower one.
    int below(int i_limit) { return std::uniform_int_distribution<int>(0, i_limit - 1)(rng); }

    CDate randomDate()
    {
        // The years run from 1601 to 9998, so that an end up to 39 days after the start still has
        // a year of four digits.
        const int year = 1601 + below(8398);
        const int month = 1 + below(12);
        // The day is drawn from the real length of the month, leap years included, so the date
        // exists in the calendar.
        return {1 + below(getNumDaysInMonthOf(month, year)), month, year};
    }

    // Braces fix the order of the draws from left to right, so a seed gives the same stamps
    // whichever compiler is used.
    QorDateTime randomStamp() { return {randomDate(), QorTime(below(1440)), below(60)}; }

    std::string randomHex(int i_len)
    {
        // The ten digits and six letters in both cases make the 22 characters that below(22) picks
        // from.
        static const char digits[] = "0123456789ABCDEFabcdef";
        std::string text;
        for (int i = 0; i < i_len; ++i)
            text += digits[below(22)];
        return text;
    }

    // A text as the user types it, in the form the event holds it: line breaks as the mark,
    // double quotes with a backslash.
    std::string randomHeldText(int i_len)
    {
        // The pieces look like parts of an entry's frame: quotes with and without a backslash, the
        // line break mark, a closing brace and the beginning of another pair. The 9 in below(9)
        // has to match their number.
        static const char* const pieces[] = {"\"", "\\", "\\\"", "_~", "\n", "\",\"LOC\":\"", "}", ",", "TEXT\":"};
        std::string typed;
        // A length of 0 gives an empty text. A piece of several characters may run past i_len; the
        // last loop takes the excess off.
        while (static_cast<int>(typed.size()) < i_len) {
            // One step in five adds a piece. The others add one byte, either 0x80 to 0xFF or the
            // printable 0x20 to 0x7E, so the newline piece is the sole source of line breaks.
            if (below(5) == 0)
                typed += pieces[below(9)];
            else
                typed += static_cast<char>(below(3) == 0 ? 0x80 + below(128) : 0x20 + below(95));
        }
        std::string held;
        for (const char ch : typed) {
            if (ch == '\n')
                held += lineBreakMarkStr;
            else
                held += ch;
        }
        held = escapeDoubleQuotes(held);
        // Within the length limits, which count the text without its quote escapes. A cut may
        // leave a backslash at the end, as a user may type one.
        while (static_cast<int>(unescapeDoubleQuotes(held).size()) > i_len)
            held.pop_back();
        return held;
    }

    std::mt19937 rng;
};

TEST_F(EventJsonEntryTest, RandomEventsSurviveWriteAndRead)
{
    RandomEvents random(20240320u);
    std::vector<Event> events;
    const int count = 3000;
    events.reserve(count);
    for (int i = 0; i < count; ++i)
        events.push_back(random.make());

    const std::string path = fromFsPath(tempDir / "random.qzv");
    // The events go through a whole file here, so its frame and the splitting into lines are
    // tested along with the entries.
    ASSERT_TRUE(writeCalendarDataFile(path, events));
    isImportRunning = true;  // so that the reminder show states are taken as well
    int numNormal = 0;
    int numSerial = 0;
    const EventRecords back = readCalendarFile(path, numNormal, numSerial);
    ASSERT_EQ(back.size(), events.size());
    EXPECT_EQ(numNormal + numSerial, count);
    // No text may have been cut; a count here would mean that the generator went beyond the
    // limits, not that the round trip failed.
    EXPECT_EQ(numJsonEventsTextLimited, 0);
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        // The records are compared by position, so reading has to keep the order of the file.
        expectSameStoredFields(back[i], events[i]);
        if (::testing::Test::HasFailure())
            break;
    }
}

}  // namespace

namespace {

TEST_F(EventJsonEntryTest, IdentityRule)
{
    // One character short of the 32 that an identifier needs, so the event gets a new one.
    const std::string uid31(31, 'a');
    const Event replaced = readEntry(R"(    {"DTSTART":"20240315T0930","UID":")" + uid31 + R"(","TEXT":"x"})");
    EXPECT_NE(replaced.uid, uid31);
    EXPECT_EQ(replaced.uid.size(), 32u);

    Event imported;
    imported.readFromJsonLine(R"(    {"DTSTART":"20240315T0930","UID":"0123456789ABCDEF0123456789ABCDEF","TEXT":"x"})", true);
    // This identifier is well formed and would be kept on a normal read; the true passed above is
    // what has it replaced.
    EXPECT_NE(imported.uid, "0123456789ABCDEF0123456789ABCDEF");
}

TEST_F(EventJsonEntryTest, HiddenRecordsKeepTheirTextsOnlyInTheCalendarFile)
{
    Event event;
    event.startDate = CDate(15, 3, 2024);
    event.mainType = BIRTH_MTYPE;
    event.evType = NORMAL_ETYPE;
    event.isAllDay = true;
    event.uid = "0123456789ABCDEF0123456789ABCDEF";
    event.isHidden = true;
    event.text = "Geheim";
    event.location = "Ort";
    event.note = "Notiz";
    EXPECT_NE(entryOf(event).find(R"("TEXT":"Geheim","LOC":"Ort","NOTE":"Notiz")"), std::string::npos);
    // With 0 the entry of a hidden event leaves its private texts out. The check before it ran
    // with the fixture's setting, which writes them in full.
    doWriteHiddenEventsInFull = 0;
    const std::string exported = entryOf(event);
    // The brace right after the subject shows that neither a location nor a note follows, and a
    // general text for birthdays stands in for the real subject.
    EXPECT_NE(exported.find(R"("TEXT":"Privater Geburtstag"})"), std::string::npos);
    EXPECT_EQ(exported.find("Ort"), std::string::npos);
}

TEST_F(EventJsonEntryTest, TooManyEventLinesIsAnErrorNotTheEndOfTheProgram)
{
    writeFileBytes(tempDir / "huge.qzv", tooManyEventLinesBytes());
    JsonFile file(fromFsPath(tempDir / "huge.qzv"), IN_FDIR, false);
    int numNormal = 0;
    int numSerial = 0;
    // The message itself is compared, so the error is caught by hand; FAIL is reached when nothing
    // was thrown.
    try {
        file.readAndCountAllEventLines(numNormal, numSerial, 0);
        FAIL() << "no error";
    } catch (const UsrError& error) {
        // The message is the path between two texts held by the file object, which is why the
        // object is made outside the try block.
        EXPECT_EQ(error.getMessage(), file.tooManyLinesText1 + fromFsPath(tempDir / "huge.qzv") + file.tooManyLinesText2);
    }
}

}  // namespace

/*
 * Pins the exact text that events yield for the quick info line, birthday ages, CSV export and
 * debug output. The helper tests call free functions directly, while the fixture tests build
 * events, set the global export switches and compare whole strings. Those switches are shared
 * process state, so the fixture installs a fake clock and puts the settings back when a test ends.
 * A changed separator, column or umlaut in the output therefore shows up as a failed string
 * comparison.
 */
#include "event/EventExportTexts.h"

#include "EventTestSupport.h"
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/ExportScanDates.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/TextSearch.h"
#include "settings/OptionValueTexts.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Collects one CSV line in a string so that the tables below can compare it as a whole.
std::string csvLine(const Event& i_event, bool i_withWeekday)
{
    std::ostringstream out;
    i_event.writeCsvLine(out, i_withWeekday);
    return out.str();
}

class EventExportTexts : public ::testing::Test {
protected:
    // The number table is built before each fixture test because the birthday texts take ages from
    // it.
    EventExportTexts() { buildNumberStringTable(); }
    ~EventExportTexts() override { doWriteHiddenEventsInFull = savedInFull; }

    // The clock is declared before the guard that refers to it, so it is built first and destroyed
    // last. Its year 2026 is also the one expected in output for events stored with year 0.
    FakeClock clock{2026, 3, 5, 9, 30};
    platform::ScopedClock installedClock{clock};
    EventGlobalsGuard globals;
    RestoreOnExit<bool, int, std::string, CDate> settings{CfgVars::doAppendBirthdayStrOnExportAll,
                                                           CfgVars::birthdayShowTextIdx, birthdayNameSeparator,
                                                           exportPeriodStart};
    // Read while the members are initialised, before a test body can change the switch; the
    // destructor writes this value back.
    int savedInFull = doWriteHiddenEventsInFull;
};

}  // namespace

TEST(EventExportTextHelpers, IcalLineBreaksAndYearDiffs)
{
    // The marker is the pair _~ and becomes a backslash followed by the letter n, not a real line
    // break. A lone underscore or tilde stays, as in a_b~c__d, and two markers in a row give two
    // breaks.
    EXPECT_EQ(lineBreakMarkersToIcal("Zeile 1_~Zeile 2"), "Zeile 1\\nZeile 2");
    EXPECT_EQ(lineBreakMarkersToIcal("a_b~c__d_~_~"), "a_b~c__d\\n\\n");

    // This test runs without the fixture, so it has to build the table itself.
    buildNumberStringTable();
    struct Case {
        int from;
        int to;
        const char* text;
    };
    // Only a positive difference from a positive start year gives text: 1990 to 2025 is 35, while
    // equal years, a start after the end and start years of 0 or below give an empty string.
    const Case cases[] = {
        {1990, 1990, ""}, {1900, 2025, "125"}, {1990, 2025, "35"}, {2024, 2025, "1"},
        {1926, 2025, "99"}, {2000, 1999, ""}, {0, 2025, ""},       {-5, 2025, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getYearDiffText(c.from, c.to), c.text) << c.from << " " << c.to;

    EXPECT_FALSE(strDiffers("abc", "abc"));
    EXPECT_TRUE(strDiffers("abc", "abd"));
    EXPECT_TRUE(strDiffers("abc", "ab"));
    // A null pointer counts as an empty string here.
    EXPECT_FALSE(strDiffers("", nullptr));
}

TEST_F(EventExportTexts, QuickInfoLine)
{
    // Times are passed as minutes since midnight: 600 is 10:00 and 690 is 11:30.
    Event timed = appointment(CDate(5, 3, 2026), CDate(5, 3, 2026), 600, 690);
    timed.text = "Treffen \\\"Ost\\\"";
    EXPECT_EQ(timed.getTimeAndTextLine(), "10:00-11:30 Treffen \"Ost\"");

    // An end equal to the start is no end, so the line has no time span.
    Event noEnd = appointment(CDate(5, 3, 2026), CDate(5, 3, 2026), 600, 600);
    EXPECT_EQ(noEnd.getTimeAndTextLine(), "10:00 Termin");
    // An end on a later day is not part of the line.
    EXPECT_EQ(appointment(CDate(5, 3, 2026), CDate(6, 3, 2026), 600, 690).getTimeAndTextLine(), "10:00 Termin");
    EXPECT_EQ(appointment(CDate(5, 3, 2026), CDate(5, 3, 2026)).getTimeAndTextLine(), "Termin");
}

TEST_F(EventExportTexts, BirthdayAgeTexts)
{
    CfgVars::birthdayShowTextIdx = 0;
    birthdayNameSeparator = ":";
    Event def = birthday(CDate(4, 3, 1990));

    Event copy(def);
    copy.isElemCopy = 1;
    // The copy points at the local def, which must outlive it. The age comes from both records:
    // the copy's year minus the year of def, as in 2025 - 1990 = 35.
    copy.serDef = &def;
    struct Case {
        int year;
        int style;
        const char* text;
    };
    const Case cases[] = {
        {2025, 0, "Oma: 35. Geburtstag"},
        {2115, 0, "Oma: 125. Geburtstag"},
        {1990, 3, "Oma*"},  // the year of birth has a label of its own
        {1989, 0, "Oma: -1. Geburtstag"},  // before the birth: the number, no table lookup
    };
    for (const Case& c : cases) {
        copy.startDate = CDate(4, 3, c.year);
        CfgVars::birthdayShowTextIdx = c.style;
        std::string text = "Oma";
        copy.appendBirthdayAgeText(text);
        EXPECT_EQ(text, c.text) << c.year;
    }

    // Without the copy mark nothing is appended. Marked as a copy but without a definition, there
    // is no birth year to subtract, and the text says that the age is unknown.
    Event orphan(def);
    orphan.serDef = nullptr;
    std::string text;
    orphan.appendBirthdayAgeText(text);
    EXPECT_EQ(text, "");
    orphan.isElemCopy = 1;
    orphan.appendBirthdayAgeText(text);
    EXPECT_EQ(text, ": Geburtstag: Alter unbekannt");

    text.clear();
    CfgVars::doAppendBirthdayStrOnExportAll = true;
    def.appendBirthdayAgeText(text);
    EXPECT_EQ(text, ": Geburtstag");
    CfgVars::doAppendBirthdayStrOnExportAll = false;
    // The text is not cleared first, so the unchanged value proves that nothing was appended with
    // the switch off.
    def.appendBirthdayAgeText(text);
    EXPECT_EQ(text, ": Geburtstag");
}

TEST_F(EventExportTexts, CsvLines)
{
    // Set explicitly because hidden events are masked only in this state; the end of the test
    // switches to 1 and repeats two lines.
    doWriteHiddenEventsInFull = 0;
    CfgVars::doAppendBirthdayStrOnExportAll = true;
    Event untimed = appointment(CDate(5, 3, 2026), CDate(5, 3, 2026));
    Event timed = appointment(CDate(5, 3, 2026), CDate(6, 3, 2026), 600, 690);
    timed.location = "Halle_~Raum 2";
    timed.note = "Erst_~dann";
    Event noYear = untimed;
    // Year 0 stands for a date without a year; the line is still expected to carry 2026.
    noYear.startDate = CDate(5, 3, 0);
    Event hidden = timed;
    hidden.isHidden = true;
    const Event oma = birthday(CDate(4, 3, 1990));
    Event hiddenBirthday = oma;
    hiddenBirthday.isHidden = true;
    // Fields with the separator or a quote are quoted; stored quotes lose their backslash.
    Event quoted = untimed;
    quoted.text = "A;B \\\"C\\\"";
    quoted.location = "Ort;2";
    quoted.note = "Zeile 1_~Zeile 2";

    struct Case {
        const Event* ev;
        bool withWeekday;
        const char* line;
    };
    // Without weekdays a line has seven fields: start date and time, end date and time, text,
    // location, note. Weekdays add one before each date, and an untimed one-day event leaves the
    // end fields empty. Masked events lose their location and note, and a line break marker
    // becomes a blank.
    const Case cases[] = {
        {&untimed, false, "05.03.2026;;;;Termin;;"},
        {&untimed, true, "Do;05.03.2026;;;;;Termin;;"},
        {&noYear, false, "05.03.2026;;;;Termin;;"},
        {&timed, true, "Do;05.03.2026;10:00;Fr;06.03.2026;11:30;Termin;Halle Raum 2;Erst dann"},
        {&hidden, false, "05.03.2026;10:00;06.03.2026;11:30;Privater Termin;;"},
        {&oma, false, "04.03.1990;;;;Oma: Geburtstag;;"},
        {&hiddenBirthday, false, "04.03.1990;;;;Privater Geburtstag;;"},
        {&quoted, false, "05.03.2026;;;;\"A;B \"\"C\"\"\";\"Ort;2\";Zeile 1 Zeile 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvLine(*c.ev, c.withWeekday), c.line) << c.line;

    // The calendar file and a full export write hidden records as they are.
    doWriteHiddenEventsInFull = 1;
    EXPECT_EQ(csvLine(hidden, false), "05.03.2026;10:00;06.03.2026;11:30;Termin;Halle Raum 2;Erst dann");
    EXPECT_EQ(csvLine(hiddenBirthday, false), "04.03.1990;;;;Oma: Geburtstag;;");
}

TEST_F(EventExportTexts, CsvLineOfAPieceNamesTheRealStart)
{
    // Never used by name, but the added start text needs a current document: clearing curDocBase
    // at the end of the test removes it.
    DocBase doc;  // shows 2026
    Event def = makeSeriesDef(CDate(30, 12, 2025), DATE_UNIT_YEAR, 1, CDate(2, 1, 2026));
    def.text = "Reise";
    Event piece = cutPieceOf(def, CDate(1, 1, 2026));
    // The series begins on 30.12.2025, before this period, so the line must name that earlier
    // start.
    exportPeriodStart = CDate(1, 1, 2026);
    EXPECT_EQ(csvLine(piece, false), "01.01.2026;;02.01.2026;;Reise (seit: 30.12.2025);;");

    piece.hasTime = true;
    // Only the piece gets times, not def, yet the added text then names 20:00 too.
    piece.startTime = QorTime(20, 0);
    piece.endTime = QorTime(8, 0);
    EXPECT_EQ(csvLine(piece, false), "01.01.2026;20:00;02.01.2026;08:00;Reise (seit: 30.12.2025, 20:00);;");

    // Without a document, or for a piece that starts within the period, nothing is added.
    exportPeriodStart = CDate(1, 12, 2025);
    EXPECT_EQ(csvLine(piece, false), "01.01.2026;20:00;02.01.2026;08:00;Reise;;");
    exportPeriodStart = CDate(1, 1, 2026);
    curDocBase = nullptr;
    EXPECT_EQ(csvLine(piece, false), "01.01.2026;20:00;02.01.2026;08:00;Reise;;");
}

TEST_F(EventExportTexts, DebugOutputs)
{
    Event ev = makeSeriesDef(CDate(5, 3, 0), DATE_UNIT_WEEK, 2);
    ev = withTimes(ev, 4);
    ev.text = "Kurs";
    ev.index = 7;
    // In the order of the dump below: y, xStart, xEnd and guiIdx.
    ev.pos = EventLayoutPos{30, 10, 200, -1};

    std::ostringstream out;
    ev.writeLayoutDebugLine(out, 7);
    EXPECT_EQ(out.str(), "7;5;3;2026;0;30;10;200;Kurs;;7;2;2;4;1;");
    out.str("");
    // The number passed in is compared with the event's own index 7; a mismatch appends the error
    // text to an otherwise complete line.
    ev.writeLayoutDebugLine(out, 8);
    EXPECT_EQ(out.str(), "8;5;3;2026;0;30;10;200;Kurs;;7;2;2;4;1;ERROR: index 8 != 7");

    ScriptedMsgBoxPresenter boxes;
    ev.startDate = CDate(5, 3, 2026);
    // Four events every two weeks from 5.3. would end on 16.4., so the first box shows this stored
    // field and not a computed date.
    ev.lastSubEventStart = CDate(26, 3, 2026);
    ev.showDebugDump();
    // Stops the test here if a box is missing, since the next lines index into the list.
    ASSERT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(boxes.shown()[0].text, "26.03.2026");
    EXPECT_EQ(boxes.shown()[1].text, "Date: 05.03.2026\npos.xStart: 10\npos.xEnd: 200\npos.y: 30\nindex: 7\n"
                                     "guiIdx: -1\nevType: SERIAL_ETYPE\nmainType: APP_MTYPE\nserAppType: SER_APP_DEF\n"
                                     "Text: Kurs\nNotiz: KEINE\nInterval: Alle 2 ...\n"
                                     "Every: ... DATE_UNIT_WEEK (enumVal=2)\n"
                                     + std::string("Times: Für 4 Mal\n"_w1252)
                                     + "repType: WITH_END_NUM_TIMES (enumVal=1)\nisSelected: false");
}

/*
 * Checks the plain text export, from the line of a single record through a file written event by
 * event to whole runs of the exporter with scripted answers. The line layout depends on the global
 * g_exportTriggerType and on settings, so these are set before anything is formatted. Event texts
 * are held in Windows-1252, while the exported file is UTF-8 with line feeds.
 */
#include "fileformats/TextFile.h"

#include "ExportTestSupport.h"
#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "foundation/TextSearch.h"
#include "foundation/Utf8Conv.h"
#include "store/HolidayScans.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string txtLine(const Event& i_event, bool i_withWeekday)
{
    std::ostringstream out;
    i_event.getTxtExportLine(out, i_withWeekday);
    return out.str();
}

class TextExport : public DisplayArrayTest {
protected:
    TextExport()
    {
        // Members are built before this body runs, so the settings guard is given its two
        // variables before one of them is changed here.
        doWriteHiddenEventsInFull = 0;
        CfgVars::doAppendBirthdayStrOnExportAll = false;
        exportPeriodStart = CDate(1, 3, 2024);
        exportPeriodEnd = CDate(31, 3, 2024);
    }

    ScopedTempDir folder;
    ExportStateGuard exportState;
    RestoreOnExit<bool, int> settings{CfgVars::doAppendBirthdayStrOnExportAll, CfgVars::summerTimeRegionType};
};

}  // namespace

TEST_F(TextExport, LinesOfTheRecords)
{
    const Event meeting = appointment(CDate(5, 3, 2024), CDate(5, 3, 2024), 600, 690);
    Event quoted = appointment(CDate(5, 3, 2024), CDate(5, 3, 2024));
    // The stored form has a backslash before each double quote and _~ inside the text. The
    // expected line shows bare quotes and a space in their place.
    quoted.text = "Das \\\"Treffen\\\"_~mit Anna";
    quoted.location = "Halle_~Raum 2";
    quoted.note = "Erst_~dann";
    Event hiddenBirthday = birthday(CDate(7, 3, 1950));
    hiddenBirthday.isHidden = true;
    hiddenBirthday.location = "Heim";
    hiddenBirthday.note = "Blumen";
    Event hiddenMeeting = meeting;
    hiddenMeeting.isHidden = true;

    // The middle day of a three-day trip that began before the period.
    Event tripDef = makeSeriesDef(CDate(28, 2, 2024), DATE_UNIT_YEAR, 1, CDate(2, 3, 2024));
    tripDef.text = "Reise";
    // The piece stands for 1 March but keeps the bounds of the trip, so its line names 28.02. and
    // 02.03. as well. In timedTrip, 20:00 follows the piece's date while 08:00 goes with the end
    // date.
    const Event tripPiece = cutPieceOf(tripDef, CDate(1, 3, 2024));
    Event timedTrip = tripPiece;
    timedTrip.hasTime = true;
    timedTrip.startTime = QorTime(20, 0);
    timedTrip.endTime = QorTime(8, 0);

    struct Case {
        const Event* ev;
        int trigger;
        bool withWeekday;
        const char* line;
    };
    // ALL_EVTS_EXPTRG gives four-digit years, the other two triggers give two digits. A hidden
    // record keeps its date and times, while a neutral text replaces its own and location and note
    // are left out.
    const Case cases[] = {
        {&meeting, ALL_SHOWN_EXPTRG, true, "Di, 05.03.24:  10:00-11:30 Termin"},
        {&meeting, ALL_EVTS_EXPTRG, false, "05.03.2024:  10:00-11:30 Termin"},
        {&quoted, ALL_SHOWN_EXPTRG, false, "05.03.24:  Das \"Treffen\" mit Anna, ORT: Halle Raum 2, NOTIZ: Erst dann"},
        {&hiddenBirthday, ALL_SHOWN_EXPTRG, false, "07.03.50:  Privater Geburtstag"},
        {&hiddenMeeting, SELECTED_EXPTRG, true, "Di, 05.03.24:  10:00-11:30 Privater Termin"},
        {&tripPiece, ALL_SHOWN_EXPTRG, false, "01.03.24:  Reise, seit 28.02.2024 -> bis 02.03.2024"},
        {&timedTrip, ALL_SHOWN_EXPTRG, false, "01.03.24:  20:00 Reise, seit 28.02.2024 -> bis 02.03.2024 08:00"},
    };
    for (const Case& c : cases) {
        g_exportTriggerType = c.trigger;
        EXPECT_EQ(txtLine(*c.ev, c.withWeekday), c.line);
    }

    // Written in full, a hidden birthday shows its texts.
    doWriteHiddenEventsInFull = 1;
    // The trigger is still ALL_SHOWN_EXPTRG from the last case, hence the two-digit year.
    EXPECT_EQ(txtLine(hiddenBirthday, false), "07.03.50:  Oma, ORT: Heim, NOTIZ: Blumen");
}

TEST_F(TextExport, ASeriesOfAllEventsNamesItsEndAndRepetition)
{
    Event sport = withTimes(makeSeriesDef(CDate(4, 3, 2024), DATE_UNIT_WEEK, 1), 5);
    sport.text = "Sport";
    Event oma = birthday(CDate(7, 3, 1950));
    for (const int seriesMode : {1, 2}) {
        TextFile file((folder / "serie.txt").string());
        file.setFileOptions(ALL_EVTS_EXPTRG, TXT_EXPTYPE, seriesMode, false, false);
        g_exportTriggerType = ALL_EVTS_EXPTRG;
        file.writeEvent(sport);
        file.writeEvent(oma);
        // Closed before reading back, so that the content is complete; the next round writes to
        // the same path again.
        ASSERT_TRUE(file.closeFile());
        const std::string written = readFileBytes(folder / "serie.txt");
        EXPECT_EQ(written, seriesMode == 2 ? "04.03.2024:  Sport, SERIENTERMIN " + sport.getSeriesEndText() + ", " +
                                                 sport.getRepeatText() + "\n07.03.1950:  Oma\n"
                                           : std::string("04.03.2024:  Sport\n07.03.1950:  Oma\n"));
    }
}

TEST_F(TextExport, EveryExportOfAPeriodHasItsSummerTimeLines)
{
    CfgVars::summerTimeRegionType = 1;
    CfgVars::doShowHolidays = false;
    // Brings in the line for 29 March 2026, the last Sunday of that month. It belongs to neither
    // stored event and has to appear between the two, in date order.
    CfgVars::doShowSummerTimes = true;
    CfgVars::doShowInfoDlgAfterExport = false;
    store(makeDatedEvent(CDate(4, 3, 2026), 600, "Arzt"));
    store(makeDatedEvent(CDate(30, 3, 2026), -1, "Zahnarzt in M\xfcnchen"));
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    ScriptedExportUi ui;
    ScriptedMsgBoxPresenter boxes;
    // UTF-8 with line feeds, as other programs on Linux read text.
    const std::string expected = "04.03.26:  10:00 Arzt\n29.03.2026:  " + cp1252ToUtf8(getSummerTimeStartText()) +
                                 "\n30.03.26:  Zahnarzt in München\n";
    // Runs twice, each time with a new exporter and one more queued period, because the summer
    // time line of the first run must neither be missing from the second nor appear there twice.
    for (const std::string name : {"erste.txt", "zweite.txt"}) {
        ui.fileChoice = chosenFile(TXT_EXPTYPE, 1, (folder / name).string());
        ui.periods.push_back(absolutePeriod(CDate(1, 3, 2026), CDate(31, 3, 2026)));
        EventExporter exporter;
        exporter.run(&doc, &view.selection, SHOWN_IN_PERIOD_EXPTRG);
        EXPECT_EQ(readFileBytes(folder / name), expected) << name;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

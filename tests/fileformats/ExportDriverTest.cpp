/*
 * Runs EventExporter from start to finish with scripted answers in place of its dialogs and
 * message boxes, then checks what it asked, what it wrote and what it left behind. The fixture
 * stores three events and shows March 2026; a test sets the file choice, any periods and box
 * answers, and calls run() with the trigger that selects the events. The exporter works through
 * globals such as doWriteHiddenEventsInFull, the marks in dispEvtArray and the display period, so
 * many tests also check that these are back to normal afterwards, on success, cancel and failure
 * alike.
 */
#include "ExportTestSupport.h"

#include "common/FileBytes.h"
#include "common/ScopedFileSizeLimit.h"
#include "FileFormatsTestSupport.h"
#include "common/ScopedTempDir.h"
#include "fileformats/ImportNotices.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TextFiles.h"
#include "settings/OptionValueTexts.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Each entry is a description and a pattern, both ended by a bar. The order matters, because the
// dialog reports the chosen entry by its position counted from 1: qzv 1, csv 2, txt 3, ics 4, html
// 5.
constexpr std::string_view allFilters =
    "Daten- und Formatfelder im Zandrel-Format (*.qzv)|*.qzv|Nur Datenfelder im CSV-Format (*.csv)|*.csv|"
    "Nur Datenfelder in Klartext (*.txt)|*.txt|Nur Datenfelder im iCal-Format (*.ics)|*.ics|"
    "Daten- und Formatfelder im HTML-Format (*.htm;*.html)|*.htm;*.html|";
// HTML is the last entry of the full list, so leaving it out keeps the positions of the other
// four.
constexpr std::string_view filtersWithoutHtml =
    "Daten- und Formatfelder im Zandrel-Format (*.qzv)|*.qzv|Nur Datenfelder im CSV-Format (*.csv)|*.csv|"
    "Nur Datenfelder in Klartext (*.txt)|*.txt|Nur Datenfelder im iCal-Format (*.ics)|*.ics|";

// "Arzt" on 4 March, a hidden "Geheim" on 6 March and a weekly series "Sport" from 2 March 2026,
// shown in March; an export's boxes and dialogs answer from a script.
class ExportDriver : public DisplayArrayTest {
protected:
    ExportDriver()
    {
        // With holidays and summer time changes off, the counts in the tests depend on the stored
        // events alone. The info box after an export stays on, so it belongs to the expected boxes
        // unless a test turns it off.
        CfgVars::doShowInfoDlgAfterExport = true;
        CfgVars::doShowHolidays = false;
        CfgVars::doShowSummerTimes = false;
        CfgVars::lastExportedFileName = pathOf("letzter.txt");
        // The series falls on the Mondays 2, 9, 16, 23 and 30 March, so one stored series gives
        // five shown occurrences.
        store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
        // "Arzt" is stored before "Geheim" because a later test changes normEvtArray[0] and
        // expects a visible event there.
        store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
        Event hidden = makeDatedEvent(CDate(6, 3, 2026), -1, "Geheim");
        hidden.isHidden = true;
        hidden.location = "Versteck";
        store(hidden);
        showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    }

    std::string pathOf(const std::string& i_name) const { return (folder / i_name).string(); }

    // Every call uses a new exporter, so whatever carries over from one run to the next does so
    // through the globals, the settings or the document.
    int run(int i_trigger)
    {
        EventExporter exporter;
        return exporter.run(&doc, &view.selection, i_trigger);
    }

    // Gives the titles in the order shown. Tests compare the whole list, so a box too many, a
    // missing one or a changed order fails.
    std::vector<std::string> boxTitles() const
    {
        std::vector<std::string> titles;
        for (const platform::MsgBoxDesc& box : boxes.shown())
            titles.push_back(box.title);
        return titles;
    }

    // Members are built before the constructor body runs, so the folder exists when the body calls
    // pathOf(). Being declared first, it is also destroyed last, after the guard and the scripted
    // dialogs.
    ScopedTempDir folder;
    ExportStateGuard exportState;
    ScriptedExportUi ui;
    ScriptedMsgBoxPresenter boxes;
};

// Box titles are looked up by number in the program's own string table, so the tests do not repeat
// the wording.
std::string textOf(int i_number)
{
    return theStringMgr().getStr(i_number);
}

// The file dialog is cancelled in each case, so only its setup is tested: filter list, preset
// entry and proposed name.
TEST_F(ExportDriver, TheDialogIsSetUpByTheKindAndTheRememberedType)
{
    struct Case {
        int trigger;
        int rememberedType;
        std::string_view filter;
        int entry;
        std::string proposedName;
    };
    // The proposed name keeps the stem of the last exported file and takes the extension of the
    // offered type. With HTML remembered and selected events, "letzter.txt" becomes
    // "letzter.html", at entry 5 and preset type 4.
    const Case cases[] = {
        {ALL_SHOWN_EXPTRG, TXT_EXPTYPE, allFilters, 3, "letzter.txt"},
        // The export of all events has no HTML: a remembered HTML offers iCal.
        {ALL_EVTS_EXPTRG, HTML_EXPTYPE, filtersWithoutHtml, 4, "letzter.ics"},
        {SELECTED_EXPTRG, HTML_EXPTYPE, allFilters, 5, "letzter.html"},
        {SELECTED_EXPTRG, QZV_EXPTYPE, allFilters, 1, "letzter.qzv"},
    };
    // Without hidden events on show, the question about them does not come up, and the list of
    // boxes can be checked as empty at the end.
    CfgVars::doShowHiddenAlso = false;
    ui.fileChoice.answer = IDCANCEL_MBRESULT;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposedName);
        CfgVars::exportType = c.rememberedType;
        // The records pile up over the runs. Clearing them makes front() the dialog of this case.
        ui.dialogs.clear();
        run(c.trigger);
        ASSERT_EQ(ui.dialogs.size(), 1u);
        const ExportDialogRecord& dialog = ui.dialogs.front();
        EXPECT_EQ(dialog.filter, c.filter);
        EXPECT_EQ(dialog.filterEntry, c.entry);
        EXPECT_EQ(dialog.kind, c.trigger);
        EXPECT_EQ(dialog.presetType, c.entry - 1);
        EXPECT_EQ(dialog.proposedName, pathOf(c.proposedName));
        EXPECT_TRUE(dialog.wasOpenWhileRunning);
        // The flag must be down again even though the dialog was cancelled.
        EXPECT_FALSE(exportFileDialogOpen);
        EXPECT_EQ(doWriteHiddenEventsInFull, 1);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Yes exports hidden events with their details masked, No exports them in full, and the third
// button or Cancel ends the export before the file dialog opens. doShowHiddenAlso is not switched
// off here, as otherwise the question would not be asked.
TEST_F(ExportDriver, HiddenEventsAskFirstAndEveryPathEndsWithTheirDetailsOn)
{
    struct Case {
        int answer;
        bool isWritten;
        bool isMasked;
    };
    const std::string path = pathOf("privat.qzv");
    for (const Case c : {Case{IDYES_MBRESULT, true, true}, Case{IDNO_MBRESULT, true, false},
                         Case{BUTTON3_MBRESULT, false, false}, Case{IDCANCEL_MBRESULT, false, false}}) {
        SCOPED_TRACE(c.answer);
        // All four cases share one path. Without the removal, the file written for No would still
        // be there when the third button is expected to write nothing.
        std::filesystem::remove(path);
        ui.dialogs.clear();
        ui.fileChoice = chosenFile(QZV_EXPTYPE, 2, path);
        boxes.queueAnswer(c.answer);
        // The boxes of earlier cases stay in the list, so this index points to the first box of
        // the current run. The assertion after the run keeps the access within range.
        const std::size_t before = boxes.shown().size();
        run(ALL_SHOWN_EXPTRG);
        ASSERT_GT(boxes.shown().size(), before);
        EXPECT_TRUE(boxes.shown()[before].text.find(
                        " Damit würden auch verborgene Events mit exportiert, sofern sich solche im Zeitraum der "
                        "aktuellen Bildschirmansicht befinden.\n\n"_w1252) != std::string::npos)
            << boxes.shown()[before].text;
        EXPECT_EQ(ui.dialogs.size(), c.isWritten ? 1u : 0u);
        const std::string written = readFileToStr(path);
        EXPECT_EQ(!written.empty(), c.isWritten);
        if (c.isWritten) {
            // Masking replaces the subject by "Privater Termin" and drops the location. "Arzt" is
            // not hidden and has to appear under either answer.
            EXPECT_EQ(written.find("Privater Termin") != std::string::npos, c.isMasked);
            EXPECT_EQ(written.find("Versteck") == std::string::npos, c.isMasked);
            EXPECT_NE(written.find("Arzt"), std::string::npos);
        }
        // The Yes answer turns full details off for the run. If that stayed, the next export would
        // mask hidden events without having asked.
        EXPECT_EQ(doWriteHiddenEventsInFull, 1);
        // The walk's marks are gone again.
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            EXPECT_FALSE(dispEvtArray[i].isSelected) << i;
    }
}

// Nothing is added to the selection, so the exporter has no event to ask about and sets no period.
// It still writes a file, with a count of 0, and the info box is the only box.
TEST_F(ExportDriver, AnEmptySelectionAsksNothingAndTakesNoPeriod)
{
    ui.fileChoice = chosenFile(QZV_EXPTYPE, 2, pathOf("leer.qzv"));
    run(SELECTED_EXPTRG);
    EXPECT_EQ(exportPeriodStart, nullDate);
    EXPECT_EQ(exportPeriodEnd, nullDate);
    EXPECT_EQ(boxTitles(), std::vector<std::string>{textOf(164)});
    EXPECT_NE(readFileToStr(pathOf("leer.qzv")).find("\"NUM_FILE_EVENTS\":\"0\""), std::string::npos);
}

// An export of the shown events as a calendar file counts the shown records, occurrences of a
// series included, while the series is written once: the file opens as a calendar with every
// entry, and an import reads every entry as well.
TEST_F(ExportDriver, AnExportOfShownEventsOpensAndImportsWhole)
{
    // The test points the calendar path at the exported file, so the former path has to be put
    // back however the test ends.
    const RestoreOnExit<std::string> calendarPath{evDataFileFullPathStr};
    const std::string path = pathOf("gezeigt.qzv");
    ui.fileChoice = chosenFile(QZV_EXPTYPE, 2, path);
    boxes.queueAnswer(IDNO_MBRESULT);  // hidden events in full
    run(ALL_SHOWN_EXPTRG);
    const std::string written = readFileToStr(path);
    ASSERT_NE(written.find("Sport"), std::string::npos);

    int numImportNormal = 0;
    int numImportSerial = 0;
    // First the import's way of reading: "Arzt" and "Geheim" as normal events and "Sport" as one
    // series, not as five occurrences.
    JsonFile importFile(path, IN_FDIR, false);
    const std::optional<EventRecords> imported = importFile.readAndCountAllEventLines(numImportNormal, numImportSerial, 1);
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(numImportNormal, 2);
    EXPECT_EQ(numImportSerial, 1);

    evDataFileFullPathStr = path;
    // The fixture's events are freed before loading, so the counts below come from the exported
    // file alone.
    doc.freeAllEventArrays();
    // The file's count covers the seven shown records, five of "Sport" and two single events,
    // while only three are written. One notice about that difference is allowed.
    const std::size_t shownBefore = boxes.shown().size();
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    // The indexes name the last used element, so one is added to get the number of events.
    EXPECT_EQ(lastNormEvtIdx + 1, 2);
    EXPECT_EQ(lastSerEvtIdx + 1, 1);
    EXPECT_FALSE(isEventFileLoadIncomplete);
    EXPECT_LE(boxes.shown().size(), shownBefore + 1) << "at most the notice of the count";
    isEventDataModified.clear();
}

TEST_F(ExportDriver, AChosenPeriodIsCutToTheViewOrRefusedAndAskedAgain)
{
    CfgVars::doShowHiddenAlso = false;
    // The first period lies wholly outside March and is refused, so the exporter asks again. The
    // second, 20 February to 9 March, overlaps the view and is cut to 1 to 9 March.
    ui.periods = {absolutePeriod(CDate(1, 5, 2026), CDate(9, 5, 2026)),
                  absolutePeriod(CDate(20, 2, 2026), CDate(9, 3, 2026))};
    // The 1 writes each occurrence of a series as a single event, while the 2 used in other tests
    // keeps the series as one record. The choice is remembered in exportSerTypeTrSel, checked
    // below.
    ui.fileChoice = chosenFile(QZV_EXPTYPE, 1, pathOf("zeitraum.qzv"));
    run(SHOWN_IN_PERIOD_EXPTRG);
    EXPECT_EQ(ui.askedPeriods.size(), 2u);
    // In order: the refusal of the May period, the notice that names the cut period, and the info
    // box after the export.
    EXPECT_EQ(boxTitles(), (std::vector<std::string>{textOf(906), textOf(119), textOf(164)}));
    EXPECT_NE(boxes.shown()[1].text.find("01.03.2026 - 09.03.2026"), std::string::npos);
    EXPECT_EQ(exportPeriodStart, CDate(1, 3, 2026));
    EXPECT_EQ(exportPeriodEnd, CDate(9, 3, 2026));
    const std::string written = readFileToStr(pathOf("zeitraum.qzv"));
    EXPECT_NE(written.find("Arzt"), std::string::npos);
    // The last day of the period is included: "Sport" on 9 March is written, its next occurrence
    // on 16 March is not.
    EXPECT_NE(written.find("20260309"), std::string::npos);
    EXPECT_EQ(written.find("20260316"), std::string::npos);
    // Written as single events, the series' two occurrences in the period are two events without
    // its recurrence.
    std::istringstream lines(written);
    int numSport = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"Sport\"") == std::string::npos)
            continue;
        ++numSport;
        EXPECT_EQ(line.find("\"IVAL\""), std::string::npos) << line;
    }
    EXPECT_EQ(numSport, 2);
    EXPECT_EQ(CfgVars::exportSerTypeTrSel, 1);
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        EXPECT_FALSE(dispEvtArray[i].isSelected) << i;
}

// No period is scripted, which the exporter sees as a cancelled request. It stops before the file
// dialog and leaves the masking switch as it was.
TEST_F(ExportDriver, ACancelledPeriodEndsTheExport)
{
    run(SHOWN_IN_PERIOD_EXPTRG);
    EXPECT_EQ(ui.askedPeriods.size(), 1u);
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(doWriteHiddenEventsInFull, 1);
}

// The missing extension is reported and then added from the chosen type, and both remembered file
// names hold the completed path.
TEST_F(ExportDriver, ANameWithoutExtensionGetsTheChosenTypes)
{
    CfgVars::doShowHiddenAlso = false;
    ui.fileChoice = chosenFile(QZV_EXPTYPE, 2, pathOf("ohne"));
    run(ALL_EVTS_EXPTRG);
    EXPECT_TRUE(std::filesystem::exists(pathOf("ohne.qzv")));
    EXPECT_EQ(CfgVars::lastExportedFileName, pathOf("ohne.qzv"));
    EXPECT_EQ(workExportFileName, pathOf("ohne.qzv"));
    // The notice about the extension comes first, then the info box. Its 3 stands for "Arzt",
    // "Geheim" and "Sport": an export of all events takes the hidden one even with hidden events
    // not on show.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "No file extension supplied!");
    // All events: the stored normal events and series definitions.
    EXPECT_NE(boxes.shown()[1].text.find(" 3 "), std::string::npos);
}

TEST_F(ExportDriver, AFileThatCannotBeWrittenShowsTheSystemsReasonThenTheFailure)
{
    CfgVars::doShowHiddenAlso = false;
    struct Case {
        int trigger;
        int type;
        std::string path;
    };
    // The expected reason is built with the same function as the program's text, so the test does
    // not depend on the system's wording.
    const std::string reason = systemErrorText(std::make_error_code(std::errc::no_such_file_or_directory));
    // Folders that do not exist, in every format (a text file of the shown events draws the view instead).
    for (const Case& c : {Case{ALL_SHOWN_EXPTRG, QZV_EXPTYPE, pathOf("fehlt/x.qzv")},
                          Case{ALL_SHOWN_EXPTRG, CSV_EXPTYPE, pathOf("fehlt/x.csv")},
                          Case{ALL_EVTS_EXPTRG, TXT_EXPTYPE, pathOf("fehlt/x.txt")},
                          Case{ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, pathOf("fehlt/x.ics")},
                          Case{ALL_SHOWN_EXPTRG, HTML_EXPTYPE, pathOf("fehlt/x.htm")}}) {
        SCOPED_TRACE(c.path);
        const std::size_t before = boxes.shown().size();
        ui.fileChoice = chosenFile(c.type, 1, c.path);
        run(c.trigger);
        // Exactly two boxes per failure, the cause and then the failed export with the path. An
        // info box reporting success would be a third.
        ASSERT_EQ(boxes.shown().size(), before + 2);
        const platform::MsgBoxDesc& cause = boxes.shown()[before];
        EXPECT_EQ(cause.title, std::string("Schreiben in Datei nicht möglich"_w1252));
        EXPECT_NE(cause.text.find("\"" + reason + "\""), std::string::npos) << cause.text;
        EXPECT_EQ(boxes.shown().back().title, textOf(779));
        EXPECT_NE(boxes.shown().back().text.find(c.path), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(c.path));
        // The marks set for the export must be cleared on the failure path too.
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            EXPECT_FALSE(dispEvtArray[i].isSelected) << i;
    }
}

// The iCal export has to convert a reminder given in months and notes each such event for a
// report. The notes of a failed export must not turn up in the report of the next one.
TEST_F(ExportDriver, TheReminderUnitReportListsOnlyTheEventsOfItsOwnExport)
{
    CfgVars::doShowHiddenAlso = false;
    // With the info box off, the report is the only box the successful second run can show.
    CfgVars::doShowInfoDlgAfterExport = false;
    normEvtArray[0].doShowAlarm = true;
    normEvtArray[0].alarmPrespan = 2;
    normEvtArray[0].prespanUnit = PRESPAN_UNIT_MONTH;
    // The fixture showed the period before the reminder was set, so it is shown again for the
    // shown events to carry it.
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    ui.fileChoice = chosenFile(ICAL_EXPTYPE, 2, pathOf("gross.ics"));
    {
        // The disk takes no file larger than this: the export fails after the writer noted the month.
        const ScopedFileSizeLimit limit(200);
        run(ALL_SHOWN_EXPTRG);
    }
    EXPECT_EQ(boxTitles(), (std::vector<std::string>{std::string("Schreiben in Datei nicht möglich"_w1252), textOf(779)}));

    ui.fileChoice = chosenFile(ICAL_EXPTYPE, 2, pathOf("klein.ics"));
    run(ALL_SHOWN_EXPTRG);
    // Two boxes come from the failed run and one from the second. A note left over from the first
    // run would also spoil the count of 1 in the report.
    ASSERT_EQ(boxes.shown().size(), 3u);
    const platform::MsgBoxDesc& report = boxes.shown().back();
    EXPECT_EQ(report.title, "Die Zeiteinheit der Erinnerungsvorlaufzeit musste beim Export angepasst werden");
    EXPECT_TRUE(report.text.starts_with("Insgesamt 1" + textOf(152))) << report.text;
    // Showing the report uses up the notes.
    EXPECT_EQ(getImportNotices(ImportNoticeKind::exportNotice).count, 0);
}

// A period export marks records, and deleteMarkedEvents() goes by marks as well. A mark left
// behind by a failed export would let a later delete remove events the user never chose.
TEST_F(ExportDriver, AFailedPeriodExportLeavesNoRecordMarkedForADelete)
{
    CfgVars::doShowHiddenAlso = false;
    ui.periods = {absolutePeriod(CDate(1, 3, 2026), CDate(31, 3, 2026))};
    ui.fileChoice = chosenFile(QZV_EXPTYPE, 2, pathOf("gross.qzv"));
    {
        // The disk takes no file larger than this.
        const ScopedFileSizeLimit limit(200);
        run(SHOWN_IN_PERIOD_EXPTRG);
    }
    const std::string reason = systemErrorText(std::make_error_code(std::errc::file_too_large));
    EXPECT_EQ(boxTitles(), (std::vector<std::string>{std::string("Schreiben in Datei nicht möglich"_w1252), textOf(779)}));
    EXPECT_NE(boxes.shown()[0].text.find("\"" + reason + "\""), std::string::npos) << boxes.shown()[0].text;
    // The file could be opened and begun, unlike one in a folder that does not exist, so the
    // exporter has to remove the unfinished part.
    EXPECT_FALSE(std::filesystem::exists(pathOf("gross.qzv")));
    // Nothing is deleted, and both normal events and the series are still stored.
    EXPECT_EQ(doc.deleteMarkedEvents(false), 0);
    EXPECT_EQ(lastNormEvtIdx, 1);
    EXPECT_EQ(lastSerEvtIdx, 0);
}

TEST_F(ExportDriver, ATextExportOfTheShownViewDrawsTheViewIntoTheFile)
{
    struct Case {
        int trigger;
        CDate drawnStart;
        CDate drawnEnd;
    };
    CfgVars::doShowHiddenAlso = false;
    CfgVars::actView = 2;
    // The exporter copies the dialog's weekday choice into this global, which the drawing code
    // reads.
    const RestoreOnExit<bool> weekday{textFileWithWeekday};
    for (const Case& c : {Case{ALL_SHOWN_EXPTRG, CDate(1, 3, 2026), CDate(31, 3, 2026)},
                          Case{SHOWN_IN_PERIOD_EXPTRG, CDate(3, 3, 2026), CDate(10, 3, 2026)}}) {
        SCOPED_TRACE(c.trigger);
        ui.periods = {absolutePeriod(c.drawnStart, c.drawnEnd)};
        // The counter is reset so that each case counts its own repaints only.
        ui.repaints = 0;
        const std::string path = pathOf("ansicht" + std::to_string(c.trigger) + ".txt");
        ui.fileChoice = chosenFile(TXT_EXPTYPE, 1, path);
        ui.fileChoice.weekday = true;
        // Stands in for the view's drawing code. The exporter repaints once with the text file
        // open and again for the screen, and only the first may write lines.
        ui.onRepaint = [&c] {
            if (!isWritingViewTextFile())
                return;
            EXPECT_TRUE(textFileWithWeekday);
            // Writing out the display period shows which one is in force while drawing: for the
            // period export it is 3 to 10 March, although the screen shows the whole month.
            writeToViewTextFile(displayPeriodStart.getDateStr(4) + " - " + displayPeriodEnd.getDateStr(4));
            endViewTextFileLine();
            // The byte F6 is "ö" in Windows-1252, the encoding of the program's texts. The
            // expected file content has the same letter in UTF-8, so the writer must convert.
            writeToViewTextFile("Heilige Drei K\xf6nige");
            endViewTextFileLine();
        };
        run(c.trigger);
        // UTF-8 with line feeds, as other programs on Linux read text.
        EXPECT_EQ(readFileBytes(path),
                  c.drawnStart.getDateStr(4) + " - " + c.drawnEnd.getDateStr(4) + "\nHeilige Drei Könige\n");
        // Drawn into the file and again on the screen; the period's marks go with one more.
        EXPECT_EQ(ui.repaints, c.trigger == SHOWN_IN_PERIOD_EXPTRG ? 3 : 2);
        // A flag or sink left set would send later drawing to the file instead of the screen.
        EXPECT_FALSE(isRenderingViewToFile);
        EXPECT_EQ(viewTextSink, nullptr);
        // The display period was switched for the drawing and must be the full month again.
        EXPECT_EQ(displayPeriodStart, CDate(1, 3, 2026));
        EXPECT_EQ(displayPeriodEnd, CDate(31, 3, 2026));
        EXPECT_EQ(boxes.shown().back().title, textOf(164));
    }
}

// A view text file that cannot be written is named in one box, with the system's reason and the
// way out: neither the export's failure box nor its info box follows.
TEST_F(ExportDriver, AViewTextFileThatCannotBeWrittenIsNamedInABoxOfItsOwn)
{
    CfgVars::doShowHiddenAlso = false;
    const std::string path = pathOf("fehlt/ansicht.txt");
    ui.fileChoice = chosenFile(TXT_EXPTYPE, 1, path);
    const std::size_t before = boxes.shown().size();
    run(ALL_SHOWN_EXPTRG);
    ASSERT_EQ(boxes.shown().size(), before + 1);
    const std::string& text = boxes.shown().back().text;
    // Searching backwards from position 0 can match only at the start, so the box has to open with
    // this sentence.
    EXPECT_EQ(text.rfind("Cannot open file " + path + textOf(233) + "\n\n", 0), 0u) << text;
    const std::string reason = systemErrorText(std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_NE(text.find(std::string("Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252) + reason + "\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Speichern Sie die Datei dann bitte in einem Ordner, der Ihnen gehört"_w1252),
              std::string::npos)
        << text;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(isRenderingViewToFile);
}

// The export of all events includes the hidden "Geheim", the export of the shown events leaves it
// out because hidden events are not on show.
TEST_F(ExportDriver, AnExportedCalendarDataFileReadsBackAsACalendar)
{
    struct Case {
        int trigger;
        std::vector<std::string> texts;
    };
    const JsonFileGlobalsGuard jsonGlobals;
    CfgVars::doShowHiddenAlso = false;
    CfgVars::doShowInfoDlgAfterExport = false;
    for (const Case& c : {Case{ALL_EVTS_EXPTRG, {"Arzt", "Geheim", "Sport"}}, Case{ALL_SHOWN_EXPTRG, {"Arzt", "Sport"}}}) {
        SCOPED_TRACE(c.trigger);
        const std::string path = pathOf("kalender" + std::to_string(c.trigger) + ".qzv");
        ui.fileChoice = chosenFile(QZV_EXPTYPE, 2, path);
        run(c.trigger);
        int numNormal = 0;
        int numSerial = 0;
        std::vector<std::string> texts;
        for (const Event& record : readCalendarFile(path, numNormal, numSerial))
            texts.push_back(record.text);
        // The order of records in the file is not part of the test, so the texts are sorted to
        // match the alphabetical lists above.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(numSerial, 1);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace

// A birthday of 29 February stands in a common year on the calendar's 29 February row. The files
// of the shown and of the selected events give it the day that exists, 28 February, with its
// weekday, as no reader knows a 29 February 2027.
TEST_F(ExportDriver, A29FebruaryBirthdayOfACommonYearGoesOutOnTheLastDayOfFebruary)
{
    // Each case sets its own view, since the HTML export writes a calendar or a list depending on
    // it.
    const RestoreOnExit<int> shownView{CfgVars::actView};
    buildNumberStringTable();
    Event anna = makeSeriesEvent(CDate(29, 2, 1988), DATE_UNIT_YEAR, 1, "Anna");
    anna.makeBirthdaySeries();
    store(anna);
    showPeriod(CDate(1, 2, 2027), CDate(31, 3, 2027));
    struct Case {
        const char* name;
        int type;
        int view;
        int trigger;
        // The date and subject as the file writes them, with what stands between them.
        std::string dated;
    };
    // The age is 2027 less 1988, so 39, and 28 February 2027 is a Sunday, hence "So". Line ends
    // are part of some expected texts, so a wrong row break fails too.
    const Case cases[] = {
        {"csv", CSV_EXPTYPE, 2, ALL_SHOWN_EXPTRG, "\r\nSo;28.02.2027;;;;;Anna: 39 Jahre;;\r\n"},
        // The day's row ends before the heading of March.
        {"html-calendar", HTML_EXPTYPE, 2, ALL_SHOWN_EXPTRG,
         "<td>&nbsp;So&nbsp;</td><td>&nbsp;28.02.&nbsp;</td><td><span class=\"birth\">Anna: 39 Jahre</span>"
         "</td></tr>\r\n<tr><td colspan=\"3\" class=\"monthRow\">M"},
        {"html-list", HTML_EXPTYPE, 3, ALL_SHOWN_EXPTRG,
         "<td align=center>So</td><td align=center>28.02.2027</td><td></td><td><span class=\"birth\">Anna: 39 Jahre"},
        {"txt-selected", TXT_EXPTYPE, 3, SELECTED_EXPTRG, "So, 28.02.27:  Anna: 39 Jahre\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::actView = c.view;
        // The CSV case also gets a name ending in .txt: the chosen type decides the format, not
        // the extension.
        const std::string path = pathOf(std::string(c.name) + (c.type == HTML_EXPTYPE ? ".html" : ".txt"));
        ui.fileChoice = chosenFile(c.type, 1, path);
        ui.fileChoice.weekday = true;
        if (c.trigger == SELECTED_EXPTRG) {
            // The year is compared too, so that only the occurrence of 2027 is selected. The
            // assertion stops the case if none or several match.
            for (int i = 0; i <= lastDispEvtIdx; ++i)
                if (dispEvtArray[i].text == "Anna" && dispEvtArray[i].startDate.getYear() == 2027)
                    view.selection.add(&dispEvtArray[i]);
            ASSERT_EQ(view.selection.getCount(), 1);
        }
        run(c.trigger);
        // The selection holds pointers to shown events, so it is emptied before the next case.
        view.selection.deselectAllAndClear();
        const std::string written = readFileBytes(path);
        EXPECT_NE(written.find(c.dated), std::string::npos) << written;
        EXPECT_EQ(written.find("29.02"), std::string::npos) << written;
    }
}

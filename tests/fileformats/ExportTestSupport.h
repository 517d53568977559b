/*
 * Lets an export run in a test without a user and without a real output file. ScriptedExportUi
 * installs callbacks that hand out a FakeExportFileDialog, answer the period question and count
 * repaints, while noting what the export passed in. RecordingEventFile takes the writer's place
 * and turns calls into text lines that a test compares as a list. ExportStateGuard has to exist
 * before a test changes the export globals, because its lists put back the values they found when
 * it was built.
 */
#pragma once

#include "datetime/ExportScanDates.h"
#include "fileformats/EventExporter.h"
#include "fileformats/EventFile.h"
#include "fileformats/ExportState.h"
#include "fileformats/ExportUi.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "store/DisplayArrayTestSupport.h"
#include "store/ExportTimeZones.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A writer that records the slots the export calls, one line each. A series is written once,
// as the calendar data file writes it, when the series choice is 2.
class RecordingEventFile final : public EventFile {
public:
    // Holds a reference, so the list must outlive the writer; the lines stay readable after the
    // writer is gone.
    explicit RecordingEventFile(std::vector<std::string>& io_calls) : calls(io_calls) {}

    void initFormat() override {}
    std::optional<EventRecords> readAndCountAllEventLines(int&, int&, int) override { return std::nullopt; }
    void readAndCountRawLines(std::vector<std::string_view>&, bool) override {}
    int getNumHeaderLines() const override { return 0; }
    void writeHeader(int i_numEvents, bool) override { calls.push_back("header " + std::to_string(i_numEvents)); }
    void setPeriod(const CDate& i_first, const CDate& i_last) override
    {
        // Format 0 gives day and month without the year: 1 to 15 March 2026 is recorded as "period
        // 01.03.-15.03.".
        calls.push_back("period " + i_first.getDateStr(0) + "-" + i_last.getDateStr(0));
    }
    // False means that nothing was written. With series choice 2 the first record of a series sets
    // the mark on its definition and the later ones find it, so a weekly series shown on 2 and 9
    // March gives one line. The marks live in the definitions and not in this writer, so they must
    // be cleared before the same series is exported again.
    bool writeEvent(const Event& i_event) override
    {
        if (i_event.evType == SERIAL_ETYPE && seriesWriteMode == 2) {
            if (i_event.serDef->isWrittenToFile)
                return false;
            i_event.serDef->isWrittenToFile = true;
        }
        calls.push_back(i_event.text + " " + i_event.startDate.getDateStr(0));
        return true;
    }
    bool beginDayBlock(const Event& i_event) override
    {
        calls.push_back("days to " + i_event.startDate.getDateStr(0));
        return false;
    }
    void writeExtraLine() override { calls.push_back(","); }
    void writeEmptyLine() override { calls.push_back("empty"); }
    void writeDayBlock(const CDate& i_lastWritten) override
    {
        calls.push_back("days after " + i_lastWritten.getDateStr(0));
    }
    void writeTrailer(int i_numWritten) override { calls.push_back("trailer " + std::to_string(i_numWritten)); }
    int getNumRawLines() const override { return 0; }
    std::string getFormatName() const override { return "recording"; }
    bool isDataLine(std::string_view) const override { return true; }

private:
    std::vector<std::string>& calls;
};

// An export file dialog that records how the driver sets it up and answers from a script.
struct ExportDialogScript {
    int answer = IDOK_MBRESULT;
    int type = 0;
    int seriesChoice = 2;
    bool weekday = false;
    bool viewData = false;
    std::string path;
    // Runs while the dialog is open.
    std::function<void()> whileOpen;
};

// The dialog ends with OK on the path and the type, without weekday and view data.
inline ExportDialogScript chosenFile(int i_type, int i_seriesChoice, const std::string& i_path)
{
    ExportDialogScript script;
    script.type = i_type;
    script.seriesChoice = i_seriesChoice;
    script.path = i_path;
    return script;
}

struct ExportDialogRecord {
    std::string defaultExtText;
    std::string proposedName;
    std::string filter;
    int filterEntry = 0;
    int kind = -1;
    int presetType = -1;
    bool wasOpenWhileRunning = false;
};

class FakeExportFileDialog final : public ExportFileDialogIfc {
public:
    // The script is copied, so later changes to it do not reach an open dialog; the record is a
    // reference, because the test reads it after the dialog is gone.
    FakeExportFileDialog(ExportDialogRecord& io_record, const ExportDialogScript& i_script)
        : record(io_record), script(i_script)
    {
    }

    void selectFilterEntry(int i_entry) override { record.filterEntry = i_entry; }
    void updateForType(int i_kind, int i_type) override
    {
        record.kind = i_kind;
        record.presetType = i_type;
    }
    int doModal() override
    {
        // Noted before whileOpen runs, so the callback cannot influence what is recorded.
        record.wasOpenWhileRunning = exportFileDialogOpen;
        if (script.whileOpen)
            script.whileOpen();
        return script.answer;
    }
    int getChosenType() const override { return script.type; }
    int getSeriesChoice() const override { return script.seriesChoice; }
    bool getWeekdayValue() const override { return script.weekday; }
    bool getViewDataValue() const override { return script.viewData; }
    std::string getPathName() const override { return script.path; }

private:
    ExportDialogRecord& record;
    ExportDialogScript script;
};

// Installs the scripted dialogs of an export and puts the program's back afterwards.
class ScriptedExportUi {
public:
    ScriptedExportUi()
    {
        ExportUi ui;
        ui.makeFileDialog = [this](const std::string& i_ext, const std::string& i_name, const std::string& i_filter) {
            dialogs.push_back({i_ext, i_name, i_filter});
            return std::make_unique<FakeExportFileDialog>(dialogs.back(), fileChoice);
        };
        ui.askPeriod = [this](const TimeSpanSettings& i_span) -> std::optional<TimeSpanSettings> {
            askedPeriods.push_back(i_span);
            if (periods.empty())
                return std::nullopt;
            // A queued nullopt also counts as a cancelled question, and the answers after it stay
            // for the next ones.
            const std::optional<TimeSpanSettings> next = periods.front();
            periods.pop_front();
            return next;
        };
        ui.invalidateViewAndUpdate = [this] {
            // Counted before the callback, so onRepaint already sees 1 during the first repaint.
            ++repaints;
            if (onRepaint)
                onRepaint();
        };
        previous = setExportUi(std::move(ui));
    }
    // Two objects alive at once must end in reverse order, otherwise the callbacks of a destroyed
    // one are put back.
    ~ScriptedExportUi() { setExportUi(std::move(previous)); }
    // The installed callbacks hold the address of this object, so it must stay where it was built;
    // without copies there are no implicit moves either.
    ScriptedExportUi(const ScriptedExportUi&) = delete;
    ScriptedExportUi& operator=(const ScriptedExportUi&) = delete;

    ExportDialogScript fileChoice;
    // A deque, because a dialog keeps a reference to its record and appending at the end leaves
    // references to earlier elements valid, which a vector would not guarantee.
    std::deque<ExportDialogRecord> dialogs;
    // The answers of the period dialog in turn; none left: cancelled.
    std::deque<std::optional<TimeSpanSettings>> periods;
    std::vector<TimeSpanSettings> askedPeriods;
    int repaints = 0;
    // What the view does when it paints.
    std::function<void()> onRepaint;

private:
    ExportUi previous;
};

// An absolute period for the period dialog.
inline TimeSpanSettings absolutePeriod(const CDate& i_start, const CDate& i_end)
{
    TimeSpanSettings span;
    span.isRelative = false;
    span.startDate = i_start;
    span.endDate = i_end;
    return span;
}

// The export state and the export settings a test changes.
class ExportStateGuard {
public:
    ExportStateGuard() = default;
    ExportStateGuard(const ExportStateGuard&) = delete;
    ExportStateGuard& operator=(const ExportStateGuard&) = delete;
    // This flag is not in the lists below: it ends at the fixed value 1, whatever it was before.
    ~ExportStateGuard() { doWriteHiddenEventsInFull = 1; }

private:
    // Types and variables pair up by position, so a further setting needs an entry at the same
    // place in both lists.
    RestoreOnExit<CDate, CDate, int, bool, bool, std::string, bool> state{
        exportPeriodStart, exportPeriodEnd, g_exportTriggerType, exportWeekdayFlag, exportSunTimes,
        workExportFileName, doNotExportReminders};
    RestoreOnExit<int, int, int, bool, bool, std::string, bool, bool, bool, bool, bool> settings{
        CfgVars::exportType,           CfgVars::exportSerTypeTrView,  CfgVars::exportSerTypeTrSel,
        CfgVars::doAllowSpecFeatureExpTrView, CfgVars::doAllowSpecFeatureExpTrSel, CfgVars::lastExportedFileName,
        CfgVars::doShowInfoDlgAfterExport, CfgVars::doShowHolidays, CfgVars::doShowSummerTimes,
        CfgVars::doShowHiddenOnly,     CfgVars::doExportAllJsonFlds};
    RestoreOnExit<bool, int, bool, int, int, int, int> period{CfgVars::isRelIvalExport,  CfgVars::preIvalExport,
                                                              CfgVars::doShowSunTimes,   CfgVars::postIvalExport,
                                                              CfgVars::relTimeUnitExportBefore,
                                                              CfgVars::relTimeUnitExportAfter, exportTimeZoneSource};
};

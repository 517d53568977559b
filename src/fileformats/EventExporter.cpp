/*
 * Leads one export from the user's command to the written file and its report. run takes the
 * stored and displayed records, settles the period, asks about hidden events, shows the file
 * dialog and keeps its choices as settings; writeByTrigger then picks the way of writing.
 * Selection marks on the records carry the choice of events for a period export and for an export
 * of all shown events. Global flags tell other code that an export is running and how hidden
 * events are written, and guard objects and the destructor set them back.
 */
#include "fileformats/EventExporter.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/ExportScanDates.h"
#include "datetime/LocalTimeZone.h"
#include "messages/ExportQuestions.h"
#include "messages/ScratchHintFlag.h"
#include "event/SelEvtList.h"
#include "fileformats/EventFile.h"
#include "fileformats/ExportFileTypes.h"
#include "fileformats/ExportReports.h"
#include "fileformats/ExportState.h"
#include "fileformats/ExportUi.h"
#include "fileformats/ImportNotices.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

namespace {

constexpr int stepLimitTextNum = 270;
constexpr int sunTimesQuestionTextNum = 124;

// Every end of an export, whatever its path, leaves hidden events written with their texts.
struct HiddenDetailsReset {
    // Copying is barred because the end of each copy would set the flag back too early.
    HiddenDetailsReset() = default;
    HiddenDetailsReset(const HiddenDetailsReset&) = delete;
    HiddenDetailsReset& operator=(const HiddenDetailsReset&) = delete;
    ~HiddenDetailsReset() { doWriteHiddenEventsInFull = 1; }
};

// The selection marks an export sets on the records it writes go when it ends, on every path.
class ExportMarksReset {
public:
    // An inactive guard does nothing, so an export of selected events does not lose the user's
    // selection through it.
    ExportMarksReset(DocBase* i_doc, bool i_isActive) : doc(i_doc), isActive(i_isActive) {}
    ExportMarksReset(const ExportMarksReset&) = delete;
    ExportMarksReset& operator=(const ExportMarksReset&) = delete;
    ~ExportMarksReset()
    {
        if (!isActive || doc == nullptr)
            return;
        doc->clearSelection();
        if (const auto& invalidate = exportUi().invalidateViewAndUpdate)
            invalidate();
    }

private:
    DocBase* doc;
    bool isActive;
};

// Whether sunrise and sunset entries go into an iCal export of the view data.
bool askForSunTimes(int i_trigger, int i_type, bool i_viewData)
{
    // With view category 1 the entries go in without a question. With category 2 the user is
    // asked, but only for all shown or selected events; a period export there gets none.
    if (!i_viewData || !CfgVars::doShowSunTimes || i_type != ICAL_EXPTYPE)
        return false;
    if (CfgVars::actViewCateg == 1)
        return true;
    if (CfgVars::actViewCateg != 2 || (i_trigger != ALL_SHOWN_EXPTRG && i_trigger != SELECTED_EXPTRG))
        return false;
    const StringMgr& texts = theStringMgr();
    return showYesNoDlgBoundToSetting(texts.getStr(programNameTextNum), texts.getStr(sunTimesQuestionTextNum), 640,
                                      480, "    JA    ", "   NEIN   ", true, true, "", scratchHintFlag, true,
                                      2) == IDYES_MBRESULT;
}

}  // namespace

// The flag follows the life of the object, not of run. Two exporters must not overlap: the first
// to go would clear the flag while the other still works.
EventExporter::EventExporter() : writerFactory(createExportFile), stepLimitText(theStringMgr().getStr(stepLimitTextNum))
{
    isExportRunning = true;
}

EventExporter::~EventExporter()
{
    isExportRunning = false;
}

void EventExporter::takeSources(DocBase* i_doc, SelEvtList* i_selList)
{
    doc = i_doc;
    selList = i_selList;
    // A missing array gets the last index -1, so loops up to and including lastIdx do not run. The
    // indexes are copies, which is why run takes the sources anew each time.
    const auto view = [](EventArray& i_array, int i_lastIdx) {
        return ArrayView{&i_array, i_array.exists() ? i_lastIdx : -1};
    };
    normEvents = view(normEvtArray, lastNormEvtIdx);
    serDefs = view(serEvtArray, lastSerEvtIdx);
    dispEvents = view(dispEvtArray, lastDispEvtIdx);
}

void EventExporter::findFirstShownEventDate(CDate& o_date) const
{
    // The null date remains when no record is marked and shown. The first match in array order is
    // the earliest date only as long as the array is sorted by start.
    o_date = nullDate;
    for (int i = 0; i <= dispEvents.lastIdx; ++i) {
        if (isMarkedAndShown(dispEvents.at(i))) {
            o_date = withinItsMonth(dispEvents.at(i).startDate);
            return;
        }
    }
}

void EventExporter::findLastShownEventDate(CDate& o_date) const
{
    o_date = nullDate;
    for (int i = dispEvents.lastIdx; i >= 0; --i) {
        if (isMarkedAndShown(dispEvents.at(i))) {
            // The start date counts here, not the end: a last event from 3 to 7 May ends the
            // period on 3 May.
            o_date = withinItsMonth(dispEvents.at(i).startDate);
            return;
        }
    }
}

bool EventExporter::setPeriodForTrigger(int i_trigger, bool& o_periodInView)
{
    o_periodInView = true;
    switch (i_trigger) {
    case SHOWN_IN_PERIOD_EXPTRG: {
        CDate start;
        CDate end;
        int answer = 4;
        // Answer 4 asks again with the same two dates, 1 accepts them, and any other answer ends
        // the export.
        while (answer == 4)
            answer = askExportPeriod(start, end);
        if (answer != 1)
            return false;
        exportPeriodStart = start;
        exportPeriodEnd = end;
        // Both ends must lie in the displayed period: with May on display, 20 May to 5 June is not
        // in view. askHiddenDetailsIfNeeded uses this to decide whether looking at the displayed
        // records is enough.
        o_periodInView = displayPeriodStart <= start && end <= displayPeriodEnd;
        break;
    }
    case ALL_SHOWN_EXPTRG:
        exportPeriodStart = displayPeriodStart;
        exportPeriodEnd = displayPeriodEnd;
        break;
    case SELECTED_EXPTRG:
        findFirstShownEventDate(exportPeriodStart);
        findLastShownEventDate(exportPeriodEnd);
        break;
    // An export of all events has no period; the period members keep their values.
    default: break;
    }
    return true;
}

bool EventExporter::hasHiddenEvent(const ArrayView& i_view)
{
    int index = 0;
    return i_view.array != nullptr && i_view.array->findHiddenEvent(i_view.lastIdx, index);
}

bool EventExporter::hasHiddenStoredEvent() const
{
    return hasHiddenEvent(serDefs) || hasHiddenEvent(normEvents);
}

bool EventExporter::askHiddenDetailsIfNeeded(int i_trigger, bool i_periodInView) const
{
    const bool hiddenShown = hasHiddenEvent(dispEvents);
    bool isNeeded = false;
    switch (i_trigger) {
    case ALL_SHOWN_EXPTRG: isNeeded = hiddenShown; break;
    case ALL_EVTS_EXPTRG: isNeeded = doc == nullptr || hasHiddenStoredEvent(); break;
    case SELECTED_EXPTRG: isNeeded = selList != nullptr && selList->hasHiddenEvent(); break;
    // A period inside the view needs the question only if a hidden event is displayed. A period
    // reaching beyond it needs the question as soon as a hidden event is stored, since the display
    // cannot tell.
    case SHOWN_IN_PERIOD_EXPTRG: isNeeded = hasHiddenStoredEvent() && (!i_periodInView || hiddenShown); break;
    default: break;
    }
    if (!isNeeded || !(CfgVars::doShowHiddenAlso || CfgVars::doShowHiddenOnly))
        return true;
    // Yes clears the flag and No sets it, so the wording of the question and these cases must stay
    // in step. Any other answer cancels the export.
    switch (askExportPrivateDetails(i_trigger, false)) {
    case IDYES_MBRESULT: doWriteHiddenEventsInFull = 0; return true;
    case IDNO_MBRESULT: doWriteHiddenEventsInFull = 1; return true;
    default: return false;
    }
}

// Returns 1 only after a written file; a cancelled dialog, an unknown value and a failure give 0.
int EventExporter::run(DocBase* i_doc, SelEvtList* i_selList, int i_trigger)
{
    workExportFileName = CfgVars::lastExportedFileName;
    takeSources(i_doc, i_selList);
    g_exportTriggerType = i_trigger;
    const HiddenDetailsReset hiddenDetailsReset;

    bool periodInView = true;
    // The period comes first because the question about hidden events depends on whether it lies
    // in view.
    if (!setPeriodForTrigger(i_trigger, periodInView) || !askHiddenDetailsIfNeeded(i_trigger, periodInView))
        return 0;
    // The range check relies on the order of the trigger values, with these two as the lowest and
    // highest valid ones.
    if (i_trigger < ALL_SHOWN_EXPTRG || i_trigger > SHOWN_IN_PERIOD_EXPTRG) {
        showPlainMsgBox(theStringMgr().getStr(programNameTextNum), "Unknown g_exportTriggerType");
        return 0;
    }
    int type = CfgVars::exportType;
    // Only the proposal changes; the stored type stays HTML until the dialog is confirmed.
    if (i_trigger == ALL_EVTS_EXPTRG && type == HTML_EXPTYPE)
        type = ICAL_EXPTYPE;
    const std::string proposedName = proposeExportFileName(workExportFileName, type);
    if (type < QZV_EXPTYPE || type > HTML_EXPTYPE) {
        showPlainMsgBox(theStringMgr().getStr(programNameTextNum), "Unknown EventExportType_t value!");
        return 0;
    }
    const auto& makeDialog = exportUi().makeFileDialog;
    const std::unique_ptr<ExportFileDialogIfc> dialog =
        makeDialog ? makeDialog("*." + exportTypeExtension(type), proposedName, exportFileFilterText(i_trigger)) : nullptr;
    if (dialog == nullptr)
        return 0;
    // Entry numbers are type values plus one, so the filter text has to list the types in the
    // order of their values.
    dialog->selectFilterEntry(type + 1);
    dialog->updateForType(i_trigger, type);
    if (dialog->doModal() != IDOK_MBRESULT)
        return 0;

    exportWeekdayFlag = dialog->getWeekdayValue();
    type = dialog->getChosenType();
    CfgVars::exportType = type;
    const int seriesChoice = dialog->getSeriesChoice();
    const bool viewData = dialog->getViewDataValue();
    // Exports of selected events and of a period share one pair of settings, the export of all
    // shown events has its own, and the export of all events stores neither choice.
    if (i_trigger == ALL_SHOWN_EXPTRG) {
        CfgVars::exportSerTypeTrView = seriesChoice;
        CfgVars::doAllowSpecFeatureExpTrView = viewData;
    } else if (i_trigger != ALL_EVTS_EXPTRG) {
        CfgVars::exportSerTypeTrSel = seriesChoice;
        CfgVars::doAllowSpecFeatureExpTrSel = viewData;
    }
    const std::string path = withExportExtension(dialog->getPathName(), type);
    workExportFileName = path;
    // Remembered before writing, so the next export proposes this name even if this one fails.
    CfgVars::lastExportedFileName = path;

    exportSunTimes = askForSunTimes(i_trigger, type, viewData);
    refreshLocalTimeZone(false);
    numWritten = 0;
    isWalkCut = false;
    isFailureTold = false;
    // The report lists this export's changes only: an export that failed kept the ones it noted.
    getImportNotices(ImportNoticeKind::exportNotice) = {};
    bool isWritten = false;
    {
        // A period export marks the records it writes; they lose the marks again on every path.
        const ExportMarksReset marksReset(doc, i_trigger == SHOWN_IN_PERIOD_EXPTRG);
        // The block ends before the boxes below appear, so the period marks are already gone from
        // the view by then.
        isWritten = writeByTrigger(i_trigger, type, seriesChoice, exportWeekdayFlag, viewData);
    }
    // A cut walk, or a view text file that could not be written, has already said so in its own
    // box; no further box follows.
    if (isWalkCut || isFailureTold)
        return 0;
    if (!isWritten) {
        showExportFailure(path);
        return 0;
    }
    if (CfgVars::doShowInfoDlgAfterExport)
        showExportDone(countExportedEvents(i_trigger), CfgVars::doShowHolidays && viewData, path);
    reportReminderUnitChanges(path);
    return 1;
}

bool EventExporter::writeByTrigger(int i_trigger, int i_type, int i_seriesChoice, bool i_weekday, bool i_viewData)
{
    const std::string& path = workExportFileName;
    switch (i_trigger) {
    case ALL_EVTS_EXPTRG: return writeFile(path, ALL_EVTS_EXPTRG, i_type, i_seriesChoice, i_weekday, i_viewData);
    case SELECTED_EXPTRG: return writeEvents(path, SELECTED_EXPTRG, i_type, i_seriesChoice, i_weekday, i_viewData);
    case SHOWN_IN_PERIOD_EXPTRG:
        // In view 2 a text export draws the view itself, so no records need marking.
        if (CfgVars::actView == 2 && i_type == TXT_EXPTYPE)
            return renderViewToFile(path);
        markPeriodRecords(i_seriesChoice);
        return writeEvents(path, SHOWN_IN_PERIOD_EXPTRG, i_type, i_seriesChoice, i_weekday, i_viewData);
    default: break;
    }
    if (i_type == TXT_EXPTYPE)
        return renderViewToFile(path);
    if (doc != nullptr)
        doc->selectAllDisplayedEvents();
    // The result is held back so that the selection is also cleared after a failed write.
    const bool isWritten = writeEvents(path, ALL_SHOWN_EXPTRG, i_type, i_seriesChoice, i_weekday, i_viewData);
    if (selList != nullptr)
        selList->deselectAllAndClear();
    if (const auto& invalidate = exportUi().invalidateViewAndUpdate)
        invalidate();
    return isWritten;
}

void EventExporter::markPeriodRecords(int i_seriesChoice) const
{
    for (int i = 0; i <= dispEvents.lastIdx; ++i) {
        Event& record = dispEvents.at(i);
        // Touching the period is enough, its first and last day included: for 10 to 20 May an
        // event from 8 to 10 May is taken, one starting on 21 May is not.
        if (record.endDate < exportPeriodStart || exportPeriodEnd < record.startDate)
            continue;
        // Choice 1 marks the single occurrence; otherwise the mark goes to the series definition,
        // and five occurrences in the period mark the same definition.
        Event& marked = i_seriesChoice == 1 || record.serDef == nullptr ? record : *record.serDef;
        marked.isSelected = true;
    }
}

int EventExporter::countExportedEvents(int i_trigger) const
{
    // An export of all events is counted from the stored records, a series as one; the others use
    // the counter that run set to zero.
    return i_trigger == ALL_EVTS_EXPTRG ? normEvents.count() + serDefs.count() : numWritten;
}

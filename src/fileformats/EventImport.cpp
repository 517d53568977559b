#include "fileformats/EventImport.h"

#include "messages/ImportCalendarRefusals.h"
#include "messages/ImportFinishReport.h"
#include "messages/ImportModeQuestion.h"
#include "messages/ImportQuestions.h"
#include "messages/OpenDialogCount.h"
#include "event/Event.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/IcalFile.h"
#include "fileformats/ImportDriverState.h"
#include "fileformats/ImportJob.h"
#include "fileformats/ImportMode.h"
#include "fileformats/ImportReports.h"
#include "fileformats/ImportUi.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/ScopedFlag.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/TextCase.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"
#include "store/CalendarBackups.h"
#include "store/ImportMergeState.h"
#include "store/ImportTarget.h"

#include <memory>
#include <optional>

namespace {

constexpr int wrongFileTypeTextNum = 120;
constexpr int beforeImportBackupTextNum = 123;
constexpr int refreshNavStepFitting = 6;
constexpr int statusMsgAfterImportMs = 5000;
constexpr float goToFraction = 0.3F;

void showWrongFileType()
{
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), theStringMgr().getStr(wrongFileTypeTextNum), 640, 427,
                     false, false, NORMAL_MBKIND);
}

bool hasPathSeparator(const std::string& i_name)
{
    return i_name.find_first_of("/\\") != std::string::npos;
}

// The ending of a file name, lower-cased: "ics" for "Termine.ICS".
std::string lowerEnding(const std::string& i_path, std::size_t i_length)
{
    return toLowerStr(i_path.size() < i_length ? i_path : i_path.substr(i_path.size() - i_length));
}

// What one import works on.
struct ImportSource {
    std::string path;                    // the path reported to the user
    std::filesystem::path readPath;      // the file actually read
    std::string cloudCopy;               // the download of a cloud job, deleted after reading
    std::string externCopy;              // a put-aside file of a pending path, deleted at the end
    bool isPathArgument = false;
    bool isCloud = false;
};

// The cloud job's download. Only the download the cloud recorded under a plain local name, with a
// catalogue name that names no folder, is read: any other leaves nothing to read, which the
// reader's choice after the mode question refuses as it refuses an unknown ending.
ImportSource takeCloudJob(const ImportJob& i_job)
{
    const std::function<std::string()>& folderOf = importUi().downloadFolder;
    const std::string folder = folderOf ? folderOf() : std::string();
    ImportSource source;
    source.isCloud = true;
    source.path = folder + "/" + i_job.catalogFileName;
    const std::string& localName = i_job.localFileName;
    const bool isLocalNameSafe =
        !localName.empty() && !hasPathSeparator(localName) && localName != "." && localName != "..";
    const std::string copy = isLocalNameSafe ? folder + "/" + localName : std::string();
    if (!isImportDownload(copy))
        return source;
    source.cloudCopy = copy;
    if (!hasPathSeparator(i_job.catalogFileName))
        source.readPath = toFsPath(copy);
    return source;
}

// The file of the open-file dialog; none when cancelled. Remembers its ending for the next time.
std::optional<std::filesystem::path> chooseImportFile()
{
    platform::FileRequest request;
    request.title = "Importieren von Events aus Datei";
    request.filters = {{"Zandrel-Format(*.qzv)", "*.qzv"}, {"ICAL-Format (*.ics)", "*.ics"}};
    if (toLowerStr(CfgVars::lastImportExt) == ".ics")
        request.selectedFilter = 1;
    request.defaultSuffix = CfgVars::lastImportExt.size() > 1 ? CfgVars::lastImportExt.substr(1) : "";
    raiseOpenDialogCount();
    const std::optional<std::filesystem::path> chosen = platform::fileChooser().chooseFile(request);
    lowerOpenDialogCount();
    if (!chosen)
        return std::nullopt;
    const std::string name = fromFsPath(chosen->filename());
    CfgVars::lastImportExt = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    return chosen;
}

// The mode question: false when it was left without a choice.
bool askAndSetImportMode(bool i_isCloud)
{
    switch (askImportMode(i_isCloud)) {
    case IDYES_MBRESULT: importMode = ADD_IMODE; return true;
    case IDNO_MBRESULT: importMode = SYNC_IMODE; return true;
    case 1336: importMode = OVERWRITE_IMODE; return true;
    default: return false;
    }
}

// The pending path of the start-up; none when the user declined it. A put-aside download of it
// is deleted at the end of the import, or at once when declined.
std::optional<ImportSource> takePendingPath()
{
    ImportSource source;
    source.readPath = std::exchange(pendingExternalImportPath, std::filesystem::path());
    source.path = fromFsPath(source.readPath);
    if (isImportDownload(source.path))
        source.externCopy = source.path;
    if (CfgVars::doConfirmImportsInitiatedByExtern) {
        const int answer = askConfirmExternImport(source.path);
        if (answer == IDNO_MBRESULT || answer == IDCANCEL_MBRESULT) {
            deleteImportDownload(source.externCopy);
            return std::nullopt;
        }
    }
    return source;
}

// Step 6: the file and the mode. None: the import ends with 2 (i_isDeclined: it ends as done).
std::optional<ImportSource> chooseSource(const std::string& i_path, const ImportJob& i_job, bool& o_isDeclined)
{
    o_isDeclined = false;
    if (!i_path.empty() && !i_job.isCloudJob()) {
        pendingExternalImportPath.clear();
        ImportSource source;
        source.path = i_path;
        source.readPath = toFsPath(i_path);
        source.isPathArgument = true;
        return source;
    }
    if (!pendingExternalImportPath.empty()) {
        std::optional<ImportSource> source = takePendingPath();
        o_isDeclined = !source;
        return source;
    }
    std::optional<ImportSource> source;
    if (i_job.isCloudJob()) {
        source = takeCloudJob(i_job);
    } else if (const std::optional<std::filesystem::path> chosen = chooseImportFile()) {
        source = ImportSource{fromFsPath(*chosen), *chosen, {}, {}, false, false};
    }
    if (source && !askAndSetImportMode(source->isCloud)) {
        deleteImportDownload(source->cloudCopy);
        return std::nullopt;
    }
    return source;
}

// A dated copy of the calendar as it was before this file came in.
void backUpBeforeImport(const ImportSource& i_source)
{
    const std::string suffix = std::string(theStringMgr().getStr(beforeImportBackupTextNum)) +
                               stripFileExtension(getFileNamePart(i_source.path));
    std::string backupPath;
    makeDatedFullBackup(backupPath, suffix);
}

// Step 8: the reader by the file's ending, and the merge.
struct ReadOutcome {
    ImportResult result;
    CDate firstDate{nullDate};
    bool isIcal = false;
};

std::optional<ReadOutcome> readAndMerge(DocBase& io_doc, const ImportSource& i_source)
{
    ReadOutcome outcome;
    std::unique_ptr<EventFile> file;
    int format = 1;
    const std::string ending = lowerEnding(i_source.path, 3);
    if (ending == "qzv" && !i_source.isCloud) {
        file = std::make_unique<JsonFile>(i_source.readPath);
    } else if (ending == "ics" && !i_source.readPath.empty()) {
        file = std::make_unique<IcalFile>(i_source.readPath, IN_FDIR, true);
        format = 2;
        outcome.isIcal = true;
    } else {
        showWrongFileType();
        return std::nullopt;
    }
    if (file->hasOpenFailed) {
        outcome.result.refused = 1;
        return outcome;
    }
    outcome.result =
        io_doc.importEventFile(*file, format, format == 2 && i_source.isPathArgument, outcome.firstDate);
    return outcome;
}

// Step 11: the jump to the first imported event, when it can be shown.
void goToFirstImported(DocViewIfc* i_view, const CDate& i_firstDate, const std::string& i_path)
{
    const ImportUi& ui = importUi();
    const bool isCloudListShown = ui.isCloudListShown && ui.isCloudListShown();
    if (i_firstDate.isNullDate() || !isValidYear(i_firstDate.getYear())) {
        showGoToFirstImportedImpossibleMsg(i_path);
        if (isCloudListShown && ui.switchToCalendarView)
            ui.switchToCalendarView(i_view);
        return;
    }
    CfgVars::doShowBirth = true;
    CfgVars::doShowNormalApp = true;
    CfgVars::doShowSerApp = true;
    anyEventKindShown = true;
    CfgVars::isFilterActive = false;
    if (isCloudListShown && ui.switchToCalendarView)
        ui.switchToCalendarView(i_view);
    if (ui.goToDate)
        ui.goToDate(i_view, goToFraction, i_firstDate);
}

// Step 10: what follows an import that read events, unless a path argument gave the file. True
// when the user chose to go to the first imported event; o_isRefreshed when the list was refreshed.
bool reportImport(DocViewIfc* i_view, DocBase& io_doc, const ImportSource& i_source, const ReadOutcome& i_outcome,
                  std::int64_t i_startMs, bool& o_isRefreshed)
{
    const ImportUi& ui = importUi();
    lastImportFilePath = i_source.path;
    lastImportFileDuration = static_cast<int>(platform::clock().monotonicMs() - i_startMs);
    io_doc.rebuildEventArrays(false, false);
    if (ui.invalidateViewAndUpdate)
        ui.invalidateViewAndUpdate();
    const bool isGoTo = askImportFinishGoTo({i_outcome.result.numRead, i_outcome.result.numAdded}, i_source.path,
                                            {importMode == SYNC_IMODE, i_source.isCloud}) == IDYES_MBRESULT;
    if (i_outcome.isIcal)
        reportIcalImportNotices(i_source.path, lastImportEventCount);
    if (CfgVars::actView == CfgVars::listViewNum && i_view != nullptr) {
        i_view->refreshAfterChange(refreshNavStepFitting, 0, false, false, -1, false);
        o_isRefreshed = true;
    }
    return isGoTo;
}

void showTextLimitReport(bool i_isIcal)
{
    const int count = i_isIcal ? numIcalEventsTextLimited : numJsonEventsTextLimited;
    if (count > 0)
        showTextLengthLimitReport(count, "");
}

bool isCalendarLoaded(const DocBase* i_doc)
{
    return i_doc != nullptr && isEventFileOpen && areEventArraysLoaded;
}

// Step 14.
void endImport(DocViewIfc* i_view, const ImportSource& i_source, int i_numAdded, bool i_isRefreshed)
{
    deleteImportDownload(i_source.externCopy);
    if (i_numAdded > 0 && !i_isRefreshed && i_view != nullptr)
        i_view->refreshAfterChange(0, 0, false, false, -1, false);
    importDoneSinceStart = true;
    if (i_numAdded > 0 && importUi().expireStatusLineMsgIn)
        importUi().expireStatusLineMsgIn(statusMsgAfterImportMs);
}

}  // namespace

int runEventImport(DocViewIfc* i_view, DocBase* i_doc, const std::string& i_path, const ImportJob& i_job)
{
    if (!mayCalendarTakeImport())
        return 2;
    importMarksShown = CfgVars::doShowImportEvtsColored;
    if (!isCalendarLoaded(i_doc)) {
        showNoCalendarOpenForImport();
        return 2;
    }
    // importRunning from the first checks to every way out.
    const ScopedFlag running(isImportRunning);
    bool isDeclined = false;
    const std::optional<ImportSource> source = chooseSource(i_path, i_job, isDeclined);
    if (!source) {
        if (!isDeclined)
            return 2;
        endImport(i_view, ImportSource{}, 0, false);
        return 1;
    }
    const std::int64_t startMs = platform::clock().monotonicMs();
    backUpBeforeImport(*source);
    const std::optional<ReadOutcome> outcome = readAndMerge(*i_doc, *source);
    deleteImportDownload(source->cloudCopy);
    if (!outcome) {
        deleteImportDownload(source->externCopy);
        return 2;
    }
    if (i_job.afterFileRead)
        i_job.afterFileRead();
    const ImportResult& result = outcome->result;
    lastImportEventCount = result.numAdded;
    bool isGoTo = false;
    bool isRefreshed = false;
    if (result.numAdded > 0) {
        if (source->isPathArgument)
            i_doc->rebuildEventArrays(false, false);
        if (importUi().afterEventsImported)
            importUi().afterEventsImported();
    }
    if (!source->isPathArgument && result.numRead > 0 && result.refused == 0)
        isGoTo = reportImport(i_view, *i_doc, *source, *outcome, startMs, isRefreshed);
    else if (outcome->isIcal && result.refused == 0)
        // Without the end report (a path argument, or no event taken) what the file held and the
        // calendar lacks is still told.
        reportIcalImportLosses(source->path, lastImportEventCount);
    const ImportUi& ui = importUi();
    const bool isCloudListShown = ui.isCloudListShown && ui.isCloudListShown();
    if (result.numAdded > 0) {
        if (isGoTo || (!CfgVars::doConfirmImportFinish && CfgVars::lastImportGoToAnswer == IDYES_MBRESULT))
            goToFirstImported(i_view, outcome->firstDate, source->path);
        showTextLimitReport(outcome->isIcal);
    } else if (isCloudListShown && ui.switchToCalendarView) {
        ui.switchToCalendarView(i_view);
    }
    markSettingsChanged();
    endImport(i_view, *source, result.numAdded, isRefreshed);
    return isGoTo ? 0 : 1;
}

void showLastImportedEvents(DocViewIfc* i_view)
{
    if (importDoneSinceStart) {
        if (importUi().showLastImportedList)
            importUi().showLastImportedList(i_view);
        return;
    }
    showMsgBoxDialog("  Es wurden noch keine Events importiert",
                     "Es wurde seit dem letzten Start von Zandrel noch kein Importvorgang durchgeführt.\n\nEine "
                     "Anzeige importierter Events ist daher im Moment nicht möglich, denn mit dieser Funktion "
                     "werden nur die beim letzten Importvorgang seit dem letzten Start von Zandrel importierten "
                     "Events angezeigt."_w1252,
                     640, 427, false, false, NORMAL_MBKIND);
}

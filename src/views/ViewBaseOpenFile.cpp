// Opening a calendar file by its path, and the road of an iCal file into a calendar file.
#include "app/LockAtStart.h"
#include "app/ProgramEnd.h"
#include "app/StartupProcedure.h"
#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudDisconnect.h"
#include "datetime/DisplayPeriod.h"
#include "dialogs/TextInputDialog.h"
#include "fileformats/EmptyCalendarFile.h"
#include "fileformats/EventFile.h"
#include "fileformats/EventImportCommand.h"
#include "fileformats/IcalFile.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/UsrError.h"
#include "messages/KeptOpenNote.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "navigation/FindCommands.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "settings/EventStoreTexts.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarFileProbe.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/BackupRestoreRoad.h"
#include "views/DataFileNames.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

std::string icalRoadText(const std::string& i_icalPath, const std::string& i_qzvPath)
{
    std::string text("Sie möchten eine ICAL-Datei mit der Dateiendung *.ics öffnen!\n\n"_w1252);
    text += applicationNameStr + " kann die ICAL-Datei \"" + getFileNamePart(i_icalPath) + "\" ";
    text += "direkt öffnen, speichert sie aber für die weitere Bearbeitung als Datei "_w1252;
    text += i_qzvPath + " im ";
    text += applicationNameStr + " eigenen QZV-Format ab!\n\n";
    text += "Wenn Sie die ICAL-Datei nur kurz anschauen wollten und deshalb nicht längerfristig mit der daraus "
            "von Zandrel erzeugten QZV-Datei "_w1252;
    text += i_qzvPath;
    text += " arbeiten möchten, so müssen Sie die QZV-Datei nach Beendigung von Zandrel selbst löschen, sofern "
            "Sie sie nicht behalten wollen."_w1252;
    return text;
}

void showNotice(const std::string& i_text)
{
    showMsgBoxDialog(applicationNameStr, i_text, 540, 400, true, true, NORMAL_MBKIND);
}

// The name of the calendar file the iCal file's events go into, asked until it names no file;
// nothing when the user gave none.
std::optional<std::string> promptCalendarFileName(const std::string& i_icalPath)
{
    for (;;) {
        TextInputDialog dialog;
        dialog.setTitleStr("Bitte Dateinamen eingeben");
        dialog.setLabel1Text("Bitte reinen Dateinamen OHNE Verzeichnispfad eingeben:");
        dialog.setLabel2Text(" ");
        // OK on an empty field is refused by the dialog itself; Cancel leaves the name empty, which
        // ends the opening before anything is closed, like every question of this road.
        dialog.doModal();
        if (dialog.inputText.empty()) {
            showNotice("Sie haben keine Eingabe gemacht!\n\nDer Vorgang wird abgebrochen.");
            return std::nullopt;
        }
        // Only a name: a folder part would take the file elsewhere.
        const std::string candidate =
            joinPath(getDirPart(i_icalPath), ensureQzvExtension(getFileNamePart(dialog.inputText)));
        if (!fileExists(candidate))
            return candidate;
        showNotice("Diese Datei existiert ebenfalls schon.\n\nBitte versuchen Sie es noch einmal.");
    }
}

// The note of a road that ended before it changed anything: the calendar open now stays open.
std::string keptOpenNoteIfOpen()
{
    return areEventArraysLoaded ? "\n\n" + keptOpenNote(evDataFileFullPathStr) : std::string();
}

// Why the file is no calendar to open; nothing when it is one.
std::optional<std::string> whyNoIcalCalendar(const std::string& i_icalPath)
{
    const std::string named = "Die Datei \"" + i_icalPath + "\" ";
    try {
        switch (checkIcalCalendar(toFsPath(i_icalPath))) {
        case IcalCalendarCheck::calendar: return std::nullopt;
        case IcalCalendarCheck::noCalendar:
            return named + std::string("ist keine gültige ICAL-Datei und wird nicht geöffnet."_w1252);
        case IcalCalendarCheck::versionDeclined:
            return named + std::string("wird nicht geöffnet: sie hat keine Angabe zur ICAL-Version."_w1252);
        case IcalCalendarCheck::versionRefused:
            return named + "besitzt ein zu altes Datenformat.\nErst Dateien mit VCALENDAR-VERSION: " +
                   std::to_string(minIcalFileFormatVersion) +
                   std::string(".0 oder höher können geöffnet werden!"_w1252);
        }
    } catch (const UsrError& error) {
        return named + std::string("kann nicht geöffnet werden:\n\n"_w1252) + error.getMessage();
    }
    return std::nullopt;
}

// Read, and asked about its VERSION, before anything is asked about the road, written or closed:
// an iCal file that cannot be read, that is no calendar or whose VERSION the user refused would
// leave the user in an empty calendar in place of the one open now, which stays open instead. The
// box of a file that cannot be read is the import's on that file.
bool isIcalFileACalendar(const std::string& i_icalPath)
{
    std::error_code error;
    if (!readWholeFile(toFsPath(i_icalPath), error)) {
        const std::string note = areEventArraysLoaded ? keptOpenNote(evDataFileFullPathStr) + "\n\n" : std::string();
        showFileOpenFailure(i_icalPath, "Lesen", error, note, WrittenFile::calendar);
        return false;
    }
    const std::optional<std::string> why = whyNoIcalCalendar(i_icalPath);
    if (why)
        showNotice(*why + keptOpenNoteIfOpen());
    return !why;
}

}  // namespace

std::optional<std::string> ViewBase::chooseIcalTargetPath(const std::string& i_icalPath)
{
    const std::string qzvPath = icalToQzvPath(i_icalPath);
    std::string text = icalRoadText(i_icalPath, qzvPath);
    if (!fileExists(qzvPath)) {
        if (showYesNoDlgWithCheckBox(applicationNameStr, text, 720, 480, false, "", "") != IDYES_MBRESULT)
            return std::nullopt;
        return qzvPath;
    }
    text += "\n\n";
    text += workFileExistsMsgStr;
    // Through a link, the file behind it is the one replaced.
    text += ":\n" + pathTextBehindLinks(qzvPath) + "\n\n";
    text += reallyOverwriteStr;
    if (showYesNoDlgWithCheckBox(applicationNameStr, text, 750, 560, false, "", "") == IDYES_MBRESULT)
        return qzvPath;
    const int answer = showMsgBoxDialog(applicationNameStr,
                                        "Dann wählen Sie bitte einen anderen Dateinamen mit der Endung *.qzv aus oder "
                                        "wählen Sie Abbrechen, wenn Sie den Vorgang abbrechen möchten"_w1252,
                                        540, 400, true, true, NORMAL_MBKIND);
    if (answer == IDNO_MBRESULT || answer == IDCANCEL_MBRESULT)
        return std::nullopt;
    return promptCalendarFileName(i_icalPath);
}

bool ViewBase::openDataFileByPath(const std::string& i_path)
{
    if (currentDoc == nullptr)
        return false;
    if (isIcalFilePath(i_path))
        return openIcalFileAsCalendar(i_path);
    numJsonEventsTextLimited = 0;
    // A file the load would refuse is found out while the calendar open now stays open: the user
    // works on in it rather than in no calendar at all.
    if (areEventArraysLoaded && !mayOpenInPlaceOfLoadedCalendar(i_path))
        return false;
    // Asked while the calendar open now still is: stopped there or at its close, it stays open with
    // its lock.
    const LockTakenAheadScope lockTakenAhead;
    if (!takeLockBeforeOpening(i_path))
        return false;
    if (areEventArraysLoaded && !fileClose())
        return false;
    const std::optional<EventLoadResult> result = loadDataFile(i_path);
    if (!result || requestedProgramEnd)
        return false;
    // As at the start: the box said that no calendar is open, or that the damaged file is not
    // loaded; kept open it would take typed events that no save ever writes, and its lock would only
    // keep its owner from it.
    if (*result == EventLoadResult::unreadable || *result == EventLoadResult::damaged) {
        fileClose();
        return false;
    }
    showOpenedFile();
    return true;
}

bool ViewBase::openIcalFileAsCalendar(const std::string& i_icalPath)
{
    numIcalEventsTextLimited = 0;
    if (!isIcalFileACalendar(i_icalPath))
        return false;
    const std::optional<std::string> target = chooseIcalTargetPath(i_icalPath);
    // The events go into an empty calendar written as Datei > Neu writes one: into the file a link
    // there leads to, after a gone calendar's last-state copy was kept, never over another copy's.
    if (!target || !replaceByEmptyCalendar(*target, ReplacedCalendar::keepCopy))
        return false;
    const IcalVersionAnsweredScope versionAnswered;
    importIntoNewCalendar(i_icalPath);
    showOpenedFile();
    return true;
}

std::optional<EventLoadResult> ViewBase::loadDataFile(const std::string& i_path)
{
    evDataFileFullPathStr = i_path;
    // Each file decides anew whether it may be written.
    isReadOnlyDataMode = false;
    if (!verifyLockFileOnOpen()) {
        // Stopped at the lock question: no calendar is open, and nothing of the other copy's file
        // is copied.
        evDataFileFullPathStr.clear();
        return std::nullopt;
    }
    enterReadOnlyModeIfNotWritable(i_path);
    evDataFileNameStr = getFileNamePart(i_path);
    // The user chose this file as it is: no last-state copy is put over it, and only what does not
    // read cleanly is refused, by the load.
    const EventLoadResult result = currentDoc->loadEventFile(0, nullptr);
    // A data error and the refused conversion end the program as at the start; the end deletes
    // the lock file.
    if (result == EventLoadResult::dataError || result == EventLoadResult::conversionDeclined) {
        requestProgramEnd(result == EventLoadResult::dataError ? 1 : 0);
        return result;
    }
    // The next start opens this file only when it was taken: one that ended the program or is
    // closed again unread is not named in the settings, which are saved on the way out.
    if (result == EventLoadResult::loaded)
        recordOpenedCalendarFile(i_path);
    int numInvalid = 0;
    // A calendar file keeps the user's order of the events of a day.
    currentDoc->checkLoadedEvents(false, numInvalid);
    renewStaleCompanionFiles(i_path);
    eventArraysReady = true;
    currentDoc->buildDisplayEventArray(displayPeriodStart, displayPeriodEnd, 0);
    if (mainFrameWnd != nullptr)
        mainFrameWnd->setWindowTitle("");
    // Also after a file that could not be read: the close and the loaded commands follow it, while
    // the load's mark of an incomplete file keeps it from being written.
    areEventArraysLoaded = true;
    return result;
}

void ViewBase::importIntoNewCalendar(const std::string& i_icalPath)
{
    // Events imported into a calendar that can never be saved would be lost.
    if (isReadOnlyDataMode || isEventFileLoadIncomplete || !areEventArraysLoaded)
        return;
    runEventImportCommand(this, currentDoc, i_icalPath);
    markEventDataModified();
}

void ViewBase::leaveSpecialListOfClosedCalendar()
{
    if (!isSpecialListShown())
        return;
    if (isCloudFileListMode) {
        cloudDisconnect();
        leaveCloudListMode();
    }
    isSearchResultListMode = false;
    isLastImportListMode = false;
    for (ViewBase* view : {this, activeViewController}) {
        if (view != nullptr)
            view->resetFindState();
    }
    if (savedActView == CfgVars::calViewNum)
        switchToCalendarView(false, false);
}

void ViewBase::showOpenedFile()
{
    leaveSpecialListOfClosedCalendar();
    currentDoc->rebuildEventArrays(false, false);
    normEvtArray.resetLayoutPositions(lastNormEvtIdx);
    serAppElemArray.resetLayoutPositions(lastSerAppElemIdx);
    serEvtArray.resetLayoutPositions(lastSerEvtIdx);
    if (selEvtList.getCount() > 0)
        selEvtList.deselectAllAndClear();
    getFwViewIfc()->invalidateAllAndUpdate(true);
    navigation.goToToday(true);
    // The close before counted no events, and the jump's own rebuild may fall within its throttle.
    updateStatusLine(true);
}

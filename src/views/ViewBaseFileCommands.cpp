// The commands of the "Datei" menu on the calendar file: new, open and close.
#include "settings/DataFileDialog.h"
#include "app/LockAtStart.h"
#include "app/ReminderTickState.h"
#include "app/StartupProcedure.h"
#include "fileformats/EmptyCalendarFile.h"
#include "fileformats/EventFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "messages/BackupRestoreNotices.h"
#include "messages/CalFileStartNotices.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/EventStoreTexts.h"
#include "settings/Persistent.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarLockFile.h"
#include "store/ChecksumFile.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/UnsavedAfterTakeOver.h"
#include "system/ShellFolders.h"
#include "system/TextFieldLimitBackup.h"
#include "views/BackupRestoreRoad.h"
#include "views/DataFileNames.h"
#include "views/OpenChosenDataFile.h"
#include "views/ViewBase.h"

namespace {

constexpr int newFileTitleTextNum = 158;
constexpr std::int64_t dataSaveBudgetMs = 4000;
constexpr std::int64_t settingsSaveBudgetMs = 3000;

std::int64_t nowMs()
{
    return platform::clock().monotonicMs();
}

// The folder the file dialogs start in, with i_pattern as the name.
std::string dialogStartPath(bool i_publicFolderLast, const std::string& i_pattern)
{
    std::string folder;
    if (!CfgVars::lastOpenNewEvDataFilePath.empty())
        folder = getDirPart(CfgVars::lastOpenNewEvDataFilePath);
    else if (!evDataFileFullPathStr.empty())
        folder = getDirPart(evDataFileFullPathStr);
    else if (i_publicFolderLast)
        folder = getPublicDocumentsPathStr();
    // Not inside the backup folders, where a calendar saved would be taken for a backup at every open.
    if (!folder.empty() && isInBackupFolder(joinPath(folder, i_pattern)))
        folder = getDirPart(originalCalendarPath());
    // Without a folder the chooser opens where this kind of file was last chosen, else at home.
    return folder.empty() ? i_pattern : folder + "/" + i_pattern;
}

// The two questions before the open calendar file i_path is overwritten; true to go on.
bool confirmOverwriteOpenFile(const std::string& i_path)
{
    std::string text = std::string("ACHTUNG: Der ausgewählte Dateinamen:\n\""_w1252) + i_path;
    text += "\"\nentspricht genau dem der jetzt geöffneten Kalenderdatei!\n\nWollen Sie wirklich fortfahren und "
            "die aktuell geöffnete Kalenderdatei überschreiben und löschen?"_w1252;
    bool unusedFlag = false;
    const int answer = showYesNoDlgBoundToSetting(
        "ACHTUNG: Diese Aktion würde die aktuell geöffnete Kalenderdatei überschreiben!"_w1252, text, 680, 453,
        "NEIN, Vorgang abbrechen", "JA, überschreiben und fortfahren"_w1252, true, true, "", unusedFlag, true, 2);
    return answer != IDYES_MBRESULT && answer != IDCANCEL_MBRESULT;
}

bool confirmOverwriteFile(const std::string& i_path)
{
    std::string text = std::string(chosenFileExistsMsgStr) + i_path;
    text += "\n\n";
    text += overwriteLosesEventsStr;
    return showYesNoDlgWithCheckBox(applicationNameStr, text, 600, 400, false, "", "") == IDYES_MBRESULT;
}

// The open file's changes, saved before it is closed: again while a save of the background runs,
// within the time budget. False when they are still unsaved although they could be written.
bool saveDataBeforeClose()
{
    if (isEventFileLoadIncomplete || !areEventArraysLoaded || currentDoc == nullptr)
        return true;
    const std::int64_t start = nowMs();
    keepEventsUnsavedAfterTakeOver(true);
    while (isEventDataModified && !isReadOnlyDataMode && nowMs() - start < dataSaveBudgetMs) {
        waitWhileEventSaveRuns();
        if (!currentDoc->saveEventFile() && !isEventSaveRunning)
            break;
    }
    return !isEventDataModified || isReadOnlyDataMode;
}

void saveSettingsBeforeClose()
{
    if (thePersistent == nullptr)
        return;
    const std::int64_t start = nowMs();
    while (!areSettingsReadOnly() && settingsChanged && nowMs() - start < settingsSaveBudgetMs) {
        thePersistent->saveSettings();
        if (settingsSaveFailed)
            break;
    }
}

void tellCloseRefused()
{
    std::string text = "Die Kalenderdatei\n\n" + evDataFileFullPathStr;
    text += "\n\nkonnte nicht gespeichert werden. Damit Ihre Änderungen nicht verloren gehen, bleibt sie geöffnet."
            "\n\nBitte prüfen Sie den Speicherort (freier Speicherplatz, Schreibrechte) und versuchen Sie es "
            "danach noch einmal."_w1252;
    showMsgBoxDialog(applicationNameStr, text, 600, 400, false, false, NORMAL_MBKIND);
}

}  // namespace

void ViewBase::fileNew()
{
    const std::string title = std::string("  ") + theStringMgr().getStr(newFileTitleTextNum);
    const int answer = showMsgBoxDialog(title,
                                        "Bitte geben Sie im folgenden Datei-Auswahldialog einen Dateinamen ein, unter "
                                        "dem die neue Datei gespeichert wird, die Ihre Eventdaten aufnehmen soll!",
                                        540, 400, true, true, NORMAL_MBKIND);
    if (answer != IDCANCEL_MBRESULT)
        createNewDataFile();
}

bool ViewBase::createNewDataFile()
{
    const std::optional<std::string> name = chooseCalendarFileToSave(dialogStartPath(true, "*.qzv"), true);
    if (!name)
        return false;
    if (fileExists(*name)) {
        // Through a link, the file behind it is the one replaced.
        if (!confirmOverwriteFile(pathTextBehindLinks(*name)))
            return false;
        if (isOpenCalendarFile(*name) && !confirmOverwriteOpenFile(*name))
            return false;
    }
    return replaceByEmptyCalendar(*name, ReplacedCalendar::keepCopy);
}

bool ViewBase::replaceByEmptyCalendar(const std::string& i_path, ReplacedCalendar i_replaced,
                                      std::span<const Event> i_events)
{
    // Written before the open's lock check, the file would be gone for the copy that has it open.
    const LockTakenAheadScope lockTakenAhead;
    if (tellWhenHeldByOtherCopy(i_path))
        return false;
    // The open calendar's changes are saved first, and no save of it still runs: nothing is
    // replaced while it may still be written. It is closed only once the empty calendar is written,
    // by the open below: where that cannot be written (a missing or read-only folder, a full
    // drive), the user works on in the calendar they were in.
    if (areEventArraysLoaded && !saveDataBeforeClose()) {
        tellCloseRefused();
        return false;
    }
    waitWhileEventSaveRuns();
    const EmptyCalendarResult written = putEmptyCalendarFile(i_path, i_replaced, i_events);
    if (written == EmptyCalendarResult::notWritten || !openDataFileByPath(i_path))
        return false;
    if (written == EmptyCalendarResult::lastStateNotKept)
        enterReadOnlyModeLastStateNotKept(i_path, lastStateFilePath(i_path));
    return !isReadOnlyDataMode;
}

void ViewBase::fileOpen()
{
    const std::string chosen = chooseDataFileDialog(0, dialogStartPath(false, "*.qzv;*.ics"), "*.qzv;*.ics");
    if (chosen == dataFileDialogCancelled)
        return;
    if (chosen.empty()) {
        showMsgBoxDialog(applicationNameStr, fileNotFoundMsgStr, 600, 400, true, true, NORMAL_MBKIND);
        return;
    }
    if (!isOpenableDataFilePath(chosen)) {
        showMsgBoxDialog(applicationNameStr, wrongFileTypeMsgStr, 600, 400, true, true, NORMAL_MBKIND);
        return;
    }
    if (isKeptAfterTakeOver(chosen)) {
        openKeptAfterTakeOver(chosen);
        return;
    }
    if (isInBackupFolder(chosen)) {
        const int answer = askHowToOpenBackupFile(chosen);
        if (answer == IDYES_MBRESULT)
            restoreCalendarFromBackup(chosen);
        if (answer != IDNO_MBRESULT)
            return;
    }
    // The open file keeps its incomplete mark until it is closed: a calendar loaded in part is never
    // saved over the whole file.
    openChosenDataFile(*this, chosen);
}

void ViewBase::restoreCalendarFromBackup(const std::string& i_backupPath)
{
    std::optional<RestorePlan> plan = planRestoreFromBackup(i_backupPath, originalCalendarPath());
    const LockTakenAheadScope lockTakenAhead;
    if (!plan || tellWhenHeldByOtherCopy(plan->targetPath))
        return;
    // The open calendar's changes belong into the copy kept of it, taken of the file the save
    // wrote: the save's rename leaves another hard link of it on the state before.
    const bool isOpen = isOpenCalendarFile(plan->targetPath);
    if (isOpen && !saveDataBeforeClose()) {
        tellCloseRefused();
        return;
    }
    if (!keepReplacedCalendar(*plan, isOpen ? evDataFileFullPathStr : plan->targetPath))
        return;
    // The backup's events are written as the calendar file before the open calendar is closed: on
    // a drive without room for them the user stays in the calendar they had, and no box calls a
    // restore done that only the window holds.
    if (!replaceByEmptyCalendar(plan->targetPath, ReplacedCalendar::alreadyKept, plan->source.events)) {
        dropCopyOfUnreplacedCalendar(*plan);
        return;
    }
    const int numEvents = settleRestoredCalendar(plan->source);
    showRestoreDone(plan->targetPath, i_backupPath, numEvents, plan->keptCopy);
}

void openChosenDataFile(ViewBase& io_view, const std::string& i_path)
{
    if (io_view.openDataFileByPath(i_path)) {
        const int numLimited = isIcalFilePath(i_path) ? numIcalEventsTextLimited : numJsonEventsTextLimited;
        if (numLimited > 0)
            limitEventTextFieldLengthsWithBackup(numLimited);
        checkDataFormatVersionAndTitle();
        io_view.offerKeptCopiesLeftUnnamed(evDataFileFullPathStr);
    }
    requestReminderCheckSoon();
}

bool ViewBase::fileClose()
{
    // Changes that could not be saved are never thrown away: the file stays open.
    if (!saveDataBeforeClose()) {
        tellCloseRefused();
        return false;
    }
    saveSettingsBeforeClose();
    if (currentDoc != nullptr)
        currentDoc->freeAllEventArrays();
    deleteLockFile();
    evDataFileFullPathStr.clear();
    evDataFileNameStr.clear();
    if (mainFrameWnd != nullptr)
        mainFrameWnd->setWindowTitle(std::string("Keine Datei mit Eventdaten geöffnet"_w1252));
    navigation.goToViewStart();
    getFwViewIfc()->invalidateAllAndUpdate(true);
    // At once, whatever rebuild came just before: nothing is open and nothing counted.
    updateStatusLine(true);
    return true;
}

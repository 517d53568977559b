#include "app/DataFileChoice.h"

#include "app/LockAtStart.h"
#include "app/ProgramEnd.h"
#include "settings/DataFileDialog.h"
#include "system/ProgramExit.h"
#include "messages/CalFileStartNotices.h"
#include "messages/FileNameHint.h"
#include "messages/HintBoxes.h"
#include "fileformats/EmptyCalendarFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "platform/FileChooser.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"

#include <filesystem>
#include <optional>

namespace {

// A box with OK and "Abbrechen"; true for OK.
bool confirmed(std::string_view i_text, int i_width, int i_height)
{
    return showMsgBoxDialog(applicationNameStr, i_text, i_width, i_height, true, true, NORMAL_MBKIND) ==
           IDYES_MBRESULT;
}

platform::FileRequest existingFileRequest()
{
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Open;
    request.title = "Vorhandene Kalenderdatei auswählen"_w1252;
    request.filters = {{"Zandrel-Daten(*.qzv)", "*.qzv"}, {"Alle Dateien(*.*)", "*.*"}};
    request.defaultSuffix = "qzv";
    // Where the settings and the backup folders lie, rather than at home.
    request.initialPath = toFsPath(joinPath(getDirPart(settingsFilePathStr), "*.qzv"));
    return request;
}

std::string chooseExistingFile()
{
    for (;;) {
        const std::optional<std::filesystem::path> chosen = platform::fileChooser().chooseFile(existingFileRequest());
        if (chosen && !chosen->empty() && fileExists(fromFsPath(*chosen)))
            return fromFsPath(*chosen);
        if (!confirmed("Die von Ihnen eingegebene Datei konnte nicht gefunden werden, oder sie konnte gefunden aber "
                       "nicht geöffnet werden.\n\nBitte wählen Sie erneut eine Datei aus!"_w1252,
                       540, 400))
            exitOnDataFileChoiceCancelled();
    }
}

// tellWhenHeldByOtherCopyAtStart, where the answer to end at the lock question ends the start.
bool isHeldByOtherCopyAtStart(const std::string& i_path)
{
    const bool isHeld = tellWhenHeldByOtherCopyAtStart(i_path);
    if (requestedProgramEnd)
        throw ProgramExit(*requestedProgramEnd);
    return isHeld;
}

// The calendar file for the backup at i_backupPath, into which the start puts its events; nothing
// when the road ended before it changed anything.
std::optional<std::string> planRestoreAtStart(const std::string& i_backupPath, const std::string& i_gonePath)
{
    std::optional<RestorePlan> plan =
        planRestoreFromBackup(i_backupPath, i_gonePath.empty() ? originalCalendarPath() : i_gonePath);
    // The file it replaces is kept as a copy, and the backup's events written whole take its place
    // (behind a link there, which stays); the start neither checks it nor puts a last-state copy
    // over it. Nothing is written over a calendar another running copy has open, and a restore
    // that could not be written leaves the file it was to replace as it was.
    if (!plan || isHeldByOtherCopyAtStart(plan->targetPath) || !keepReplacedCalendar(*plan, plan->targetPath))
        return std::nullopt;
    if (putEmptyCalendarFile(plan->targetPath, ReplacedCalendar::alreadyKept, plan->source.events) ==
        EmptyCalendarResult::notWritten) {
        dropCopyOfUnreplacedCalendar(*plan);
        return std::nullopt;
    }
    std::string target = plan->targetPath;
    restoreAtStart = std::move(plan);
    return target;
}

// An existing calendar file; one in the backup folders is asked about. Nothing when the user
// closed that question or the road back ended early: the choice begins anew.
std::optional<std::string> chooseExistingDataFile(const std::string& i_gonePath)
{
    const std::string chosen = chooseExistingFile();
    if (!isInBackupFolder(chosen))
        return chosen;
    switch (askHowToOpenBackupFile(chosen)) {
    case IDYES_MBRESULT: return planRestoreAtStart(chosen, i_gonePath);
    case IDNO_MBRESULT: return chosen;
    default: return std::nullopt;
    }
}

// The new calendar file's path, named by the user; asks again until a name is given.
std::string askNewDataFilePath()
{
    for (;;) {
        if (!confirmed("Bitte geben Sie jetzt den Pfad und Dateinamen an, unter dem die neu anzulegende Kalenderdatei "
                       "gespeichert werden soll!",
                       540, 360))
            exitOnDataFileChoiceCancelled();
        // In the folder of the settings, where this installation keeps its calendar (per user, for
        // all users, portable or chosen): the per-user folder would be another installation's.
        const std::string path = chooseDataFileDialog(1, joinPath(getDirPart(settingsFilePathStr), "*.qzv"), "*.qzv");
        if (!path.empty() && path != dataFileDialogCancelled)
            return path;
        showEnterValidFileNameMsg();
    }
}

// Creates an empty calendar file at a path the user names; nothing when it cannot be written,
// which the user is told. Where the last-state copy of a calendar missing there could not be kept,
// nothing is written: the start finds the calendar missing and opens it read-only, saying why.
std::optional<std::string> createNewDataFile()
{
    const std::string path = askNewDataFilePath();
    // A file that cannot be written, or that another running copy has open, is no reason to end:
    // the user may name another place.
    if (isHeldByOtherCopyAtStart(path) ||
        putEmptyCalendarFile(path, ReplacedCalendar::keepCopy) == EmptyCalendarResult::notWritten)
        return std::nullopt;
    // A calendar was written: gone at a later start, it is asked about.
    CfgVars::firstDataSaveDone = true;
    evDataFileNameStr = getFileNamePart(path);
    return path;
}

}  // namespace

std::optional<RestorePlan> restoreAtStart;

std::string chooseNewOrExistingDataFile(std::string_view i_text, const std::string& i_gonePath)
{
    for (;;) {
        const int answer = askWithoutCheckBox(applicationNameStr, i_text, 640, 427, "Vorhandene auswählen"_w1252,
                                              "   Neue anlegen   ", true, true, 2);
        if (answer == IDYES_MBRESULT) {
            if (const std::optional<std::string> chosen = chooseExistingDataFile(i_gonePath))
                return *chosen;
            continue;
        }
        if (answer != IDNO_MBRESULT)
            exitOnDataFileChoiceCancelled();
        if (const std::optional<std::string> created = createNewDataFile())
            return *created;
    }
}

void exitOnDataFileChoiceCancelled()
{
    showMsgBoxDialog(applicationNameStr, "Sie haben die Auswahl der Kalenderdatei abgebrochen.\n\nDas Programm wird nun beendet.",
                     600, 400, false, true, NORMAL_MBKIND);
    throw ProgramExit(1);
}

#pragma once

#include "fileformats/BackupRestore.h"

#include <optional>
#include <string>

// The steps of the road from a copy in the backup folders back to a calendar file that change
// nothing yet: the backup read whole, the calendar file it goes into, and the copy of the file it
// replaces. Datei > Öffnen takes them, and so does the start whose calendar file is gone.
struct RestorePlan {
    std::string backupPath;
    std::string targetPath;
    RestoreSource source;
    // The copy of the file at targetPath as it was; empty when there was none.
    std::string keptCopy;
};

// The save dialog for a calendar file, starting at i_initialPath; the chosen name with ".qzv"
// (the user is told when it had to be added). Nothing when the user cancelled.
std::optional<std::string> chooseCalendarFileToSave(const std::string& i_initialPath, bool i_asksBeforeOverwrite);

// Records i_path as the calendar file opened last (CfgVars::lastOpenNewEvDataFilePath). While copies
// from the backup folders are opened as they are, the calendar file opened before them stays known
// (CfgVars::evDataFilePathBeforeBackup), also at later starts.
void recordOpenedCalendarFile(const std::string& i_path);

// The calendar file the backups were taken of: the open one, else the one opened last, else the
// one opened before copies from the backup folders were, else the calendar beside the settings;
// never a file in the backup folders.
std::string originalCalendarPath();

// Reads the backup (a refused one ends the road at once), lets the user name the calendar file,
// proposing i_proposedPath, and asks once where that file exists. Nothing when the road ends
// there; nothing has been changed then.
std::optional<RestorePlan> planRestoreFromBackup(const std::string& i_backupPath, const std::string& i_proposedPath);
// The dated copy of i_replacedFile, the file the plan replaces (or the open calendar's file that
// is it), as it is on disk, into io_plan.keptCopy; true when there is none to make or it was made
// (a failure is told).
bool keepReplacedCalendar(RestorePlan& io_plan, const std::string& i_replacedFile);
// The dated copy io_plan kept of the file it was to replace, deleted when that file is still as
// the copy holds it: the restore was not written, and nothing is left of it.
void dropCopyOfUnreplacedCalendar(RestorePlan& io_plan);

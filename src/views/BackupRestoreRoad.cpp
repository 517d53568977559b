/*
 * Prepares the restore of a calendar from a backup and keeps track of which calendar file the
 * backups belong to. planRestoreFromBackup gathers source and target, keepReplacedCalendar then
 * saves the old target before it is overwritten, and dropCopyOfUnreplacedCalendar removes that
 * copy again if the overwriting did not happen. The plan travels through these steps and carries
 * the path of the kept copy.
 */
#include "views/BackupRestoreRoad.h"

#include "messages/BackupRestoreNotices.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/DataFileDialog.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "views/DataFileNames.h"

#include <filesystem>
#include <system_error>

namespace {

void tellAdjustedName(const std::string& i_entered, const std::string& i_adjusted)
{
    std::string text("Der von Ihnen ausgewählte oder eingegebene Dateiname\n\""_w1252);
    text += i_entered;
    text += "\"\nenthielt NICHT die Dateiendung *.QZV !\n\nDer Name wurde daher angepasst auf:\n\"";
    text += i_adjusted + "\"";
    showMsgBoxDialog(applicationNameStr, text, 600, 400, false, false, NORMAL_MBKIND);
}

bool isCalendarOutsideBackups(const std::string& i_path)
{
    return !i_path.empty() && !isInBackupFolder(i_path);
}

}  // namespace

void recordOpenedCalendarFile(const std::string& i_path)
{
    // This must come before the last path is overwritten below. Opening A.qzv and then two backups
    // in turn keeps A.qzv: at the second backup the last path is itself a backup, so the condition
    // fails and the remembered one stays.
    if (isInBackupFolder(i_path) && isCalendarOutsideBackups(CfgVars::lastOpenNewEvDataFilePath))
        CfgVars::evDataFilePathBeforeBackup = CfgVars::lastOpenNewEvDataFilePath;
    CfgVars::lastOpenNewEvDataFilePath = i_path;
}

std::optional<std::string> chooseCalendarFileToSave(const std::string& i_initialPath, bool i_asksBeforeOverwrite)
{
    const std::string chosen = chooseDataFileDialog(1, i_initialPath, "*.qzv", i_asksBeforeOverwrite);
    // The dialog can end without a file in two ways, an empty text or its own cancel mark; both
    // mean that nothing was chosen.
    if (chosen.empty() || chosen == dataFileDialogCancelled)
        return std::nullopt;
    const std::string name = ensureQzvExtension(chosen);
    if (name != chosen)
        tellAdjustedName(chosen, name);
    return name;
}

std::string originalCalendarPath()
{
    for (const std::string& candidate :
         {evDataFileFullPathStr, CfgVars::lastOpenNewEvDataFilePath, CfgVars::evDataFilePathBeforeBackup}) {
        // Empty paths are passed over as well as backups, so an unset variable simply leads to the
        // next candidate.
        if (isCalendarOutsideBackups(candidate))
            return candidate;
    }
    return joinPath(getDirPart(settingsFilePathStr), theStringMgr().getStr(defaultCalendarNameTextNum));
}

std::optional<RestorePlan> planRestoreFromBackup(const std::string& i_backupPath, const std::string& i_proposedPath)
{
    std::optional<RestoreSource> source = readBackupForRestore(i_backupPath);
    if (!source)
        return std::nullopt;
    // The question below is the only one before the file is replaced.
    const std::optional<std::string> target = chooseCalendarFileToSave(i_proposedPath, false);
    if (!target)
        return std::nullopt;
    // Through a link, the file behind it is the one replaced.
    if (fileExists(*target) && !askReplaceByRestore(pathTextBehindLinks(*target), i_backupPath))
        return std::nullopt;
    // The last field, keptCopy, starts empty; keepReplacedCalendar fills it when there is a file
    // to keep.
    return RestorePlan{i_backupPath, *target, std::move(*source), {}};
}

bool keepReplacedCalendar(RestorePlan& io_plan, const std::string& i_replacedFile)
{
    if (!fileExists(i_replacedFile))
        return true;
    io_plan.keptCopy = keepCopyOfReplacedCalendar(i_replacedFile, io_plan.backupPath);
    // An empty path means that the copy failed; the caller learns by false that the old calendar
    // has no copy yet.
    return !io_plan.keptCopy.empty();
}

void dropCopyOfUnreplacedCalendar(RestorePlan& io_plan)
{
    if (io_plan.keptCopy.empty())
        return;
    const std::optional<FileBytes> kept = readWholeFile(toFsPath(io_plan.keptCopy));
    const std::optional<FileBytes> target = readWholeFile(toFsPath(io_plan.targetPath));
    // The copy goes only when both files can be read and are equal byte for byte. In any other
    // case it may be the sole record of the old calendar and stays.
    if (!kept || !target || kept->view() != target->view())
        return;
    std::error_code ignored;
    // A failed deletion is ignored: it leaves just a spare copy, and the plan forgets the path
    // either way.
    std::filesystem::remove(toFsPath(io_plan.keptCopy), ignored);
    io_plan.keptCopy.clear();
}

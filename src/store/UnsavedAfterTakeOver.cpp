#include "store/UnsavedAfterTakeOver.h"

#include "messages/ReadOnlyModeQuestions.h"
#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view keptCopySuffix = "-notSavedAfterTakeOver";

bool isTakenOver()
{
    const ReadOnlyReason reason = readOnlyDataReason;
    return isReadOnlyDataMode && (reason == ReadOnlyReason::lockTakenOver || reason == ReadOnlyReason::savedByOtherCopy);
}

bool hasKeptCopyName(const std::string& i_path)
{
    return getFileNamePart(i_path).ends_with(std::string(keptCopySuffix) + ".qzv");
}

}  // namespace

void keepEventsUnsavedAfterTakeOver(bool i_mayTell)
{
    // The run would otherwise end, or close the calendar, without a word about what only its window holds.
    if (!isTakenOver() || !isEventDataModified || !areEventArraysLoaded)
        return;
    std::string keptPath;
    const bool isKept = keepStoredEventsAsDatedBackup(keptPath, keptCopySuffix) == BackupResult::done;
    // Kept once: a close and the end that follows it do not keep them twice.
    if (isKept)
        isEventDataModified.clear();
    if (i_mayTell)
        showUnsavedEventsKept(evDataFileFullPathStr, isKept ? keptPath : std::string());
}

bool isKeptAfterTakeOver(const std::string& i_path)
{
    return isInBackupFolder(i_path) && hasKeptCopyName(i_path);
}

std::string settingsFolderOfKeptCopy(const std::string& i_path)
{
    if (!hasKeptCopyName(i_path))
        return {};
    const std::filesystem::path folder = toFsPath(i_path).parent_path();
    const std::string settingsFolder = fromFsPath(folder.parent_path());
    std::error_code error;
    const std::filesystem::path copyFolder = std::filesystem::weakly_canonical(folder, error);
    if (error)
        return {};
    const std::filesystem::path backups =
        std::filesystem::weakly_canonical(toFsPath(getBackupFolderPathBeside(settingsFolder)), error);
    return !error && backups == copyFolder ? settingsFolder : std::string();
}

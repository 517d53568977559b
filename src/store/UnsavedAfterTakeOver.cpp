#include "store/UnsavedAfterTakeOver.h"

#include "messages/ReadOnlyModeQuestions.h"
#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"
#include "store/KeptCopyRecord.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view keptCopySuffix = "-notSavedAfterTakeOver";

// One writer of the copy at a time, so that an older state is never put over a newer one.
std::mutex keptCopyMutex;
// The copy of the calendar open now (under keptCopyMutex): its path, named when first written, and
// the calendar file and calendarFileOpenCount it belongs to.
std::string keptCopyPath;
std::string keptCopyCalendar;
std::uint64_t keptCopyOpenCount = 0;
// Whether the copy's record was written, and whether the copy itself was (under keptCopyMutex).
bool isKeptCopyRecorded = false;
bool isKeptCopyWritten = false;
// The changes the copy holds (isEventDataModified's count); written under keptCopyMutex.
std::atomic<std::uint64_t> keptChangeCount{0};

bool isTakenOver()
{
    const ReadOnlyReason reason = readOnlyDataReason;
    return isReadOnlyDataMode && (reason == ReadOnlyReason::lockTakenOver || reason == ReadOnlyReason::savedByOtherCopy);
}

bool isKeepWanted()
{
    return isTakenOver() && isEventDataModified && areEventArraysLoaded;
}

// GUI thread, under keptCopyMutex: the copy's path for the calendar open now.
const std::string& keptCopyPathOfOpenCalendar()
{
    if (keptCopyCalendar != evDataFileFullPathStr || keptCopyOpenCount != calendarFileOpenCount) {
        keptCopyPath = makeDatedBackupPath(keptCopySuffix);
        keptCopyCalendar = evDataFileFullPathStr;
        keptCopyOpenCount = calendarFileOpenCount;
        isKeptCopyRecorded = false;
        isKeptCopyWritten = false;
    }
    return keptCopyPath;
}

// Under keptCopyMutex: i_events into the copy of the calendar open now, and its record beside it,
// so that a run ended without its close leaves the copy to the next start.
bool writeKeptCopy(const StoredEventsSnapshot& i_events)
{
    if (keepStoredEventsInBackupFolder(i_events, keptCopyPath) != BackupResult::done)
        return false;
    isKeptCopyWritten = true;
    if (!isKeptCopyRecorded)
        isKeptCopyRecorded =
            writeKeptCopyRecord(keptCopyPath, KeptCopyRecord{keptCopyCalendar, platform::thisProcessMark()});
    return true;
}

bool hasKeptCopyName(const std::string& i_path)
{
    return getFileNamePart(i_path).ends_with(std::string(keptCopySuffix) + ".qzv");
}

}  // namespace

void keepEventsUnsavedAfterTakeOver(bool i_mayTell)
{
    // The run would otherwise end, or close the calendar, without a word about what only its window holds.
    if (!isKeepWanted())
        return;
    std::string keptPath;
    bool isKept = false;
    bool isOnDisk = false;
    {
        const std::lock_guard lock(keptCopyMutex);
        keptPath = keptCopyPathOfOpenCalendar();
        const std::uint64_t changeCount = isEventDataModified.getChangeCount();
        isKept = writeKeptCopy(takeStoredEventsSnapshot());
        if (isKept)
            keptChangeCount = changeCount;
        isOnDisk = isKeptCopyWritten;
    }
    // Kept once: a close and the end that follows it do not keep them twice.
    if (isKept)
        isEventDataModified.clear();
    if (!i_mayTell)
        return;
    if (isKept)
        showUnsavedEventsKept(evDataFileFullPathStr, keptPath);
    else
        showUnsavedEventsNotKept(evDataFileFullPathStr, isOnDisk ? keptPath : std::string());
    if (isOnDisk)
        noteKeptCopyNamed(keptPath);
}

bool isKeptAfterTakeOver(const std::string& i_path)
{
    return isInBackupFolder(i_path) && hasKeptCopyName(i_path);
}

std::string calendarOfKeptCopy(const std::string& i_keptPath, const std::string& i_folderByName)
{
    if (const std::optional<KeptCopyRecord> record = readKeptCopyRecord(i_keptPath))
        return record->calendarPath;
    // A copy without a record: its name is the stamp's six parts, the calendar's name and the suffix.
    const std::string name = getFileNamePart(i_keptPath);
    if (!hasKeptCopyName(i_keptPath))
        return {};
    std::size_t nameStart = 0;
    for (int part = 0; part < 6; ++part) {
        const std::size_t dash = name.find('-', nameStart);
        if (dash == std::string::npos)
            return {};
        nameStart = dash + 1;
    }
    const std::size_t nameEnd = name.size() - keptCopySuffix.size() - std::string_view(".qzv").size();
    if (nameStart >= nameEnd)
        return {};
    return joinPath(i_folderByName, name.substr(nameStart, nameEnd - nameStart) + ".qzv");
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

bool isKeptCopyBehind()
{
    return isKeepWanted() && isEventDataModified.getChangeCount() > keptChangeCount;
}

std::optional<KeptCopyUpdate> prepareKeptCopyUpdate()
{
    if (!isKeptCopyBehind())
        return std::nullopt;
    const std::uint64_t changeCount = isEventDataModified.getChangeCount();
    const std::lock_guard lock(keptCopyMutex);
    return KeptCopyUpdate{takeStoredEventsSnapshot(), keptCopyPathOfOpenCalendar(), changeCount,
                          calendarFileOpenCount.load()};
}

void writeKeptCopyUpdate(const KeptCopyUpdate& i_update)
{
    const std::lock_guard lock(keptCopyMutex);
    if (i_update.calendarFileOpenCount != calendarFileOpenCount || i_update.path != keptCopyPath ||
        i_update.changeCount <= keptChangeCount)
        return;
    if (writeKeptCopy(i_update.events))
        keptChangeCount = i_update.changeCount;
}

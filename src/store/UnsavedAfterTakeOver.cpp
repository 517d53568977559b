#include "store/UnsavedAfterTakeOver.h"

#include "messages/ReadOnlyModeQuestions.h"
#include "foundation/FileSystemNames.h"
#include "foundation/FileBehindLink.h"
#include "foundation/PathParts.h"
#include "platform/XdgFolders.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"
#include "store/KeptCopyRecord.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

// The calendar's file name that the copy's name carries after the stamp's six parts; empty when it
// carries none.
std::string calendarNameOfKeptCopy(const std::string& i_keptPath)
{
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
    return name.substr(nameStart, nameEnd - nameStart) + ".qzv";
}

bool isCalendarFileThere(const std::string& i_path)
{
    std::error_code error;
    return !i_path.empty() && std::filesystem::is_regular_file(toFsPath(i_path), error);
}

// i_path without "." and ".." parts and without a separator at its end.
std::filesystem::path normalFolderPath(const std::filesystem::path& i_path)
{
    const std::filesystem::path normal = i_path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

bool isPathBelow(const std::filesystem::path& i_path, const std::filesystem::path& i_folder)
{
    const std::filesystem::path folder = normalFolderPath(i_folder);
    const std::filesystem::path path = i_path.lexically_normal();
    return !folder.empty() && folder.is_absolute() &&
           std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

// Whether i_path lies in i_folder as it is named, or behind the links on the way of either.
bool liesInFolder(const std::string& i_path, const std::string& i_folder)
{
    if (i_folder.empty())
        return false;
    const std::filesystem::path path = toFsPath(i_path);
    const std::filesystem::path folder = toFsPath(i_folder);
    if (isPathBelow(path, folder))
        return true;
    std::error_code pathError;
    std::error_code folderError;
    const std::filesystem::path realPath = std::filesystem::weakly_canonical(path, pathError);
    const std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, folderError);
    return !pathError && !folderError && isPathBelow(realPath, realFolder);
}

// A copy's record names the calendar by the path the run had open: in a data folder shared with
// another computer, or one whose calendar moved since, that path may be gone or another user's,
// and a take-in must neither make a calendar there nor write another user's. So only a calendar
// that exists in the copy's data folder, in this user's home, or is the one of these settings is
// taken as the record names it.
bool isThisUsersCalendar(const std::string& i_path, const std::string& i_dataFolder, const std::string& i_calendarInUse)
{
    return isCalendarFileThere(i_path) &&
           (liesInFolder(i_path, i_dataFolder) || liesInFolder(i_path, fromFsPath(platform::homeFolder())) ||
            isSameFile(i_path, i_calendarInUse));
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

KeptCopyCalendar calendarOfKeptCopy(const std::string& i_keptPath, const std::string& i_calendarInUse)
{
    KeptCopyCalendar found{{}, calendarNameOfKeptCopy(i_keptPath), {}, false};
    const std::string dataFolder = settingsFolderOfKeptCopy(i_keptPath);
    const std::optional<KeptCopyRecord> record = readKeptCopyRecord(i_keptPath);
    if (record && isThisUsersCalendar(record->calendarPath, dataFolder, i_calendarInUse)) {
        found.calendar = record->calendarPath;
        return found;
    }
    if (record) {
        found.recordedNotTaken = record->calendarPath;
        found.isRecordedGone = !isCalendarFileThere(record->calendarPath);
    }
    std::vector<std::string> candidates;
    for (const std::string& folder : {dataFolder, getDirPart(i_calendarInUse)})
        if (!folder.empty() && !found.calendarName.empty())
            candidates.push_back(joinPath(folder, found.calendarName));
    if (found.calendarName.empty() && !record)
        candidates.push_back(i_calendarInUse);
    const auto there = std::find_if(candidates.begin(), candidates.end(), isCalendarFileThere);
    if (there != candidates.end())
        found.calendar = *there;
    return found;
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

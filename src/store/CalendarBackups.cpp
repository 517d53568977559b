#include "store/CalendarBackups.h"

#include "datetime/NowStamps.h"
#include "foundation/Cp1252.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/PrivateFiles.h"
#include "foundation/ScopedFlag.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/FileNameParts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsDates.h"
#include "store/BackupSaveHook.h"
#include "store/CalendarFilePaths.h"
#include "store/CheckedFileCopy.h"
#include "store/ChecksumFile.h"
#include "store/EventFileSave.h"
#include "store/EventStoreState.h"
#include "store/NumberedBackupChain.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::atomic<bool> isBackupRunning{false};
std::atomic<std::uint64_t> calendarFileOpenCount{0};
InstalledHook<> convertedFileSaveRequest;
std::string backupBaseName;
std::string backupFileExt;

namespace {

constexpr int lastStateFolderText = 312;
constexpr int numberedFolderText = 313;
constexpr int permanentFolderText = 314;
constexpr int numberedNameText = 317;

// The folder texts of the text store begin with a Windows separator; on this system the folder
// is joined with "/".
std::string backupFolderIn(const std::string& i_settingsFolder, int i_folderText)
{
    std::string name = theStringMgr().getStr(i_folderText);
    if (!name.empty() && (name.front() == '\\' || name.front() == '/'))
        name.erase(0, 1);
    return i_settingsFolder + "/" + name;
}

std::string backupFolderPath(int i_folderText)
{
    return backupFolderIn(getDirPart(settingsFilePathStr), i_folderText);
}

// Creates the folder (one level) when it is missing, readable by the user alone (in the folder all
// users share: by its group); a failure shows in the copy that follows.
void ensureFolder(const std::string& i_folder)
{
    makeFolderForPrivateFiles(toFsPath(i_folder));
}

// Saves modified data (outside read-only use) so that the copy holds them. False when they stay
// unsaved or a save runs.
bool saveChangesFirst()
{
    if (!isReadOnlyDataMode && isEventDataModified) {
        if (isEventSaveRunning)
            return false;
        if (!saveEventFileForBackup() || isEventDataModified)
            return false;
    }
    return !isEventSaveRunning;
}

// YYYY-MM-DD-HH-MM-SS-, the file's name without extension, i_suffix and ".qzv".
std::string datedBackupFileName(const std::string& i_fileName, std::string_view i_suffix)
{
    return getNowFileStampStr() + "-" + stripFileExtension(i_fileName) + std::string(i_suffix) + ".qzv";
}

// Copies the file as it is on disk, without saving first.
BackupResult copyFileAsOnDisk(const std::string& i_sourcePath, const std::string& i_target)
{
    std::error_code ignored;
    return copyFileChecked(toFsPath(i_sourcePath), toFsPath(i_target), ignored) ? BackupResult::done
                                                                                 : BackupResult::copyFailed;
}

// Saves modified data first, then copies the calendar file at i_dataFilePath to i_target.
BackupResult copySavedDataFile(const std::string& i_dataFilePath, const std::string& i_target)
{
    if (!saveChangesFirst())
        return BackupResult::notSaved;
    return copyFileAsOnDisk(i_dataFilePath, i_target);
}

// Background thread: copies the calendar file only when it holds every change and no save writes
// it. Unlike the backups of the GUI thread it never saves first, not even a change made since the
// thread's own check: a save reads the event arrays the GUI thread changes and may ask the user.
// Such changes wait for the thread's next save.
BackupResult copyDataFileWithoutSaving(const std::string& i_dataFilePath, const std::string& i_target)
{
    if ((isEventDataModified && !isReadOnlyDataMode) || isEventSaveRunning)
        return BackupResult::notSaved;
    return copyFileAsOnDisk(i_dataFilePath, i_target);
}

// A fresh numbered copy: companion files left under its name belong to no copy of it.
BackupResult copyIntoNumberedSlot(const std::string& i_dataFilePath, const std::string& i_slotPath)
{
    removeCompanionFiles(i_slotPath);
    return copyDataFileWithoutSaving(i_dataFilePath, i_slotPath);
}

constexpr std::string_view changedCopySuffix = "-changedWhileOpenedAsCalendar";

// Companion files are no copies of their own: the last-state copy has a checksum file too.
bool isCompanionFileName(const std::string& i_path)
{
    return i_path.ends_with(checksumFileSuffixStr) || i_path.ends_with(lastStateFileSuffixStr);
}

// The changed copies in the folder, by their paths.
std::vector<std::string> changedCopiesIn(const std::string& i_folder)
{
    std::vector<std::string> copies;
    std::error_code error;
    // A folder that cannot be read to its end yields what was read: the rest waits for next time.
    for (std::filesystem::directory_iterator entry(toFsPath(i_folder), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        const std::string path = fromFsPath(entry->path());
        if (entry->is_regular_file(ignored) && !isCompanionFileName(path) && isChangedBackupCopy(path))
            copies.push_back(path);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// A dated full backup made on i_day counts from then on: the next one is due by the changes and
// days since it.
BackupResult noteDatedFullBackup(BackupResult i_result, const CDate& i_day)
{
    if (i_result == BackupResult::done) {
        lastPermFullBackupDate = i_day;
        CfgVars::evChangesSinceLastPermFullBackup = 0;
        markSettingsChanged();
    }
    return i_result;
}

}  // namespace

void splitBackupFileNameParts(const std::string& i_dataFilePath)
{
    const std::string fileName = getFileNamePart(i_dataFilePath);
    backupBaseName = stripFileExtension(fileName);
    backupFileExt = fileName.find('.') == std::string::npos ? std::string() : getFileExtension(fileName);
}

std::string getBackupFolderPath()
{
    return backupFolderPath(permanentFolderText);
}

std::string getBackupFolderPathBeside(const std::string& i_settingsFolder)
{
    return backupFolderIn(i_settingsFolder, permanentFolderText);
}

std::string getNumberedBackupFolderPath()
{
    return backupFolderPath(numberedFolderText);
}

std::string getLastStateFolderPath()
{
    return backupFolderPath(lastStateFolderText);
}

bool isInBackupFolder(const std::string& i_path)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(toFsPath(i_path), error).parent_path();
    if (error)
        return false;
    for (const std::string& backupFolder :
         {getBackupFolderPath(), getNumberedBackupFolderPath(), getLastStateFolderPath()}) {
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(toFsPath(backupFolder), error);
        if (!error && canonical == folder)
            return true;
    }
    return false;
}

std::string getNumberedBackupPath(int i_number)
{
    return getNumberedBackupFolderPath() + "/" + backupBaseName + theStringMgr().getStr(numberedNameText) +
           static_cast<char>('0' + i_number) + "." + backupFileExt;
}

std::string makeDatedBackupPath(std::string_view i_suffix)
{
    return getBackupFolderPath() + "/" + datedBackupFileName(evDataFileNameStr, i_suffix);
}

std::string makeYearMonthStamp()
{
    const CDate today = readToday();
    const int month = today.getMonth();
    return std::to_string(today.getYear()) + "-" + static_cast<char>('0' + month / 10) +
           static_cast<char>('0' + month % 10);
}

BackupResult copyCurrentDataFileTo(const std::string& i_path)
{
    return copySavedDataFile(evDataFileFullPathStr, i_path);
}

NumberedBackupJob takeNumberedBackupJob()
{
    splitBackupFileNameParts(evDataFileFullPathStr);
    NumberedBackupJob job{evDataFileFullPathStr, getNumberedBackupFolderPath(), {}, calendarFileOpenCount.load()};
    for (int i = 0; i < static_cast<int>(job.names.size()); ++i)
        job.names[static_cast<std::size_t>(i)] = getNumberedBackupPath(i + 1);
    return job;
}

BackupResult rotateNumberedBackups(const NumberedBackupJob& i_job)
{
    const ScopedFlag running(isBackupRunning);
    if (i_job.calendarFileOpenCount != calendarFileOpenCount)
        return BackupResult::notSaved;
    ensureFolder(i_job.folderPath);
    const NumberedNames& names = i_job.names;
    if (!repairNumberedChain(names))
        return BackupResult::copyFailed;

    if (const auto slot = firstEmptySlot(names)) {
        const BackupResult result = copyIntoNumberedSlot(i_job.dataFilePath, *slot);
        if (result == BackupResult::done)
            std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup).store(0);
        return result;
    }

    // A copy the user typed into goes only once it is kept elsewhere, as the next start does.
    if (isChangedBackupCopy(names.front()))
        return BackupResult::changedCopyWaits;
    // All five exist: the oldest gives way. The fresh copy is made first under a name of its own;
    // each rename then replaces a generation only by the next younger one.
    const BackupResult result = copyIntoNumberedSlot(i_job.dataFilePath, freshCopyName(names.back()));
    if (result != BackupResult::done)
        return result;
    if (!moveFreshCopyIntoChain(names))
        return BackupResult::copyFailed;
    std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup).store(0);
    return BackupResult::done;
}

BackupResult makeDatedFullBackup(std::string& o_path, std::string_view i_suffix)
{
    const ScopedFlag running(isBackupRunning);
    o_path = makeDatedBackupPath(i_suffix);
    ensureFolder(getBackupFolderPath());
    const CDate today = readToday();
    return noteDatedFullBackup(copyCurrentDataFileTo(o_path), today);
}

BackupResult makeDatedFullBackupOfFile(std::string& o_path, const std::string& i_sourcePath,
                                       std::string_view i_suffix)
{
    const ScopedFlag running(isBackupRunning);
    const CDate today = readToday();
    return noteDatedFullBackup(copyFileToBackupFolder(o_path, i_sourcePath, i_suffix), today);
}

BackupResult keepStoredEventsInBackupFolder(const StoredEventsSnapshot& i_events, const std::string& i_path)
{
    const ScopedFlag running(isBackupRunning);
    ensureFolder(getDirPart(i_path));
    return writeStoredEventsCopy(i_events, i_path) ? BackupResult::done : BackupResult::copyFailed;
}

BackupResult copyDataFileToBackupFolder(std::string& o_path, std::string_view i_suffix)
{
    return copyFileToBackupFolder(o_path, evDataFileFullPathStr, i_suffix);
}

BackupResult copyFileToBackupFolder(std::string& o_path, const std::string& i_sourcePath, std::string_view i_suffix)
{
    return copyFileToBackupFolderAs(o_path, i_sourcePath, i_sourcePath, i_suffix);
}

BackupResult copyFileToBackupFolderAs(std::string& o_path, const std::string& i_sourcePath,
                                      const std::string& i_namedAfter, std::string_view i_suffix)
{
    const std::string folder = getBackupFolderPath();
    o_path = folder + "/" + datedBackupFileName(getFileNamePart(i_namedAfter), i_suffix);
    ensureFolder(folder);
    return copyFileAsOnDisk(i_sourcePath, o_path);
}

BackupResult writeLastStateBackup(const std::string& i_name)
{
    // The last-state copies are the calendar's: a backup opened as the calendar would take its place.
    if (isInBackupFolder(evDataFileFullPathStr))
        return BackupResult::backupIsOpen;
    const ScopedFlag running(isBackupRunning);
    const std::string folder = getLastStateFolderPath();
    const std::string target = folder + "/" + i_name;
    // What the user typed into the copy, opened as the calendar, waits for the start that keeps it.
    if (isChangedBackupCopy(target))
        return BackupResult::changedCopyWaits;
    ensureFolder(folder);
    return copyCurrentDataFileTo(target);
}

int backupBeforeFormatConversion()
{
    const StringMgr& texts = theStringMgr();
    std::string path;
    const BackupResult result = makeDatedFullBackup(path, texts.getStr(812));
    std::string title;
    std::string text;
    if (result == BackupResult::done) {
        title = texts.getStr(815);
        text = std::string(texts.getStr(816)) + getDirPart(path) + "\n" + texts.getStr(817) + getFileNamePart(path) +
               texts.getStr(818) + texts.getStr(819) + texts.getStr(820) + texts.getStr(821) + texts.getStr(822);
    } else {
        // Converting without a backup must not pass as backed up.
        title = "Sicherungskopie fehlgeschlagen";
        text = std::string("Die Sicherungskopie der Kalenderdatei konnte nicht angelegt werden:\n"_w1252) + path +
               std::string("\n\nDie Kalenderdatei wird trotzdem in das neue Datenformat konvertiert."_w1252);
    }
    const int answer = showMsgBoxDialog(title, text, 850, 615, true, true, 1);
    convertedFileSaveRequest();
    markEventDataModified();
    return answer;
}

bool isChangedBackupCopy(const std::string& i_path)
{
    for (const std::string& companion : companionFilePaths(i_path)) {
        if (isPathThere(companion))
            return true;
    }
    return false;
}

std::vector<KeptBackupCopy> keepChangedBackupCopies()
{
    std::vector<KeptBackupCopy> kept;
    for (const std::string& folder : {getNumberedBackupFolderPath(), getLastStateFolderPath()}) {
        for (const std::string& copy : changedCopiesIn(folder)) {
            std::string keptPath;
            if (copyFileToBackupFolder(keptPath, copy, changedCopySuffix) != BackupResult::done)
                continue;
            removeCompanionFiles(copy);
            kept.push_back({copy, keptPath});
        }
    }
    return kept;
}

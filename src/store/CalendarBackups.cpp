#include "store/CalendarBackups.h"

#include "datetime/NowStamps.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/WriteSteps.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsDates.h"
#include "store/BackupSaveHook.h"
#include "store/CalendarFilePaths.h"
#include "store/CheckedFileCopy.h"
#include "store/EventStoreState.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

std::atomic<bool> isBackupRunning{false};
std::string backupBaseName;
std::string backupFileExt;

namespace {

constexpr int lastStateFolderText = 312;
constexpr int numberedFolderText = 313;
constexpr int permanentFolderText = 314;
constexpr int numberedNameText = 317;
constexpr int numNumberedBackups = 5;
// A rotation makes its fresh copy under the newest slot's name with this ending first.
constexpr std::string_view freshCopyEnding = ".new";

using NumberedNames = std::array<std::string, numNumberedBackups>;

class BackupRunningScope {
public:
    BackupRunningScope() { isBackupRunning = true; }
    ~BackupRunningScope() { isBackupRunning = false; }
    BackupRunningScope(const BackupRunningScope&) = delete;
    BackupRunningScope& operator=(const BackupRunningScope&) = delete;
};

// The folder texts of the text store begin with a Windows separator; on this system the folder
// is joined with "/".
std::string backupFolderPath(int i_folderText)
{
    std::string name = theStringMgr().getStr(i_folderText);
    if (!name.empty() && (name.front() == '\\' || name.front() == '/'))
        name.erase(0, 1);
    return getDirPart(settingsFilePathStr) + "/" + name;
}

// Creates the folder (one level) when it is missing, readable by the user alone; a failure shows
// in the copy that follows.
void ensureFolder(const std::string& i_folder)
{
    ::mkdir(toFsPath(i_folder).c_str(), 0700);
}

bool copyDataFile(const std::string& i_target)
{
    std::error_code ignored;
    return copyFileChecked(toFsPath(evDataFileFullPathStr), toFsPath(i_target), ignored);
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

bool exists(const std::string& i_path)
{
    std::error_code ignored;
    return std::filesystem::exists(toFsPath(i_path), ignored);
}

// YYYY-MM-DD-HH-MM-SS-, the file's name without extension, i_suffix and ".qzv".
std::string datedBackupFileName(const std::string& i_fileName, std::string_view i_suffix)
{
    return getNowFileStampStr() + "-" + stripFileExtension(i_fileName) + std::string(i_suffix) + ".qzv";
}

bool renameFile(const std::string& i_from, const std::string& i_to)
{
    std::error_code error;
    std::filesystem::rename(toFsPath(i_from), toFsPath(i_to), error);
    return !error;
}

NumberedNames numberedNames()
{
    NumberedNames names;
    for (int i = 0; i < numNumberedBackups; ++i)
        names[static_cast<std::size_t>(i)] = getNumberedBackupPath(i + 1);
    return names;
}

std::string freshCopyName(const std::string& i_slotName)
{
    return i_slotName + std::string(freshCopyEnding);
}

// A numbered copy as it lies on disk: where, since when, and the place its name gives it in the
// chain (a fresh copy right after its slot), which decides between copies of the same time.
struct NumberedCopy {
    std::string path;
    std::filesystem::file_time_type time;
    std::size_t rank = 0;
};

// Every copy in the slots and under a fresh copy's name, oldest first.
std::vector<NumberedCopy> numberedCopiesByAge(const NumberedNames& i_names)
{
    std::vector<NumberedCopy> copies;
    for (std::size_t i = 0; i < i_names.size(); ++i) {
        const std::array<std::string, 2> paths = {i_names[i], freshCopyName(i_names[i])};
        for (std::size_t fresh = 0; fresh < paths.size(); ++fresh) {
            std::error_code error;
            const auto time = std::filesystem::last_write_time(toFsPath(paths[fresh]), error);
            if (!error)
                copies.push_back({paths[fresh], time, 2 * i + fresh});
        }
    }
    std::sort(copies.begin(), copies.end(), [](const NumberedCopy& i_a, const NumberedCopy& i_b) {
        return i_a.time != i_b.time ? i_a.time < i_b.time : i_a.rank < i_b.rank;
    });
    return copies;
}

// Whether the slots are filled from 1 without a gap and no fresh copy is left over.
bool isNumberedChainIntact(const NumberedNames& i_names)
{
    bool isGapSeen = false;
    for (const std::string& name : i_names) {
        if (exists(freshCopyName(name)) || (exists(name) && isGapSeen))
            return false;
        isGapSeen = isGapSeen || !exists(name);
    }
    return true;
}

// Moves every copy to its slot, o_places[i] to i_names[i]; a copy whose slot another copy still
// holds waits, and when all of them wait (they hold each other's slots) one steps aside under a
// free fresh copy's name. Each step is a rename, so a stop anywhere leaves every copy under a
// name that the next repair finds.
bool moveCopiesToSlots(std::vector<std::string>& io_places, const NumberedNames& i_names)
{
    const auto isTaken = [&io_places](const std::string& i_path) {
        return std::find(io_places.begin(), io_places.end(), i_path) != io_places.end();
    };
    for (;;) {
        std::size_t waiting = io_places.size();
        bool hasMoved = false;
        for (std::size_t i = 0; i < io_places.size(); ++i) {
            if (io_places[i] == i_names[i])
                continue;
            if (isTaken(i_names[i])) {
                waiting = i;
                continue;
            }
            if (!renameFile(io_places[i], i_names[i]))
                return false;
            io_places[i] = i_names[i];
            hasMoved = true;
        }
        if (waiting == io_places.size())
            return true;
        if (!hasMoved) {
            const auto aside = std::find_if_not(i_names.begin(), i_names.end(), [&](const std::string& i_name) {
                return isTaken(freshCopyName(i_name));
            });
            if (aside == i_names.end() || !renameFile(io_places[waiting], freshCopyName(*aside)))
                return false;
            io_places[waiting] = freshCopyName(*aside);
        }
    }
}

// A rotation stopped between its steps leaves a gap in the slots or a fresh copy beside them.
// The chain is rebuilt from the copies' own age: the oldest in slot 1, no gap, nothing left over.
// Only when there are more copies than slots do the oldest go.
bool repairNumberedChain(const NumberedNames& i_names)
{
    if (isNumberedChainIntact(i_names))
        return true;
    std::vector<NumberedCopy> copies = numberedCopiesByAge(i_names);
    const std::size_t surplus = copies.size() > i_names.size() ? copies.size() - i_names.size() : 0;
    for (std::size_t i = 0; i < surplus; ++i) {
        std::error_code error;
        if (!std::filesystem::remove(toFsPath(copies[i].path), error))
            return false;
    }
    std::vector<std::string> places;
    for (std::size_t i = surplus; i < copies.size(); ++i)
        places.push_back(copies[i].path);
    return moveCopiesToSlots(places, i_names);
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

std::string getNumberedBackupFolderPath()
{
    return backupFolderPath(numberedFolderText);
}

std::string getLastStateFolderPath()
{
    return backupFolderPath(lastStateFolderText);
}

std::string getNumberedBackupPath(int i_number)
{
    return getNumberedBackupFolderPath() + "/" + backupBaseName + theStringMgr().getStr(numberedNameText) +
           static_cast<char>('0' + i_number) + "." + backupFileExt;
}

std::string makeDatedBackupFileName(std::string_view i_suffix)
{
    return datedBackupFileName(evDataFileNameStr, i_suffix);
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
    if (!saveChangesFirst())
        return BackupResult::notSaved;
    return copyDataFile(i_path) ? BackupResult::done : BackupResult::copyFailed;
}

BackupResult rotateNumberedBackups()
{
    const BackupRunningScope running;
    splitBackupFileNameParts(evDataFileFullPathStr);
    ensureFolder(getNumberedBackupFolderPath());
    const NumberedNames names = numberedNames();
    if (!repairNumberedChain(names))
        return BackupResult::copyFailed;

    for (const std::string& name : names) {
        if (exists(name))
            continue;
        const BackupResult result = copyCurrentDataFileTo(name);
        if (result == BackupResult::done)
            CfgVars::evChangesSinceLastCyclicFullBackup = 0;
        return result;
    }

    // All five exist: the oldest gives way. The fresh copy is made first under a name of its own;
    // each rename then replaces a generation only by the next younger one.
    if ((isEventDataModified && !isReadOnlyDataMode) || isEventSaveRunning)
        return BackupResult::notSaved;
    const std::string fresh = freshCopyName(names.back());
    const BackupResult result = copyCurrentDataFileTo(fresh);
    if (result != BackupResult::done)
        return result;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (!renameFile(names[i], names[i - 1]))
            return BackupResult::copyFailed;
        announceWriteStep(WriteStep::backupRenamed);
    }
    if (!renameFile(fresh, names.back()))
        return BackupResult::copyFailed;
    CfgVars::evChangesSinceLastCyclicFullBackup = 0;
    return BackupResult::done;
}

BackupResult makeDatedFullBackup(std::string& o_path, std::string_view i_suffix)
{
    const BackupRunningScope running;
    const std::string folder = getBackupFolderPath();
    o_path = folder + "/" + makeDatedBackupFileName(i_suffix);
    ensureFolder(folder);
    const CDate today = readToday();
    const BackupResult result = copyCurrentDataFileTo(o_path);
    if (result == BackupResult::done) {
        lastPermFullBackupDate = today;
        CfgVars::evChangesSinceLastPermFullBackup = 0;
        markSettingsChanged();
    }
    return result;
}

BackupResult copyDataFileToBackupFolder(std::string& o_path, std::string_view i_suffix)
{
    return copyFileToBackupFolder(o_path, evDataFileFullPathStr, i_suffix);
}

BackupResult copyFileToBackupFolder(std::string& o_path, const std::string& i_sourcePath, std::string_view i_suffix)
{
    const std::string folder = getBackupFolderPath();
    o_path = folder + "/" + datedBackupFileName(getFileNamePart(i_sourcePath), i_suffix);
    ensureFolder(folder);
    std::error_code ignored;
    return copyFileChecked(toFsPath(i_sourcePath), toFsPath(o_path), ignored) ? BackupResult::done
                                                                                : BackupResult::copyFailed;
}

BackupResult writeLastStateBackup(const std::string& i_name)
{
    const BackupRunningScope running;
    const std::string folder = getLastStateFolderPath();
    ensureFolder(folder);
    return copyCurrentDataFileTo(folder + "/" + i_name);
}

int backupBeforeFormatConversion()
{
    const StringMgr& texts = theStringMgr();
    std::string path;
    const BackupResult result = makeDatedFullBackup(path, texts.getStr(812));
    if (result != BackupResult::done) {
        // Converting without a backup must not pass as backed up.
        const std::string text = std::string("Die Sicherungskopie der Kalenderdatei konnte nicht angelegt werden:\n"_w1252) +
                                 path + std::string("\n\nDie Kalenderdatei wird trotzdem in das neue Datenformat konvertiert."_w1252);
        const int answer = showMsgBoxDialog(std::string("Sicherungskopie fehlgeschlagen"_w1252), text, 850, 615, true, true, 1);
        markEventDataModified();
        return answer;
    }
    const std::string text = std::string(texts.getStr(816)) + getDirPart(path) + "\n" + texts.getStr(817) +
                             getFileNamePart(path) + texts.getStr(818) + texts.getStr(819) + texts.getStr(820) +
                             texts.getStr(821) + texts.getStr(822);
    const int answer = showMsgBoxDialog(texts.getStr(815), text, 850, 615, true, true, 1);
    markEventDataModified();
    return answer;
}

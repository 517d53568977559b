#pragma once

#include "foundation/InstalledHook.h"
#include "store/NumberedBackupChain.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StoredEventsSnapshot;

// Copies of the calendar data file in folders beside the settings file: dated full backups, plain
// copies of the file as it is on disk, five numbered backups and last-state copies. Every copy is
// read back and compared with the file; a copy that does not match does not count. Paths are
// Windows-1252 program texts. Nothing here shows a message, except backupBeforeFormatConversion
// (GUI thread): callers show the result.

enum class BackupResult {
    done,
    // Modified data could not be saved first, or a save runs: nothing was copied.
    notSaved,
    // The folder or the copy failed; the files there are as before.
    copyFailed,
    // The open calendar file is itself a copy in a backup folder: no last-state copy is made of it.
    backupIsOpen,
    // The copy that would be written over or dropped was opened as the calendar and changed there:
    // it stays as it is until a start keeps it elsewhere (keepChangedBackupCopies).
    changedCopyWaits,
};

// Set while a numbered, dated or last-state backup works; the exit and the tray wait for it.
extern std::atomic<bool> isBackupRunning;

// The file names of the numbered backups, from the calendar file's path before each rotation: its
// name without, and its extension without the dot.
extern std::string backupBaseName;
extern std::string backupFileExt;
void splitBackupFileNameParts(const std::string& i_dataFilePath);

// The folder of the dated full backups.
std::string getBackupFolderPath();
// The same folder for the settings file in i_settingsFolder.
std::string getBackupFolderPathBeside(const std::string& i_settingsFolder);
// The folders of the numbered backups and of the last-state copies.
std::string getNumberedBackupFolderPath();
std::string getLastStateFolderPath();
// Whether the file i_path lies in one of these three folders (links resolved).
bool isInBackupFolder(const std::string& i_path);
// The path of numbered backup i_number (1..5), from backupBaseName and backupFileExt.
std::string getNumberedBackupPath(int i_number);
// The folder of the dated full backups, /, YYYY-MM-DD-HH-MM-SS-, the calendar file's name without
// extension, i_suffix and ".qzv".
std::string makeDatedBackupPath(std::string_view i_suffix);
// Today as YYYY-MM; refreshes today.
std::string makeYearMonthStamp();

// Saves modified data first (not in read-only use), then copies the calendar file to i_path.
BackupResult copyCurrentDataFileTo(const std::string& i_path);

// The paths a numbered backup works with, taken on the GUI thread: the background thread that
// makes the backup reads no global path, which a move of the calendar file changes meanwhile.
struct NumberedBackupJob {
    std::string dataFilePath;
    std::string folderPath;
    NumberedNames names;
    // calendarFileOpenCount when the job was taken.
    std::uint64_t calendarFileOpenCount = 0;
};
// Counts the calendar files opened (at the start and by the menu) and closed. A numbered backup or a
// save taken for the file open before is not made: the file opened since may be one of its slots,
// which a rotation would put an older copy over, and the closed file's lock is gone.
extern std::atomic<std::uint64_t> calendarFileOpenCount;
// GUI thread: the job for the calendar file and the settings folder as they are now; splits the
// file's name into backupBaseName and backupFileExt.
NumberedBackupJob takeNumberedBackupJob();

// One numbered backup (background thread): fills the slots 1 to 5, then the oldest (1) gives way
// and the newest is 5. The new copy is made before any older one is given up. On success the
// count of changes since the last numbered backup starts anew. Modified data are not saved here:
// nothing is copied (notSaved) until the background save has written them. A copy that was changed
// as the calendar never gives way (changedCopyWaits).
BackupResult rotateNumberedBackups(const NumberedBackupJob& i_job);
// One dated full backup with i_suffix into o_path; on success notes today as its day and starts
// the count of changes since the last one anew.
BackupResult makeDatedFullBackup(std::string& o_path, std::string_view i_suffix);
// A dated full backup of the file at i_sourcePath as it is on disk, without saving first (it must
// keep what is about to change); on success it counts as makeDatedFullBackup's does.
BackupResult makeDatedFullBackupOfFile(std::string& o_path, const std::string& i_sourcePath,
                                       std::string_view i_suffix);
// Any thread: the stored events as the GUI thread took them (what the calendar file could not take)
// at i_path in the permanent backups, over the copy there; it does not count as a full backup.
BackupResult keepStoredEventsInBackupFolder(const StoredEventsSnapshot& i_events, const std::string& i_path);
// A dated copy of the file as it is on disk, without saving first (it must keep what a repair
// is about to change).
BackupResult copyDataFileToBackupFolder(std::string& o_path, std::string_view i_suffix);
// The same for any calendar file, named after it.
BackupResult copyFileToBackupFolder(std::string& o_path, const std::string& i_sourcePath, std::string_view i_suffix);
// The same, named after the calendar file at i_namedAfter (a companion file after its calendar).
BackupResult copyFileToBackupFolderAs(std::string& o_path, const std::string& i_sourcePath,
                                      const std::string& i_namedAfter, std::string_view i_suffix);
// The last-state copy under i_name; modified data are saved first. None of a calendar file that
// lies in a backup folder, and none over a copy that was changed as the calendar.
BackupResult writeLastStateBackup(const std::string& i_name);
// GUI thread: a dated backup before an old data format is converted, and a box that tells where
// it is (or that it failed); then the data are marked modified and the background save is asked to
// write the new format at its next tick (convertedFileSaveRequest). Returns the box's answer.
int backupBeforeFormatConversion();
// Asks the background save to write the calendar file at its next tick rather than after its full
// interval; installed by the program at start.
extern InstalledHook<> convertedFileSaveRequest;

// Copies in the numbered and last-state backup folders that were opened as the calendar itself
// and saved there. Such a save leaves the copy's companion files beside it (a fresh copy has
// none), so they mark a copy that holds what the user typed into it. The rotation and the
// last-state copies write over such a copy or drop it only after it was kept elsewhere.

// Whether the copy at i_path was saved as a calendar: one of its companion files is there.
bool isChangedBackupCopy(const std::string& i_path);

// A changed copy and the dated copy in the permanent backups that keeps it.
struct KeptBackupCopy {
    std::string copyPath;
    std::string keptPath;
};

// GUI thread: each changed copy in the numbered and last-state folders is copied as a dated copy
// (suffix "-changedWhileOpenedAsCalendar") into the permanent backups, which are never rotated,
// and then loses its companion files, so that the rotation and the last-state copies may take its
// place. A copy that could not be kept stays marked and is tried again next time.
std::vector<KeptBackupCopy> keepChangedBackupCopies();

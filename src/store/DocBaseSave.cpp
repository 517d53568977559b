#include "store/DocBase.h"

#include "event/Event.h"
#include "event/ReminderScanGuard.h"
#include "fileformats/EventFile.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/JsonFile.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileSystemNames.h"
#include "foundation/FileWriteFailureText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NetworkPath.h"
#include "foundation/PathParts.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TempFileNames.h"
#include "foundation/WriteSteps.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFileMove.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarFileSeen.h"
#include "store/CalendarLockFile.h"
#include "store/ChecksumFile.h"
#include "store/EventStoreState.h"
#include "store/FileOrderWalk.h"
#include "store/StaleTempFileSweep.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

// The changes the newest written file holds: a job prepared earlier but written later must not
// put older data over it.
std::atomic<std::uint64_t> lastWrittenChangeCount{0};

// The save's claim and the busy count, released on every way out.
class SaveClaim {
public:
    SaveClaim() : isClaimed(tryBeginEventSave())
    {
        if (isClaimed)
            ++eventStoreBusyCount;
    }
    ~SaveClaim()
    {
        if (!isClaimed)
            return;
        --eventStoreBusyCount;
        endEventSave();
    }
    SaveClaim(const SaveClaim&) = delete;
    SaveClaim& operator=(const SaveClaim&) = delete;

    bool claimed() const { return isClaimed; }

private:
    bool isClaimed;
};

// The stored records in the order of the calendar file.
std::vector<const Event*> recordsInFileOrder()
{
    std::vector<const Event*> records;
    records.reserve(static_cast<std::size_t>(std::max(0, lastNormEvtIdx + 1) + std::max(0, lastSerEvtIdx + 1)));
    walkStoredInFileOrder([&records](bool i_isSerial, int i_idx) {
        records.push_back(&(i_isSerial ? serEvtArray : normEvtArray)[i_idx]);
    });
    return records;
}

void removeFile(const std::string& i_path)
{
    std::error_code ignored;
    std::filesystem::remove(toFsPath(i_path), ignored);
}

// A side file that would describe older content goes; a folder in its place stays, as the user's.
void removeSideFile(const std::string& i_path)
{
    ::unlink(toFsPath(i_path).c_str());
}

// Temporary files that a killed save left beside the files this save writes.
void removeStaleTempFilesBeside(const EventSaveJob& i_job)
{
    std::set<std::string> folders = foldersWrittenFor(i_job.targetPath);
    folders.merge(foldersWrittenFor(i_job.dataFilePath));
    for (const std::string& folder : folders)
        removeStaleTempFiles(toFsPath(folder));
}

// Puts the calendar's bytes at i_path, or into the file that a link there leads to, so that the
// link stays; false when the file is unchanged. i_beforeRename runs once the new bytes are on disk
// under their temporary name. A folder that could not be synced afterwards is noted in the job:
// the file is in place all the same.
bool putCalendarBytes(EventSaveJob& io_job, const std::string& i_path, FileWriteSeam i_seam,
                      const std::function<void()>& i_beforeRename)
{
    std::error_code error;
    const std::optional<std::filesystem::path> file = fileBehindLink(toFsPath(i_path), error);
    if (!file) {
        io_job.error = error;
        io_job.isLinkBroken = true;
        return false;
    }
    const CheckedWrite result = replaceFileChecked(*file, io_job.fileBytes, error, i_seam, i_beforeRename);
    if (result == CheckedWrite::failed)
        io_job.error = error;
    else if (result == CheckedWrite::writtenNotSynced)
        io_job.folderSyncError = error;
    return result != CheckedWrite::failed;
}

// Notes the first side file that could not be written, with its cause.
void noteSideFileFailure(EventSaveJob& io_job, const std::string& i_path, const std::error_code& i_error)
{
    if (io_job.failedSideFile.empty()) {
        io_job.failedSideFile = i_path;
        io_job.error = i_error;
    }
}

// The checksum file of the new content, written before the calendar file is put in place: a kill
// in between then leaves the last saved file beside its last-state checksum, which the start-up
// probe takes as saved, never a new file beside an old checksum, which it would take for a change
// by hand and put the older last-state copy over. A checksum file that cannot be written goes,
// for the same reason: the probe restores nothing over a file that passes its scan without one.
void writeNewChecksumFile(EventSaveJob& io_job, const std::string& i_digest)
{
    std::error_code error;
    if (writeChecksumFile(io_job.dataFilePath, i_digest, error))
        return;
    noteSideFileFailure(io_job, checksumFilePath(io_job.dataFilePath), error);
    removeSideFile(checksumFilePath(io_job.dataFilePath));
}

// The last-state copy of the calendar file at i_dataFilePath, holding i_bytes of i_digest, and its
// checksum file; false with the file that failed and its cause. A copy that could not be replaced
// loses its checksum file: the older copy would otherwise pass for the last save.
bool putLastStatePair(const std::string& i_dataFilePath, std::string_view i_bytes, const std::string& i_digest,
                      std::string& o_failedFile, std::error_code& o_error)
{
    const std::string lastStatePath = lastStateFilePath(i_dataFilePath);
    if (!writeFileChecked(toFsPath(lastStatePath), i_bytes, o_error)) {
        o_failedFile = lastStatePath;
        removeSideFile(checksumFilePath(lastStatePath));
        return false;
    }
    if (!writeChecksumFile(lastStatePath, i_digest, o_error)) {
        o_failedFile = checksumFilePath(lastStatePath);
        return false;
    }
    return true;
}

// The last-state pair of the new content; a failure is noted in the job.
void writeLastStatePair(EventSaveJob& io_job, const std::string& i_digest)
{
    std::string failedFile;
    std::error_code error;
    if (!putLastStatePair(io_job.dataFilePath, io_job.fileBytes, i_digest, failedFile, error))
        noteSideFileFailure(io_job, failedFile, error);
}

// Before the checksum file of new content is written, the last-state pair must describe the
// calendar file on disk. A save killed after its rename and before its copy leaves the pair one
// save behind; a later save killed before its rename would then leave a file that neither
// checksum names, which the start would replace by the older copy. A file that does not match its
// own checksum is no saved state and is not copied.
void catchUpLastStatePair(const std::string& i_dataFilePath)
{
    const std::string checksum = readChecksumOfFile(i_dataFilePath);
    if (checksum.empty() || checksum == readChecksumOfFile(lastStateFilePath(i_dataFilePath)))
        return;
    const std::optional<FileBytes> bytes = readWholeFile(toFsPath(i_dataFilePath));
    if (!bytes || digestTextToHex(*bytes) != checksum)
        return;
    // A copy that fails here fails again after the rename, where the save tells of it.
    std::string failedFile;
    std::error_code ignored;
    putLastStatePair(i_dataFilePath, *bytes, checksum, failedFile, ignored);
}

// The digest of the calendar's bytes, made on a thread of its own while the calendar file is written
// and synced, which mostly waits for the disk; made when asked for where no thread can be started.
// The future waits for its thread when it goes, on every way out of the save, a thrown one too: no
// digest thread outlives its save, and the program's exit joins the thread that saves.
std::future<std::string> startDigestOf(std::string_view i_bytes)
{
    const auto digest = [i_bytes] { return digestTextToHex(i_bytes); };
    try {
        return std::async(std::launch::async, digest);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, digest);
    }
}

// What the system gave as the cause of i_error, as the boxes on failed writes quote it.
std::string systemCauseText(const std::error_code& i_error)
{
    const std::string intro(std::string_view("Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252));
    return intro + systemErrorText(i_error) + "\"\n\n";
}

// The writer's box on a calendar file that could not be written; i_note tells what else the user
// should know.
void showWriteFailure(const std::string& i_path, const EventSaveJob& i_job, const std::string& i_note)
{
    std::string more;
    if (i_job.isLinkBroken)
        more = "Die Datei ist eine symbolische Verknüpfung, die auf keine vorhandene Datei zeigt; bitte prüfen Sie "
               "die Verknüpfung.\n\n"_w1252;
    showFileOpenFailure(i_path, "Schreiben", i_job.error, more + i_note, WrittenFile::calendar);
}

// The box on a calendar file that was saved while something beside it failed; i_text tells what.
void showSavedWithWarning(const std::string& i_text)
{
    showMsgBoxDialog("Kalenderdaten gespeichert, mit Warnung",
                     i_text + buildFileWriteFailureCausesText(WrittenFile::calendar), 750, 560, false, true,
                     NORMAL_MBKIND);
}

// The box on a calendar file that was written while its checksum file or last-state copy was not.
void showSideFileWarning(const EventSaveJob& i_job)
{
    std::string text = "Die Kalenderdaten wurden in der Datei\n\"" + i_job.dataFilePath + "\"\ngespeichert.\n\n";
    text += "Die zugehörige Datei\n\""_w1252;
    text += i_job.failedSideFile + "\"\nkonnte jedoch nicht geschrieben werden. ";
    text += systemCauseText(i_job.error);
    text += "Zandrel schreibt sie bei jedem Speichern erneut. Dieser Hinweis erscheint wieder, sobald es nach einem "
            "gelungenen Versuch erneut fehlschlägt.\n\n"_w1252;
    showSavedWithWarning(text);
}

// The box on a calendar file that was put in place while its folder could not be synced.
void showFolderSyncWarning(const EventSaveJob& i_job)
{
    std::string text = "Die Kalenderdaten wurden in die Datei\n\"" + i_job.dataFilePath + "\"\ngeschrieben. ";
    text += "Der Ordner der Datei konnte danach jedoch nicht auf dem Datenträger gesichert werden. "_w1252;
    text += systemCauseText(i_job.folderSyncError);
    text += "Die Änderungen gelten als gespeichert, doch bei einem Stromausfall kann die Datei verloren gehen "
            "oder wieder den vorigen Stand zeigen. Zandrel schreibt sie beim nächsten Speichern erneut.\n\n"_w1252;
    showSavedWithWarning(text);
}

bool isSavedResult(EventSaveResult i_result)
{
    return i_result == EventSaveResult::saved || i_result == EventSaveResult::savedWithWarning ||
           i_result == EventSaveResult::savedFolderNotSynced;
}

}  // namespace

std::optional<EventSaveJob> DocBase::prepareEventSave()
{
    if (isReadOnlyDataMode)
        return std::nullopt;
    // The save counts as running while the user may be asked about the lock or a full drive: no
    // second save starts meanwhile and asks again.
    const SaveClaim claim;
    if (!claim.claimed())
        return std::nullopt;
    // A reminder check writes the answers into the events one after the other: a save waits until
    // it has written them all.
    if (reminderCheckRunning)
        return std::nullopt;
    // Only a calendar loaded whole may be written over its file. Tested before the full-drive
    // question, so that the user is asked only about a save that will write.
    if (!isEventFileOpen || !areEventArraysLoaded || isEventFileLoadIncomplete)
        return std::nullopt;
    if (!confirmLockBeforeSave())
        return std::nullopt;

    EventSaveJob job;
    job.dataFilePath = evDataFileFullPathStr;
    job.targetPath = isNetworkPath(job.dataFilePath)
                         ? getDirPart(settingsFilePathStr) + "/" + std::string(networkLocalCopyName)
                         : job.dataFilePath;
    // A full drive: only a place with room that the user chose is written. Any other answer (a
    // cancelled choice, the same drive still full, another full drive) gives up for now: saving
    // resumes with the next change, as the box on another full drive tells, rather than asking
    // again while the user works on. The changes stay marked (not counted as saved), so that the
    // exit still tries to save them.
    std::string chosenPath;
    switch (handleDiskFullOnDataSave(job.targetPath, chosenPath)) {
    case 0: break;
    case 1: {
        // The calendar keeps its name at the chosen place: another file of that name there is
        // written over only when the user says so. A lock taken over there is this program's
        // only once the calendar moved.
        const LockTakenAheadScope lockTakenAhead;
        if (!mayCalendarMoveToChosenPlace(chosenPath)) {
            isEventDataModified.putOffSavesUntilNextChange();
            return std::nullopt;
        }
        job.dataFilePath = moveCalendarFileForSave(chosenPath);
        job.targetPath = job.dataFilePath;
        break;
    }
    default:
        isEventDataModified.putOffSavesUntilNextChange();
        return std::nullopt;
    }

    if (static_cast<std::size_t>(numNormEvts) + static_cast<std::size_t>(numSerEvts) > maxSaveMergeSteps) {
        showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), msgWriteLoopLimit, 640, 427, false, false,
                         NORMAL_MBKIND);
        return std::nullopt;
    }
    job.writeSeam = calendarFileWriteSeam;
    job.changeCount = isEventDataModified.getChangeCount();
    job.calendarFileOpenCount = calendarFileOpenCount.load();
    job.events = takeStoredEventsSnapshot();
    return job;
}

EventSaveResult DocBase::writeEventSave(EventSaveJob& io_job)
{
    const SaveClaim claim;
    if (!claim.claimed() || io_job.changeCount < lastWrittenChangeCount.load())
        return EventSaveResult::notRun;
    // A save prepared before a close would write the closed calendar without its lock, and note it as
    // the file last seen in place of the one opened since. The close counts before it waits for a
    // running save, so a save that passes here ends before the calendar goes.
    if (io_job.calendarFileOpenCount != calendarFileOpenCount.load())
        return EventSaveResult::notRun;

    if (io_job.fileBytes.size() == 0) {
        io_job.fileBytes = formatCalendarDataFile(io_job.events.entries, io_job.events.header,
                                                  io_job.events.entryOptions);
        io_job.events.entries = {};
    }
    std::future<std::string> digestMade = startDigestOf(io_job.fileBytes);
    std::string digest;
    const auto checksumFirst = [&io_job, &digestMade, &digest] {
        digest = digestMade.get();
        writeNewChecksumFile(io_job, digest);
        announceWriteStep(WriteStep::checksumFileWritten);
    };
    removeStaleTempFilesBeside(io_job);
    catchUpLastStatePair(io_job.dataFilePath);
    if (io_job.targetPath == io_job.dataFilePath) {
        if (!putCalendarBytes(io_job, io_job.dataFilePath, io_job.writeSeam, checksumFirst))
            return EventSaveResult::writeFailed;
    } else {
        // The local copy goes only once the calendar file holds the same bytes.
        if (!writeFileChecked(toFsPath(io_job.targetPath), io_job.fileBytes, io_job.error,
                              io_job.writeSeam.bytesWriter))
            return EventSaveResult::writeFailed;
        if (!putCalendarBytes(io_job, io_job.dataFilePath, {}, checksumFirst))
            return EventSaveResult::networkCopyFailed;
        removeFile(io_job.targetPath);
    }
    noteCalendarFileWritten(io_job.dataFilePath, io_job.fileBytes);
    announceWriteStep(WriteStep::calendarFileWritten);
    writeLastStatePair(io_job, digest);
    const bool areSideFilesWritten = io_job.failedSideFile.empty();

    std::uint64_t written = lastWrittenChangeCount.load();
    while (written < io_job.changeCount && !lastWrittenChangeCount.compare_exchange_weak(written, io_job.changeCount)) {
    }
    isEventDataModified.markSavedUpTo(io_job.changeCount);
    if (io_job.folderSyncError)
        return EventSaveResult::savedFolderNotSynced;
    return areSideFilesWritten ? EventSaveResult::saved : EventSaveResult::savedWithWarning;
}

void DocBase::reportEventSaveResult(const EventSaveJob& i_job, EventSaveResult i_result)
{
    if (isSavedResult(i_result))
        refreshLockFile();
    switch (i_result) {
    case EventSaveResult::saved:
        CfgVars::firstDataSaveDone = true;
        isSideFileWarningShown = false;
        break;
    case EventSaveResult::savedWithWarning:
        CfgVars::firstDataSaveDone = true;
        // Once while the side files keep failing, not on every save of the background timer.
        if (!isSideFileWarningShown)
            showSideFileWarning(i_job);
        isSideFileWarningShown = true;
        break;
    case EventSaveResult::savedFolderNotSynced:
        CfgVars::firstDataSaveDone = true;
        if (!isSideFileWarningShown)
            showFolderSyncWarning(i_job);
        isSideFileWarningShown = true;
        break;
    case EventSaveResult::notRun:
        break;
    case EventSaveResult::writeFailed:
        showWriteFailure(i_job.targetPath, i_job, "");
        break;
    case EventSaveResult::networkCopyFailed:
        showWriteFailure(i_job.dataFilePath, i_job,
                         "Die lokale Kopie \"" + i_job.targetPath + "\" wurde geschrieben und bleibt erhalten.\n\n");
        break;
    }
}

StoredEventsSnapshot takeStoredEventsSnapshot()
{
    const std::vector<const Event*> records = recordsInFileOrder();
    return {CalendarEntrySnapshot(records), makeCalendarFileHeader(static_cast<int>(records.size())),
            calendarFileEntryOptions()};
}

bool writeStoredEventsCopy(const std::string& i_path)
{
    return writeStoredEventsCopy(takeStoredEventsSnapshot(), i_path);
}

bool writeStoredEventsCopy(const StoredEventsSnapshot& i_events, const std::string& i_path)
{
    const FileBytes bytes = formatCalendarDataFile(i_events.entries, i_events.header, i_events.entryOptions);
    std::error_code ignored;
    return writeFileChecked(toFsPath(i_path), bytes.view(), ignored);
}

bool DocBase::saveEventFile()
{
    std::optional<EventSaveJob> job = prepareEventSave();
    if (!job)
        return false;
    const EventSaveResult result = writeEventSave(*job);
    reportEventSaveResult(*job, result);
    return isSavedResult(result);
}

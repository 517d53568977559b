#include "store/DocBase.h"

#include "event/Event.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/FileWriteFailureText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NetworkPath.h"
#include "foundation/PathParts.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/FileNameParts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "store/CheckedFileCopy.h"
#include "store/ChecksumFile.h"
#include "store/EventStoreState.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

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

// The stored arrays merged by start date (day, month and year; times are not compared), a normal
// event before a series definition of the same date.
std::vector<Event> copyRecordsInFileOrder()
{
    std::vector<Event> records;
    records.reserve(static_cast<std::size_t>(std::max(0, lastNormEvtIdx + 1) + std::max(0, lastSerEvtIdx + 1)));
    int normIdx = 0;
    int serIdx = 0;
    while (normIdx <= lastNormEvtIdx || serIdx <= lastSerEvtIdx) {
        const bool takeNormal =
            serIdx > lastSerEvtIdx ||
            (normIdx <= lastNormEvtIdx && normEvtArray[normIdx].startDate <= serEvtArray[serIdx].startDate);
        records.push_back(takeNormal ? normEvtArray[normIdx++] : serEvtArray[serIdx++]);
    }
    return records;
}

std::string withSuffix(const std::string& i_path, std::string_view i_suffix)
{
    return i_path + std::string(i_suffix);
}

void removeFile(const std::string& i_path)
{
    std::error_code ignored;
    std::filesystem::remove(toFsPath(i_path), ignored);
}

void showWriteFailure(const std::string& i_path, const std::string& i_reason)
{
    std::string text = "Die Datei \"" + i_path + "\" konnte nicht geschrieben werden! ";
    text += "Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252;
    text += i_reason + "\"\n\n";
    text += "Die Kalenderdaten sind noch nicht gespeichert; die bisherige Datei ist unverändert. Zandrel versucht "
            "es nach der nächsten Änderung erneut.\n\n"_w1252;
    text += buildFileWriteFailureCausesText();
    showMsgBoxDialog("Schreiben in Datei nicht möglich"_w1252, text, 750, 560, true, true, NORMAL_MBKIND);
}

}  // namespace

bool DocBase::writeEventFile(const std::string& i_targetPath, const std::vector<Event>& i_records,
                             FileBytesWriter i_writer)
{
    return writeCalendarDataFile(i_targetPath, i_records, i_writer);
}

std::optional<EventSaveJob> DocBase::prepareEventSave()
{
    if (isReadOnlyDataMode || isEventSaveRunning)
        return std::nullopt;
    // Only a calendar loaded whole may be written over its file.
    if (!isEventFileOpen || !areEventArraysLoaded || isEventFileLoadIncomplete)
        return std::nullopt;

    EventSaveJob job;
    job.dataFilePath = evDataFileFullPathStr;
    job.targetPath = isNetworkPath(job.dataFilePath)
                         ? getDirPart(settingsFilePathStr) + "/" + std::string(networkLocalCopyName)
                         : job.dataFilePath;
    if (handleDiskFullOnDataSave(job.targetPath) != 0)
        return std::nullopt;

    if (static_cast<std::size_t>(numNormEvts) + static_cast<std::size_t>(numSerEvts) > maxSaveMergeSteps) {
        showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), msgWriteLoopLimit, 640, 427, false, false,
                         NORMAL_MBKIND);
        return std::nullopt;
    }
    job.bytesWriter = calendarFileBytesWriter;
    job.changeCount = isEventDataModified.getChangeCount();
    job.records = copyRecordsInFileOrder();
    return job;
}

EventSaveResult DocBase::writeEventSave(EventSaveJob& io_job)
{
    const SaveClaim claim;
    if (!claim.claimed() || io_job.changeCount < lastWrittenChangeCount.load())
        return EventSaveResult::notRun;

    if (!writeEventFile(io_job.targetPath, io_job.records, io_job.bytesWriter)) {
        io_job.failureReason = std::strerror(errno);
        return EventSaveResult::writeFailed;
    }
    if (io_job.targetPath != io_job.dataFilePath) {
        // The local copy goes only once the calendar file holds the same bytes.
        if (!copyFileChecked(toFsPath(io_job.targetPath), toFsPath(io_job.dataFilePath)))
            return EventSaveResult::networkCopyFailed;
        removeFile(io_job.targetPath);
    }
    writeChecksumFile(io_job.dataFilePath);
    if (!io_job.dataFilePath.empty()) {
        const std::string lastStatePath = withSuffix(io_job.dataFilePath, lastStateFileSuffixStr);
        if (copyFileChecked(toFsPath(io_job.dataFilePath), toFsPath(lastStatePath)))
            writeChecksumFile(lastStatePath);
    }

    std::uint64_t written = lastWrittenChangeCount.load();
    while (written < io_job.changeCount && !lastWrittenChangeCount.compare_exchange_weak(written, io_job.changeCount)) {
    }
    isEventDataModified.markSavedUpTo(io_job.changeCount);
    return EventSaveResult::saved;
}

void DocBase::reportEventSaveResult(const EventSaveJob& i_job, EventSaveResult i_result)
{
    switch (i_result) {
    case EventSaveResult::saved:
        CfgVars::firstDataSaveDone = true;
        break;
    case EventSaveResult::notRun:
        break;
    case EventSaveResult::writeFailed:
        showWriteFailure(i_job.targetPath, i_job.failureReason);
        break;
    case EventSaveResult::networkCopyFailed:
        showWriteFailure(i_job.dataFilePath,
                         "Die lokale Kopie \"" + i_job.targetPath +
                             std::string("\" wurde geschrieben, konnte aber nicht über die Kalenderdatei kopiert "
                                         "werden. Sie bleibt erhalten."_w1252));
        break;
    }
}

bool DocBase::saveEventFile()
{
    std::optional<EventSaveJob> job = prepareEventSave();
    if (!job)
        return false;
    const EventSaveResult result = writeEventSave(*job);
    reportEventSaveResult(*job, result);
    return result == EventSaveResult::saved;
}

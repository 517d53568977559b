#include "fileformats/BackupRestore.h"

#include "messages/BackupRestoreNotices.h"
#include "fileformats/EventFile.h"
#include "fileformats/JsonFile.h"
#include "fileformats/KeptReadCounts.h"
#include "fileformats/ReplacedCalendarCopy.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"
#include "foundation/UsrError.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/ChecksumFile.h"
#include "store/EventStoreState.h"

namespace {

constexpr std::string_view beforeRestoreSuffix = "-vor-Wiederherstellung-aus-";

std::optional<RestoreSource> readWholeBackup(const std::string& i_backupPath)
{
    // Taken before the read: a change while it reads makes the two differ, never agree wrongly.
    std::string digest = computeFileDigestHex(i_backupPath);
    JsonFile file(toFsPath(i_backupPath));
    if (file.hasOpenFailed) {
        showRestoreRefused(i_backupPath, "Sie kann nicht gelesen werden.");
        return std::nullopt;
    }
    int numNormal = 0;
    int numSerial = 0;
    std::optional<EventRecords> read;
    try {
        // Read as an import reads, outside one: a valid UID stays the event's.
        read = file.readAndCountAllEventLines(numNormal, numSerial, 1);
    } catch (const UsrError& error) {
        showRestoreRefused(i_backupPath, error.getMessage());
        return std::nullopt;
    }
    if (!read || file.wasReadAborted()) {
        showRestoreRefused(i_backupPath, oldFormatRestoreReason());
        return std::nullopt;
    }
    if (fileNumEvents >= 0 && fileNumEvents != static_cast<int>(read->size())) {
        showRestoreRefused(i_backupPath, std::string("Sie ist unvollständig: Sie nennt "_w1252) +
                                             std::to_string(fileNumEvents) + std::string(" Events, enthält aber "_w1252) +
                                             std::to_string(read->size()) + ".");
        return std::nullopt;
    }
    return RestoreSource{std::move(*read), numJsonEventsTextLimited, i_backupPath, std::move(digest)};
}

// The start keeps a changed backup and tells that the calendar lacks what was typed into it: no
// longer true of one whose content the saved calendar now holds whole.
void settleRestoredChangedCopy(const RestoreSource& i_source)
{
    if (isEventDataModified || isOpenCalendarFile(i_source.backupPath) ||
        i_source.backupDigest.empty() || !isChangedBackupCopy(i_source.backupPath) ||
        computeFileDigestHex(i_source.backupPath) != i_source.backupDigest)
        return;
    removeCompanionFiles(i_source.backupPath);
}

}  // namespace

std::optional<RestoreSource> readBackupForRestore(const std::string& i_backupPath)
{
    const KeptReadCounts keptCounts;
    return readWholeBackup(i_backupPath);
}

int settleRestoredCalendar(const RestoreSource& i_source)
{
    settleRestoredChangedCopy(i_source);
    if (i_source.numTextLimited > 0)
        showTextLengthLimitReport(i_source.numTextLimited, "");
    return numNormEvts + numSerEvts;
}

std::string keepCopyOfReplacedCalendar(const std::string& i_targetPath, const std::string& i_backupPath)
{
    const std::string suffix = std::string(beforeRestoreSuffix) + stripFileExtension(getFileNamePart(i_backupPath));
    return keepCopyOfCalendarBeforeReplace(i_targetPath, suffix, "Wiederherstellen abgebrochen");
}

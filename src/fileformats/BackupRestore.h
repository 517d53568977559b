#pragma once

#include "event/EventRecords.h"

#include <optional>
#include <string>

// The events of a copy in the backup folders on their way back into a calendar file. They keep
// their identities (UIDs), so that a later import from another device still meets them.
struct RestoreSource {
    EventRecords events;
    // Events whose texts were cut to the fields' limits while reading.
    int numTextLimited = 0;
    // The backup and the digest of its content before it was read.
    std::string backupPath;
    std::string backupDigest;
};

// The backup at i_backupPath read whole, before anything of the calendar changes. Nothing when it
// cannot be restored (unreadable, damaged, of an old data format), which the user is told. The
// open calendar's load counts stay as they were.
std::optional<RestoreSource> readBackupForRestore(const std::string& i_backupPath);

// After the calendar file written of io_source's events is open: a backup that was changed as the
// calendar and is still as it was read loses its mark of that (isChangedBackupCopy), its entries
// being the calendar's now, and the events whose texts were cut are reported. Returns the number
// of events of the open calendar.
int settleRestoredCalendar(const RestoreSource& i_source);

// A dated copy of the calendar file at i_targetPath, as it is on disk, before the backup
// i_backupPath replaces it; its path, or empty when it failed, which the user is told.
std::string keepCopyOfReplacedCalendar(const std::string& i_targetPath, const std::string& i_backupPath);

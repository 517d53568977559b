#pragma once

#include "event/Event.h"
#include "foundation/CheckedFileWrite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A save of the calendar file runs in two halves: the GUI thread prepares it (checks, asks about a
// full drive, copies the records), then any thread writes the copy. The writing half never reads
// the store's arrays and never shows anything; what it must tell the user comes back as its
// result, which the GUI thread reports.

// The most records one save writes; a larger calendar is not written at all, since a file cut
// short would lose the rest.
inline constexpr std::size_t maxSaveMergeSteps = 2000000;

// The file a calendar on a network path is written to first, in the settings file's folder.
inline constexpr std::string_view networkLocalCopyName = "standardEventsLocalCopy.qzv";

struct EventSaveJob {
    // The records in the order of the file: both stored arrays merged by start date, a normal
    // event before a series definition of the same date.
    std::vector<Event> records;
    // The changes the copy holds (isEventDataModified's count when it was taken).
    std::uint64_t changeCount = 0;
    // The calendar file, and the file written first (the local copy for a network path).
    std::string dataFilePath;
    std::string targetPath;
    // What the system said when the write failed.
    std::string failureReason;
    // Puts the file on disk; null for the program's checked write.
    FileBytesWriter bytesWriter = nullptr;
};

enum class EventSaveResult {
    saved,
    // Another save runs: nothing was written.
    notRun,
    // The file could not be written; the old file is unchanged.
    writeFailed,
    // The local copy of a network calendar was written but could not be copied over the calendar
    // file; the local copy stays.
    networkCopyFailed,
};

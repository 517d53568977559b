#pragma once

#include "fileformats/CalendarEntrySnapshot.h"
#include "fileformats/CalendarFileHeader.h"
#include "fileformats/EventFile.h"
#include "fileformats/EventJsonEntry.h"
#include "foundation/CheckedFileWrite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

// A save of the calendar file runs in two halves: the GUI thread prepares it (checks, asks about a
// full drive, copies what the file's entries read of the stored arrays), then any thread makes the
// file's bytes from that copy and writes them. The writing half reads nothing but its job: no
// stored array, no setting, no shared object of the file formats; it never shows anything. What
// it must tell the user comes back in the job and its result, which the GUI thread reports.

// The most records one save writes, no more event lines than a file may have, so that the file
// loads again; a larger calendar is not written at all, since a file cut short would lose the rest.
inline constexpr auto maxSaveMergeSteps = static_cast<std::size_t>(maxEventFileLines);

// The file a calendar on a network path is written to first, in the settings file's folder.
inline constexpr std::string_view networkLocalCopyName = "standardEventsLocalCopy.qzv";

// The stored events as a save takes them on the GUI thread: the entries in the file's order, the
// head and the entries' options. Any thread may format them afterwards.
struct StoredEventsSnapshot {
    CalendarEntrySnapshot entries;
    CalendarFileHeader header;
    JsonEntryOptions entryOptions;
};

// GUI thread: the stored events as they are now.
StoredEventsSnapshot takeStoredEventsSnapshot();

struct EventSaveJob {
    // What the GUI thread took; the writing half formats it into fileBytes and frees the entries.
    StoredEventsSnapshot events;
    // The calendar file as it is to stand on disk; empty until the writing half made it.
    FileBytes fileBytes;
    // The changes the bytes hold (isEventDataModified's count when they were made).
    std::uint64_t changeCount = 0;
    // calendarFileOpenCount when the job was prepared: a job of a calendar closed since is not written.
    std::uint64_t calendarFileOpenCount = 0;
    // The calendar file, and the file written first (the local copy for a network path).
    std::string dataFilePath;
    std::string targetPath;
    // Why the write failed: of the calendar file, or of the side file named in failedSideFile.
    std::error_code error;
    // The calendar file is a symbolic link that leads to no file: nothing was written.
    bool isLinkBroken = false;
    std::string failedSideFile;
    // Why the calendar file's folder could not be synced after the file was put in place.
    std::error_code folderSyncError;
    // Puts the file on disk; empty for the program's checked write.
    FileWriteSeam writeSeam;
};

enum class EventSaveResult {
    saved,
    // The calendar file was written, but its checksum file or its last-state copy was not.
    savedWithWarning,
    // The calendar file was written, but its folder could not be synced: a power cut may still
    // lose it. Checksum and last-state copy were written as usual.
    savedFolderNotSynced,
    // Another save runs, a newer one was written, or the calendar was closed since the save was
    // prepared: nothing was written.
    notRun,
    // The file could not be written; the old file is unchanged.
    writeFailed,
    // The local copy of a network calendar was written but could not be copied over the calendar
    // file; the local copy stays.
    networkCopyFailed,
};

// Writes the stored events, as a save would write them, into a new file at i_path (a copy beside
// the calendar file, which stays as it is); false when it could not be written.
bool writeStoredEventsCopy(const std::string& i_path);
// The same for events taken before; any thread.
bool writeStoredEventsCopy(const StoredEventsSnapshot& i_events, const std::string& i_path);

#pragma once

#include <atomic>

// The open calendar file must not be written (its data format is newer than the program's, another
// copy of the program uses it, it was read only in part, or this user cannot write it). Read by the
// background thread, hence atomic.
extern std::atomic<bool> isReadOnlyDataMode;

// Why the mode is on: the notice that refuses an import or the cloud list names it.
enum class ReadOnlyReason {
    newerDataFormat,
    // Another copy took the lock over while this one had the file open.
    lockTakenOver,
    // Another copy saved the file since this one read or wrote it (that copy may have ended since).
    savedByOtherCopy,
    // The file was read only in part, or records were dropped from it without a backup: a save
    // would lose the rest of it.
    loadedInPart,
    // The file or its folder cannot be written by this user (rights, a read-only mount).
    notWritable,
};

// Meaningful only while the mode is on.
extern std::atomic<ReadOnlyReason> readOnlyDataReason;

// Switches the mode on, keeps why, and marks the main window's title.
void enterReadOnlyDataMode(ReadOnlyReason i_reason);
// Whether the settings stay unwritten as well: not where only the calendar file was read in part or
// cannot be written.
bool areSettingsReadOnly();

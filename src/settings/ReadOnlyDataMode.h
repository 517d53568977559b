#pragma once

#include <atomic>

// The open calendar file must not be written (its data format is newer than the program's, or
// another copy of the program uses it). Read by the background thread, hence atomic.
extern std::atomic<bool> isReadOnlyDataMode;

// Why the mode is on: the notice that refuses an import or the cloud list names it.
enum class ReadOnlyReason {
    newerDataFormat,
    // Another copy of the program held the file's lock when it was opened.
    foreignLockOnOpen,
    // Another copy took the lock over while this one had the file open.
    lockTakenOver,
};

// Meaningful only while the mode is on.
extern std::atomic<ReadOnlyReason> readOnlyDataReason;

// Switches the mode on and keeps why.
void enterReadOnlyDataMode(ReadOnlyReason i_reason);

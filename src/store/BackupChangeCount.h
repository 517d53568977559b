#pragma once

#include <cstdint>

// The counting of changes that decides when a backup is due. The counters are settings, so they
// outlive the run.

// Counts one change of the stored events: every change raises the count since the last dated
// backup; only the first change of a 30-second window raises the count since the last numbered
// backup. Returns the milliseconds since the window's start, or the new window's start.
std::int64_t measureEventChangeInterval();
// Five or more windows with changes since the last numbered backup.
bool isCyclicBackupDue();
// A dated backup is due when the store holds more than 4 events and enough changes have gathered
// for the days since the last one (more changes make it due sooner). Refreshes today.
bool isPermanentBackupDue();

#pragma once

#include <array>
#include <optional>
#include <string>

// The five numbered backups form a chain, oldest in slot 1. A rotation makes its fresh copy
// beside the newest slot first (freshCopyName) and then moves the slots down one by one, so a
// rotation stopped midway leaves a gap or a fresh copy behind.

using NumberedNames = std::array<std::string, 5>;

// The name of a fresh copy made for the slot i_slotName.
std::string freshCopyName(const std::string& i_slotName);

// Rebuilds a chain that a stopped rotation left behind from the copies' own age (their file
// times; between copies of the same time their names decide): the oldest in slot 1, no gap,
// nothing left over; only when there are more copies than slots do the oldest go. An intact chain
// stays as it is. False when a file could not be moved or removed, or when one of those oldest
// was changed as the calendar (isChangedBackupCopy): then nothing is changed.
bool repairNumberedChain(const NumberedNames& i_names);

// The first slot without a copy; none when all five hold one.
std::optional<std::string> firstEmptySlot(const NumberedNames& i_names);

// With the fresh copy made: slot 1 gives way, each slot moves down one, the fresh copy becomes
// slot 5. False when a rename failed.
bool moveFreshCopyIntoChain(const NumberedNames& i_names);

#pragma once

#include "platform/ProcessMark.h"

#include <optional>
#include <string>
#include <vector>

// Beside each copy kept after a take-over (UnsavedAfterTakeOver.h) lies a small record of it: the
// calendar file it was kept of, and, until a box has named the copy or the user has answered for
// it, the run that keeps it. A run that ends without its close (the desktop session gone, a kill)
// leaves the record so, and the next start names the copy. Paths are Windows-1252 program texts.

struct KeptCopyRecord {
    std::string calendarPath;
    // The run that keeps the copy while no box has named it; none once it was named.
    std::optional<platform::ProcessMark> unnamedBy;
};

// Writes the record of the copy i_keptPath; false when it could not be written.
bool writeKeptCopyRecord(const std::string& i_keptPath, const KeptCopyRecord& i_record);
// The record of the copy i_keptPath; none when it has none that reads.
std::optional<KeptCopyRecord> readKeptCopyRecord(const std::string& i_keptPath);
// The copy i_keptPath was named to the user: it is not named again at a start.
void noteKeptCopyNamed(const std::string& i_keptPath);
// The copies in i_folder whose run ended without naming them, by their paths in order. A run of
// another computer, which cannot be seen from here, counts as ended: its copy is better named twice
// than never.
std::vector<std::string> keptCopiesLeftUnnamed(const std::string& i_folder);

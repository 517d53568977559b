#pragma once

#include "views/BackupRestoreRoad.h"

#include <optional>
#include <string>
#include <string_view>

// The question with which the user ends up with a calendar data file at start (Windows-1252
// program texts).

// Asks, with the explanation i_text, whether to choose an existing calendar file or to create a
// new, empty one, and repeats until one of them is done. Returns the path of an existing file or
// of the new one (whose name then goes to evDataFileNameStr; its dialog opens in the folder of the
// settings); a new file that cannot be written is reported and the user chooses again. Never empty:
// cancelling ends the program (exitOnDataFileChoiceCancelled).
//
// A chosen file in the backup folders offers the road back to the calendar file: the backup
// itself may be returned, or the calendar file the user names for it (i_gonePath, the calendar
// that is gone, proposed), which the start then fills from restoreAtStart.
std::string chooseNewOrExistingDataFile(std::string_view i_text, const std::string& i_gonePath = {});

// The road back from a backup chosen at this start, until the calendar file is loaded.
extern std::optional<RestorePlan> restoreAtStart;

// Tells the user that the program ends, then ends it with exit code 1 (throws ProgramExit).
[[noreturn]] void exitOnDataFileChoiceCancelled();

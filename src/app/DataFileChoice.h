#pragma once

#include <string>
#include <string_view>

// The question with which the user ends up with a calendar data file at start (Windows-1252
// program texts).

// Asks, with the explanation i_text, whether to choose an existing calendar file or to create a
// new, empty one, and repeats until one of them is done. Returns the path of an existing file or
// of the new one (whose name then goes to evDataFileNameStr); a new file that cannot be written is
// reported and the user chooses again. Never empty: cancelling ends the program
// (exitOnDataFileChoiceCancelled).
std::string chooseNewOrExistingDataFile(std::string_view i_text);

// Tells the user that the program ends, then ends it with exit code 1 (throws ProgramExit).
[[noreturn]] void exitOnDataFileChoiceCancelled();

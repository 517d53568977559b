#pragma once

#include <string>

// The calendar data file of this start, by the search mode the user set
// (CfgVars::evDataFileSearchMode): 0 the file in the folder found for the settings
// (evDataFileFullPathStr), 1 the user's choice at every start, 2 the file used last, 3 a fixed
// file. A last-used or fixed file that is missing is put back from its last-state copy when it
// can be; otherwise the user chooses a file (and a fixed file is the choice from then on). A file
// beside the settings that is gone, with no usable last-state copy, while the settings read tell
// that a calendar was written, gives way to the file used last, or else the user chooses one,
// which is the last used at the next start. How the file was found goes to the calendar file's
// entry of detectedPathTypes. Empty for another mode.
// Cancelling a question ends the program (ProgramExit).
std::string determineDataFilePath();

// Probes the calendar file i_path (restoring it from its last-state copy when it is missing or
// damaged): true when the file exists afterwards and is usable (it matches its checksum, it passes
// the scan without one, or it was restored); i_recordDecision then gets i_decisionText.
bool acceptDataFileIfUsable(const std::string& i_path, const std::string& i_decisionText,
                            void (*i_recordDecision)(const std::string&));

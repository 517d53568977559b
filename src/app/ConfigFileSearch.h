#pragma once

#include "system/DetectedPathTypes.h"

#include <string>

// Where a start looks for an existing settings file, in a fixed order of folders (Windows-1252
// program texts).

// The working folder of the process when first asked (getStartDirStr); empty until then.
extern std::string currentDirAtStart;
// The program folder's marker "doPreferOtherIniAndDataFiles.txt": settings found elsewhere win
// over new ones beside the program.
extern std::string doPreferMarkerPath;
inline constexpr const char* doPreferMarkerFileName = "doPreferOtherIniAndDataFiles.txt";

// currentDirAtStart, read from the process on the first call.
const std::string& getStartDirStr();
// The program was started from its own folder (set by the settings-file search, never cleared).
bool wasProgStartFromCurrDir();

// The folder in which the file i_fileName was found first, trying in turn: the command-line
// calendar file's folder, the program folder (for the settings only in a portable installation, or
// when the program runs from another drive than the system's, beside no registered installation
// and without the marker doPreferMarkerFileName), the folder the first start registered, the
// user's and the public application-data folders, the registered installation, the standard
// installation folders (for an administrator only) and the folder named in
// "userSelDataCfgPath.txt". Records the row's text in i_kind's entry of detectedPathTypes; empty,
// with the entry as it was, when no row matches.
std::string findConfigFileByOrder(PathTypeKind i_kind, const std::string& i_fileName);

// The start values of the search's state and the decision log, with the other global defaults.
void initLocationDefaults();

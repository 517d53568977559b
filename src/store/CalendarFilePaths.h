#pragma once

#include <string>

// The open calendar data file (Windows-1252 program texts), set by the location logic at start.
// Its full path, and its file name alone.
extern std::string evDataFileFullPathStr;
extern std::string evDataFileNameStr;
// The calendar file given on the command line at this start, as the program's text (it goes into
// the settings); empty when none.
extern std::string cmdLineEvDataFilePath;

// Whether i_path reaches the open calendar file: through a link of the file or of a folder on its
// way, or as another hard link of it, the file itself is the open one.
bool isOpenCalendarFile(const std::string& i_path);

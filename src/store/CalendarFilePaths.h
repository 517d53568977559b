#pragma once

#include <string>

// The open calendar data file (Windows-1252 program texts), set by the location logic at start.
// Its full path, and its file name alone.
extern std::string evDataFileFullPathStr;
extern std::string evDataFileNameStr;
// The calendar file given on the command line at this start, as the program's text (it goes into
// the settings); empty when none.
extern std::string cmdLineEvDataFilePath;

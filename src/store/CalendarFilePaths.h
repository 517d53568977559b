#pragma once

#include <string>

// The open calendar data file (Windows-1252 program texts), set by the location logic at start.
// Its full path, and its file name alone.
extern std::string evDataFileFullPathStr;
extern std::string evDataFileNameStr;

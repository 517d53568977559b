#include "store/CalendarFilePaths.h"

std::string evDataFileFullPathStr;
std::string cmdLineEvDataFilePath;
std::string evDataFileNameStr;

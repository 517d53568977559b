#include "store/CalendarFilePaths.h"

std::string evDataFileFullPathStr;
std::string evDataFileNameStr;

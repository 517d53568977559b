/*
 * Keeps the open calendar's path texts and matches other paths against its file.
 */
#include "store/CalendarFilePaths.h"

#include "foundation/FileBehindLink.h"

std::string evDataFileFullPathStr;
std::string cmdLineEvDataFilePath;
std::string evDataFileNameStr;

bool isOpenCalendarFile(const std::string& i_path)
{
    // While no path is set, nothing counts as open.
    return !evDataFileFullPathStr.empty() && isSameFile(i_path, evDataFileFullPathStr);
}

#pragma once

#include <string>

// The running program's path, split once (Windows-1252 texts, empty until the split): its folder
// without a trailing separator, its file name, and the file name without its last extension.
extern std::string exeFolderStr;
extern std::string exeFileNameStr;
extern std::string exeBaseNameStr;

// Fills the three texts from the program's full path. Users of the texts call it first while
// exeFolderStr is still empty.
void splitExecutablePathIntoGlobals();
// exeFolderStr, split first when it is still empty.
const std::string& getExeFolderStr();
// The full path of the running program, read from the system on the first call and kept.
std::string getExecutableFullPathStr();

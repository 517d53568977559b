#pragma once

#include <filesystem>
#include <string>

// The running program's path, split once (Windows-1252 texts, empty until the split): its folder
// without a trailing separator, its file name, and the file name without its last extension.
extern std::string exeFolderStr;
extern std::string exeFileNameStr;
extern std::string exeBaseNameStr;

// The running program's file in the file system's bytes, taken once: a package update or a new
// build moved over it later must not change what the program calls itself. The start remembers
// it first thing; getProgramFile remembers it when that has not happened yet.
extern std::filesystem::path programFile;
void rememberProgramFile();
const std::filesystem::path& getProgramFile();
// The program file that the link /proc/self/exe names with i_linkTarget: once the file was
// replaced or removed the system appends " (deleted)", which goes when the file without it exists.
std::filesystem::path liveProgramFile(const std::filesystem::path& i_linkTarget);

// Fills the three texts from the program's full path. Users of the texts call it first while
// exeFolderStr is still empty.
void splitExecutablePathIntoGlobals();
// exeFolderStr, split first when it is still empty.
const std::string& getExeFolderStr();
// The full path of the running program (getProgramFile as a text).
std::string getExecutableFullPathStr();

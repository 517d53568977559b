#pragma once

#include <filesystem>
#include <string>

// Existence tests and a folder search. Paths are Windows-1252 program texts.

// True when the path names an existing file or folder. False also when it cannot be examined for
// an ordinary reason (a missing folder on the way, no permission to look, a name too long or a
// loop of links); any other error of the file system raises std::filesystem::filesystem_error.
bool fileExists(const std::string& i_path);
// True when something is at the path (links followed); false also for anything that cannot be
// examined. It never throws, for the background thread's backups.
bool isPathThere(const std::string& i_path);
// True when the path names a folder that could be made the current folder (it may be searched).
// The process's current folder stays as it is.
bool dirExists(const std::string& i_path);
// True when the path names a regular file (links followed); false for a folder, a device or a
// named pipe and for anything that cannot be examined.
bool isRegularFile(const std::string& i_path);
// The process's current folder; empty when it cannot be read.
std::filesystem::path getCurrentDir();
std::string getCurrentDirStr();

// True when a name in the folder ("." and ".." left out) contains both parts (case-sensitive).
// A folder that cannot be opened raises std::filesystem::filesystem_error.
bool findFileInDirContaining(const std::string& i_dirPath, const std::string& i_part1, const std::string& i_part2);
bool dirHasFileContaining(const std::string& i_dirPath, const std::string& i_part);

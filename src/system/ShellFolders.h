#pragma once

#include <string>

// The user's application-data folder (Windows-1252), where a per-user installation keeps its
// settings and calendar files: the XDG data folder ($XDG_DATA_HOME or ~/.local/share).
std::string getRegAppDataPathStr();

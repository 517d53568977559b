#pragma once

#include <array>
#include <string>
#include <string_view>

// The values of the program's own registry key (Windows-1252 program texts). An installer writes
// "InstallPath" and "wasJustInstalled"; the first-start choice writes "configDataPath". Readings
// show nothing and give the empty text when a key or value is missing or cannot be opened.

// The folders a package installs the program to, searched in this order.
inline constexpr std::array<std::string_view, 3> stdProgInstallFolders{"/opt/zandrel", "/usr/local/share/zandrel",
                                                                       "/usr/share/zandrel"};

// The path of the program's key below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
std::string programRegKeyPath();

// "InstallPath" of the user's and of the computer's key (the latter readable only by an
// administrator, as it is opened with all rights).
std::string readRegHKCUInstallPathStr();
std::string readRegHKLMInstallPathStr();
// The user's "InstallPath" as getRegHKCUInstallDirStr keeps it; empty until it was read.
extern std::string regHKCUInstallDirCache;
// The user's "InstallPath", kept once it is not empty; while it is empty every call reads again.
std::string getRegHKCUInstallDirStr();

// The folder chosen for settings and calendar ("configDataPath").
std::string getCurrUserRegCfgDataPath();
// Stores it, creating the key when needed (failures are reported by the registry functions); a
// portable installation stores nothing.
void setCurrUserRegCfgDataPath(const std::string& i_path);

// True exactly once after an installation: "wasJustInstalled" holds exactly "1", and the value is
// removed. When it cannot be removed the next start answers true again.
bool takeWasJustInstalledFlag();

// The first of the user's "InstallPath" and stdProgInstallFolders that holds the running program's
// file; empty when none does.
std::string getFirstFoundStdProgInstallPath();

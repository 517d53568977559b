#pragma once

#include "foundation/Cp1252.h"

#include <string_view>

// Fixed file names, parts of file names and key names of the calendar data file.

// Appended to a file's path: the file holding its checksum, the calendar file's last-state copy.
inline constexpr std::string_view checksumFileSuffixStr = ".checksum"_w1252;
inline constexpr std::string_view lastStateFileSuffixStr = ".lastState"_w1252;
inline constexpr std::string_view beforeAutoRestoreSuffixStr = "-beforeAutoRestoreFromLastStateBackup"_w1252;
// The dated backup of a last-state copy whose calendar file was replaced by other content.
inline constexpr std::string_view lastStateBeforeReplacedSuffixStr = "-lastStateBeforeFileWasReplaced"_w1252;

// Defaults of CfgVars::lockFilePraefixStr and CfgVars::lockFileSuffixStr; the lock file is named
// prefix + calendar file name + suffix, in the calendar file's folder.
inline constexpr std::string_view lockFilePrefixDefaultStr = "lock-"_w1252;
inline constexpr std::string_view lockFileSuffixDefaultStr = "#"_w1252;

// Next to the program: marks an installation on a removable medium.
inline constexpr std::string_view removableMediaMarkerFileName = "removableMediaInstallation.txt"_w1252;
inline constexpr std::string_view userSelDataCfgPathFileName = "userSelDataCfgPath.txt"_w1252;

// Header key of the calendar data file whose value is the last UID appendix.
inline constexpr std::string_view latestUidAppendixKeyStr = "LATEST_UIDAPPDIX"_w1252;

#pragma once

#include <array>
#include <string>

// How the location of each of the program's files was found, in words, for the diagnostic report.
// The location search and the first-start choice write it at start.

enum PathTypeKind {
    QZV_FILE = 0,        // the calendar data file
    QZV_FILE_FIRST = 1,  // the calendar data file's place as chosen at the first start
    INI_FILE = 2,        // the settings file
};

// Indexed by PathTypeKind; every entry starts as "wasn't searched for yet".
extern std::array<std::string, 3> detectedPathTypes;

const std::string& getDetectedPathTypeStr(PathTypeKind i_kind);
// Sets the calendar file's entry.
void setDetectedDataFilePathType(const std::string& i_text);
// Sets the entry of the first-start choice and its setting, which keeps it across runs (the
// settings are marked as changed).
void setDetectedPathTypeByUserChoice(const std::string& i_text);

#pragma once

#include <string>

// Names of calendar files (Windows-1252 program texts).

// The file name of i_path with the calendar file's extension ".qzv": a name in which ".qzv"
// occurs stays as it is, a name without a dot gets ".qzv" appended, any other name has its last
// extension replaced. The folder of i_path is kept as it is, dots and all.
std::string ensureQzvExtension(const std::string& i_path);

// i_path ends with ".ics", in small letters: an iCal file. Any other path is read as a calendar
// file, whose reader refuses what is none and never writes over it.
bool isIcalFilePath(const std::string& i_path);
// i_path with its last four characters (the ".ics") replaced by ".qzv".
std::string icalToQzvPath(const std::string& i_path);
// ".qzv" or ".ics", in small letters, occurs in i_path: a file the open command takes.
bool isOpenableDataFilePath(const std::string& i_path);

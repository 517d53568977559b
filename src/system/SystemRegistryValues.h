#pragma once

#include <string>

// Values that the system keeps in the registry about itself, for the diagnostic report (Windows-1252
// program texts; empty when a value is missing or cannot be read).

// "ProgramFilesDir" of the system's "CurrentVersion" key below HKEY_LOCAL_MACHINE.
std::string readRegStdFilesDir();
// "ProgramFilesPath" of the same key. A value that is a name between two "%" stands for that
// environment variable: its value, or the empty text while it is not set.
std::string readRegStdFilesPath();
// "LastLoadedDPI" of the user's theme manager key: the display scaling last loaded.
std::string getRegLastLoadedDpiStr();

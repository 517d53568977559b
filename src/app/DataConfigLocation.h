#pragma once

#include <string>

// Where this start's settings file and calendar file are (Windows-1252 program texts): a calendar
// file given on the command line brings its folder's settings; otherwise the settings file found
// first by findConfigFileByOrder, and without one the first start's choice. The calendar file is
// then chosen by the user's search mode. Runs once, before any window exists; ends the program
// (ProgramExit with code 0) where the user chooses to leave.

// The settings file's place as the settings-file step found it.
struct LocationResult {
    std::string folder;        // the folder of the settings file
    std::string dataFilePath;  // the calendar file that belongs to it
    std::string iniFilePath;   // the settings file
    bool found = false;        // the fields are final
};

// A copy kept after a take-over, given on the command line: the start takes its settings and
// calendar from beside its backup folder and leaves the copy here, to be taken in once the calendar is
// loaded. Empty otherwise.
extern std::string keptCopyGivenAtStart;

// The whole decision: sets evDataFileFullPathStr, evDataFileNameStr, the settings file's path and
// CfgVars::lastOpenNewEvDataFilePath, and loads the settings.
void determineDataAndConfigPaths();

// The settings-file step. A program run from another drive beside an installation whose settings
// lie on the system drive asks which to use (askUsbStickParallelToInstallation).
LocationResult handleFirstInstall();

// The command-line calendar file must be a file that can be read; a folder or a special file
// counts as missing. For a missing one the user may have a new file of that name made (its folder
// must exist) or leave. Sets the calendar and settings paths to the file's folder.
void handleArgDataFileNotFound();

#pragma once

#include <string>
#include <vector>

// The program's command line (Windows-1252 texts). Only the first three arguments count:
// "-auto" (started by the desktop's autostart), "-i" followed by an iCal file to import, a calendar
// file ending in "qzv" (first argument, or second after "-auto"), or a single "ics" file to import.
// Extensions are compared case-sensitively; a path longer than 1024 characters is ignored.

struct CommandLineArgs {
    bool isAutoStartCall = false;
    // Absolute paths; empty when none was given.
    std::string evDataFilePath;
    std::string importFilePath;
};

// The arguments after the program's path, converted from the file system's encoding.
std::vector<std::string> argumentsOf(int i_argc, const char* const* i_argv);

// Reads i_args (the arguments after the program's path). A relative path is taken relative to
// i_workingDir, the folder the program was started in, so that it still names the same file when
// another process (the copy already running) receives it.
CommandLineArgs parseCommandLine(const std::vector<std::string>& i_args, const std::string& i_workingDir);

// The calendar file and the iCal file given at this start; empty when none.
extern std::string cmdLineEvDataFilePath;
extern std::string cmdLineImportFilePath;

// Takes the two paths into the globals above and returns whether the start came from the autostart.
bool applyCommandLine(const CommandLineArgs& i_args);

#pragma once

#include <filesystem>
#include <vector>

// The program's command line. Only the first three arguments count: "-auto" (started by the
// desktop's autostart), "-i" followed by a file to import, a calendar file ending in "qzv" (first
// argument, or second after "-auto"), or a single "ics" file to import. Extensions are compared
// case-sensitively; a path longer than 1024 bytes is ignored.
//
// Paths stay in the file system's own bytes from argv to the file they name: a name with
// characters Windows-1252 lacks, or with bytes that are no UTF-8, still names its own file.

struct CommandLineArgs {
    bool isAutoStartCall = false;
    // Absolute paths; empty when none was given.
    std::filesystem::path evDataFilePath;
    std::filesystem::path importFilePath;
};

// The arguments after the program's path, byte for byte.
std::vector<std::filesystem::path> argumentsOf(int i_argc, const char* const* i_argv);

// Reads i_args (the arguments after the program's path). A relative path is taken relative to
// i_workingDir, the folder the program was started in; the paths kept are absolute. Words from one
// that begins with a double quote to the one that ends with it are one quoted path, as a desktop
// entry writes it, split at its blanks by xdg-open's own reader of entries.
CommandLineArgs parseCommandLine(const std::vector<std::filesystem::path>& i_args,
                                 const std::filesystem::path& i_workingDir);

// The file to import given at this start; empty when none. The calendar file given at this start
// is cmdLineEvDataFilePath (store/CalendarFilePaths.h).
extern std::filesystem::path cmdLineImportFilePath;

// Takes the two paths into the globals above and returns whether the start came from the
// autostart.
bool applyCommandLine(const CommandLineArgs& i_args);

#pragma once

#include <filesystem>
#include <string>

// What the import driver keeps between imports. GUI thread.

// An import got past its file choice since the program started.
extern bool importDoneSinceStart;
// A file to import that the start-up was given, in the file system's own bytes; emptied when it
// is taken.
extern std::filesystem::path pendingExternalImportPath;
// The last imported file and how long its import took, for the diagnostic report.
extern std::string lastImportFilePath;
extern int lastImportFileDuration;

// The files this program downloaded or put aside for an import, by their exact paths: only
// these are deleted after their import, never a file of the user's.
void rememberImportDownload(const std::string& i_path);
bool isImportDownload(const std::string& i_path);
// Deletes the file when it is one of them and forgets it.
void deleteImportDownload(const std::string& i_path);

#pragma once

#include <set>
#include <string>

// Start-up: removes the temporary files that copies of the program killed in the middle of a
// write left in the folders of the calendar file, the settings file and the backups (see
// removeStaleTempFiles). Each save sweeps the folders it writes in as well. Run it once the
// calendar file's and the settings file's paths are known.
void removeStaleTempFilesAtStart();

// The folders in which a write of the file at i_path leaves its temporary files: the path's own,
// and for a symbolic link the folder of the file it leads to as well.
std::set<std::string> foldersWrittenFor(const std::string& i_path);

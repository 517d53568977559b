#pragma once

#include <filesystem>
#include <sys/types.h>

// Files being written go first under a temporary name beside their target, which ends in
// ".zandrel-tmp-<pid>-<number>": the name tells that the file is this program's and which process
// wrote it, so a file left by a process that died in the middle of a write can be found and
// removed without touching anything another program keeps in the folder.

// A new temporary name for i_target, unique within this process.
std::filesystem::path makeTempFilePath(const std::filesystem::path& i_target);

// The writer's pid when i_fileName is such a temporary name; 0 when it is not.
pid_t tempFileWriterPid(const std::filesystem::path& i_fileName);

// Whether i_pid is a running copy of this program (the same executable or process name).
bool isRunningCopyOfThisProgram(pid_t i_pid);

// Removes the temporary files in i_folder whose writer no longer runs; other files, folders and
// the temporary files of running copies stay. Returns how many went.
int removeStaleTempFiles(const std::filesystem::path& i_folder);

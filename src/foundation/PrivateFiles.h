#pragma once

#include <filesystem>

#include <sys/types.h>

// The files the program writes for the user (calendar, backups, settings, registry, lock) hold
// private data: they are readable by the user alone (the folders for them:
// platform::makePrivateFolder, makeFolderForPrivateFiles). Only in the folder all users share
// (platform::sharedProgramFolder) and below it they belong to that folder's group, which reads and
// writes them too: sharing the calendar is what that folder is for. This is the one place that
// decides.

// Permission bits of a new file.
inline constexpr mode_t newPrivateFileMode = 0600;
// Permission bits of a file in the folder all users share, or in one of its sub-folders.
inline constexpr mode_t sharedFileMode = 0660;
// Permission bits of a folder for the files: the user's alone, or, in the shared folder, its
// group's, which the set-group-id bit hands on to the files in it.
inline constexpr mode_t privateFolderMode = 0700;
inline constexpr mode_t sharedFolderMode = 02770;

// The permission bits for a file that is written to i_path: in the shared folder those for its
// group; elsewhere those of a new file, or, when a file is replaced there, the stricter of its own
// bits and those of a new file.
mode_t privateFileMode(const std::filesystem::path& i_path);
// The group a file written to i_path is given: the shared folder's; elsewhere (gid_t)-1, the group
// the file was made with.
gid_t privateFileGroup(const std::filesystem::path& i_path);
// Gives the open file i_fd, written to i_path, its group and then exactly its permission bits,
// whatever the process's umask left; false when the system refuses.
bool setPrivateFileAccess(int i_fd, const std::filesystem::path& i_path);
// Makes the folder i_folder (one level) for such files when it is missing (the folder all users
// share, the backups' folders beside the calendar), with exactly the bits above; false when it is
// not there afterwards. A folder that exists keeps its permissions.
bool makeFolderForPrivateFiles(const std::filesystem::path& i_folder);

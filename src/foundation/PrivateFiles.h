#pragma once

#include <filesystem>
#include <system_error>

#include <sys/types.h>

// The files the program writes for the user (calendar, backups, settings, registry) hold private
// data: they are readable by the user alone, and so are the folders the program makes for them.

// Permission bits of a new file.
inline constexpr mode_t newPrivateFileMode = 0600;

// The permission bits for a file that is written to i_path: those of a new file, or, when a file
// is replaced there, the stricter of its own bits and those of a new file.
mode_t privateFileMode(const std::filesystem::path& i_path);

// Creates the folder and every missing folder above it, each readable by the user alone; folders
// that exist stay as they are. False, with the cause, when one cannot be made.
bool createPrivateFolders(const std::filesystem::path& i_folder, std::error_code& o_error);

#pragma once

#include <filesystem>

#include <sys/types.h>

// The files the program writes for the user (calendar, backups, settings, registry) hold private
// data: they are readable by the user alone (the folders for them: platform::makePrivateFolder).

// Permission bits of a new file.
inline constexpr mode_t newPrivateFileMode = 0600;

// The permission bits for a file that is written to i_path: those of a new file, or, when a file
// is replaced there, the stricter of its own bits and those of a new file.
mode_t privateFileMode(const std::filesystem::path& i_path);

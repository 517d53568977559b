#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Replaces the file at i_path by i_bytes so that a crash, a full disk or a power cut leaves either
// the old or the new content, never a mix: the bytes go to a temporary file in the same folder
// (named by makeTempFilePath), which is flushed to the disk and renamed over the target; then the
// folder itself is synced.
// The file is private to the user, or to the group of the folder all users share (privateFileMode).
// Returns false on any failure, with the cause of the first step that failed in o_error; the old
// file is then unchanged (unless only the final folder sync failed) and no temporary file is left
// behind.
// The path is in the file system's encoding (UTF-8), not a program text.
// A link at i_path is replaced by the file; only the calendar, settings and desktop files follow links.
bool writeFileAtomically(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error);
// The same for a caller that does not report the cause.
bool writeFileAtomically(const std::filesystem::path& i_path, std::string_view i_bytes);

// The same for a file the user shares with other programs (the desktop's files): a file replaced
// keeps its permission bits and its owner (false when that owner cannot be kept); a new file is
// private.
bool writeFileAtomicallyKeepingAccess(const std::filesystem::path& i_path, std::string_view i_bytes,
                                      std::error_code& o_error);

// Makes a rename inside i_folder survive a power cut; false when the folder cannot be synced.
bool syncFolder(const std::filesystem::path& i_folder, std::error_code& o_error);

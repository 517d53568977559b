#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Writes i_bytes to i_path, replacing it; true on success, else false with the cause in o_error.
// writeFileAtomically in the program.
using FileBytesWriter = bool (*)(const std::filesystem::path& i_path, std::string_view i_bytes,
                                 std::error_code& o_error);

// The whole content of a file; none, with the cause in o_error, when it cannot be read to the end.
std::optional<std::string> readWholeFile(const std::filesystem::path& i_path, std::error_code& o_error);
std::optional<std::string> readWholeFile(const std::filesystem::path& i_path);

// Replaces the file at i_path by i_bytes and checks the result before it counts: the bytes are
// written under a temporary name beside the target (flushed and synced), read back and compared,
// and only a copy that matches is renamed over the target, with the target's private permissions
// (privateFileMode). On any failure the target is unchanged, no temporary file is left, and
// o_error holds the cause of the first step that failed (a copy that reads back different is an
// I/O error). i_writer exists for tests that break the write.
bool writeFileChecked(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error,
                      FileBytesWriter i_writer = nullptr);

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes i_bytes to i_path, replacing it; true on success. writeFileAtomically in the program.
using FileBytesWriter = bool (*)(const std::filesystem::path& i_path, std::string_view i_bytes);

// The whole content of a file; none when it cannot be read to the end.
std::optional<std::string> readWholeFile(const std::filesystem::path& i_path);

// Replaces the file at i_path by i_bytes and checks the result before it counts: the bytes are
// written under a temporary name beside the target (flushed and synced), read back and compared,
// and only a copy that matches is renamed over the target. On any failure the target is
// unchanged and no temporary file is left. i_writer exists for tests that break the write.
bool writeFileChecked(const std::filesystem::path& i_path, std::string_view i_bytes,
                      FileBytesWriter i_writer = nullptr);

#pragma once

#include <filesystem>
#include <string_view>

// Writes i_bytes to i_path, replacing it; true on success. writeFileAtomically in the program.
using FileBytesWriter = bool (*)(const std::filesystem::path& i_path, std::string_view i_bytes);

// Copies the file i_source to i_target and checks the copy: the bytes are written under a
// temporary name beside the target, read back and compared with those read from the source, and
// only a copy that matches is renamed over the target. On any failure the target is unchanged
// and no temporary file is left. i_writer exists for tests that corrupt the copy.
bool copyFileChecked(const std::filesystem::path& i_source, const std::filesystem::path& i_target,
                     FileBytesWriter i_writer = nullptr);

#pragma once

#include "foundation/CheckedFileWrite.h"

#include <filesystem>
#include <system_error>

// Copies the file i_source to i_target and checks the copy (writeFileChecked): on any failure the
// target is unchanged, no temporary file is left and o_error holds the cause. i_writer exists
// for tests that corrupt the copy.
bool copyFileChecked(const std::filesystem::path& i_source, const std::filesystem::path& i_target,
                     std::error_code& o_error, FileBytesWriter i_writer = nullptr);

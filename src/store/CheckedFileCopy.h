#pragma once

#include "foundation/CheckedFileWrite.h"

#include <filesystem>

// Copies the file i_source to i_target and checks the copy (writeFileChecked): on any failure the
// target is unchanged and no temporary file is left. i_writer exists for tests that corrupt the
// copy.
bool copyFileChecked(const std::filesystem::path& i_source, const std::filesystem::path& i_target,
                     FileBytesWriter i_writer = nullptr);

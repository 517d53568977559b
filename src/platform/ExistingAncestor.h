#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The path itself or, while it does not exist, its nearest existing folder, as an absolute path;
// nothing when none exists. The filesystem a file is about to be written to is that of this folder.
std::optional<std::filesystem::path> nearestExisting(const std::filesystem::path& i_path);

}  // namespace platform

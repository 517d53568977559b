#pragma once

#include <filesystem>

namespace platform {

// Makes sure the folder exists: missing folders above it are made as usual, the folder itself,
// when it has to be made, readable only by the user (mode 0700). A folder that exists already
// keeps its permissions. True when the folder exists afterwards.
bool makePrivateFolder(const std::filesystem::path& i_folder);

}  // namespace platform

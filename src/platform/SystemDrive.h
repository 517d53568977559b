#pragma once

#include <filesystem>

namespace platform {

// True when the path (or, while it does not exist, its nearest existing folder) lies on the
// system drive: the filesystem that holds the user's home folder. A program started from another
// filesystem, such as a USB stick, is not on it. False when either cannot be examined.
bool isOnSystemDrive(const std::filesystem::path& i_path);

}  // namespace platform

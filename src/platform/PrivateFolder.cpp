/*
 * Parents come first, with default permissions; mkdir then gives the last folder its mode at
 * creation.
 */
#include "platform/PrivateFolder.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

namespace platform {

bool makePrivateFolder(const std::filesystem::path& i_folder)
{
    std::error_code error;
    if (std::filesystem::is_directory(i_folder, error))
        return true;
    const std::filesystem::path parent = i_folder.parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    // EEXIST may mean a concurrent maker or a plain file; the final check tells them apart.
    if (::mkdir(i_folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(i_folder, error);
}

}  // namespace platform

#include "platform/PrivateFolder.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

namespace platform {

namespace {

// Makes i_folder with exactly i_mode (whatever the umask leaves) when it is missing.
bool makeFolder(const std::filesystem::path& i_folder, mode_t i_mode)
{
    std::error_code error;
    if (std::filesystem::is_directory(i_folder, error))
        return true;
    const std::filesystem::path parent = i_folder.parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    if (::mkdir(i_folder.c_str(), i_mode & 0777) == 0)
        ::chmod(i_folder.c_str(), i_mode);
    else if (errno != EEXIST)
        return false;
    return std::filesystem::is_directory(i_folder, error);
}

}  // namespace

bool makePrivateFolder(const std::filesystem::path& i_folder)
{
    return makeFolder(i_folder, 0700);
}

bool makeSharedFolder(const std::filesystem::path& i_folder)
{
    return makeFolder(i_folder, 02770);
}

}  // namespace platform

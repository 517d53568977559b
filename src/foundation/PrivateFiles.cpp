#include "foundation/PrivateFiles.h"

#include "foundation/SystemErrorText.h"

#include <cerrno>

#include <sys/stat.h>

namespace {

constexpr mode_t privateFolderMode = 0700;

}  // namespace

mode_t privateFileMode(const std::filesystem::path& i_path)
{
    struct stat existing {};
    if (::stat(i_path.c_str(), &existing) != 0)
        return newPrivateFileMode;
    return existing.st_mode & newPrivateFileMode;
}

bool createPrivateFolders(const std::filesystem::path& i_folder, std::error_code& o_error)
{
    if (i_folder.empty())
        return true;
    struct stat existing {};
    if (::stat(i_folder.c_str(), &existing) == 0)
        return true;
    const std::filesystem::path parent = i_folder.parent_path();
    if (parent != i_folder && !createPrivateFolders(parent, o_error))
        return false;
    if (::mkdir(i_folder.c_str(), privateFolderMode) != 0 && errno != EEXIST) {
        o_error = lastSystemError();
        return false;
    }
    return true;
}

#include "foundation/PrivateFiles.h"

#include <sys/stat.h>

mode_t privateFileMode(const std::filesystem::path& i_path)
{
    struct stat existing {};
    if (::stat(i_path.c_str(), &existing) != 0)
        return newPrivateFileMode;
    return existing.st_mode & newPrivateFileMode;
}

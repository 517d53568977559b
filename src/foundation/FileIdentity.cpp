/*
 * Takes a file's identity from its stat data, by path or by open descriptor, through one shared
 * conversion, so both kinds compare field by field.
 */
#include "foundation/FileIdentity.h"

#include <sys/stat.h>

namespace {

FileIdentity identityFrom(const struct stat& i_status)
{
    return {true,
            static_cast<std::uint64_t>(i_status.st_dev),
            static_cast<std::uint64_t>(i_status.st_ino),
            static_cast<std::int64_t>(i_status.st_size),
            static_cast<std::int64_t>(i_status.st_mtim.tv_sec),
            static_cast<std::int64_t>(i_status.st_mtim.tv_nsec)};
}

}  // namespace

FileIdentity fileIdentityOf(const std::filesystem::path& i_path)
{
    struct stat status {};
    // Two failed examinations give equal identities, so check exists before taking equality for
    // the same file.
    return ::stat(i_path.c_str(), &status) == 0 ? identityFrom(status) : FileIdentity{};
}

FileIdentity fileIdentityOfOpen(int i_fd)
{
    struct stat status {};
    return ::fstat(i_fd, &status) == 0 ? identityFrom(status) : FileIdentity{};
}

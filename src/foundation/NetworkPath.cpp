#include "foundation/NetworkPath.h"

#include "foundation/FileSystemNames.h"
#include "foundation/PathParts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <sys/statfs.h>

namespace {

// Filesystem type numbers of statfs for the network filesystems.
constexpr std::array<std::uint32_t, 8> networkFsTypes = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x5346414F,  // AFS
    0x73757245,  // Coda
    0x564C,      // NCP
    0x01021997,  // 9P
};

}  // namespace

bool isNetworkPath(const std::string& i_path)
{
    if (i_path.starts_with("//") || i_path.starts_with("\\\\"))
        return true;
    const std::string folder = getDirPart(i_path);
    struct statfs info {};
    if (folder.empty() || ::statfs(toFsPath(folder).c_str(), &info) != 0)
        return false;
    const auto type = static_cast<std::uint32_t>(info.f_type);
    return std::find(networkFsTypes.begin(), networkFsTypes.end(), type) != networkFsTypes.end();
}

/*
 * Compares the device number of the filesystem that holds a path with that of the home folder's
 * filesystem.
 */
#include "platform/SystemDrive.h"

#include "platform/ExistingAncestor.h"
#include "platform/XdgFolders.h"

#include <optional>

#include <sys/stat.h>

namespace platform {
namespace {

std::optional<dev_t> deviceOf(const std::filesystem::path& i_path)
{
    const std::optional<std::filesystem::path> probed = nearestExisting(i_path);
    struct stat info {};
    if (!probed || ::stat(probed->c_str(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

}  // namespace

bool isOnSystemDrive(const std::filesystem::path& i_path)
{
    const std::optional<dev_t> device = deviceOf(i_path);
    const std::optional<dev_t> systemDevice = deviceOf(homeFolder());
    // Two failed lookups would compare equal as empty optionals, so both must hold a value first.
    return device && systemDevice && *device == *systemDevice;
}

}  // namespace platform

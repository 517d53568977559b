/*
 * Resolves a path to its nearest existing ancestor, then asks statvfs for the room left or climbs
 * with stat to the mount folder. One atomic pointer holds the probe in use; a scoped object swaps
 * and restores it.
 */
#include "platform/DiskSpaceProbe.h"

#include "platform/ExistingAncestor.h"

#include <atomic>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace platform {
namespace {

class SystemDiskSpaceProbe final : public DiskSpaceProbe {
public:
    std::optional<std::uint64_t> freeBytes(const std::filesystem::path& i_path) const override
    {
        const std::optional<std::filesystem::path> probed = nearestExisting(i_path);
        struct statvfs info {};
        if (!probed || ::statvfs(probed->c_str(), &info) != 0)
            return std::nullopt;
        // f_bavail counts blocks in units of f_frsize: 1000 blocks of 4096 bytes give 4096000.
        // Widening both first keeps the product in 64 bits.
        return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
    }

    // The highest folder above the path that still lies on the same device.
    std::filesystem::path mountPoint(const std::filesystem::path& i_path) const override
    {
        const std::optional<std::filesystem::path> probed = nearestExisting(i_path);
        struct stat info {};
        if (!probed || ::stat(probed->c_str(), &info) != 0)
            return {};
        std::filesystem::path mount = *probed;
        // The path is absolute, so the climb ends at the root at the latest. With /home on a
        // device of its own, /home/a moves up to /home and stops there, because / reports another
        // st_dev.
        while (mount.has_relative_path()) {
            const std::filesystem::path parent = mount.parent_path();
            struct stat parentInfo {};
            if (::stat(parent.c_str(), &parentInfo) != 0 || parentInfo.st_dev != info.st_dev)
                break;
            mount = parent;
        }
        return mount;
    }
};

const SystemDiskSpaceProbe systemProbe;
std::atomic<const DiskSpaceProbe*> currentProbe{&systemProbe};

}  // namespace

const DiskSpaceProbe& diskSpaceProbe()
{
    return *currentProbe.load(std::memory_order_acquire);
}

ScopedDiskSpaceProbe::ScopedDiskSpaceProbe(const DiskSpaceProbe& i_probe)
    : previous(currentProbe.exchange(&i_probe, std::memory_order_acq_rel))
{
}

ScopedDiskSpaceProbe::~ScopedDiskSpaceProbe()
{
    currentProbe.store(previous, std::memory_order_release);
}

}  // namespace platform

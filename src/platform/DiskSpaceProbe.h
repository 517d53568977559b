#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// Asks about the filesystem that holds a path: how much room it has left and where it is mounted,
// the name under which the user knows the drive. Tests install a fake one.
class DiskSpaceProbe {
public:
    virtual ~DiskSpaceProbe() = default;

    // Bytes an ordinary user may still write on the filesystem of i_path (or, while the path does
    // not exist, of its nearest existing folder); nothing when the system cannot tell.
    virtual std::optional<std::uint64_t> freeBytes(const std::filesystem::path& i_path) const = 0;
    // The folder at which that filesystem is mounted; empty when the system cannot tell.
    virtual std::filesystem::path mountPoint(const std::filesystem::path& i_path) const = 0;
};

// The probe in use: the system's unless a test has installed another one.
const DiskSpaceProbe& diskSpaceProbe();

// Installs i_probe for the lifetime of this object and restores the previous one after it.
class ScopedDiskSpaceProbe {
public:
    explicit ScopedDiskSpaceProbe(const DiskSpaceProbe& i_probe);
    ~ScopedDiskSpaceProbe();
    ScopedDiskSpaceProbe(const ScopedDiskSpaceProbe&) = delete;
    ScopedDiskSpaceProbe& operator=(const ScopedDiskSpaceProbe&) = delete;

private:
    const DiskSpaceProbe* previous;
};

}  // namespace platform

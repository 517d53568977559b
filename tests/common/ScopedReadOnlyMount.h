#pragma once

#include <filesystem>
#include <system_error>

#include <sched.h>
#include <sys/mount.h>

// A file or folder bound read-only over itself, as on a read-only mount: even root may not write
// it. The mount lives in a mount namespace of this thread alone, which nothing outside the test
// sees. Where the test may not mount (no CAP_SYS_ADMIN), it is not available and the path stays
// writable.
class ScopedReadOnlyMount {
public:
    explicit ScopedReadOnlyMount(const std::filesystem::path& i_path) : path(i_path)
    {
        isMounted = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (isMounted && ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount2(path.c_str(), MNT_DETACH);
            isMounted = false;
        }
    }
    ~ScopedReadOnlyMount()
    {
        if (isMounted)
            ::umount2(path.c_str(), MNT_DETACH);
    }
    ScopedReadOnlyMount(const ScopedReadOnlyMount&) = delete;
    ScopedReadOnlyMount& operator=(const ScopedReadOnlyMount&) = delete;

    bool isAvailable() const { return isMounted; }

private:
    std::filesystem::path path;
    bool isMounted = false;
};

#pragma once

#include <filesystem>

#include <sched.h>
#include <sys/mount.h>

// A mount over a path made by a test, in a mount namespace of this thread alone, which nothing
// outside the test sees; it is taken away again when the object goes. Where the test may not
// mount (no CAP_SYS_ADMIN), it is not available and the path stays as it was.
class ScopedMount {
public:
    ~ScopedMount()
    {
        if (isMounted)
            ::umount2(path.c_str(), MNT_DETACH);
    }
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

    bool isAvailable() const { return isMounted; }

protected:
    explicit ScopedMount(const std::filesystem::path& i_path) : path(i_path) {}

    // Moves this thread into a mount namespace of its own whose mounts reach no other namespace.
    static bool enterOwnMountNamespace()
    {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    const std::filesystem::path path;
    bool isMounted = false;
};

#pragma once

#include <filesystem>
#include <system_error>

#include <sched.h>
#include <sys/mount.h>

// A tiny file system (tmpfs of i_bytes) mounted over an empty folder, so that a write into it runs
// out of space as on a full disk. The mount lives in a mount namespace of this thread alone,
// which nothing outside the test sees. Where the test may not mount (no CAP_SYS_ADMIN), it is
// not available and the folder stays a plain one.
class ScopedFullFileSystem {
public:
    ScopedFullFileSystem(const std::filesystem::path& i_folder, std::size_t i_bytes) : folder(i_folder)
    {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const std::string options = "size=" + std::to_string(i_bytes);
        isMounted = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~ScopedFullFileSystem()
    {
        if (isMounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }
    ScopedFullFileSystem(const ScopedFullFileSystem&) = delete;
    ScopedFullFileSystem& operator=(const ScopedFullFileSystem&) = delete;

    bool isAvailable() const { return isMounted; }

private:
    std::filesystem::path folder;
    bool isMounted = false;
};

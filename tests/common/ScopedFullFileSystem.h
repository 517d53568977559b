#pragma once

#include "common/ScopedMount.h"

#include <string>
#include <system_error>

// A tiny file system (tmpfs of i_bytes) mounted over an empty folder, so that a write into it runs
// out of space as on a full disk.
class ScopedFullFileSystem final : public ScopedMount {
public:
    ScopedFullFileSystem(const std::filesystem::path& i_folder, std::size_t i_bytes) : ScopedMount(i_folder)
    {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
        const std::string options = "size=" + std::to_string(i_bytes);
        isMounted = enterOwnMountNamespace() && ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
};

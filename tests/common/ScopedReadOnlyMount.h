#pragma once

#include "common/ScopedMount.h"

// A file or folder bound read-only over itself, as on a read-only mount: even root may not write it.
class ScopedReadOnlyMount final : public ScopedMount {
public:
    explicit ScopedReadOnlyMount(const std::filesystem::path& i_path) : ScopedMount(i_path)
    {
        isMounted = enterOwnMountNamespace() && ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (isMounted && ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount2(path.c_str(), MNT_DETACH);
            isMounted = false;
        }
    }
};

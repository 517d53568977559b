#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Lets the permission bits of files and folders bind this thread even when the tests run as root:
// the capabilities that override them leave the thread's effective set while the object lives.
// For any other user it does nothing.
class ScopedNoPermissionOverride {
public:
    ScopedNoPermissionOverride()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        isReduced = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    ~ScopedNoPermissionOverride()
    {
        if (isReduced)
            ::syscall(SYS_capset, &header, saved);
    }
    ScopedNoPermissionOverride(const ScopedNoPermissionOverride&) = delete;
    ScopedNoPermissionOverride& operator=(const ScopedNoPermissionOverride&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool isReduced = false;
};

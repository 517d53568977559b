#pragma once

#include <csignal>

#include <sys/resource.h>

// Lets every write that would make a file larger than the limit fail with EFBIG, as a full disk
// would, for the lifetime of this object; root is bound by it too. The signal that such a write
// raises is ignored meanwhile.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t i_maxBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previousLimit);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previousLimit;
        limit.rlim_cur = i_maxBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, previousHandler);
    }

    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit previousLimit{};
    void (*previousHandler)(int) = nullptr;
};

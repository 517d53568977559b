#pragma once

#include <unistd.h>

// Owns a file descriptor and closes it when it goes, unless it was closed before.
class UniqueFd {
public:
    explicit UniqueFd(int i_fd) : fd(i_fd) {}
    ~UniqueFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    bool isOpen() const { return fd >= 0; }
    int get() const { return fd; }

    // Closes now; false when the close reports an error (a late write error on some file systems).
    bool close()
    {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

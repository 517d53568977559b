#pragma once

#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs i_work in a child process that then ends at once, as if killed: no destructor, no exit
// handler runs there. Returns the child's pid once it is gone, so the pid names no running process
// (until the system hands it out again, which takes a full round of pids).
inline pid_t runInChildThatDies(const std::function<void()>& i_work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        i_work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

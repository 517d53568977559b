#pragma once

#include <functional>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Ends the calling process as a kill from outside does (SIGKILL): no destructor, no exit handler
// and no exit check of a sanitizer runs, and threads still at work (a save's digest) end with it.
[[noreturn]] inline void dieAsIfKilled()
{
    for (;;)
        ::kill(::getpid(), SIGKILL);
}

// Runs i_work in a child process that then ends at once, as if killed. Returns the child's pid
// once it is gone, so the pid names no running process (until the system hands it out again,
// which takes a full round of pids).
inline pid_t runInChildThatDies(const std::function<void()>& i_work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        i_work();
        dieAsIfKilled();
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

/*
 * Starts a child process with its standard streams on /dev/null and polls it until it ends or the
 * deadline passes. The raw wait status or start error becomes a ToolRunResult, which toolRunNote
 * turns into a short word for diagnostics. The calling thread is blocked meanwhile.
 */
#include "system/ToolProcess.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr std::chrono::milliseconds pollStep{5};

// The file actions that give the tool nothing to read and keep its chatter out of our terminal.
class QuietFileActions {
public:
    QuietFileActions()
    {
        posix_spawn_file_actions_init(&actions);
        for (const int fd : {0, 1, 2})
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    ~QuietFileActions() { posix_spawn_file_actions_destroy(&actions); }
    // The object owns the initialised file actions; a copy would destroy them a second time.
    QuietFileActions(const QuietFileActions&) = delete;
    QuietFileActions& operator=(const QuietFileActions&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions;
};

ToolRunResult resultOfStatus(int i_status)
{
    if (WIFEXITED(i_status))
        return {ToolRunOutcome::exited, WEXITSTATUS(i_status)};
    // A tool ended by a signal gets the shell's way of counting: signal 9 gives 137, so it can't
    // pass for a success.
    return {ToolRunOutcome::exited, 128 + WTERMSIG(i_status)};
}

}  // namespace

ToolRunResult runToolWithDeadline(const std::vector<std::string>& i_argv, std::chrono::milliseconds i_limit)
{
    if (i_argv.empty())
        return {};
    std::vector<char*> argv;
    // The pointers lead into the strings of i_argv, which outlive the spawn call; posix_spawnp
    // asks for char* but does not write through them.
    for (const std::string& argument : i_argv)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const QuietFileActions actions;
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ);
    if (spawnError == ENOENT)
        return {ToolRunOutcome::notFound, -1};
    if (spawnError != 0)
        return {};

    const auto deadline = std::chrono::steady_clock::now() + i_limit;
    while (true) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return resultOfStatus(status);
        // An interrupted wait is simply tried again; after another error the exit status can't be
        // learned, so the run counts as failed.
        if (done < 0 && errno != EINTR)
            return {};
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie process.
            waitpid(child, &status, 0);
            return {ToolRunOutcome::timedOut, -1};
        }
        std::this_thread::sleep_for(pollStep);
    }
}

std::string toolRunNote(const ToolRunResult& i_result)
{
    switch (i_result.outcome) {
    case ToolRunOutcome::exited:
        return i_result.exitCode == 0 ? "ok" : "exit=" + std::to_string(i_result.exitCode);
    case ToolRunOutcome::notFound:
        return "notFound";
    case ToolRunOutcome::timedOut:
        return "timeout";
    case ToolRunOutcome::failed:
        break;
    }
    return "startFailed";
}

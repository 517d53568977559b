#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs a helper program of the desktop (update-mime-database, xdg-open ...) with an argument
// vector, never through a shell, so no file name or address can become a command. The program is
// searched on PATH; it reads nothing from us and writes nowhere we look.

enum class ToolRunOutcome {
    exited,     // it ran to its end; see exitCode
    notFound,   // no such program on PATH
    failed,     // it could not be started
    timedOut,   // still running at the deadline: it was killed
};

struct ToolRunResult {
    ToolRunOutcome outcome = ToolRunOutcome::failed;
    int exitCode = -1;

    bool succeeded() const { return outcome == ToolRunOutcome::exited && exitCode == 0; }
};

// Starts i_argv (program name first) and waits until it ends or i_limit has passed on the steady
// clock.
ToolRunResult runToolWithDeadline(const std::vector<std::string>& i_argv, std::chrono::milliseconds i_limit);

// The outcome for a diagnostic line: "ok", "notFound", "exit=N", "timeout" or "startFailed".
std::string toolRunNote(const ToolRunResult& i_result);

#pragma once

#include <exception>

// Ends the program with an exit code from deep inside the start-up, where the user has cancelled
// a choice the program cannot start without or the system is refused: thrown there, caught by the
// program's start function, which returns the code. No function in between has to know.
class ProgramExit : public std::exception {
public:
    explicit ProgramExit(int i_exitCode) : exitCode(i_exitCode) {}

    int getExitCode() const { return exitCode; }
    const char* what() const noexcept override { return "the program ends during its start"; }

private:
    int exitCode;
};

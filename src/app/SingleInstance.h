#pragma once

#include <QLockFile>

#include <string>

// One running copy of the program per user, so that a calendar file is never written by two
// copies. The running copy holds a lock file in the user's runtime folder; a later start that
// finds it held says so and ends, without a word to the running copy.
class SingleInstance {
public:
    // i_runtimeDir: the user's runtime folder ($XDG_RUNTIME_DIR).
    explicit SingleInstance(const std::string& i_runtimeDir = defaultRuntimeDir());

    // True when this start may run; false when another copy runs (then showAlreadyRunningMsg and
    // end). Runs before anything else is read or written; keep the object for the whole run.
    bool claim();

    static std::string defaultRuntimeDir();

private:
    QLockFile lockFile;
};

// The box of a start that found another copy running ("Zandrel ist schon aktiv").
void showAlreadyRunningMsg();

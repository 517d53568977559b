#pragma once

#include <functional>
#include <thread>

// Qt ends the process with exit() from inside its event loop when the connection to the display
// breaks (the X server gone at a logout). exit() runs the static destructors while the background
// thread still writes a save from the calendar they destroy, and while a signal's exit may be
// waiting for that save: the program aborted and left its lock. While a guard lives, an exit()
// called on its thread first ends the run by i_endRun, which must need no display (boxes count as
// closed without an answer), then leaves the process at once with the exit code asked for, or 1.
class ExitWithoutDisplayGuard {
public:
    explicit ExitWithoutDisplayGuard(std::function<void()> i_endRun);
    ~ExitWithoutDisplayGuard();
    ExitWithoutDisplayGuard(const ExitWithoutDisplayGuard&) = delete;
    ExitWithoutDisplayGuard& operator=(const ExitWithoutDisplayGuard&) = delete;
};

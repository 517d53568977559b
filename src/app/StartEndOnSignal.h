#pragma once

#include "app/MainLoopReturn.h"

// A signal to end while the program still starts (a first start's questions, a box about the
// calendar file): the start is cut short with exit code 0. Every box the start shows from then on
// closes as Esc would, and the start's checks of the requested end stop it; nothing it had not
// loaded yet is saved. GUI thread only.
class StartEndOnSignal final {
public:
    // Asks for the end and closes the open box and each one the start opens after it.
    void end();

private:
    OpenBoxCloser boxCloser;
};

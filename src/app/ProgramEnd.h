#pragma once

#include <optional>

// The exit code of a requested end of the program. A fatal error asks for it instead of ending
// the program on the spot; the start-up or the main loop then ends it in order (timers and the
// background thread stopped, the lock file deleted). Empty while no end is requested.
extern std::optional<int> requestedProgramEnd;

// Asks for the end of the program with i_exitCode; the first request's code stays.
void requestProgramEnd(int i_exitCode);

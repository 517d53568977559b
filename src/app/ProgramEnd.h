#pragma once

#include "foundation/InstalledHook.h"

#include <optional>

// The exit code of a requested end of the program. A fatal error asks for it instead of ending
// the program on the spot; the start-up or the main loop then ends it in order (timers and the
// background thread stopped, the lock file deleted). Empty while no end is requested.
extern std::optional<int> requestedProgramEnd;

// What ends the running main loop with a code; the program's start installs it once the loop
// is about to run. Until then a request only sets requestedProgramEnd, which the start-up checks.
extern InstalledHook<int> programEndHandler;

// Asks for the end of the program with i_exitCode; the first request's code stays.
void requestProgramEnd(int i_exitCode);

#pragma once

#include <functional>

// What runs once the main view and its controllers exist: the start-up hints, the check of the
// file-type association and the lock check of the calendar file, which creates the documents and
// loads the calendar. The shell installs it; until then nothing runs.
using StartupChecks = std::function<void()>;

// Installs i_checks and returns what it replaces.
StartupChecks setStartupChecks(StartupChecks i_checks);

void runStartupChecksAfterViewCreation();

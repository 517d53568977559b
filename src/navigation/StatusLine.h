#pragma once

#include <functional>

// Rebuilds the status line, throttled unless forced. The status line installs its builder here
// once it exists; until then nothing is shown.
using StatusLineUpdater = std::function<void(bool i_forced)>;

// Installs i_updater and returns the one it replaces.
StatusLineUpdater setStatusLineUpdater(StatusLineUpdater i_updater);

void updateStatusLine(bool i_forced);

// Fetches the texts of the status line from the text store, once.
void loadStatusLineTexts();

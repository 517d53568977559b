#pragma once

#include <atomic>

// How many dialogs exist at the moment. Timer-driven work does nothing while it is above 0; the
// background timer reads it, so it is atomic.
extern std::atomic<int> openDialogCount;

void raiseOpenDialogCount();
// Never goes below 0.
void lowerOpenDialogCount();

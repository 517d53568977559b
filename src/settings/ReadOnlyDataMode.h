#pragma once

#include <atomic>

// The open calendar file must not be written (it is open elsewhere or on a read-only medium).
// Read by the background thread, hence atomic.
extern std::atomic<bool> isReadOnlyDataMode;

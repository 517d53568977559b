#pragma once

#include <cstdint>
#include <string>

// A message that the status line shows for a while.
struct StatusMsg {
    bool isActive = false;
    std::string text;
    // The monotonic clock when it was put up, and how long it stays.
    std::int64_t startClock = 0;
    int durationMs = 3000;
};

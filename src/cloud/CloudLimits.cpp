/*
 * Holds the one shared set of cloud time limits and measures deadlines on the monotonic clock.
 */
#include "cloud/CloudLimits.h"

#include "platform/Clock.h"

#include <algorithm>
#include <limits>

CloudTimeLimits& cloudTimeLimits()
{
    static CloudTimeLimits limits;
    return limits;
}

CloudDeadline::CloudDeadline(int i_ms) : end(platform::clock().monotonicMs() + i_ms) {}

bool CloudDeadline::passed() const
{
    // At exactly the end this is still false, while remainingMs() already gives 0.
    return platform::clock().monotonicMs() > end;
}

int CloudDeadline::remainingMs() const
{
    const std::int64_t left = end - platform::clock().monotonicMs();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

/*
 * Reads the wall clock and a monotonic counter, and hands out the clock in use through one atomic
 * pointer that a scoped object swaps and restores. Local and UTC time share one routine and differ
 * only in the converter passed in.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

using TmConverter = std::tm* (*)(const std::time_t*, std::tm*);

// Leap seconds are shown as second 59.
BrokenDownTime readWallClock(TmConverter i_convert)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm tm{};
    i_convert(&now.tv_sec, &tm);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. Nanoseconds are
    // cut, not rounded: 999'999'999 gives 999.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
            tm.tm_sec > 59 ? 59 : tm.tm_sec, static_cast<int>(now.tv_nsec / 1'000'000)};
}

class SystemClock final : public Clock {
public:
    BrokenDownTime localNow() const override { return readWallClock(localtime_r); }
    BrokenDownTime utcNow() const override { return readWallClock(gmtime_r); }

    std::int64_t monotonicMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

const SystemClock systemClock;
std::atomic<const Clock*> currentClock{&systemClock};

}  // namespace

void Clock::waitUntil(std::int64_t i_monotonicMs) const
{
    // A moment already reached returns at once. The wait itself runs in real time, even where
    // monotonicMs is overridden.
    const std::int64_t remaining = i_monotonicMs - monotonicMs();
    if (remaining > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
}

const Clock& clock()
{
    return *currentClock.load(std::memory_order_acquire);
}

ScopedClock::ScopedClock(const Clock& i_clock)
    : previous(currentClock.exchange(&i_clock, std::memory_order_acq_rel))
{
}

ScopedClock::~ScopedClock()
{
    currentClock.store(previous, std::memory_order_release);
}

}  // namespace platform

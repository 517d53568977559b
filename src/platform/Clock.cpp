#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace platform {
namespace {

BrokenDownTime fromTm(const std::tm& tm)
{
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
            tm.tm_sec > 59 ? 59 : tm.tm_sec};
}

class SystemClock final : public Clock {
public:
    BrokenDownTime localNow() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        return fromTm(tm);
    }

    BrokenDownTime utcNow() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        return fromTm(tm);
    }

    std::int64_t monotonicMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

const SystemClock systemClock;
std::atomic<const Clock*> currentClock{&systemClock};

}  // namespace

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

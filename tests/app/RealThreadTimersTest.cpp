/*
 * Runs RealThreadTimers at real intervals and checks that ticks arrive until stop(), that
 * destroying it does not sit out a long interval, and that the background tick body can be swapped
 * and put back.
 */
#include "app/RealThreadTimers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Counts the ticks and lets the test wait for a number of them.
struct TickCounter {
    void tick()
    {
        const std::lock_guard lock(mutex);
        ++count;
        changed.notify_all();
    }
    bool waitFor(int i_count)
    {
        std::unique_lock lock(mutex);
        // The 10 seconds only bound a failing run: the wait ends as soon as the count is reached,
        // and false means it was not.
        return changed.wait_for(lock, 10s, [&] { return count >= i_count; });
    }
    int get()
    {
        const std::lock_guard lock(mutex);
        return count;
    }

    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

TEST(RealThreadTimers, TicksUntilStoppedAndNotAfter)
{
    // Declared before the timers, so it is destroyed after them and outlives the callback that
    // refers to it.
    TickCounter counter;
    RealThreadTimers timers([&] { counter.tick(); }, 1ms);
    ASSERT_TRUE(counter.waitFor(3));
    timers.stop();
    const int ticks = counter.get();
    // Stopped and joined: no tick runs any more, and a second stop does nothing.
    timers.stop();
    EXPECT_EQ(counter.get(), ticks);
}

TEST(RealThreadTimers, AStopDoesNotWaitForTheNextTick)
{
    const auto start = std::chrono::steady_clock::now();
    {
        RealThreadTimers timers([] {}, 1h);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(RealThreadTimers, TheInstalledBodyIsHandedOut)
{
    int calls = 0;
    const RealThreadTimers::TickBody previous = setBackgroundTickBody([&] { ++calls; });
    backgroundTickBody()();
    EXPECT_EQ(calls, 1);
    setBackgroundTickBody(previous);
    EXPECT_EQ(static_cast<bool>(backgroundTickBody()), static_cast<bool>(previous));
}

}  // namespace

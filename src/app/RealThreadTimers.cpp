/*
 * Runs a tick body on its own thread at a steady period. The thread sleeps until the due moment or
 * a stop request, runs the body outside the lock and then sets the next due moment. The body
 * installed at the bottom is a separate global that the class itself does not read.
 */
#include "app/RealThreadTimers.h"

#include <utility>

namespace {

RealThreadTimers::TickBody installedTickBody = &RealThreadTimers::onTick;

}  // namespace

RealThreadTimers::RealThreadTimers(TickBody i_tickBody, std::chrono::milliseconds i_period)
    : tickBody(std::move(i_tickBody)),
      period(i_period),
      thread([this](const std::stop_token& i_stop) { run(i_stop); })
{
}

RealThreadTimers::~RealThreadTimers()
{
    stop();
}

void RealThreadTimers::stop()
{
    // After a join the thread is not joinable, so the destructor does nothing after an explicit
    // stop().
    if (!thread.joinable())
        return;
    thread.request_stop();
    thread.join();
}

void RealThreadTimers::run(const std::stop_token& i_stop)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point due = Clock::now() + period;
    while (true) {
        {
            std::unique_lock lock(mutex);
            // Wakes early only for a stop request.
            wakeUp.wait_until(lock, i_stop, due, [] { return false; });
        }
        if (i_stop.stop_requested())
            return;
        if (tickBody)
            tickBody();
        due += period;
        // With a period of 100 ms, a tick due at 100 that ends at 350 would be due next at 200; it
        // moves to 450, so missed ticks do not run in a burst.
        if (const Clock::time_point now = Clock::now(); due <= now)
            due = now + period;
    }
}

RealThreadTimers::TickBody setBackgroundTickBody(RealThreadTimers::TickBody i_body)
{
    return std::exchange(installedTickBody, std::move(i_body));
}

const RealThreadTimers::TickBody& backgroundTickBody()
{
    return installedTickBody;
}

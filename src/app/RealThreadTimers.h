#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

// The background thread: it runs the tick body (onTick: the saves of the calendar and of the
// settings after changes) on the monotonic clock, first one period after its start and then every
// period, until it is stopped. A tick that comes late is not made up for.
class RealThreadTimers {
public:
    using TickBody = std::function<void()>;
    static constexpr std::chrono::milliseconds tickPeriod{100};

    // One tick of the background work (BackgroundSave.h): counts, asks the GUI thread for a save
    // when one is due, writes what it prepared, rotates the numbered backups and ends the
    // save-wait box when it is due.
    static void onTick();

    // Starts the thread; throws std::system_error when the system cannot start it.
    explicit RealThreadTimers(TickBody i_tickBody, std::chrono::milliseconds i_period = tickPeriod);
    // Stops and joins the thread.
    ~RealThreadTimers();
    RealThreadTimers(const RealThreadTimers&) = delete;
    RealThreadTimers& operator=(const RealThreadTimers&) = delete;

    // Ends the thread after the tick that may be running and waits for it; later calls do nothing.
    void stop();

private:
    void run(const std::stop_token& i_stop);

    TickBody tickBody;
    std::chrono::milliseconds period;
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    // Last: it starts once everything it uses exists.
    std::jthread thread;
};

// The tick body that the main view's thread runs: RealThreadTimers::onTick, unless a test has
// installed another one (an empty one lets the thread tick without effect). Returns the body it
// replaces.
RealThreadTimers::TickBody setBackgroundTickBody(RealThreadTimers::TickBody i_body);
const RealThreadTimers::TickBody& backgroundTickBody();

#include "BenchSupport.h"
#include "OffscreenDrawing.h"
#include "SeededCalendarView.h"

#include "platform/Clock.h"
#include "views/ViewGlobals.h"
#include "views/VirtualKeys.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

// A clock of the held key's timeline: it stands between the presses, and a wait moves it on.
class TimelineClock final : public platform::Clock {
public:
    platform::BrokenDownTime localNow() const override { return {2026, 3, 1, 12, 0, 0, 0}; }
    platform::BrokenDownTime utcNow() const override { return {2026, 3, 1, 11, 0, 0, 0}; }
    std::int64_t monotonicMs() const override { return now; }
    void waitUntil(std::int64_t i_monotonicMs) const override { now = std::max(now, i_monotonicMs); }

    mutable std::int64_t now = 1000;
};

double msSince(std::chrono::steady_clock::time_point i_start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - i_start).count();
}

}  // namespace

// Page Down held in the calendar view for 40 presses at 30 a second, over the seeded calendar
// with 500 series in foreign zones. The presses queue up behind a slow step as the window system
// queues them: each is handled when it has arrived and the one before is done, on a timeline that
// adds the measured time of each step; the view is drawn when no press is waiting. catchUpMs is
// how long after the last press the screen stands still.
static void BM_HeldPageDownKey(benchmark::State& state)
{
    const OffscreenGuiApplication gui;
    TimelineClock clock;
    const platform::ScopedClock installedClock(clock);
    OpenSeededCalendar calendar;
    const char* const zones[] = {"NEWYORK", "Asia/Tokyo", "Africa/Cairo", "ETCUTC", "SYDNEY"};
    for (int i = 0, zoned = 0; i <= lastSerEvtIdx && zoned < 500; ++i) {
        if (serEvtArray[i].hasTime && serEvtArray[i].mainType == APP_MTYPE)
            serEvtArray[i].tzid = zones[zoned++ % std::size(zones)];
    }
    viewsReady = true;
    QImage window(benchScreenWidth, benchScreenHeight, QImage::Format_RGB32);

    constexpr int presses = 40;
    constexpr int repeatIntervalMs = 33;
    double catchUpMs = 0;
    int steps = 0;
    int draws = 0;
    for (auto _ : state) {
        calendar.doc.setCurDate(CDate(15, 1, 2026));
        calendar.view.setCurrentDateAndRedraw(CDate(15, 1, 2026));
        calendar.doc.rebuildEventArrays(false, false);
        calendar.mainView.vScrollPos = 0;
        calendar.mainView.vScrolls.clear();
        calendar.mainView.invalidatedRects.clear();
        steps = 0;
        draws = 0;
        const std::int64_t firstPress = clock.now;
        double busyUntil = static_cast<double>(firstPress);
        for (int i = 0; i < presses; ++i) {
            const std::int64_t arrival = firstPress + i * repeatIntervalMs;
            clock.now = std::max(arrival, static_cast<std::int64_t>(busyUntil));
            const std::size_t before = calendar.mainView.vScrolls.size();
            const auto start = std::chrono::steady_clock::now();
            calendar.view.onKeyDown(VK_NEXT, 1, i == 0 ? 0 : KF_REPEAT);
            busyUntil = static_cast<double>(clock.now) + msSince(start);
            steps += calendar.mainView.vScrolls.size() > before ? 1 : 0;
            const bool isPressWaiting = i + 1 < presses && firstPress + (i + 1) * repeatIntervalMs <= busyUntil;
            if (!isPressWaiting) {
                const auto drawStart = std::chrono::steady_clock::now();
                ScreenImage screen(window, calendar.mainView.vScrollPos);
                calendar.refresh(screen.surface);
                busyUntil += msSince(drawStart);
                ++draws;
            }
        }
        calendar.view.getKeyHdlr().onKeyUp(VK_NEXT, 1, 0);
        catchUpMs = busyUntil - static_cast<double>(firstPress + (presses - 1) * repeatIntervalMs);
        clock.now = static_cast<std::int64_t>(busyUntil) + 1000;
    }
    state.counters["steps"] = steps;
    state.counters["draws"] = draws;
    state.counters["catchUpMs"] = catchUpMs;
    reportPeakMemory(state);
    viewsReady = false;
}
BENCHMARK(BM_HeldPageDownKey)->Unit(benchmark::kMillisecond)->Iterations(3);

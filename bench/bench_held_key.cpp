#include "BenchSupport.h"
#include "CalendarGenerator.h"
#include "OffscreenDrawing.h"
#include "SeededCalendarView.h"

#include "common/FakeFwViewIfc.h"
#include "datetime/DisplayPeriod.h"
#include "navigation/KeyHdlr.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/SharedViewObjects.h"
#include "views/ViewGlobals.h"
#include "views/ViewVert.h"
#include "views/VirtualKeys.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace {

// A clock the benchmark moves by the interval of the key's repeats; a wait moves it on.
class RepeatClock final : public platform::Clock {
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

constexpr int repeatsPerSecond = 30;
constexpr int heldSeconds = 5;
constexpr int repeatIntervalMs = 1000 / repeatsPerSecond;

}  // namespace

// Down held for five seconds at 30 repeats a second over the seeded calendar's year: the
// handled steps without the view's paint, which the main view does after them. The clock moves
// only between the presses.
static void BM_HeldDownKey(benchmark::State& state)
{
    OffscreenGuiApplication gui;
    RepeatClock clock;
    const platform::ScopedClock installedClock(clock);
    SharedViewObjects shared;
    FakeFwViewIfc view;
    ViewVert controller(view);
    calendarViewController = &controller;
    activeViewController = &controller;
    controller.createDocuments();
    installInStore(generateCalendar(CalendarSpec{}));
    DocBase& doc = *controller.getCurrentDoc();
    doc.setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
    doc.rebuildEventArrays(false, false);
    areEventArraysLoaded = true;
    viewsReady = true;
    CfgVars::actView = 2;
    CfgVars::actViewCateg = 1;
    view.setScrollSizes({1000, 20 * 800}, {750, 580}, {10, 20});
    StatusLineUpdater previousUpdater = setStatusLineUpdater([](bool) {});

    const int steps = repeatsPerSecond * heldSeconds;
    // The slowest step after the first round, which also pays for first uses.
    double slowestMs = 0;
    bool isFirstRound = true;
    int handled = 0;
    std::int64_t stepsOver1Ms = 0;
    for (auto _ : state) {
        doc.setCurDate(CDate(1, 1, 2026));
        controller.setMarkedDate(CDate(1, 1, 2026));
        view.vScrollPos = 0;
        // The fake view records every scroll and repaint; kept for the whole run, their growth
        // would be timed as slow steps.
        view.vScrolls.clear();
        view.hScrolls.clear();
        view.invalidatedRects.clear();
        handled = 0;
        for (int i = 0; i < steps; ++i) {
            const CDate before = doc.curDate;
            const auto start = std::chrono::steady_clock::now();
            controller.onKeyDown(VK_DOWN, 1, i == 0 ? 0 : KF_REPEAT);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (!isFirstRound)
                slowestMs = std::max(slowestMs, took.count());
            stepsOver1Ms += took.count() > 1.0 ? 1 : 0;
            handled += doc.curDate != before ? 1 : 0;
            clock.now += repeatIntervalMs;
        }
        controller.getKeyHdlr().onKeyUp(VK_DOWN, 1, 0);
        isFirstRound = false;
    }
    state.counters["steps"] = handled;
    state.counters["slowestStepMs"] = slowestMs;
    // Of all steps measured; a few are the machine's scheduling, not the step.
    state.counters["stepsOver1ms"] = static_cast<double>(stepsOver1Ms);
    state.SetItemsProcessed(state.iterations() * steps);
    areEventArraysLoaded = false;
    viewsReady = false;
    activeViewController = nullptr;
    calendarViewController = nullptr;
    setStatusLineUpdater(std::move(previousUpdater));
}
BENCHMARK(BM_HeldDownKey)->Unit(benchmark::kMillisecond);

// Page Down held in the calendar view for 40 presses at 30 a second, over the seeded calendar
// with 500 series in foreign zones. The presses queue up behind a slow step as the window system
// queues them: each is handled when it has arrived and the one before is done, on a timeline that
// adds the measured time of each step; the view is drawn when no press is waiting. catchUpMs is
// how long after the last press the screen stands still.
static void BM_HeldPageDownKey(benchmark::State& state)
{
    const OffscreenGuiApplication gui;
    RepeatClock clock;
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

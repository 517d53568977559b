#include "CalendarGenerator.h"
#include "OffscreenDrawing.h"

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
#include <utility>

namespace {

// A clock the benchmark moves by the interval of the key's repeats.
class RepeatClock final : public platform::Clock {
public:
    platform::BrokenDownTime localNow() const override { return {2026, 3, 1, 12, 0, 0, 0}; }
    platform::BrokenDownTime utcNow() const override { return {2026, 3, 1, 11, 0, 0, 0}; }
    std::int64_t monotonicMs() const override { return now; }

    std::int64_t now = 1000;
};

constexpr int repeatsPerSecond = 30;
constexpr int heldSeconds = 5;
constexpr int repeatIntervalMs = 1000 / repeatsPerSecond;

}  // namespace

// Down held for five seconds at 30 repeats a second over the seeded calendar's year: the
// handled steps without the view's paint, which the main view does after them. The clock moves
// only between the presses, so a step that waited on it would never end.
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

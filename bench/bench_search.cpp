#include "CalendarGenerator.h"

#include "event/FindMatcher.h"
#include "navigation/FindState.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "settings/FindSettings.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The generated calendar of 100,000 events, made the store's once.
DocBase& storeWithCalendar()
{
    static DocBase doc;
    static const bool installed = [] {
        installInStore(generateCalendar(CalendarSpec{}));
        return true;
    }();
    (void)installed;
    return doc;
}

// Every field, ignoring case; the umlaut term matches "Steuererklärung abgeben" in upper case.
const FindSettings umlautSearch(std::string("ERKL\xC4RUNG"), false, true, true, true, true, true);

// A clock that stands still, so that every call falls within the throttle.
class StillClock final : public platform::Clock {
public:
    platform::BrokenDownTime localNow() const override { return {2026, 3, 1, 12, 0, 0, 0}; }
    platform::BrokenDownTime utcNow() const override { return {2026, 3, 1, 11, 0, 0, 0}; }
    std::int64_t monotonicMs() const override { return 1000; }
};

}  // namespace

// Matching every stored record, as the search over all events does.
static void BM_FindAllMatching(benchmark::State& state)
{
    storeWithCalendar();
    int matches = 0;
    for (auto _ : state) {
        matches = 0;
        FindMatcher matcher(umlautSearch);
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            matches += matcher.matches(normEvtArray[i]) ? 1 : 0;
        for (int i = 0; i <= lastSerEvtIdx; ++i)
            matches += matcher.matches(serEvtArray[i]) ? 1 : 0;
        benchmark::DoNotOptimize(matches);
    }
    state.counters["records"] = lastNormEvtIdx + 1 + lastSerEvtIdx + 1;
    state.counters["matches"] = matches;
}
BENCHMARK(BM_FindAllMatching)->Unit(benchmark::kMillisecond);

// Counting the matches of one year's display array.
static void BM_CountFindMatchesYear(benchmark::State& state)
{
    DocBase& doc = storeWithCalendar();
    doc.setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
    doc.rebuildEventArrays(false, false);
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = countFindMatches(&dispEvtArray, lastDispEvtIdx, umlautSearch));
    state.counters["shown"] = lastDispEvtIdx + 1;
    state.counters["matches"] = count;
}
BENCHMARK(BM_CountFindMatchesYear)->Unit(benchmark::kMillisecond);

// An unforced rebuild of the status line within the throttle's 150 ms of a forced one.
static void BM_ThrottledStatusLine(benchmark::State& state)
{
    const StillClock clock;
    const platform::ScopedClock installed(clock);
    lastStatusBuildClock = clock.monotonicMs();
    for (auto _ : state)
        updateStatusLine(false);
}
BENCHMARK(BM_ThrottledStatusLine)->Unit(benchmark::kMicrosecond);

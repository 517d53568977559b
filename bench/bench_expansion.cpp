#include "CalendarGenerator.h"

#include "event/SeriesArrays.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <map>

namespace {

// The generated calendar with so many series appointments (and the generator's 500 birthdays), made
// the store's; one document shows it.
DocBase& storeWithSeries(int i_numSeries)
{
    static std::map<int, GeneratedCalendar> calendars;
    static int installed = -1;
    static DocBase doc;
    if (installed != i_numSeries) {
        if (installed >= 0)
            calendars[installed] = {std::move(normEvtArray), numNormEvts, std::move(serEvtArray), numSerEvts};
        auto found = calendars.find(i_numSeries);
        if (found == calendars.end()) {
            CalendarSpec spec;
            spec.numSeries = i_numSeries;
            found = calendars.emplace(i_numSeries, generateCalendar(spec)).first;
        }
        installInStore(std::move(found->second));
        installed = i_numSeries;
    }
    return doc;
}

// Display periods from 1 March 2026: a month, a year, and three years (the reminder window).
CDate periodEnd(int i_months)
{
    CDate end(1, 3, 2026);
    end.addMonths(i_months);
    end.addDays(-1);
    return end;
}

void setPeriodCounters(benchmark::State& io_state)
{
    // The display array took the occurrences over.
    int occurrences = 0;
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        occurrences += dispEvtArray[i].serAppType == SER_APP_ELEM ? 1 : 0;
    io_state.counters["occurrences"] = occurrences;
    io_state.counters["shown"] = lastDispEvtIdx + 1;
    io_state.counters["series"] = numSerEvts;
}

}  // namespace

// Arguments: months of the display period, series appointments.
static void BM_RebuildDisplayArray(benchmark::State& state)
{
    DocBase& doc = storeWithSeries(static_cast<int>(state.range(1)));
    doc.setDisplayPeriod(CDate(1, 3, 2026), periodEnd(static_cast<int>(state.range(0))));
    for (auto _ : state)
        doc.rebuildEventArrays(true, false);
    setPeriodCounters(state);
}
BENCHMARK(BM_RebuildDisplayArray)
    ->ArgsProduct({{1, 12, 36}, {1000, 2000}})
    ->ArgNames({"months", "series"})
    ->Unit(benchmark::kMillisecond);

// The same with every timed series in a zone of its own (a key of the tables, a name, UTC), as
// imported series are: each occurrence keeps the clock of its zone.
static void BM_RebuildDisplayArrayZoneSeries(benchmark::State& state)
{
    DocBase& doc = storeWithSeries(1000);
    const char* const zones[] = {"NEWYORK", "Asia/Tokyo", "Africa/Cairo", "ETCUTC", "SYDNEY"};
    for (int i = 0; i <= lastSerEvtIdx; ++i) {
        if (serEvtArray[i].hasTime)
            serEvtArray[i].tzid = zones[i % std::size(zones)];
    }
    doc.setDisplayPeriod(CDate(1, 3, 2026), periodEnd(static_cast<int>(state.range(0))));
    for (auto _ : state)
        doc.rebuildEventArrays(true, false);
    setPeriodCounters(state);
    for (int i = 0; i <= lastSerEvtIdx; ++i)
        serEvtArray[i].tzid.clear();
}
BENCHMARK(BM_RebuildDisplayArrayZoneSeries)->Arg(1)->Arg(12)->ArgName("months")->Unit(benchmark::kMillisecond);

// The occurrence walk alone, without the display array.
static void BM_ExpandSeries(benchmark::State& state)
{
    DocBase& doc = storeWithSeries(static_cast<int>(state.range(1)));
    const CDate end = periodEnd(static_cast<int>(state.range(0)));
    doc.setDisplayPeriod(CDate(1, 3, 2026), end);
    for (auto _ : state)
        doc.expandSeries(1, 3, 2026, end.getDay(), end.getMonth(), end.getYear(), 0);
    setPeriodCounters(state);
}
BENCHMARK(BM_ExpandSeries)
    ->ArgsProduct({{1, 12, 36}, {1000, 2000}})
    ->ArgNames({"months", "series"})
    ->Unit(benchmark::kMillisecond);

// The same occurrences found by asking every definition again for every occurrence date, as a
// measure of what the heap of next dates saves.
static void BM_PlainOccurrenceWalk(benchmark::State& state)
{
    storeWithSeries(static_cast<int>(state.range(1)));
    const CDate start(1, 3, 2026);
    const CDate end = periodEnd(static_cast<int>(state.range(0)));
    DocBase& doc = storeWithSeries(static_cast<int>(state.range(1)));
    doc.setDisplayPeriod(start, end);
    setLastSubEventDatesOfArray(serEvtArray.data(), numSerEvts, end.getYear());
    int answers = 0;
    for (auto _ : state) {
        answers = 0;
        CDate current = start;
        while (current <= end) {
            bool moreEqual = true;
            SubEventHit hit;
            for (int nth = 0; moreEqual; ++nth, ++answers) {
                hit = findEarliestNextSubEvent(serEvtArray.data(), lastSerEvtIdx, current, end, nth, moreEqual);
                if (hit.serDef == &emptyEvent)
                    break;
            }
            if (hit.serDef == &emptyEvent)
                break;
            current = hit.start.getNextDay();
        }
        benchmark::DoNotOptimize(answers);
    }
    state.counters["answers"] = answers;
}
BENCHMARK(BM_PlainOccurrenceWalk)
    ->ArgsProduct({{1, 12}, {1000}})
    ->ArgNames({"months", "series"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

#include "CalendarGenerator.h"

#include "store/EventSort.h"

#include <benchmark/benchmark.h>

namespace {

// One large calendar for all runs; generating it costs more than sorting it.
GeneratedCalendar& largeCalendar()
{
    static GeneratedCalendar calendar = generateCalendar(CalendarSpec());
    return calendar;
}

}  // namespace

// A store whose records arrive in random order: a merged import or a damaged file.
static void BM_SortShuffledStore(benchmark::State& state)
{
    GeneratedCalendar& calendar = largeCalendar();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        shuffleEventArray(calendar.normal, calendar.numNormal, seed++);
        state.ResumeTiming();
        sortEventArray(calendar.normal, calendar.numNormal, true);
    }
    state.SetItemsProcessed(state.iterations() * calendar.numNormal);
}
BENCHMARK(BM_SortShuffledStore)->Unit(benchmark::kMillisecond);

// A loaded file is nearly always in order already: the test and the sort cost one pass.
static void BM_SortOrderedStore(benchmark::State& state)
{
    GeneratedCalendar& calendar = largeCalendar();
    sortEventArray(calendar.normal, calendar.numNormal, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(isEventArraySorted(calendar.normal, calendar.numNormal, true));
        sortEventArray(calendar.normal, calendar.numNormal, true);
    }
    state.SetItemsProcessed(state.iterations() * calendar.numNormal);
}
BENCHMARK(BM_SortOrderedStore)->Unit(benchmark::kMillisecond);

// Growing a full store moves every record into the larger block.
static void BM_GrowFullStore(benchmark::State& state)
{
    GeneratedCalendar& calendar = largeCalendar();
    for (auto _ : state) {
        const int last = calendar.normal.getCapacity() - 1;
        growEventArray(calendar.normal, last);
        benchmark::DoNotOptimize(calendar.normal.data());
    }
    state.SetItemsProcessed(state.iterations() * calendar.numNormal);
}
BENCHMARK(BM_GrowFullStore)->Unit(benchmark::kMillisecond)->Iterations(20);

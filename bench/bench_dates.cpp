/*
 * Times date arithmetic on CDate: steps of a single day, conversion from absolute day numbers, and
 * week numbers.
 */
#include "datetime/CDate.h"

#include <benchmark/benchmark.h>

// Walking the whole valid range day by day is what series expansion and the calendar
// layout do in the large.
static void BM_AddDaysAcrossRange(benchmark::State& state)
{
    for (auto _ : state) {
        CDate date(1, 1, 1601);
        while (date < maxDate)
            date.addDays(1);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AddDaysAcrossRange)->Unit(benchmark::kMillisecond);

static void BM_AbsDayNumRoundTrip(benchmark::State& state)
{
    // Both bounds are converted before the timing starts, so the loop times only the way from
    // number to date, for every seventh day.
    const int first = CDate(1, 1, 1601).getAbsDayNum();
    const int last = maxDate.getAbsDayNum();
    for (auto _ : state) {
        CDate date;
        for (int n = first; n <= last; n += 7)
            date.setFromAbsDayNum(n);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AbsDayNumRoundTrip)->Unit(benchmark::kMillisecond);

static void BM_WeekOfYear(benchmark::State& state)
{
    for (auto _ : state) {
        int sum = 0;
        // Walks the 3,653 days of 2020 to 2029, three leap days among them; the day step is timed
        // along with the week number.
        for (CDate date(1, 1, 2020); date.getYear() < 2030; date.addDays(1))
            sum += date.getWeekOfYear();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WeekOfYear);

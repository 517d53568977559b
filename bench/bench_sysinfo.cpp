#include "common/RecordingSurface.h"
#include "common/ScopedEnv.h"
#include "common/ScopedUserFolders.h"
#include "app/SysInfo.h"

#include <benchmark/benchmark.h>

namespace {

// Gathering the report's values: files, the desktop's entries and the zones are read.
void BM_SysInfoSnapshot(benchmark::State& io_state)
{
    ScopedUserFolders user;
    const ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
    for (auto _ : io_state)
        benchmark::DoNotOptimize(takeSysInfoSnapshot());
}
BENCHMARK(BM_SysInfoSnapshot)->Unit(benchmark::kMillisecond);

// One paint of the report view: the snapshot's lines drawn, nothing read.
void BM_SysInfoPaint(benchmark::State& io_state)
{
    ScopedUserFolders user;
    SysInfo report(takeSysInfoSnapshot());
    RecordingSurface surface;
    surface.logging = false;
    for (auto _ : io_state)
        report.writeCompleteSysInfoReport(&surface, 0, "", 20);
}
BENCHMARK(BM_SysInfoPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

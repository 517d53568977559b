#include "CalendarGenerator.h"

#include "fileformats/EventExporter.h"
#include "fileformats/ExportState.h"
#include "foundation/FileSystemNames.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// The generated 100,000-event calendar in the store, and a folder for the exported files.
class IcalExportFixture {
public:
    IcalExportFixture() : folder(fs::temp_directory_path() / "zandrel-bench-ical")
    {
        fs::create_directories(folder);
        installInStore(generateCalendar(CalendarSpec()));
        isEventFileOpen = true;
        areEventArraysLoaded = true;
        icalProdIdLine = "PRODID:-//zandrel.bench//NONSGML Zandrel//DE";
    }
    ~IcalExportFixture()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    DocBase doc;
    fs::path folder;
};

IcalExportFixture& fixture()
{
    static IcalExportFixture calendar;
    return calendar;
}

void reportPeakMemory(benchmark::State& io_state)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    io_state.counters["peakRssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

// An iCal export of every stored event, series as series, in time form io_state.range(0): the
// VEVENTs made, the file written and checked.
static void BM_ExportAllEventsAsIcal(benchmark::State& state)
{
    IcalExportFixture& calendar = fixture();
    CfgVars::icalExpTimeFmt = static_cast<int>(state.range(0));
    const std::string path = fromFsPath(calendar.folder / "alle.ics");
    EventExporter exporter;
    exporter.takeSources(&calendar.doc, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(exporter.writeFile(path, ALL_EVTS_EXPTRG, ICAL_EXPTYPE, 2, false, false));
    state.SetItemsProcessed(state.iterations() * exporter.getNumWritten());
    state.counters["fileMiB"] = static_cast<double>(fs::file_size(calendar.folder / "alle.ics")) / (1024.0 * 1024.0);
    reportPeakMemory(state);
}
BENCHMARK(BM_ExportAllEventsAsIcal)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

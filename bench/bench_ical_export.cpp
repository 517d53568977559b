#include "BenchSupport.h"
#include "CalendarGenerator.h"

#include "fileformats/EventExporter.h"
#include "fileformats/ExportState.h"
#include "foundation/FileSystemNames.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <filesystem>

namespace {

// The generated 100,000-event calendar in the store, and a folder for the exported files.
class IcalExportFixture {
public:
    IcalExportFixture()
    {
        installInStore(generateCalendar(CalendarSpec()));
        isEventFileOpen = true;
        areEventArraysLoaded = true;
        icalProdIdLine = "PRODID:-//zandrel.bench//NONSGML Zandrel//DE";
    }

    ScopedBenchFolder folder{"zandrel-bench-ical"};
    DocBase doc;
};

IcalExportFixture& fixture()
{
    static IcalExportFixture calendar;
    return calendar;
}

}  // namespace

// An iCal export of every stored event, series as series, in the time form of the argument: the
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
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(calendar.folder / "alle.ics"));
    state.counters["fileMiB"] = fileBytes / (1024.0 * 1024.0);
    reportPeakMemory(state);
}
BENCHMARK(BM_ExportAllEventsAsIcal)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

#include "BenchSupport.h"
#include "CalendarGenerator.h"

#include "datetime/ExportScanDates.h"
#include "fileformats/CsvFile.h"
#include "fileformats/ExportState.h"
#include "fileformats/HtmlFile.h"
#include "fileformats/TextFile.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

// The generated 100,000-event calendar in the store, with a document for the holiday tables.
class ExportFixture {
public:
    ExportFixture()
    {
        installInStore(generateCalendar(CalendarSpec()));
        CfgVars::doShowHolidays = true;
        CfgVars::doShowSummerTimes = true;
        CfgVars::doShowSunTimes = false;
        exportPeriodStart = normEvtArray[0].startDate;
        exportPeriodEnd = normEvtArray[lastNormEvtIdx].startDate;
        g_exportTriggerType = SHOWN_IN_PERIOD_EXPTRG;
    }
    DocBase doc;
    ScopedBenchFolder folder{"zandrel-bench-text-exports"};
};

ExportFixture& fixture()
{
    static ExportFixture calendar;
    return calendar;
}

// The slots in the order of the export's walk over the shown records of a period, the day lines
// before each record included.
void writeAllRecords(EventFile& io_file)
{
    io_file.setFileOptions(SHOWN_IN_PERIOD_EXPTRG, 0, 1, true, true);
    io_file.setPeriod(exportPeriodStart, exportPeriodEnd);
    io_file.writeHeader(numNormEvts, true);
    for (int i = 0; i <= lastNormEvtIdx; ++i) {
        io_file.beginDayBlock(normEvtArray[i]);
        io_file.writeEvent(normEvtArray[i]);
    }
    io_file.writeDayBlock(normEvtArray[lastNormEvtIdx].startDate);
    if (htmlDayRowOpen)
        io_file.endDayBlock();
    io_file.writeTrailer(numNormEvts);
    if (!io_file.closeFile())
        throw std::runtime_error("the export could not be written");
}

template <typename MakeFile>
void runExport(benchmark::State& io_state, MakeFile i_makeFile)
{
    fixture();
    for (auto _ : io_state) {
        const std::unique_ptr<EventFile> file = i_makeFile();
        writeAllRecords(*file);
    }
    io_state.SetItemsProcessed(io_state.iterations() * numNormEvts);
    reportPeakMemory(io_state);
}

}  // namespace

static void BM_ExportCsv(benchmark::State& state)
{
    runExport(state, [] { return std::make_unique<CsvFile>((fixture().folder / "export.csv").string()); });
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_ExportText(benchmark::State& state)
{
    runExport(state, [] { return std::make_unique<TextFile>((fixture().folder / "export.txt").string()); });
}
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond)->Iterations(3);

// The HTML page of the calendar view (a row per day) and of the list view (a row per event).
static void BM_ExportHtml(benchmark::State& state)
{
    const int savedView = CfgVars::actView;
    CfgVars::actView = static_cast<int>(state.range(0));
    runExport(state, [] {
        return std::make_unique<HtmlFile>((fixture().folder / "export.htm").string(), HtmlPageLook());
    });
    CfgVars::actView = savedView;
}
BENCHMARK(BM_ExportHtml)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

#include "BenchSupport.h"
#include "IcalGenerator.h"

#include "datetime/LocalTimeZone.h"
#include "fileformats/IcalFile.h"

#include <libical/ical.h>

#include <filesystem>
#include <fstream>

namespace {

// The generated calendar as bytes and as a file. The file stays in the temporary folder, where
// bench/ical_peers.py reads it.
class IcalImportFixture {
public:
    IcalImportFixture() : bytes(generateIcalCalendar(IcalSpec())), path(std::filesystem::temp_directory_path() / "zandrel-bench-ical-import.ics")
    {
        std::ofstream(path, std::ios::binary) << bytes;
        refreshLocalTimeZone(true);
    }

    const std::string bytes;
    const std::filesystem::path path;
};

IcalImportFixture& fixture()
{
    static IcalImportFixture calendar;
    return calendar;
}

void reportFileSize(benchmark::State& io_state, const IcalImportFixture& i_calendar)
{
    io_state.counters["fileMiB"] = static_cast<double>(i_calendar.bytes.size()) / (1024.0 * 1024.0);
    reportPeakMemory(io_state);
}

}  // namespace

// The import's reading of the file into events: parsing, zones, texts, recurrence, reminders, sort.
static void BM_ReadIcalEvents(benchmark::State& state)
{
    const IcalImportFixture& calendar = fixture();
    std::size_t numEvents = 0;
    for (auto _ : state) {
        IcalFile file(calendar.path.string(), IN_FDIR, false);
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> events = file.readAndCountAllEventLines(numNormal, numSerial, 1);
        numEvents = events ? events->size() : 0;
        benchmark::DoNotOptimize(numEvents);
    }
    if (numEvents != static_cast<std::size_t>(IcalSpec().numEvents))
        state.SkipWithError("not every event was read");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numEvents));
    reportFileSize(state, calendar);
}
BENCHMARK(BM_ReadIcalEvents)->Unit(benchmark::kMillisecond)->Iterations(5);

// libical's parser on the same bytes, for comparison: components only, no conversion into events.
static void BM_LibicalParseString(benchmark::State& state)
{
    const IcalImportFixture& calendar = fixture();
    for (auto _ : state) {
        icalcomponent* const parsed = icalparser_parse_string(calendar.bytes.c_str());
        benchmark::DoNotOptimize(parsed);
        icalcomponent_free(parsed);
    }
    reportFileSize(state, calendar);
}
BENCHMARK(BM_LibicalParseString)->Unit(benchmark::kMillisecond)->Iterations(5);

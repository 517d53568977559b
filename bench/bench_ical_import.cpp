#include "BenchSupport.h"
#include "IcalGenerator.h"

#include "datetime/LocalTimeZone.h"
#include "fileformats/IcalFile.h"

#include <libical/ical.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

double fileMiB(const std::filesystem::path& i_path)
{
    return static_cast<double>(std::filesystem::file_size(i_path)) / (1024.0 * 1024.0);
}

void reportFileSize(benchmark::State& io_state, const IcalImportFixture& i_calendar)
{
    io_state.counters["fileMiB"] = fileMiB(i_calendar.path);
    reportPeakMemory(io_state);
}

// The number of events that the import reads from the file.
std::size_t readIcalEvents(const std::filesystem::path& i_path)
{
    IcalFile file(i_path, IN_FDIR, false);
    int numNormal = 0;
    int numSerial = 0;
    const std::optional<EventRecords> events = file.readAndCountAllEventLines(numNormal, numSerial, 1);
    return events ? events->size() : 0;
}

// The largest of the real-world calendars the tests read; empty when they are not here.
std::filesystem::path largestSampleCalendar()
{
    const std::filesystem::path samples = ZANDREL_ICS_SAMPLES_DIR;
    std::filesystem::path largest;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(samples, error)) {
        if (entry.path().extension() == ".ics" &&
            (largest.empty() || entry.file_size() > std::filesystem::file_size(largest)))
            largest = entry.path();
    }
    return largest;
}

}  // namespace

// The import's reading of the file into events: parsing, zones, texts, recurrence, reminders, sort.
// readPeakMiB is the memory one read adds at its peak (the file's bytes among it), measured in a
// child process; peakPerFileSize divides it by the file's size. Target: at most 4.
static void BM_ReadIcalEvents(benchmark::State& state)
{
    const IcalImportFixture& calendar = fixture();
    std::size_t numEvents = 0;
    for (auto _ : state) {
        numEvents = readIcalEvents(calendar.path);
        benchmark::DoNotOptimize(numEvents);
    }
    if (numEvents != static_cast<std::size_t>(IcalSpec().numEvents))
        state.SkipWithError("not every event was read");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numEvents));
    reportFileSize(state, calendar);
    const double readPeakMiB = childPeakGrowthMiB([&calendar] { readIcalEvents(calendar.path); });
    state.counters["readPeakMiB"] = readPeakMiB;
    state.counters["peakPerFileSize"] = readPeakMiB / fileMiB(calendar.path);
}
BENCHMARK(BM_ReadIcalEvents)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same calendar with its zones named and not defined, as web services and scripts write them:
// the times are read by the system's zone data.
static void BM_ReadIcalEventsNamedZones(benchmark::State& state)
{
    static const std::filesystem::path path = [] {
        std::string bytes = generateIcalCalendar(IcalSpec());
        const std::string endMark = "END:VTIMEZONE\r\n";
        const std::size_t first = bytes.find("BEGIN:VTIMEZONE");
        bytes.erase(first, bytes.rfind(endMark) + endMark.size() - first);
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "zandrel-bench-ical-named-zones.ics";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }();
    refreshLocalTimeZone(true);
    std::size_t numEvents = 0;
    for (auto _ : state) {
        numEvents = readIcalEvents(path);
        benchmark::DoNotOptimize(numEvents);
    }
    if (numEvents != static_cast<std::size_t>(IcalSpec().numEvents))
        state.SkipWithError("not every event was read");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numEvents));
}
BENCHMARK(BM_ReadIcalEventsNamedZones)->Unit(benchmark::kMillisecond)->Iterations(5);

// 10,000 weekly series without end in one zone or in 20 European zones one after the other: the
// read, with its zone decisions, costs the same per event however many zones the file names. Each
// read runs in a child process, as the first import of a run: nothing found by an earlier read
// helps it. readPeakMiB is the memory the read adds at its peak.
static void BM_ReadWeeklySeriesInZones(benchmark::State& state)
{
    static const std::vector<std::string> europeanZones = {
        "Europe/Paris",  "Europe/Rome",     "Europe/Madrid",  "Europe/Amsterdam", "Europe/Brussels",
        "Europe/Vienna", "Europe/Zurich",   "Europe/Prague",  "Europe/Warsaw",    "Europe/Budapest",
        "Europe/Oslo",   "Europe/Stockholm", "Europe/Copenhagen", "Europe/Luxembourg", "Europe/Monaco",
        "Europe/Malta",  "Europe/Belgrade", "Europe/Zagreb",  "Europe/Ljubljana", "Europe/Bratislava"};
    constexpr int numSeries = 10000;
    const int numZones = static_cast<int>(state.range(0));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zandrel-bench-weekly-" + std::to_string(numZones) + "-zones.ics");
    std::ofstream(path, std::ios::binary) << generateWeeklySeriesCalendar(
        numSeries, std::vector<std::string>(europeanZones.begin(), europeanZones.begin() + numZones));
    // A computer in Berlin, whose clock each of these zones keeps: every month must be compared.
    const std::string formerZone = std::getenv("TZ") != nullptr ? std::getenv("TZ") : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    refreshLocalTimeZone(true);
    double readPeakMiB = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        readPeakMiB = childPeakGrowthMiB([&path] { readIcalEvents(path); });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (readIcalEvents(path) != static_cast<std::size_t>(numSeries))
        state.SkipWithError("not every series was read");
    state.counters["readPeakMiB"] = readPeakMiB;
    reportPeakMemory(state);
    if (formerZone.empty())
        ::unsetenv("TZ");
    else
        ::setenv("TZ", formerZone.c_str(), 1);
    ::tzset();
    refreshLocalTimeZone(true);
}
BENCHMARK(BM_ReadWeeklySeriesInZones)->Arg(1)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same read of the largest real-world calendar at hand, a small file as users import them.
static void BM_ReadIcalSampleFile(benchmark::State& state)
{
    const std::filesystem::path path = largestSampleCalendar();
    if (path.empty()) {
        state.SkipWithError("no real-world calendars here");
        return;
    }
    refreshLocalTimeZone(true);
    std::size_t numEvents = 0;
    for (auto _ : state) {
        numEvents = readIcalEvents(path);
        benchmark::DoNotOptimize(numEvents);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numEvents));
    state.SetLabel(path.filename().string());
}
BENCHMARK(BM_ReadIcalSampleFile)->Unit(benchmark::kMicrosecond);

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

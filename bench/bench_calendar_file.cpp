#include "BenchSupport.h"
#include "CalendarGenerator.h"

#include "app/CheckTimerEvents.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileSystemNames.h"
#include "settings/FileNameParts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFileProbe.h"
#include "store/CalendarFilePaths.h"
#include "store/ChecksumFile.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The generated 100,000-event calendar, saved once into a temporary folder.
class CalendarFileFixture {
public:
    CalendarFileFixture()
    {
        settingsFilePathStr = fromFsPath(folder / "zandrel.ini");
        evDataFileFullPathStr = fromFsPath(folder / "Termine.qzv");
        evDataFileNameStr = "Termine.qzv";
        installInStore(generateCalendar(CalendarSpec()));
        isEventFileOpen = true;
        areEventArraysLoaded = true;
        markEventDataModified();
        doc.saveEventFile();
    }

    ScopedBenchFolder folder{"zandrel-bench-calendar"};
    DocBase doc;
};

CalendarFileFixture& fixture()
{
    static CalendarFileFixture calendar;
    return calendar;
}


}  // namespace

// The whole save: the file's bytes made, the file written and checked, checksum and last state.
static void BM_SaveCalendarFile(benchmark::State& state)
{
    DocBase& doc = fixture().doc;
    for (auto _ : state) {
        markEventDataModified();
        benchmark::DoNotOptimize(doc.saveEventFile());
    }
    state.SetItemsProcessed(state.iterations() * (numNormEvts + numSerEvts));
    reportPeakMemory(state);
    reportResidentMemory(state);
}
BENCHMARK(BM_SaveCalendarFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The share of a save that the GUI thread carries: what the file's entries read copied from the
// stored arrays. The writing thread frees the copy, so its freeing is not timed.
// Target: 20 ms for the generated 100,000 events.
static void BM_PrepareCalendarSave(benchmark::State& state)
{
    DocBase& doc = fixture().doc;
    for (auto _ : state) {
        markEventDataModified();
        std::optional<EventSaveJob> job = doc.prepareEventSave();
        benchmark::DoNotOptimize(job);
        state.PauseTiming();
        job.reset();
        state.ResumeTiming();
    }
    isEventDataModified.clear();
    state.SetItemsProcessed(state.iterations() * (numNormEvts + numSerEvts));
}
BENCHMARK(BM_PrepareCalendarSave)->Unit(benchmark::kMillisecond)->Iterations(5);

// The bytes the loaded records take: the records and the texts they hold outside themselves.
double loadedRecordsMiB()
{
    std::size_t bytes = 0;
    const auto add = [&bytes](const Event& i_record) {
        bytes += sizeof(Event);
        for (const std::string* text : {&i_record.uid, &i_record.extUid, &i_record.text, &i_record.location,
                                        &i_record.note, &i_record.tzid, &i_record.tzData})
            bytes += text->capacity() > std::string().capacity() ? text->capacity() + 1 : 0;
    };
    for (int idx = 0; idx <= lastNormEvtIdx; ++idx)
        add(normEvtArray[idx]);
    for (int idx = 0; idx <= lastSerEvtIdx; ++idx)
        add(serEvtArray[idx]);
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The load: the file read, every entry parsed, the records placed in the arrays. Letting go of the
// calendar loaded before is not part of it (BM_FreeLoadedCalendar). The process's peak memory
// starts anew before the loads, so that peakRssMiB is the peak of the loads (with all that the
// process holds besides), to compare with recordsMiB.
static void BM_LoadCalendarFile(benchmark::State& state)
{
    DocBase& doc = fixture().doc;
    std::ofstream("/proc/self/clear_refs") << "5";
    for (auto _ : state) {
        state.PauseTiming();
        doc.freeAllEventArrays();
        state.ResumeTiming();
        benchmark::DoNotOptimize(doc.loadEventFile(0, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * (numNormEvts + numSerEvts));
    state.counters["recordsMiB"] = loadedRecordsMiB();
    reportPeakMemory(state);
    reportResidentMemory(state);
}
BENCHMARK(BM_LoadCalendarFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// Letting go of a loaded calendar, as opening another one does before its load.
static void BM_FreeLoadedCalendar(benchmark::State& state)
{
    DocBase& doc = fixture().doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.freeAllEventArrays();
        doc.loadEventFile(0, nullptr);
        state.ResumeTiming();
        doc.freeAllEventArrays();
    }
    doc.loadEventFile(0, nullptr);
}
BENCHMARK(BM_FreeLoadedCalendar)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor a load compares with: the same bytes read line by line, nothing parsed.
static void BM_ReadCalendarLinesOnly(benchmark::State& state)
{
    const fs::path file = fixture().folder / "Termine.qzv";
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::size_t numLines = 0;
        while (std::getline(in, line))
            ++numLines;
        benchmark::DoNotOptimize(numLines);
    }
}
BENCHMARK(BM_ReadCalendarLinesOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// The probe at start of a calendar file whose checksum does not match, which reads the file once
// for its digest and its header scan. Compare with BM_ReadCalendarLinesOnly.
static void BM_ProbeCalendarFile(benchmark::State& state)
{
    const fs::path probed = fixture().folder / "Probe.qzv";
    fs::copy_file(fixture().folder / "Termine.qzv", probed, fs::copy_options::overwrite_existing);
    std::ofstream(fs::path(probed).concat(".checksum")) << "stale";
    for (auto _ : state) {
        std::string backupName;
        if (probeQzvFileHeader(fromFsPath(probed), backupName) != KEPT_PROBE)
            state.SkipWithError("the probe did not scan the file and keep it");
    }
}
BENCHMARK(BM_ProbeCalendarFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor a save compares with: the file's bytes put on disk the way a save puts the calendar
// file there (temporary file, fsync, read back and compared, rename, folder sync); nothing is
// formatted.
static void BM_WriteCalendarBytesOnly(benchmark::State& state)
{
    const FileBytes bytes = readWholeFile(fixture().folder / "Termine.qzv").value();
    const fs::path target = fixture().folder / "Bytes.qzv";
    for (auto _ : state) {
        std::error_code error;
        benchmark::DoNotOptimize(writeFileChecked(target, bytes, error));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_WriteCalendarBytesOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor a whole save compares with: the calendar file's bytes and its last-state copy put on
// disk as above, and the two checksum files with a digest computed beforehand; nothing is formatted
// or digested.
static void BM_WriteCalendarAndSideFilesOnly(benchmark::State& state)
{
    const FileBytes bytes = readWholeFile(fixture().folder / "Termine.qzv").value();
    const std::string target = fromFsPath(fixture().folder / "Bytes.qzv");
    const std::string lastState = target + std::string(lastStateFileSuffixStr);
    const std::string digest(64, 'a');
    for (auto _ : state) {
        std::error_code error;
        benchmark::DoNotOptimize(writeFileChecked(toFsPath(target), bytes, error));
        benchmark::DoNotOptimize(writeChecksumFile(target, digest, error));
        benchmark::DoNotOptimize(writeFileChecked(toFsPath(lastState), bytes, error));
        benchmark::DoNotOptimize(writeChecksumFile(lastState, digest, error));
    }
    state.SetBytesProcessed(state.iterations() * 2 * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_WriteCalendarAndSideFilesOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// An edit on the GUI thread while the background thread writes a prepared save: the job owns its
// bytes, so the edit waits for nothing.
static void BM_EditWhileSaveIsWritten(benchmark::State& state)
{
    DocBase& doc = fixture().doc;
    markEventDataModified();
    std::optional<EventSaveJob> job = doc.prepareEventSave();
    std::thread writer([&doc, &job] { doc.writeEventSave(*job); });
    int step = 0;
    for (auto _ : state) {
        normEvtArray[step % numNormEvts].text = "Bearbeitet";
        markEventDataModified();
        ++step;
    }
    writer.join();
    isEventDataModified.clear();
}
BENCHMARK(BM_EditWhileSaveIsWritten)->Unit(benchmark::kMicrosecond);

// One tick of each of the GUI timers 1 to 3 with the calendar loaded and nothing due.
static void BM_IdleGuiTimerTicks(benchmark::State& state)
{
    fixture();
    viewsReady = true;
    CheckTimerEvents timers;
    timers.onTimer(1);  // the first reminder check
    for (auto _ : state) {
        timers.onTimer(1);
        timers.onTimer(2);
        timers.onTimer(3);
    }
    viewsReady = false;
}
BENCHMARK(BM_IdleGuiTimerTicks)->Unit(benchmark::kMicrosecond);

#include "BenchSupport.h"
#include "CalendarGenerator.h"
#include "IcalGenerator.h"

#include "datetime/LocalTimeZone.h"
#include "fileformats/IcalFile.h"
#include "fileformats/ImportMode.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "platform/MsgBoxPresenter.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/ImportMatchIndex.h"
#include "store/ImportMergeState.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

// Answers every question of an import with Yes: the long-import question of a 20,000 x 20,000
// synchronisation among them.
class YesPresenter final : public platform::MsgBoxPresenter {
public:
    platform::MsgBoxAnswer present(const platform::MsgBoxDesc&) override
    {
        platform::MsgBoxAnswer answer;
        answer.buttonCode = IDYES_MBRESULT;
        return answer;
    }
};

// The generated iCal files of 50,000 and of 20,000 events and a calendar folder for the imports.
class ImportMergeFixture {
public:
    ImportMergeFixture()
    {
        writeIcs(largeIcs, 50000);
        writeIcs(smallIcs, 20000);
        refreshLocalTimeZone(true);
    }

    // The calendar file of this fixture becomes the document's; the store starts from i_calendar
    // (none: empty).
    void startCalendar(std::optional<GeneratedCalendar> i_calendar)
    {
        settingsFilePathStr = fromFsPath(folder / "zandrel.ini");
        evDataFileFullPathStr = fromFsPath(folder / "Termine.qzv");
        evDataFileNameStr = "Termine.qzv";
        isEventFileLoadIncomplete = false;
        doc.freeAllEventArrays();
        if (i_calendar) {
            installInStore(std::move(*i_calendar));
            isEventFileOpen = true;
            areEventArraysLoaded = true;
        } else {
            EventRecords none;
            doc.loadEventFile(1, &none);
        }
    }

    ImportResult import(const std::filesystem::path& i_path, ImportMode i_mode)
    {
        importMode = i_mode;
        IcalFile file(fromFsPath(i_path), IN_FDIR, false);
        CDate first;
        return doc.importEventFile(file, 2, false, first);
    }

    ScopedBenchFolder folder{"zandrel-bench-import-merge"};
    const std::filesystem::path largeIcs = folder / "gross.ics";
    const std::filesystem::path smallIcs = folder / "klein.ics";
    YesPresenter presenter;
    platform::ScopedMsgBoxPresenter installed{presenter};
    DocBase doc;

private:
    static void writeIcs(const std::filesystem::path& i_path, int i_numEvents)
    {
        IcalSpec spec;
        spec.numEvents = i_numEvents;
        std::ofstream(i_path, std::ios::binary) << generateIcalCalendar(spec);
    }
};

ImportMergeFixture& fixture()
{
    static ImportMergeFixture files;
    return files;
}

void reportImport(benchmark::State& io_state, const ImportResult& i_result, int i_expectedAdded)
{
    if (i_result.numAdded != i_expectedAdded)
        io_state.SkipWithError("the import did not add the expected events");
    io_state.counters["added"] = i_result.numAdded;
    reportPeakMemory(io_state);
}

// The 20,000 events of the smaller file stored as an import leaves them, each stored record older
// than its namesake in the file, so that a synchronisation replaces them all.
void storeOlderNamesakes(ImportMergeFixture& io_fixture)
{
    io_fixture.startCalendar(std::nullopt);
    io_fixture.import(io_fixture.smallIcs, ADD_IMODE);
    for (EventArray* array : {&normEvtArray, &serEvtArray}) {
        const int lastIdx = array == &normEvtArray ? lastNormEvtIdx : lastSerEvtIdx;
        for (int idx = 0; idx <= lastIdx; ++idx)
            (*array)[idx].lastModDT = QorDateTime(CDate(1, 1, 2020));
    }
}

}  // namespace

// An ADD import of the generated 50,000-event iCal file into an empty calendar: read, merge, save.
static void BM_ImportAddIntoEmptyCalendar(benchmark::State& state)
{
    ImportMergeFixture& files = fixture();
    ImportResult result;
    for (auto _ : state) {
        state.PauseTiming();
        files.startCalendar(std::nullopt);
        state.ResumeTiming();
        result = files.import(files.largeIcs, ADD_IMODE);
    }
    reportImport(state, result, 50000);
}
BENCHMARK(BM_ImportAddIntoEmptyCalendar)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same file added to the generated 100,000-event calendar.
static void BM_ImportAddIntoLargeCalendar(benchmark::State& state)
{
    ImportMergeFixture& files = fixture();
    ImportResult result;
    for (auto _ : state) {
        state.PauseTiming();
        files.startCalendar(generateCalendar(CalendarSpec()));
        state.ResumeTiming();
        result = files.import(files.largeIcs, ADD_IMODE);
    }
    reportImport(state, result, 50000);
}
BENCHMARK(BM_ImportAddIntoLargeCalendar)->Unit(benchmark::kMillisecond)->Iterations(3);

// A synchronising re-import of 20,000 events into the 20,000 it replaces: read, replacement pass,
// merge, save.
static void BM_ImportSyncReplacesAll(benchmark::State& state)
{
    ImportMergeFixture& files = fixture();
    ImportResult result;
    for (auto _ : state) {
        state.PauseTiming();
        storeOlderNamesakes(files);
        state.ResumeTiming();
        result = files.import(files.smallIcs, SYNC_IMODE);
    }
    reportImport(state, result, 20000);
}
BENCHMARK(BM_ImportSyncReplacesAll)->Unit(benchmark::kMillisecond)->Iterations(3);

// The replacement pass of that synchronisation alone: the index of the stored ids and one lookup
// per read event. It grows linearly; 20,000 x 20,000 stays well under a second.
static void BM_SyncReplacementPass(benchmark::State& state)
{
    ImportMergeFixture& files = fixture();
    storeOlderNamesakes(files);
    IcalFile file(fromFsPath(files.smallIcs), IN_FDIR, false);
    int numNormal = 0;
    int numSerial = 0;
    std::optional<EventRecords> read = file.readAndCountAllEventLines(numNormal, numSerial, 1);
    importMode = SYNC_IMODE;
    int numReplaced = 0;
    for (auto _ : state) {
        ImportMatchIndex index(2);
        for (Event& record : *read)
            files.doc.removeEventReplacedByImport(index, record, 2);
        numReplaced = index.getNumReplaced();
    }
    if (numReplaced != 20000)
        state.SkipWithError("not every stored event was replaced");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(read->size()));
}
BENCHMARK(BM_SyncReplacementPass)->Unit(benchmark::kMillisecond)->Iterations(5);

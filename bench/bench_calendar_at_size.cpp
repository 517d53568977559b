#include "BenchSupport.h"
#include "CalendarGenerator.h"

#include "app/ReminderArrays.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/FileSystemNames.h"
#include "settings/FileNameParts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "store/DocBase.h"
#include "store/EventSort.h"
#include "store/EventStoreState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// The start and the year switch of two large calendars, each measured in a child process that
// loads the saved file: the time and the memory the process holds at its peak, as a user sees them
// in the task manager (the benchmark's own few MiB included). The start is the load, the display
// of this year and the reminder arrays of the first check; the year switch the display of the
// next year and the reminder check after it.

namespace {

const CDate today(18, 12, 2026);

// Ten thousand weekly series without end, timed, in twenty European zones one after the other, as
// a team calendar mixes them; with i_percentWithReminder of them reminding.
GeneratedCalendar openWeeklySeries(int i_percentWithReminder)
{
    static constexpr std::array<const char*, 20> zones{
        "Europe/Paris",   "Europe/Rome",     "Europe/Madrid",  "Europe/Amsterdam", "Europe/Brussels",
        "Europe/Vienna",  "Europe/Zurich",   "Europe/Prague",  "Europe/Warsaw",    "Europe/Budapest",
        "Europe/Stockholm", "Europe/Oslo",   "Europe/Copenhagen", "Europe/Lisbon", "Europe/Dublin",
        "Europe/London",  "Europe/Helsinki", "Europe/Athens",  "Europe/Bucharest", "Europe/Berlin"};
    constexpr int numSeries = 10000;
    GeneratedCalendar calendar;
    calendar.numSeries = numSeries;
    calendar.series.allocate(numSeries + eventArrayGrowStep);
    for (int i = 0; i < numSeries; ++i) {
        Event& series = calendar.series[i];
        CDate start(1, 1, 2024);
        start.addDays(i % 700);
        series.startDate = series.endDate = series.serStartDate = start;
        series.hasTime = series.hasEnd = true;
        series.startTime = QorTime(7 + i % 12, 15 * (i % 4));
        series.endTime = QorTime(series.startTime.getMinutes() + 60);
        series.evType = SERIAL_ETYPE;
        series.mainType = APP_MTYPE;
        series.serAppType = SER_APP_DEF;
        series.ivalUnit = DATE_UNIT_WEEK;
        series.interval = 1;
        series.repType = WITHOUT_END;
        series.text = "Team-Abstimmung " + std::to_string(i);
        series.location = "Online";
        series.tzid = zones[static_cast<std::size_t>(i) % zones.size()];
        series.uid = "0f3c9a2e4b7d4e1a8c6b" + std::to_string(1000000 + i);
        series.extUid = series.uid + "@kalender.example.org";
        series.createdDT = series.lastModDT = QorDateTime(start, QorTime(8, 0), 0);
        series.doShowAlarm = i % 100 < i_percentWithReminder;
        series.alarmPrespan = 15;
    }
    sortEventArray(calendar.series, numSeries, true);
    for (int i = 0; i < numSeries; ++i)
        calendar.series[i].index = calendar.series[i].readOrder = i;
    return calendar;
}

// Twenty thousand events: single appointments, series and birthdays of the years 1990 to 2035.
GeneratedCalendar twentyThousandEvents()
{
    CalendarSpec spec;
    spec.numNormalEvents = 18500;
    spec.numSeries = 1000;
    spec.numBirthdays = 500;
    return generateCalendar(spec);
}

// The calendar saved into a file of its own; the arrays are freed again, so that the children
// start with the store empty.
class SavedCalendar {
public:
    SavedCalendar(const std::string& i_name, GeneratedCalendar&& io_calendar) : folder("zandrel-bench-" + i_name)
    {
        use();
        installInStore(std::move(io_calendar));
        isEventFileOpen = true;
        areEventArraysLoaded = true;
        markEventDataModified();
        doc.saveEventFile();
        doc.freeAllEventArrays();
    }

    void use()
    {
        settingsFilePathStr = fromFsPath(folder / "zandrel.ini");
        evDataFileFullPathStr = fromFsPath(folder / "Termine.qzv");
        evDataFileNameStr = "Termine.qzv";
    }

    ScopedBenchFolder folder;
    DocBase doc;
};

// What a child measured: the time of the work and the process's peak memory during it.
struct ChildMeasure {
    double ms = -1;
    double peakMiB = -1;
};

double msSince(std::chrono::steady_clock::time_point i_start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - i_start).count();
}

// The start and, with i_switchYear, the year switch after it, in a child process; the measure of
// the last step taken.
ChildMeasure measureInChild(SavedCalendar& io_saved, bool i_switchYear)
{
    io_saved.use();
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        DocBase& doc = io_saved.doc;
        auto start = std::chrono::steady_clock::now();
        // The load expands the series of this year's display, as the start does.
        doc.loadEventFile(0, nullptr);
        const DatePeriod shown = displayPeriod;
        doc.buildDisplayEventArray(shown.start, shown.end, 0);
        refreshReminderArrays(doc, today);
        ChildMeasure measure{msSince(start), statusKiB("VmHWM:") / 1024.0};
        if (i_switchYear) {
            std::ofstream("/proc/self/clear_refs") << "5";
            start = std::chrono::steady_clock::now();
            doc.setDisplayPeriod(CDate(1, 1, shown.start.getYear() + 1), CDate(31, 12, shown.start.getYear() + 1));
            doc.rebuildEventArrays(false, false);
            refreshReminderArrays(doc, today);
            measure = {msSince(start), statusKiB("VmHWM:") / 1024.0};
        }
        const bool isWritten = ::write(channel[1], &measure, sizeof measure) == sizeof measure;
        ::_exit(isWritten ? 0 : 1);
    }
    ::close(channel[1]);
    ChildMeasure measure;
    if (child < 0 || ::read(channel[0], &measure, sizeof measure) != sizeof measure)
        measure = {};
    ::close(channel[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return measure;
}

SavedCalendar& savedCalendar(int i_kind)
{
    static SavedCalendar twenty("twenty-thousand", twentyThousandEvents());
    static SavedCalendar open("open-series", openWeeklySeries(0));
    static SavedCalendar reminding("reminding-series", openWeeklySeries(100));
    switch (i_kind) {
    case 0:
        return twenty;
    case 1:
        return open;
    default:
        return reminding;
    }
}

void runInChildren(benchmark::State& io_state, bool i_switchYear)
{
    SavedCalendar& saved = savedCalendar(static_cast<int>(io_state.range(0)));
    ChildMeasure worst;
    for (auto _ : io_state) {
        const ChildMeasure measure = measureInChild(saved, i_switchYear);
        io_state.SetIterationTime(measure.ms / 1000.0);
        worst.peakMiB = std::max(worst.peakMiB, measure.peakMiB);
    }
    io_state.counters["peakRssMiB"] = worst.peakMiB;
}

}  // namespace

// Argument: 0 the 20,000-event calendar, 1 the 10,000 open weekly series without reminders, 2 the
// same series, each with a reminder.
static void BM_StartLargeCalendar(benchmark::State& state)
{
    runInChildren(state, false);
}
BENCHMARK(BM_StartLargeCalendar)->DenseRange(0, 2)->ArgName("calendar")->UseManualTime()->Iterations(2)->Unit(
    benchmark::kMillisecond);

static void BM_YearSwitchLargeCalendar(benchmark::State& state)
{
    runInChildren(state, true);
}
BENCHMARK(BM_YearSwitchLargeCalendar)->DenseRange(0, 2)->ArgName("calendar")->UseManualTime()->Iterations(2)->Unit(
    benchmark::kMillisecond);

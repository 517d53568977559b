#include "BenchListScreen.h"
#include "CalendarGenerator.h"
#include "OffscreenDrawing.h"

#include "common/RecordingSurface.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/ScreenMetrics.h"
#include "render/CursorTestView.h"
#include "render/DocList.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/SettingsDates.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/ViewGlobals.h"

#include <benchmark/benchmark.h>

namespace {

// The list of the year 2026 of the seeded calendar in the main view of a 1920 x 1080 screen,
// scrolled to mid-list.
struct SeededListView : CursorTestView {
    SeededListView()
    {
        showListOnBenchScreen(*this, doc);
        surface.logging = false;
        CfgVars::doShowWholeYear = false;
        CfgVars::isRelIvalListScreen = false;
        CfgVars::doShowHolidays = true;
        CfgVars::doShowSummerTimes = true;
        listPeriodStart = CDate(1, 1, 2026);
        listPeriodEnd = CDate(31, 12, 2026);
        installInStore(generateCalendar(CalendarSpec()));
        doc.setDisplayPeriod(listPeriodStart, listPeriodEnd);
        doc.rebuildEventArrays(true, false);
        areEventArraysLoaded = true;
        refresh(surface);
        mainView.vScrollPos = view.calcContentHeight() / 2;
    }
    ~SeededListView() { doc.freeAllEventArrays(); }
    SeededListView(const SeededListView&) = delete;
    SeededListView& operator=(const SeededListView&) = delete;

    // What a refresh asks for: a measuring pass and a drawing pass.
    void refresh(gfx::Surface& io_surface)
    {
        paintPassCount = 0;
        view.paint(io_surface);
        view.paint(io_surface);
    }

    RecordingSurface surface;
    DocList doc{view};
};

}  // namespace

// A refresh of the list of a year on the recording surface: measuring pass and drawing pass.
static void BM_ListRefreshRecording(benchmark::State& state)
{
    SeededListView list;
    for (auto _ : state)
        list.refresh(list.surface);
    state.counters["rows"] = list.view.getContentRowCount();
}
BENCHMARK(BM_ListRefreshRecording)->Unit(benchmark::kMillisecond);

// The same refresh through the Qt backend into the image of the screen.
static void BM_ListRefreshQt(benchmark::State& state)
{
    const OffscreenGuiApplication gui;
    SeededListView list;
    QImage window(listBenchScreenWidth, listBenchScreenHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        ScreenImage screen(window, list.mainView.vScrollPos);
        list.refresh(screen.surface);
    }
}
BENCHMARK(BM_ListRefreshQt)->Unit(benchmark::kMillisecond);

// The search result of a two-character term over the whole calendar, on the recording surface.
static void BM_ListSearchResultRecording(benchmark::State& state)
{
    SeededListView list;
    isSearchResultListMode = true;
    curFindSettings = FindSettings("an", false, true, true, true, true, false);
    for (auto _ : state)
        list.refresh(list.surface);
    const ListCounts& counts = list.doc.getCounts();
    state.counters["listed"] = counts.birthdays + counts.appointments + counts.series;
    state.counters["hits"] = counts.searchMatches;
    isSearchResultListMode = false;
}
BENCHMARK(BM_ListSearchResultRecording)->Unit(benchmark::kMillisecond);

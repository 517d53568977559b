#include "OffscreenDrawing.h"

#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudStatus.h"
#include "foundation/ScreenMetrics.h"
#include "render/CursorTestView.h"
#include "render/DocList.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/ViewGlobals.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int cloudScreenWidth = 1920;
constexpr int cloudScreenHeight = 1080;
constexpr int cloudListEntries = 1000;

// A folder's catalogue of 1,000 offered files with notes, shown in the main view of a
// 1920 x 1080 screen and scrolled to its middle.
struct CloudListView : CursorTestView {
    CloudListView()
    {
        view.lineHeight = 17;
        view.scrollWidth = cloudScreenWidth - 20;
        mainView.clientWidth = cloudScreenWidth;
        mainView.clientHeight = cloudScreenHeight;
        screenHeightPx = cloudScreenHeight;
        activeViewController = &view;
        listViewController = &view;
        currentCalViewController = &view;
        listDoc = &doc;
        CfgVars::actViewCateg = 2;
        CfgVars::actView = 3;
        areEventArraysLoaded = true;
        cloudListLevel = 2;
        cloudCurrentFolder = "Feiertage";
        cloudCatalogVersion = 3;
        cloudStatusSlots[catalogLineVersion] = 3;
        cloudCatalogEntries.clear();
        cloudCatalogEntries.push_back({.kind = CLOUD_FOLDER_KIND, .name = ".."});
        for (int i = 1; i < cloudListEntries; ++i) {
            CloudCatalogEntry entry;
            entry.kind = CLOUD_CALENDAR_KIND;
            entry.dateTime = QorDateTime(CDate(1 + i % 28, 1 + i % 12, 2026));
            entry.name = "Feiertage und Ferien " + std::to_string(i);
            entry.extension = "ics";
            entry.note = "Gesetzliche Feiertage, Schulferien und Brückentage der Region " + std::to_string(i % 40);
            cloudCatalogEntries.push_back(entry);
        }
        showCloudListMode();
    }
    ~CloudListView()
    {
        leaveCloudListMode();
        cloudCatalogEntries.clear();
        cloudListHitRects.clear();
        areEventArraysLoaded = false;
    }
    CloudListView(const CloudListView&) = delete;
    CloudListView& operator=(const CloudListView&) = delete;

    // What a refresh asks for: a measuring pass and a drawing pass.
    void refresh(gfx::Surface& io_surface)
    {
        paintPassCount = 0;
        view.paint(io_surface);
        view.paint(io_surface);
    }

    DocList doc{view};
};

}  // namespace

// One paint of the list scrolled to its middle, through the Qt backend into the screen's image.
static void BM_CloudListPaintQt(benchmark::State& state)
{
    const OffscreenGuiApplication gui;
    CloudListView list;
    QImage window(cloudScreenWidth, cloudScreenHeight, QImage::Format_RGB32);
    {
        ScreenImage screen(window, 0);
        list.refresh(screen.surface);
    }
    list.mainView.vScrollPos = list.view.calcContentHeight() / 2;
    for (auto _ : state) {
        ScreenImage screen(window, list.mainView.vScrollPos);
        list.view.paint(screen.surface);
    }
}
BENCHMARK(BM_CloudListPaintQt)->Unit(benchmark::kMillisecond);

// A click's hit test on the last line of the painted list: every record is looked at.
static void BM_CloudListHitTest(benchmark::State& state)
{
    const OffscreenGuiApplication gui;
    CloudListView list;
    QImage window(cloudScreenWidth, cloudScreenHeight, QImage::Format_RGB32);
    {
        ScreenImage screen(window, 0);
        list.refresh(screen.surface);
    }
    const CloudListHitRect last = cloudListHitRects.back();
    for (auto _ : state)
        benchmark::DoNotOptimize(findCloudListEntryAt(last.rightX, last.topY));
}
BENCHMARK(BM_CloudListHitTest)->Unit(benchmark::kMicrosecond);

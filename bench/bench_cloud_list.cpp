#include "BenchListScreen.h"
#include "OffscreenDrawing.h"

#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudStatus.h"
#include "foundation/Cp1252.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int cloudListEntries = 1000;

// A folder's catalogue of 1,000 entries, the way up and offered files with notes, shown in the
// main view of the bench screen.
struct CloudListView : CursorTestView {
    CloudListView()
    {
        showListOnBenchScreen(*this, doc);
        areEventArraysLoaded = true;
        cloudListLevel = 2;
        cloudCurrentFolder = "Feiertage";
        cloudCatalogVersion = 3;
        cloudStatusSlots[catalogLineVersion] = 3;
        cloudCatalogEntries.clear();
        CloudCatalogEntry wayUp;
        wayUp.kind = CLOUD_FOLDER_KIND;
        wayUp.name = "..";
        cloudCatalogEntries.push_back(wayUp);
        const std::string note("Gesetzliche Feiertage, Schulferien und Brückentage der Region "_w1252);
        for (int i = 1; i < cloudListEntries; ++i) {
            CloudCatalogEntry entry;
            entry.kind = CLOUD_CALENDAR_KIND;
            entry.dateTime = QorDateTime(CDate(1 + i % 28, 1 + i % 12, 2026));
            entry.name = "Feiertage und Ferien " + std::to_string(i);
            entry.extension = "ics";
            entry.note = note + std::to_string(i % 40);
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

    DocList doc{view};
};

// The list refreshed (a measuring and a drawing pass) into the screen's image.
struct PaintedCloudList {
    PaintedCloudList()
    {
        ScreenImage screen(window, 0);
        paintPassCount = 0;
        list.view.paint(screen.surface);
        list.view.paint(screen.surface);
    }

    const OffscreenGuiApplication gui;
    CloudListView list;
    QImage window{listBenchScreenWidth, listBenchScreenHeight, QImage::Format_RGB32};
};

}  // namespace

// One paint of the list scrolled to its middle, through the Qt backend into the screen's image.
static void BM_CloudListPaintQt(benchmark::State& state)
{
    PaintedCloudList painted;
    painted.list.mainView.vScrollPos = painted.list.view.getContentHeight() / 2;
    for (auto _ : state) {
        ScreenImage screen(painted.window, painted.list.mainView.vScrollPos);
        painted.list.view.paint(screen.surface);
    }
}
BENCHMARK(BM_CloudListPaintQt)->Unit(benchmark::kMillisecond);

// A click's hit test on the last line of the painted list: every record is looked at.
static void BM_CloudListHitTest(benchmark::State& state)
{
    const PaintedCloudList painted;
    const CloudListHitRect last = cloudListHitRects.back();
    for (auto _ : state)
        benchmark::DoNotOptimize(findCloudListEntryAt(last.rightX, last.topY));
}
BENCHMARK(BM_CloudListHitTest)->Unit(benchmark::kMicrosecond);

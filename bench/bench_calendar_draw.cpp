#include "CalendarGenerator.h"
#include "OffscreenDrawing.h"

#include "common/MeasuredCalendarView.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/ScreenMetrics.h"
#include "render/DocCal.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/ViewGlobals.h"

#include <benchmark/benchmark.h>


namespace {

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;
constexpr int calendarCategory = 1;
constexpr int calendarView = 2;
constexpr int midYearRow = 188;

// The seeded calendar of 2026 in the main view of a 1920 x 1080 screen, scrolled to mid-year.
struct SeededCalendarView : MeasuredCalendar {
    SeededCalendarView()
    {
        view.contentWidth = screenWidth - 20;
        view.textAreaWidth = screenWidth - 120;
        mainView.clientWidth = screenWidth;
        mainView.clientHeight = screenHeight;
        surface.logging = false;
        screenHeightPx = screenHeight;
        activeViewController = &view;
        calendarDoc = &doc;
        CfgVars::actViewCateg = calendarCategory;
        CfgVars::actView = calendarView;
        CfgVars::doShowSpanDurations = true;
        installInStore(generateCalendar(CalendarSpec()));
        doc.setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
        doc.rebuildEventArrays(true, false);
        areEventArraysLoaded = true;
        mainView.vScrollPos = midYearRow * view.lineHeight;
    }
    ~SeededCalendarView() { doc.freeAllEventArrays(); }
    SeededCalendarView(const SeededCalendarView&) = delete;
    SeededCalendarView& operator=(const SeededCalendarView&) = delete;

    // What a refresh asks for: a new layout, a measuring pass and a drawing pass.
    void refresh(gfx::Surface& io_surface)
    {
        paintPassCount = 0;
        isLayoutDirty = true;
        view.paint(io_surface);
        view.paint(io_surface);
    }
};

}  // namespace

// A full refresh of the year on the recording surface: layout, measuring pass and drawing pass.
static void BM_CalendarRefreshRecording(benchmark::State& state)
{
    SeededCalendarView calendar;
    for (auto _ : state)
        calendar.refresh(calendar.surface);
    state.counters["shown"] = lastDispEvtIdx + 1;
}
BENCHMARK(BM_CalendarRefreshRecording)->Unit(benchmark::kMillisecond);

// The same refresh through the Qt backend into the image of the screen.
static void BM_CalendarRefreshQt(benchmark::State& state)
{
    const OffscreenGuiApplication gui;
    SeededCalendarView calendar;
    QImage window(screenWidth, screenHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        ScreenImage screen(window, calendar.mainView.vScrollPos);
        calendar.refresh(screen.surface);
    }
}
BENCHMARK(BM_CalendarRefreshQt)->Unit(benchmark::kMillisecond);

// A repaint after a scroll by ten rows: nothing changed but the position, so no new layout; on
// the recording surface (argument 0) and through the Qt backend into the screen's image (1).
static void BM_CalendarScrollRepaint(benchmark::State& state)
{
    const OffscreenGuiApplication gui;
    SeededCalendarView calendar;
    const bool throughQt = state.range(0) != 0;
    QImage window(screenWidth, screenHeight, QImage::Format_RGB32);
    const auto paintAt = [&](int i_scrollY, bool i_refresh) {
        ScreenImage screen(window, i_scrollY);
        gfx::Surface& surface = throughQt ? static_cast<gfx::Surface&>(screen.surface) : calendar.surface;
        if (i_refresh)
            calendar.refresh(surface);
        else
            calendar.view.paint(surface);
    };
    paintAt(calendar.mainView.vScrollPos, true);
    const int step = 10 * calendar.view.lineHeight;
    int direction = 1;
    for (auto _ : state) {
        calendar.mainView.vScrollPos += direction * step;
        direction = -direction;
        paintAt(calendar.mainView.vScrollPos, false);
    }
}
BENCHMARK(BM_CalendarScrollRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#include "OffscreenDrawing.h"
#include "SeededCalendarView.h"

#include "render/PrintDC.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"

#include <benchmark/benchmark.h>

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
    QImage window(benchScreenWidth, benchScreenHeight, QImage::Format_RGB32);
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
    QImage window(benchScreenWidth, benchScreenHeight, QImage::Format_RGB32);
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

#include "OffscreenDrawing.h"

#include "app/CheckTimerEvents.h"
#include "app/NavPaneSyncTick.h"
#include "common/FakeNavPane.h"
#include "common/MeasuredCalendarView.h"
#include "common/RecordingSurface.h"
#include "event/Event.h"
#include "navigation/NavPaneView.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/VeskCtrlView.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/EventStoreState.h"
#include "store/ViewQueryState.h"
#include "views/ViewGlobals.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The box of an event with a note of 4000 characters, painted into a window image with real
// text measures; the note's line is shortened to the box.
void BM_PaintQuickInfoWithLongNote(benchmark::State& io_state)
{
    const OffscreenGuiApplication gui;
    MeasuredCalendar calendar;
    displayFontHeight = 16;
    Event ev;
    ev.evType = NORMAL_ETYPE;
    ev.mainType = APP_MTYPE;
    ev.startDate = ev.endDate = CDate(10, 3, 2025);
    ev.text = "Besprechung mit dem Steuerberater";
    ev.note = std::string(4000, 'n');
    ev.pos = {300, 100, 400, -1};
    dispEvtArray.allocate(1);
    dispEvtArray[0] = ev;
    lastDispEvtIdx = 0;
    firstDrawnDispIdx = lastDrawnDispIdx = 0;
    curDocBase = &calendar.doc;
    areEventArraysLoaded = true;

    QorQuickInfo quickInfo(calendar.view);
    quickInfo.buildEventText(shownQuickInfo, dispEvtArray[0]);
    shownQuickInfo.anchor = ev.pos;
    shownQuickInfo.mouseX = 150;
    shownQuickInfo.mouseY = 305;
    quickInfo.placeBox(shownQuickInfo);
    RecordingSurface check;
    quickInfo.paint(check);
    if (check.texts.empty())
        io_state.SkipWithError("the box was not painted");
    QImage image(1920, 1080, QImage::Format_RGB32);
    ScreenImage screen(image, 0);
    for (auto _ : io_state)
        quickInfo.paint(screen.surface);
    areEventArraysLoaded = false;
    curDocBase = nullptr;
    dispEvtArray.allocate(0);
    lastDispEvtIdx = -1;
}
BENCHMARK(BM_PaintQuickInfoWithLongNote)->Unit(benchmark::kMicrosecond);

// A timer-3 step with nothing to do: the start-up navigation done, the calendar quiet.
void BM_IdleNavPaneSyncTick(benchmark::State& io_state)
{
    const OffscreenGuiApplication gui;
    FakeNavPane pane;
    pane.selected = CDate(14, 3, 2025);
    lastSyncedNavDate = pane.selected;
    navPaneView = &pane;
    navSyncFirstPass = navForceReselect = startupNavPending = false;
    startupNavDone = true;
    areEventArraysLoaded = true;
    CheckTimerEvents timers;
    for (auto _ : io_state)
        timers.onNavPaneSyncTick();
    areEventArraysLoaded = false;
    navPaneView = nullptr;
}
BENCHMARK(BM_IdleNavPaneSyncTick);

// One forced layout of a pane of twelve months and its placing of the months.
void BM_NavPaneLayout(benchmark::State& io_state)
{
    const OffscreenApplication<QApplication> widgets;
    CfgVars::numCalCtrlMonths = 12;
    VeskCtrlView pane;
    pane.resize(380, 1000);
    pane.show();
    for (auto _ : io_state) {
        pane.layoutNavigationPane(1);
        pane.updateLayout(0);
    }
    navPaneView = nullptr;
}
BENCHMARK(BM_NavPaneLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

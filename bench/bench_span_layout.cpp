#include "CalendarGenerator.h"

#include "common/MeasuredCalendarView.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "render/DocCal.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// A calendar document on a controller of a 1920-pixel screen, drawing onto a surface that keeps
// no log.
struct CalendarBench : MeasuredCalendar {
    CalendarBench()
    {
        view.contentWidth = 1900;
        view.textAreaWidth = 1800;
        surface.logging = false;
        curPrintDC = PrintDC(&surface, &view);
        doc.paintPass = 2;
    }
};

constexpr int crowdedDay = 100;
constexpr int numPassingBars = 40;
constexpr int numDayTexts = 60;

// 40 bars of earlier events pass the day, 20 pixels wide with 25 between them; the day itself
// holds 60 texts of 10 to 29 characters.
struct CrowdedDay {
    CrowdedDay()
    {
        for (int n = 0; n < numPassingBars; ++n) {
            Event& bar = events.emplace_back();
            bar.mainType = APP_MTYPE;
            bar.startDate = CDate(1, 4, 2026);
            bar.endDate = CDate(30, 4, 2026);
        }
        for (int n = 0; n < numDayTexts; ++n) {
            Event& event = events.emplace_back();
            event.mainType = APP_MTYPE;
            event.startDate = event.endDate = CDate(10, 4, 2026);
            const auto letter = static_cast<char>('a' + n % 26);
            texts.push_back("Termin " + std::string(static_cast<std::size_t>(3 + n % 20), letter));
        }
    }

    std::deque<Event> events;
    std::vector<std::string> texts;
};

}  // namespace

// One day row: the bars recorded by the earlier rows, then the day's texts placed between them.
static void BM_PlaceTextOnCrowdedDay(benchmark::State& state)
{
    CfgVars::doShowSpanDurations = true;
    CfgVars::doApplyLimitTextLen = true;
    CalendarBench bench;
    CrowdedDay day;
    DayTables& tables = bench.doc.getDayTables();
    tables.dayItemsCount[crowdedDay] = numDayTexts;
    tables.dayTextsCount[crowdedDay] = numDayTexts;
    tables.dayItemsWidth[crowdedDay] = 9000;
    tables.dayFreeWidth[crowdedDay] = 600;
    SpanScreenCalVert& table = bench.doc.getSpanTable();
    table.beginDraw(&bench.surface, &curPrintDC, &bench.view, &tables);
    table.setGeometry(1900, 60, 8, 100);
    table.setDayRowMeasures(numDayTexts, 10);

    for (auto _ : state) {
        table.clearRows();
        for (int n = 0; n < numPassingBars; ++n) {
            const int x = 130 + 45 * n;
            table.alloc(x, x + 20, x + 20, crowdedDay - 5, 10, &day.events[static_cast<std::size_t>(n)]);
        }
        table.startDayRow(false);
        table.resetTextWidths(0, false);
        for (int n = 0; n < numDayTexts; ++n)
            table.setTextWidthAt(n + 1, 7 * static_cast<int>(day.texts[static_cast<std::size_t>(n)].size()));
        curPrintDC.x = 100;
        for (int n = 0; n < numDayTexts; ++n) {
            std::string text = day.texts[static_cast<std::size_t>(n)];
            table.placeText(day.events[static_cast<std::size_t>(numPassingBars + n)], text, crowdedDay, 1, 365, false);
            curPrintDC.x += bench.surface.measureText(text).width;
        }
        benchmark::DoNotOptimize(table.getTextOrdinal());
    }
    state.counters["placed"] = static_cast<double>(table.getSpanEntries(crowdedDay).size()) - numPassingBars;
}
BENCHMARK(BM_PlaceTextOnCrowdedDay)->Unit(benchmark::kMillisecond);

// The layout of the year 2026 of the seeded calendar (100,000 appointments, 1,000 series), with the
// measures of a surface (argument 1) or from character counts (0).
static void BM_CalendarLayoutOfSeededYear(benchmark::State& state)
{
    CfgVars::doShowSpanDurations = true;
    // After the document, whose start resets the store's indexes.
    CalendarBench bench;
    installInStore(generateCalendar(CalendarSpec()));
    bench.doc.setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
    bench.doc.rebuildEventArrays(true, false);
    gfx::Surface* surface = state.range(0) != 0 ? &bench.surface : nullptr;
    for (auto _ : state)
        bench.doc.layout(2026, surface);
    state.counters["shown"] = lastDispEvtIdx + 1;
    bench.doc.freeAllEventArrays();
}
BENCHMARK(BM_CalendarLayoutOfSeededYear)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

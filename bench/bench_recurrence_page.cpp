#include "OffscreenDrawing.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/RecurInputPage.h"
#include "event/Event.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A daily series from the calendar's first day, ending after a count: its last occurrence lies
// thousands of years later.
void prepareDailySeriesFrom1601()
{
    resetDialogEvent();
    Event& event = dialogEvent;
    event.evType = SERIAL_ETYPE;
    event.mainType = APP_MTYPE;
    event.serAppType = SER_APP_DEF;
    event.serDef = &event;
    event.startDate = event.endDate = event.serStartDate = event.selSubEventDate = CDate(1, 1, 1601);
    event.interval = 1;
    event.ivalUnit = DATE_UNIT_DAY;
    event.repType = WITH_END_NUM_TIMES;
    event.times = 3'000'000;
    currentInputPage = 0;
}

}  // namespace

// One keystroke in the count field: the working copy takes the count and the field of the last
// occurrence is written anew.
static void BM_RecurPageCountKeystroke(benchmark::State& io_state)
{
    const OffscreenApplication<QApplication> gui;
    prepareDailySeriesFrom1601();
    RecurInputPage page;
    page.doDataExchange();
    auto* count = static_cast<QLineEdit*>(page.ctrl(RIP_COUNT_CTRLID));
    const std::array<QString, 2> typed{QStringLiteral("3000000"), QStringLiteral("2999999")};
    std::size_t next = 0;
    for (auto _ : io_state) {
        next ^= 1;
        count->setText(typed[next]);
        emit count->textEdited(typed[next]);
    }
    io_state.SetLabel(page.getCtrlText(RIP_COUNT_LAST_DATE_CTRLID));
    resetDialogEvent();
}
BENCHMARK(BM_RecurPageCountKeystroke)->Unit(benchmark::kMicrosecond);

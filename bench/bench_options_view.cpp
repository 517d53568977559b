// What a change on the options pages of the main view costs the open seeded calendar: the change
// itself and the view's refresh into the screen's image, as the window's next paint draws it.
#include "OffscreenDrawing.h"
#include "SeededCalendarView.h"

#include "common/RestoreOnExit.h"
#include "datetime/HolidayRegions.h"
#include "options/OptAllViewsPresentPage.h"
#include "options/OptCalViewPage.h"
#include "options/OptHolidaysWeekendPage.h"
#include "options/OptionsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Runs the sheet on the page of i_pageIndex over the open seeded calendar; each timed round
// i_change acts on the page (given the round's number), then the view is refreshed.
void timeChangeOnPage(benchmark::State& io_state, int i_pageIndex,
                      const std::function<void(OptionsPagesBase&, int)>& i_change)
{
    OpenSeededCalendar calendar;
    QImage window(benchScreenWidth, benchScreenHeight, QImage::Format_RGB32);
    OptionsDialog sheet(i_pageIndex);
    QTimer::singleShot(0, &sheet, [&] {
        OptionsPagesBase& page = *sheet.pageAt(i_pageIndex);
        int round = 0;
        for (auto _ : io_state) {
            i_change(page, round++);
            ScreenImage screen(window, calendar.mainView.vScrollPos);
            calendar.refresh(screen.surface);
        }
        sheet.done(ui::IDCANCEL_DLGRESULT);
    });
    sheet.doModal();
}

// One keystroke in the field i_id that holds "1": "2" makes it "12", the next one takes it back.
void typeIntoOneField(OptionsPagesBase& io_page, int i_id, int i_round)
{
    const bool typeDigit = i_round % 2 == 0;
    QKeyEvent press(QEvent::KeyPress, typeDigit ? Qt::Key_2 : Qt::Key_Backspace, Qt::NoModifier,
                    typeDigit ? QStringLiteral("2") : QString());
    QApplication::sendEvent(io_page.ctrl(i_id), &press);
}

}  // namespace

// Choosing a state on the holidays page, Bayern and Niedersachsen in turn: the holiday table of the
// shown year, the rebuilt event arrays and the repaint (goal: 150 ms).
static void BM_HolidayStateChoice(benchmark::State& io_state)
{
    const OffscreenApplication<QApplication> widgets;
    const RestoreOnExit<int> region{CfgVars::region};
    constexpr int bayern = 2;
    constexpr int niedersachsen = 9;
    timeChangeOnPage(io_state, OptHolidaysWeekendPage::pageIndex, [](OptionsPagesBase& io_page, int i_round) {
        auto* states = static_cast<QComboBox*>(io_page.ctrl(OptHolidaysWeekendPage::regionId));
        const int state = i_round % 2 == 0 ? bayern : niedersachsen;
        states->setCurrentIndex(state);
        emit states->activated(state);
    });
    refreshSelRegionMask();
    refreshSelRegionGroupFlags();
}
BENCHMARK(BM_HolidayStateChoice)->Unit(benchmark::kMillisecond);

// One keystroke in the spacing field of the presentation page (argument 0) or in the gap field of
// the calendar view page (1): the new layout and the repaint (goal: 100 ms).
static void BM_ViewSizeKeystroke(benchmark::State& io_state)
{
    const OffscreenApplication<QApplication> widgets;
    const RestoreOnExit<int, int> sizes{CfgVars::rowDiffWideness, CfgVars::spacesBetweenEvts};
    CfgVars::rowDiffWideness = 1;
    CfgVars::spacesBetweenEvts = 1;
    const bool gap = io_state.range(0) != 0;
    const int pageIndex = gap ? OptCalViewPage::pageIndex : OptAllViewsPresentPage::pageIndex;
    const int fieldId = gap ? OptCalViewPage::gapId : OptAllViewsPresentPage::spacingId;
    const int& setting = gap ? CfgVars::spacesBetweenEvts : CfgVars::rowDiffWideness;
    int applied = 0;
    timeChangeOnPage(io_state, pageIndex, [&](OptionsPagesBase& io_page, int i_round) {
        const int before = setting;
        typeIntoOneField(io_page, fieldId, i_round);
        applied += setting != before ? 1 : 0;
    });
    // 1 when every keystroke reached the setting.
    io_state.counters["applied"] = benchmark::Counter(applied, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ViewSizeKeystroke)->ArgName("gap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

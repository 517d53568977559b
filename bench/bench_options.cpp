#include "OffscreenDrawing.h"
#include "SeededCalendarView.h"

#include "options/OptAllViewsFilterPage.h"
#include "options/OptQuickInfoPage.h"
#include "options/OptStartEndPathes.h"
#include "options/OptionsDialog.h"
#include "options/OptionsPageTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Runs the sheet at i_startIndex until its first page is painted, then ends it.
void openUntilPainted(int i_startIndex)
{
    OptionsDialog sheet(i_startIndex);
    QTimer::singleShot(0, &sheet, [&sheet] {
        sheet.repaint();
        sheet.done(ui::IDCANCEL_DLGRESULT);
    });
    sheet.doModal();
}

// Whether the sheet has the page of i_index; a figure of a missing page would be that of another.
bool skipUnlessBuilt(benchmark::State& io_state, int i_index)
{
    if (OptionsDialog(i_index).pageAt(i_index) != nullptr)
        return false;
    io_state.SkipWithError("the sheet has no such page");
    return true;
}

}  // namespace

// Opening the options sheet with its fifteen pages until the page of the start index (argument)
// is painted (goal: 150 ms).
static void BM_OptionsSheetOpen(benchmark::State& state)
{
    const OffscreenApplication<QApplication> widgets;
    if (skipUnlessBuilt(state, static_cast<int>(state.range(0))))
        return;
    for (auto _ : state)
        openUntilPainted(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OptionsSheetOpen)->DenseRange(0, numOptionsPages - 1)->Unit(benchmark::kMillisecond);

// A page switch to the page of argument 0, with that page painted (goal: 16 ms): a first visit
// makes the page's controls (argument 1 is 1), a later one only fills them (0; the way back to the
// page the sheet opened on is measured too). grab() paints the whole sheet whether or not the
// offscreen window has been exposed yet.
static void BM_OptionsPageSwitch(benchmark::State& state)
{
    const OffscreenApplication<QApplication> widgets;
    const int page = static_cast<int>(state.range(0));
    const bool firstVisit = state.range(1) != 0;
    if (skipUnlessBuilt(state, page))
        return;
    // The sheet opens on another page, so that the measured one is visited.
    const int home = page == OptStartEndPathes::pageIndex ? OptQuickInfoPage::pageIndex : OptStartEndPathes::pageIndex;
    OptionsDialog sheet(home);
    QTimer::singleShot(0, &sheet, [&] {
        int target = page;
        for (auto _ : state) {
            if (firstVisit) {
                state.PauseTiming();
                // A fresh sheet each round, so that the page is new again.
                auto fresh = std::make_unique<OptionsDialog>(home);
                fresh->show();
                fresh->showPageOfIndex(home);
                state.ResumeTiming();
                fresh->showPageOfIndex(page);
                (void)fresh->grab();
                state.PauseTiming();
                fresh.reset();
                state.ResumeTiming();
            } else {
                sheet.showPageOfIndex(target);
                (void)sheet.grab();
                target = target == page ? home : page;
            }
        }
        sheet.done(ui::IDCANCEL_DLGRESULT);
    });
    sheet.doModal();
}
BENCHMARK(BM_OptionsPageSwitch)
    ->ArgNames({"page", "first"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, numOptionsPages - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond);

// "Geburtstage anzeigen" ticked on the filter page with the seeded calendar open (argument 1),
// against the view menu's toggle of the same setting (0); each with the view's refresh (goal: the
// page at most 1.1 times the menu).
static void BM_BirthdayFilterTick(benchmark::State& state)
{
    const OffscreenApplication<QApplication> widgets;
    OpenSeededCalendar calendar;
    const bool onPage = state.range(0) != 0;
    OptionsDialog sheet(OptAllViewsFilterPage::pageIndex);
    QTimer::singleShot(0, &sheet, [&] {
        auto* box = qobject_cast<QAbstractButton*>(
            sheet.pageAt(OptAllViewsFilterPage::pageIndex)->ctrl(OptAllViewsFilterPage::birthdaysId));
        for (auto _ : state) {
            if (onPage)
                box->click();
            else
                calendar.view.toggleBirthdays();
            calendar.refresh(calendar.surface);
        }
        sheet.done(ui::IDCANCEL_DLGRESULT);
    });
    sheet.doModal();
    CfgVars::doShowBirth = true;
}
BENCHMARK(BM_BirthdayFilterTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

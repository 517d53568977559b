// The navigation pane in the real main window over the calendar file of 2024, driven as the user
// drives it: its title arrows page by the months it shows.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CheckTimerEvents.h"
#include "app/FwApp.h"
#include "app/QorSplitterWnd.h"
#include "navigation/QorCalCtrl.h"
#include "navigation/VeskCtrlView.h"
#include "settings/OptionValueTexts.h"
#include "views/FwView.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The first month the pane shows, as year x 12 + month - 1: one month more is one more.
int firstShownMonth(const VeskCtrlView& i_pane)
{
    CDate first;
    CDate last;
    i_pane.getVisibleMonthRange(first, last);
    return first.getYear() * 12 + first.getMonth() - 1;
}

// The main window started on 16 December 2024 over the whole work area, its pane showing months.
class NavPaneWindowTest : public MainWindowTest {
protected:
    NavPaneWindowTest()
    {
        state.clock.setLocal(2024, 12, 16, 9, 30);
        todayDate.setToday();
        buildNumberStringTable();
        useCalendar("views/calendar-2024.qzv");
        screen.facts.workAreaWidthPx = 1600;
        storePlacement(0, 0, 1600, 1000);
        CfgVars::doShowCalCtrlBar = true;
        CfgVars::doMoveToTodayOnStart = true;
    }

    // Starts the window and lets the timer steps of the first second run.
    CMainFrame& start()
    {
        app.emplace();
        EXPECT_TRUE(app->createMainWindow());
        runTimerSteps(13);
        return *app->getMainFrame();
    }

    VeskCtrlView& pane() { return *dynamic_cast<VeskCtrlView*>(app->getMainFrame()->getSplitter()->widget(0)); }
    FwView& view() { return *app->getMainFrame()->getFwView(); }

    // Timer 3's steps, 77 ms apart, with the events each leaves.
    void runTimerSteps(int i_count)
    {
        for (int i = 0; i < i_count; ++i) {
            state.clock.advanceMs(77);
            view().getCheckTimerEvents()->onNavPaneSyncTick();
            QCoreApplication::processEvents();
        }
    }

    // A click at i_at of the month calendar, two seconds after the last one, and the steps of the
    // second after it.
    void clickCalendar(QPoint i_at)
    {
        state.clock.advanceMs(2000);
        QTest::mouseClick(&pane().getCalCtrl(), Qt::LeftButton, Qt::NoModifier, i_at);
        runTimerSteps(13);
    }

    void clickNextArrow() { clickCalendar(pane().getCalCtrl().getNextArrowRect().center()); }
    void clickPrevArrow() { clickCalendar(pane().getCalCtrl().getPrevArrowRect().center()); }

    std::optional<FwApp> app;
};

TEST_F(NavPaneWindowTest, EachArrowPagesByTheShownMonths)
{
    start();
    const int shown = pane().getCalCtrl().getShownMonths();
    ASSERT_GE(shown, 2);
    const int first = firstShownMonth(pane());
    CDate from;
    CDate to;
    pane().getVisibleMonthRange(from, to);
    ASSERT_LE(from, CDate(16, 12, 2024));
    ASSERT_GE(to, CDate(16, 12, 2024));

    clickNextArrow();
    EXPECT_EQ(firstShownMonth(pane()), first + shown);
    clickNextArrow();
    EXPECT_EQ(firstShownMonth(pane()), first + 2 * shown);
    clickPrevArrow();
    EXPECT_EQ(firstShownMonth(pane()), first + shown);
    EXPECT_EQ(pane().getCalCtrlSel(), CDate(16, 12, 2024)) << "paging selects no other day";

    // A day in the middle of the first shown month, then the arrows from there.
    const QorCalCtrl& months = pane().getCalCtrl();
    const int rows = pane().getMonthGrid().rows;
    const int cols = pane().getMonthGrid().cols;
    clickCalendar({months.width() / cols / 2, months.height() / rows * 2 / 3});
    const CDate clicked = pane().getCalCtrlSel();
    ASSERT_NE(clicked, CDate(16, 12, 2024));
    ASSERT_EQ(clicked.getYear() * 12 + clicked.getMonth() - 1, first + shown);
    ASSERT_EQ(currentDoc->curDate, clicked) << "the view went to the clicked day";
    clickNextArrow();
    EXPECT_EQ(firstShownMonth(pane()), first + 2 * shown);
    clickPrevArrow();
    EXPECT_EQ(firstShownMonth(pane()), first + shown);
    clickPrevArrow();
    EXPECT_EQ(firstShownMonth(pane()), first);
    EXPECT_EQ(pane().getCalCtrlSel(), clicked);
}

}  // namespace

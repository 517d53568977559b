// The navigation pane in the real main window over the calendar file of 2024, driven as the user
// drives it: its title arrows page by the months it shows, and F5 hides and shows it with the
// calendar's rows drawn at once over the width the view has then.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CheckTimerEvents.h"
#include "app/FwApp.h"
#include "app/NavPaneSyncTick.h"
#include "app/QorSplitterWnd.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputDialog.h"
#include "foundation/MessageBoxes.h"
#include "navigation/NavPaneView.h"
#include "navigation/QorCalCtrl.h"
#include "navigation/VeskCtrlView.h"
#include "qtplatform/UiColour.h"
#include "render/ViewLookPalette.h"
#include "settings/OptionValueTexts.h"
#include "views/CommandActions.h"
#include "views/FwView.h"
#include "views/ViewBase.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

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
        // The pane's timer step and clicks as a fresh start finds them.
        navSyncFirstPass = navForceReselect = startupNavPending = true;
        startupNavDone = navClickSeen = false;
        navFirstClickTick = 0;
        lastSyncedNavDate = lastClickSelDate = nullDate;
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

    // Timer 3's steps, 77 ms apart, each with the view's housekeeping step of timer 2, which gives
    // the keyboard back to the view unless the pane keeps it, and the events each leaves.
    void runTimerSteps(int i_count)
    {
        for (int i = 0; i < i_count; ++i) {
            state.clock.advanceMs(77);
            CheckTimerEvents& timers = *view().getCheckTimerEvents();
            timers.onNavPaneSyncTick();
            timers.onViewHousekeepingTick();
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

    // A key where the keyboard is, and the steps of the second after it.
    void pressKey(Qt::Key i_key, Qt::KeyboardModifiers i_modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, i_key, i_modifiers);
        runTimerSteps(13);
    }

    // F5 in the calendar, the paints it brings before the timer's next step, and the steps of five
    // seconds after it.
    void pressF5()
    {
        QTest::keyClick(&view(), Qt::Key_F5);
        QCoreApplication::processEvents();
        runTimerSteps(65);
    }

    // What the screen shows of the view now, as its paints left it.
    QImage shownView()
    {
        QCoreApplication::processEvents();
        CMainFrame& frame = *app->getMainFrame();
        const QWidget& viewport = *view().viewport();
        const QPoint at = viewport.mapTo(&frame, QPoint(0, 0));
        return frame.screen()->grabWindow(frame.winId(), at.x(), at.y(), viewport.width(), viewport.height()).toImage();
    }

    RestoreOnExit<bool, bool, bool, bool, bool, std::int64_t, CDate, CDate> navState{
        navSyncFirstPass, navForceReselect, startupNavPending, startupNavDone, navClickSeen,
        navFirstClickTick, lastSyncedNavDate, lastClickSelDate};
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

// With one month shown and paged away from today, the go-to commands bring today's month back
// although today stays the selected day; the arrows page on from there.
TEST_F(NavPaneWindowTest, GoingToTodayShowsItsMonthAgainInAOneMonthPane)
{
    const int december = 2024 * 12 + 11;
    const CDate today(16, 12, 2024);
    start();
    commandAction(33100)->trigger();
    runTimerSteps(13);
    ASSERT_EQ(pane().getCalCtrl().getShownMonths(), 1);
    ASSERT_EQ(firstShownMonth(pane()), december);
    for (const std::string_view way : {"Strg+H", "H", "Gehe zu Heute"}) {
        SCOPED_TRACE(way);
        clickNextArrow();
        clickNextArrow();
        ASSERT_GT(firstShownMonth(pane()), december);
        ASSERT_EQ(pane().getCalCtrlSel(), today);

        if (way == "Strg+H")
            pressKey(Qt::Key_H, Qt::ControlModifier);
        else if (way == "H")
            pressKey(Qt::Key_H);
        else
            commandAction(32820)->trigger();
        runTimerSteps(13);
        EXPECT_EQ(firstShownMonth(pane()), december);
        EXPECT_EQ(pane().getCalCtrlSel(), today);
        clickNextArrow();
        EXPECT_EQ(firstShownMonth(pane()), december + 1) << "the arrows page on";
    }
}

// Clicked, the month calendar keeps the keyboard: the arrows move its day by a day and a week,
// Bild ab and Bild auf by a month, Ende and Pos1 to the month's last and first day. The view marks
// each day as its own without scrolling; a key the calendar does not work with goes to the view,
// which takes the keyboard back.
TEST_F(NavPaneWindowTest, TheClickedMonthCalendarIsWorkedByKeys)
{
    start();
    const QorCalCtrl& months = pane().getCalCtrl();
    clickCalendar({months.width() / pane().getMonthGrid().cols / 2, months.height() / pane().getMonthGrid().rows / 2});
    const CDate clicked = pane().getCalCtrlSel();
    ASSERT_EQ(currentDoc->curDate, clicked) << "the view went to the clicked day";
    ASSERT_GE(clicked.getDay(), 8);
    ASSERT_LE(clicked.getDay(), 21);
    ASSERT_LT(clicked.getMonth(), 12);
    const int shownAt = view().verticalScrollBar()->value();

    const auto daysOn = [&clicked](int i_days) {
        CDate day = clicked;
        day.addDays(i_days);
        return day;
    };
    const int month = clicked.getMonth();
    const int year = clicked.getYear();
    struct Step {
        Qt::Key key;
        CDate expected;
    };
    for (const Step& step : {Step{Qt::Key_Right, daysOn(1)}, Step{Qt::Key_Down, daysOn(8)}, Step{Qt::Key_Left, daysOn(7)},
                             Step{Qt::Key_Up, daysOn(0)}, Step{Qt::Key_PageDown, CDate(clicked.getDay(), month + 1, year)},
                             Step{Qt::Key_PageUp, clicked}, Step{Qt::Key_End, CDate(getNumDaysInMonthOf(month, year), month, year)},
                             Step{Qt::Key_Home, CDate(1, month, year)}}) {
        SCOPED_TRACE(step.key);
        pressKey(step.key);
        EXPECT_EQ(pane().getCalCtrlSel(), step.expected);
        EXPECT_EQ(activeViewController->getCurrentDate(), step.expected) << "the view marks the day";
        EXPECT_EQ(view().verticalScrollBar()->value(), shownAt) << "and stays where it is";
        EXPECT_TRUE(months.hasFocus());
    }

    pressKey(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(currentDoc->curDate, CDate(16, 12, 2024));
    EXPECT_EQ(pane().getCalCtrlSel(), CDate(16, 12, 2024));
    EXPECT_TRUE(view().hasFocus());
}

// The menu a right click into the month calendar opens, as enabled or greyed items by command id;
// the menu is closed again.
std::map<int, bool> rightClickMenu(QorCalCtrl& io_months)
{
    std::map<int, bool> enabled;
    QTimer::singleShot(0, [&enabled] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            ADD_FAILURE() << "no menu opened";
            return;
        }
        for (const QAction* item : menu->actions())
            if (!item->isSeparator() && item->menu() == nullptr)
                enabled[item->data().toInt()] = item->isEnabled();
        menu->close();
    });
    QTest::mouseClick(&io_months, Qt::RightButton, Qt::NoModifier, io_months.rect().center());
    return enabled;
}

// The pane's menu follows the view's rules: with 7 months in the calendar view the months are
// offered, and so are the other month counts, which only a pane of 6 to 12 months allows.
TEST_F(NavPaneWindowTest, ThePanesMenuOffersTheOtherMonthCountsForSevenMonths)
{
    CfgVars::numCalCtrlMonths = 7;
    CfgVars::doAllowUnusualNumCals = true;
    start();
    const std::map<int, bool> enabled = rightClickMenu(pane().getCalCtrl());
    for (const int id : {33100, 33101, 33102, 33103, 33104, 33063}) {
        ASSERT_TRUE(enabled.contains(id)) << id;
        EXPECT_TRUE(enabled.at(id)) << id;
    }
}

// Cancelled at once, the entry dialog only tells the day it was opened for.
class PresetRecordingEntry final : public EventInputDialog {
public:
    explicit PresetRecordingEntry(std::vector<CDate>& o_presets) : presets(o_presets) {}

    int doModal() override
    {
        presets.push_back(entryPresetDate);
        entryCancelled = true;
        return IDCANCEL_MBRESULT;
    }
    int getReminderOutcome() const override { return 0; }

private:
    std::vector<CDate>& presets;
};

// F6 leads the keyboard into the pane, which keeps it while the timers run: its keys move the
// month calendar's day, which the view marks as its own without scrolling or selecting it. Enter
// is the view's key: the new event is for the day selected in the view. F6 leads back and forth,
// into the pane only while it shows its months.
TEST_F(NavPaneWindowTest, ThePaneReachedByF6KeepsTheKeyboard)
{
    start();
    EXPECT_TRUE(view().hasFocus()) << "the keyboard starts in the view";
    const CDate selected(16, 12, 2024);
    ASSERT_EQ(currentDoc->curDate, selected);
    ASSERT_EQ(pane().getCalCtrlSel(), selected);
    const int shownAt = view().verticalScrollBar()->value();

    pressKey(Qt::Key_F6);
    EXPECT_TRUE(pane().getCalCtrl().hasFocus()) << "the pane keeps the keyboard";
    {
        // Another window for a while, as a screenshot or the user's other programs take one.
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_FALSE(app->getMainFrame()->isActiveWindow());
        runTimerSteps(13);
    }
    app->getMainFrame()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(app->getMainFrame()->isActiveWindow());
    EXPECT_TRUE(pane().getCalCtrl().hasFocus()) << "back in the window, the keyboard is where it was";

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CDate expected;
    };
    for (const Step& step : {Step{Qt::Key_Right, Qt::NoModifier, CDate(17, 12, 2024)},
                             Step{Qt::Key_PageUp, Qt::ControlModifier, CDate(17, 12, 2023)},
                             Step{Qt::Key_PageDown, Qt::ControlModifier, CDate(17, 12, 2024)},
                             Step{Qt::Key_PageDown, Qt::NoModifier, CDate(17, 1, 2025)},
                             Step{Qt::Key_End, Qt::NoModifier, CDate(31, 1, 2025)},
                             Step{Qt::Key_Home, Qt::NoModifier, CDate(1, 1, 2025)},
                             Step{Qt::Key_Up, Qt::NoModifier, CDate(25, 12, 2024)}}) {
        SCOPED_TRACE(step.expected.getDateCStr(4));
        pressKey(step.key, step.modifiers);
        EXPECT_EQ(pane().getCalCtrlSel(), step.expected);
        EXPECT_EQ(activeViewController->getCurrentDate(), step.expected) << "the view marks the day";
        EXPECT_EQ(currentDoc->curDate, selected) << "and keeps its selected day";
        EXPECT_EQ(view().verticalScrollBar()->value(), shownAt) << "where it stands";
        EXPECT_TRUE(pane().getCalCtrl().hasFocus());
    }

    std::vector<CDate> presets;
    EventInputDialogFactory previous =
        setEventInputDialogFactory([&presets] { return std::make_unique<PresetRecordingEntry>(presets); });
    pressKey(Qt::Key_Return);
    setEventInputDialogFactory(std::move(previous));
    EXPECT_EQ(presets, std::vector<CDate>{selected});
    EXPECT_TRUE(view().hasFocus());

    pressKey(Qt::Key_F6);
    EXPECT_TRUE(pane().getCalCtrl().hasFocus());
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(view().hasFocus());

    // A pane hidden by F5 takes no keyboard, nor does the pane beside the list, which shows no months.
    pressF5();
    ASSERT_FALSE(CfgVars::doShowCalCtrlBar);
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(view().hasFocus());
    pressF5();
    commandAction(32816)->trigger();
    runTimerSteps(13);
    ASSERT_EQ(CfgVars::actView, CfgVars::listViewNum);
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(view().hasFocus());
}

// Pixels of the calendar rows' colour in the i_columns columns from i_x on.
int rowColouredFrom(const QImage& i_image, int i_x, int i_columns)
{
    const QColor rows = ui::toQColor(viewBgColour);
    int count = 0;
    for (int y = 0; y < i_image.height(); ++y)
        for (int x = i_x; x < i_x + i_columns; ++x)
            count += i_image.pixelColor(x, y) == rows ? 1 : 0;
    return count;
}

// The rows' colour runs to the view's right edge: the columns just inside it have as much of it as
// columns in the middle of the rows, beyond the events' texts.
void expectRowsToTheRightEdge(const QImage& i_view, const char* i_name)
{
    const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/window-renders");
    QDir().mkpath(dir);
    EXPECT_TRUE(i_view.save(dir + "/nav-pane-" + i_name + ".png"));
    const int middle = rowColouredFrom(i_view, i_view.width() * 3 / 4, 20);
    EXPECT_GT(middle, 20 * i_view.height() / 4) << i_name;
    EXPECT_GE(rowColouredFrom(i_view, i_view.width() - 30, 20), middle) << i_name;
}

// Hidden by F5 the pane leaves its width to the view, whose rows reach its new right edge at once;
// shown again, the rows end at the narrower edge without a scroll bar across.
TEST_F(NavPaneWindowTest, F5DrawsTheRowsOverTheViewsNewWidthAtOnce)
{
    CMainFrame& frame = start();
    const int paneWidth = frame.getSplitterColumn0Width();
    ASSERT_GT(paneWidth, 200);
    const QImage before = shownView();
    expectRowsToTheRightEdge(before, "shown");

    pressF5();
    EXPECT_FALSE(CfgVars::doShowCalCtrlBar);
    EXPECT_EQ(frame.getSplitterColumn0Width(), 0);
    const QImage hidden = shownView();
    EXPECT_GE(hidden.width(), before.width() + paneWidth - 10);
    expectRowsToTheRightEdge(hidden, "hidden");
    EXPECT_LT(view().horizontalScrollBar()->maximum(), 20);

    pressF5();
    EXPECT_TRUE(CfgVars::doShowCalCtrlBar);
    EXPECT_EQ(frame.getSplitterColumn0Width(), paneWidth);
    const QImage shownAgain = shownView();
    EXPECT_EQ(shownAgain.width(), before.width());
    expectRowsToTheRightEdge(shownAgain, "shown-again");
    EXPECT_LT(view().horizontalScrollBar()->maximum(), 20) << "the rows fit the narrower view";
}

}  // namespace

/*
 * Checks the navigation pane and its month calendars, from the layout arithmetic up to clicks and
 * keys. The first tests call free functions for font size, month grid, vertical offset and month
 * blocks. The pane tests set screen and settings as globals, give the widget a size and call
 * layoutNavigationPane before updateLayout. The click tests build on that pane and advance a fake
 * clock by hand, so a second click falls inside or outside a time window without waiting; their
 * click points assume months of 155 x 147.
 */
#include "navigation/VeskCtrlView.h"

#include "common/FakeClock.h"
#include "common/FakeMainFrame.h"
#include "common/MeasuredCalendarView.h"
#include "common/RestoreOnExit.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/NavPaneLayout.h"
#include "navigation/NavPaneView.h"
#include "navigation/QorCalCtrl.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "views/ViewGlobals.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

TEST(NavPaneLayout, FontByScreen)
{
    struct Case {
        int screenHeight;
        int dpi;
        int points;
        int fontHeight;
    };
    const std::vector<Case> cases{
        {1080, 96, 11, 14}, {2160, 96, 14, 24}, {2160, 144, 15, 28}, {2160, 192, 16, 32}, {1440, 120, 12, 16},
    };
    for (const Case& c : cases) {
        // Height and DPI both count: a screen 2160 pixels high gives 14 points at 96 DPI but 16 at
        // 192. The font height then follows from the points alone.
        const int points = calCtrlPointsByScreen(c.screenHeight, c.dpi);
        EXPECT_EQ(points, c.points) << c.screenHeight << " at " << c.dpi;
        EXPECT_EQ(fontHeightForPoints(points), c.fontHeight);
    }
    EXPECT_EQ(calCtrlPointsByViewFont(17, false), 11);
    EXPECT_EQ(calCtrlPointsByViewFont(30, true), 16);
}

TEST(NavPaneLayout, MonthCountAndArrangement)
{
    const MonthSize month = monthSizeFor(14, 96);
    ASSERT_EQ(month.width, 155);
    ASSERT_EQ(month.height, 147);
    // The extra height is needed once for the whole grid, so the first row costs it plus 147 and
    // each further row only 147.
    const int oneRow = month.extraHeight + month.height;
    struct Case {
        int columnsRoom;
        int rowsRoom;
        int wanted;
        bool unusual;
        int months;
        int cols;
        int rows;
    };
    // Room for five months in a row is used for 3 unless unusual counts are allowed, and 2 x 4 is
    // cut to 2 x 3; with them allowed the same rooms give 5 and 8.
    const std::vector<Case> cases{
        {5, 1, 12, false, 3, 3, 1},  {5, 1, 12, true, 5, 5, 1}, {4, 1, 12, false, 3, 3, 1},
        {4, 1, 12, true, 4, 4, 1},   {2, 6, 12, false, 12, 2, 6}, {2, 4, 12, true, 8, 2, 4},
        {2, 4, 12, false, 6, 2, 3},  {1, 1, 12, false, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const int width = 14 + c.columnsRoom * month.width;
        const int height = oneRow + (c.rowsRoom - 1) * month.height;
        const MonthGrid grid = computeMonthGrid(width, height, month, c.wanted, c.unusual);
        EXPECT_EQ(grid.months, c.months) << c.columnsRoom << "x" << c.rowsRoom << " unusual " << c.unusual;
        EXPECT_EQ(grid.cols, c.cols);
        EXPECT_EQ(grid.rows, c.rows);
    }
}

TEST(NavPaneLayout, VerticalOffsetAndMonthBlocks)
{
    const MonthSize month = monthSizeFor(14, 96);
    const int free = 200;
    // Two rows of months with 200 pixels left over: mode 0 puts 10 above them, mode 1 a quarter,
    // which is 50, and mode 2 half, which is 100.
    const int height = month.extraHeight + 2 * month.height + free;
    EXPECT_EQ(getVerticalOffset(height, 2, month, 0), 10);
    EXPECT_EQ(getVerticalOffset(height, 2, month, 1), free / 4);
    EXPECT_EQ(getVerticalOffset(height, 2, month, 2), free / 2);
    // Without free room the offset is 0 even in mode 2.
    EXPECT_EQ(getVerticalOffset(month.extraHeight + 2 * month.height, 2, month, 2), 0);

    CDate first;
    CDate last;
    // With three months November falls into the fixed block from October to December; the block
    // does not start at the date's own month.
    getMonthBlock(CDate(15, 11, 2025), 3, first, last);
    EXPECT_EQ(first, CDate(1, 10, 2025));
    EXPECT_EQ(last, CDate(31, 12, 2025));
    // With five months the block does start at the date's own month and runs over the end of the
    // year into March.
    getMonthBlock(CDate(15, 11, 2025), 5, first, last);
    EXPECT_EQ(first, CDate(1, 11, 2025));
    EXPECT_EQ(last, CDate(31, 3, 2026));
}

// A pane at a 1080-pixel screen of 96 DPI, with the user's font size.
class NavPane : public ::testing::Test {
protected:
    NavPane()
    {
        // The layout reads these globals, so each test starts from the same values. The members
        // have already saved the former ones, as they are constructed before this body runs.
        screenHeightPx = 1080;
        screenWidthPx = 1920;
        screenDpiX = 96;
        CfgVars::calCtrlFontSizeMode = 0;
        CfgVars::numCalCtrlMonths = 12;
        CfgVars::doAllowUnusualNumCals = false;
        CfgVars::doShowCalCtrlBar = false;
        CfgVars::calCtrlVAlignMode = 0;
        CfgVars::actViewCateg = 1;
        CfgVars::calCtrlDistToBorder = 0;
        activeViewController = nullptr;
    }

    // Room for the given months of 155 x 147 and the today line below them.
    void sizeFor(int i_cols, int i_rows)
    {
        // For 4 x 1 months this makes the pane 14 + 620 = 634 wide and 23 + 147 = 170 high.
        pane.resize(14 + i_cols * 155, 23 + i_rows * 147);
        pane.layoutNavigationPane(1);
        pane.updateLayout(0);
    }

    // Declared first, so that it outlives both its installation as the program's clock and the
    // pane.
    FakeClock clock{2025, 3, 14, 9, 30};
    platform::ScopedClock installedClock{clock};
    RestoreOnExit<int, int, int, int, int, int, bool, bool, int, int, int, int> screen{
        screenHeightPx,  screenWidthPx, screenDpiX, CfgVars::calCtrlFontSizeMode, CfgVars::numCalCtrlMonths,
        CfgVars::calCtrlFontSizeUserSpec, CfgVars::doAllowUnusualNumCals, CfgVars::doShowCalCtrlBar,
        CfgVars::calCtrlVAlignMode, CfgVars::actViewCateg, CfgVars::splitBarPosX, CfgVars::calCtrlDistToBorder};
    RestoreOnExit<ViewBase*, CDate> globals{activeViewController, lastSyncedNavDate};
    VeskCtrlView pane;
};

TEST_F(NavPane, LayoutChoosesFontAndMonths)
{
    sizeFor(4, 1);
    // These are the values FontByScreen expects for 1080 pixels at 96 DPI: 11 points and a height
    // of 14.
    EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, 11);
    EXPECT_EQ(pane.getFontHeight(), 14);
    EXPECT_EQ(pane.getMonthGrid().months, 3);
    EXPECT_EQ(navPaneView, &pane);

    CfgVars::doAllowUnusualNumCals = true;
    pane.updateLayout(0);
    EXPECT_EQ(pane.getMonthGrid().months, 4);
    // Four months with 7 pixels between and around them would need 4 * 162 + 7 = 655, more than
    // the pane's 634, so the control is cut to the pane's width.
    EXPECT_EQ(pane.getCalCtrl().width(), 4 * (155 + 7) + 7 > pane.width() ? pane.width() : 4 * 162 + 7);
}

TEST_F(NavPane, SelectionShowsTheWholeBlock)
{
    sizeFor(3, 1);
    CDate first;
    CDate last;
    pane.setCalCtrlSel(CDate(15, 11, 2025));
    pane.getVisibleMonthRange(first, last);
    EXPECT_EQ(first, CDate(1, 10, 2025));
    EXPECT_EQ(last, CDate(31, 12, 2025));
    EXPECT_EQ(pane.getCalCtrlSel(), CDate(15, 11, 2025));
    EXPECT_EQ(lastSyncedNavDate, CDate(15, 11, 2025));

    // Five months are shown only with unusual counts allowed; otherwise the row would fall back to
    // three.
    CfgVars::doAllowUnusualNumCals = true;
    sizeFor(5, 1);
    pane.setCalCtrlSel(CDate(15, 11, 2025));
    pane.getVisibleMonthRange(first, last);
    EXPECT_EQ(first, CDate(1, 11, 2025));
    EXPECT_EQ(last, CDate(31, 3, 2026));

    // Impossible dates are ignored.
    pane.setCalCtrlSel(CDate(31, 2, 2025));
    EXPECT_EQ(pane.getCalCtrlSel(), CDate(15, 11, 2025));
}

TEST_F(NavPane, AlignmentAndListCategory)
{
    CfgVars::calCtrlVAlignMode = 2;
    // 100 pixels more than one month needs. Mode 2 puts half of that above the control, hence the
    // 50 below; the exact size from sizeFor leaves no offset.
    pane.resize(14 + 155, 23 + 147 + 100);
    CfgVars::numCalCtrlMonths = 1;
    pane.layoutNavigationPane(1);
    pane.updateLayout(0);
    EXPECT_EQ(pane.getCtrlY(), 50);
    sizeFor(1, 1);
    EXPECT_EQ(pane.getCtrlY(), 0);

    // In the list category the month calendar is put away by shrinking it to nothing.
    CfgVars::actViewCateg = 2;
    pane.updateLayout(0);
    EXPECT_EQ(pane.getCalCtrl().size(), QSize(0, 0));
}

// Every draw of the pane publishes its width and asks the timer step for a layout.
TEST_F(NavPane, EveryDrawPublishesTheWidthAndAsksForALayout)
{
    CfgVars::doShowCalCtrlBar = true;
    sizeFor(2, 1);
    // The layout just done leaves no request open, so one that is due after the grab comes from
    // the draw.
    ASSERT_FALSE(pane.isLayoutDue());
    // A width the pane does not have, so that the check sees the draw overwrite it.
    CfgVars::splitBarPosX = 1;
    // Renders the widget into a pixmap at once, without a window on the screen.
    pane.grab();
    EXPECT_TRUE(pane.isLayoutDue());
    EXPECT_EQ(CfgVars::splitBarPosX, pane.width());
}

TEST_F(NavPane, CtrlQEndsTheProgram)
{
    FakeMainFrame frame;
    QTest::keyClick(&pane, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(frame.exitCloses, 1);
    QTest::keyClick(&pane, Qt::Key_Q);
    EXPECT_EQ(frame.exitCloses, 1);
}

TEST_F(NavPane, RendersTwelveMonths)
{
    CfgVars::calCtrlFontSizeMode = 2;
    CfgVars::calCtrlFontSizeUserSpec = 12;
    computeViewLookPalette(0);
    // Two columns and six rows at 12 points, where a month takes more room than the 155 x 147 of
    // the other tests.
    pane.resize(14 + 2 * 176, 23 + 6 * 169);
    pane.layoutNavigationPane(1);
    pane.updateLayout(0);
    pane.setCalCtrlSel(CDate(14, 3, 2025));
    ASSERT_EQ(pane.getMonthGrid().months, 12);
    const QImage image = pane.grab().toImage();
    // The picture is written for looking at; the test itself checks only the month count and that
    // the file could be saved.
    const std::filesystem::path out = std::filesystem::path(ZANDREL_TEST_OUTPUT_DIR) / "navigation-pane.png";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(image.save(QString::fromStdString(out.string())));
}

// Two clicks on one day: the calendar opens a new event on it by its own double-click rule.
class MonthCalendarClicks : public NavPane {
protected:
    MonthCalendarClicks()
    {
        // The click state lives in globals that outlast a test, so a click left from the test
        // before could otherwise count as the first of a pair.
        navClickSeen = false;
        navFirstClickTick = 0;
        lastClickSelDate = nullDate;
        sizeFor(3, 1);
        pane.setCalCtrlSel(CDate(14, 3, 2025));
        activeViewController = &calendar.view;
        // Notes the date in place of opening an event, so tests can check both how often and on
        // which day it happened.
        ctrl.openNewEvent = [this](const CDate& i_date) { opened.push_back(i_date); };
    }

    // A click, some milliseconds after the last one.
    void clickAt(QPoint i_at, int i_afterMs)
    {
        // The clock moves before the click, so the time given is the gap to the previous one.
        clock.advanceMs(i_afterMs);
        QTest::mouseClick(&ctrl, Qt::LeftButton, {}, i_at);
    }

    // Integer division makes a day's cell 22 pixels wide and 15 high, below 30 + 22 pixels at the
    // top of the month.
    static constexpr int cellW = 155 / 7;
    static constexpr int cellH = (147 - 30 - 22) / 6;

    // The centre of a day's cell in the first month (January 2025 starts on a Wednesday).
    static QPoint dayCell(int i_day)
    {
        // Weeks start on Monday, so Wednesday the 1st is slot 2. The 12th is slot 13, which is
        // column 6 of row 1 and gives the point (143, 74).
        const int slot = 2 + i_day - 1;
        return {(slot % 7) * cellW + cellW / 2, 30 + 22 + (slot / 7) * cellH + cellH / 2};
    }

    MeasuredCalendar calendar;
    QorCalCtrl& ctrl = pane.getCalCtrl();
    std::vector<CDate> opened;
};

TEST_F(MonthCalendarClicks, SameDayWithinASecondOpensTheEntry)
{
    const QPoint day12 = dayCell(12);
    clickAt(day12, 10);
    EXPECT_EQ(ctrl.getCurSel(), CDate(12, 1, 2025));
    EXPECT_TRUE(ctrl.flags.clicked);
    // 900 ms is still within the second, and 3 pixels off the centre stays in the same cell: the
    // day has to match, not the exact point.
    clickAt(day12 + QPoint(3, 3), 900);
    EXPECT_EQ(opened, std::vector<CDate>{CDate(12, 1, 2025)});

    // A third click in the window of the first counts again.
    clickAt(day12, 50);
    // This click comes 950 ms after the first, so the second one neither ended the window nor
    // started a new one.
    EXPECT_EQ(opened.size(), 2u);

    // After the second is over, a click is a first click again.
    clickAt(day12, 1500);
    // By now 2450 ms have passed since the first click, so this one opens nothing.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(MonthCalendarClicks, OtherDaysOnlyWithin100Ms)
{
    // Two points 4 pixels apart on both sides of the border between the 20th and the 21st.
    const QPoint border = dayCell(20) + QPoint(cellW / 2, 0);
    // The 20th is slot 21 and so in column 0; the border lies at x = 22 and the two points at 20
    // and 24.
    const QPoint on20 = border - QPoint(2, 0);
    const QPoint on21 = border + QPoint(2, 0);
    clickAt(on20, 10);
    clickAt(on21, 150);
    EXPECT_TRUE(opened.empty());
    clickAt(on20, 2000);
    clickAt(on21, 50);
    // The entry opens on the day of the second click, not on that of the first.
    EXPECT_EQ(opened, std::vector<CDate>{CDate(21, 1, 2025)});
}

TEST_F(MonthCalendarClicks, TheTitleAreaNeverOpensTheEntry)
{
    clickAt({70, 10}, 10);
    // 50 ms would be short enough for any two days, so only the place of the clicks keeps the
    // entry from opening.
    clickAt({70, 10}, 50);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(ctrl.onLButtonUp(70, 10));
}

TEST_F(MonthCalendarClicks, ArrowsStepByTheVisibleMonths)
{
    CDate first;
    CDate last;
    pane.getVisibleMonthRange(first, last);
    ASSERT_EQ(first, CDate(1, 1, 2025));
    clickAt({5, 10}, 10);  // the left arrow sets the step at the first click
    clickAt({5, 10}, 2000);
    pane.getVisibleMonthRange(first, last);
    // Three months are shown, so two steps lead from January 2025 over October to July 2024.
    EXPECT_EQ(first, CDate(1, 7, 2024));
}

// Qt hands a quick second press over as a double click: it counts as the second click.
TEST_F(MonthCalendarClicks, AQuickSecondPressIsNotLost)
{
    const auto doubleClick = [this](QPoint i_at, int i_afterMs) {
        clock.advanceMs(i_afterMs);
        // The event is built by hand because clickAt sends an ordinary press and release.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(i_at), QPointF(ctrl.mapToGlobal(i_at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&ctrl, &event);
    };
    clickAt(dayCell(12), 10);
    doubleClick(dayCell(12), 200);
    EXPECT_EQ(opened, std::vector<CDate>{CDate(12, 1, 2025)});

    CDate first;
    CDate last;
    // The long pause separates this click from the pair before, so it is a first click again.
    clickAt({5, 10}, 2000);
    doubleClick({5, 10}, 200);
    pane.getVisibleMonthRange(first, last);
    EXPECT_EQ(first, CDate(1, 7, 2024)) << "both presses on the arrow stepped";
}

TEST_F(MonthCalendarClicks, KeysMoveTheSelectionAsTheMonthCalendarDoes)
{
    const struct {
        CDate from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CDate to;
    } cases[] = {
        {CDate(14, 3, 2025), Qt::Key_Right, {}, CDate(15, 3, 2025)},
        {CDate(1, 3, 2025), Qt::Key_Left, {}, CDate(28, 2, 2025)},
        {CDate(14, 3, 2025), Qt::Key_Down, {}, CDate(21, 3, 2025)},
        {CDate(14, 3, 2025), Qt::Key_Up, {}, CDate(7, 3, 2025)},
        {CDate(31, 1, 2025), Qt::Key_PageDown, {}, CDate(28, 2, 2025)},
        {CDate(14, 3, 2025), Qt::Key_PageUp, {}, CDate(14, 2, 2025)},
        {CDate(14, 3, 2025), Qt::Key_PageDown, Qt::ControlModifier, CDate(14, 3, 2026)},
        {CDate(14, 3, 2025), Qt::Key_Home, {}, CDate(1, 3, 2025)},
        {CDate(14, 2, 2025), Qt::Key_End, {}, CDate(28, 2, 2025)},
    };
    // In a shorter month the day is cut to the last one: PageDown from 31 January gives 28
    // February. With Ctrl, PageDown moves by a year.
    for (const auto& c : cases) {
        ctrl.setCurSel(c.from);
        QTest::keyClick(&ctrl, c.key, c.modifiers);
        EXPECT_EQ(ctrl.getCurSel(), c.to) << c.from.getDateStr(4) << " key " << c.key;
        CDate first;
        CDate last;
        pane.getVisibleMonthRange(first, last);
        EXPECT_TRUE(first <= c.to && c.to <= last) << "the selection is shown";
    }
}

// The days of the neighbouring months fill the first month's leading and the last month's
// trailing cells; a click there selects the day and brings its month into view.
TEST_F(MonthCalendarClicks, NeighbouringDaysAroundTheShownMonths)
{
    const QPoint firstSlot(cellW / 2, 30 + 22 + cellH / 2);
    // Slots 0 and 1 lie before Wednesday the 1st and hold 30 and 31 December, so one cell to the
    // right of the first is the 31st.
    clickAt(firstSlot + QPoint(cellW, 0), 10);
    EXPECT_EQ(ctrl.getCurSel(), CDate(31, 12, 2024));
    CDate first;
    CDate last;
    pane.getVisibleMonthRange(first, last);
    // The shown months now begin with December itself, not with October as the block of three
    // would.
    EXPECT_EQ(first, CDate(1, 12, 2024));

    // The second shown month (January 2025) leaves its leading cells free.
    const CDate before = ctrl.getCurSel();
    // A month's width and the gap of 7 lead to the same cell of the second month, where the click
    // selects nothing.
    clickAt(firstSlot + QPoint(155 + 7, 0), 2000);
    EXPECT_EQ(ctrl.getCurSel(), before);
}

}  // namespace

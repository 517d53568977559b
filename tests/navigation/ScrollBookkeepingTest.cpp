/*
 * Checks that scrolling, arrow keys and jumps keep three things in step: the scroll calls sent to
 * the view, the marked date of the vertical view and, where asked, the selected day in
 * doc().curDate. takeScrolls hands over the calls recorded since it was last asked, so some tests
 * empty it before the step they measure. Month headings and the 29 February row take a line of
 * their own, so a step may need more line scrolls than days. The arrow key tests add the edge of
 * the year and the hover box that a step has to hide.
 */
#include "NavigationFixture.h"
#include "navigation/QorQuickInfo.h"
#include "store/ViewQueryState.h"
#include "views/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ScrollCall = FakeFwViewIfc::ScrollCall;

class ScrollBookkeepingTest : public NavigationFixture {};

TEST_F(ScrollBookkeepingTest, LineStepsCrossTheBoundaryAndThe29FebruaryRows)
{
    struct Case {
        CDate from;
        bool alwaysShow29Feb;
        int code;
        int lineScrolls;
        CDate to;
    };
    // The scroll count is the number of rows passed: 31 January to 1 February crosses a heading,
    // so 2; 28 February to 1 March also crosses the 29 February row when that is shown, so 3. On
    // 31 December the view still scrolls 2 lines while the date stays at the end of the period.
    const Case cases[] = {
        {CDate(15, 3, 2025), false, SB_LINEDOWN, 1, CDate(16, 3, 2025)},
        {CDate(31, 1, 2025), false, SB_LINEDOWN, 2, CDate(1, 2, 2025)},
        {CDate(28, 2, 2025), false, SB_LINEDOWN, 2, CDate(1, 3, 2025)},
        {CDate(28, 2, 2025), true, SB_LINEDOWN, 3, CDate(1, 3, 2025)},
        {CDate(1, 3, 2025), true, SB_LINEUP, 3, CDate(28, 2, 2025)},
        {CDate(1, 4, 2025), false, SB_LINEUP, 2, CDate(31, 3, 2025)},
        // The period holds the marked date.
        {CDate(31, 12, 2025), false, SB_LINEDOWN, 2, CDate(31, 12, 2025)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.getDateCStr(4) + (c.alwaysShow29Feb ? " with 29 February" : ""));
        CfgVars::doAlwaysShow29Feb = c.alwaysShow29Feb;
        selectDay(c.from);
        mainView.vScrollPos = 2000;
        takeScrolls();
        // The third argument makes the selection follow the marked date; the page test passes
        // false and curDate stays put. With nullDate no target is given, and the date follows from
        // the rows.
        EXPECT_EQ(nav().scrollView(c.code, 1, true, true, nullDate), 1);
        const std::vector<ScrollCall> scrolls = takeScrolls();
        EXPECT_EQ(scrolls.size(), static_cast<std::size_t>(c.lineScrolls));
        for (const ScrollCall& call : scrolls)
            EXPECT_EQ(call.code, c.code);
        EXPECT_EQ(vert.getCurrentDate(), c.to);
        EXPECT_EQ(doc().curDate, c.to) << "selected along";
    }
}

TEST_F(ScrollBookkeepingTest, APageMovesTheMarkedDateOnceByTheRowsOfAPage)
{
    selectDay(CDate(1, 3, 2025));
    // Three pages go out as three calls, yet the date is moved once for all of them: 29 rows, all
    // within March. Moving it again on each call would carry it too far.
    nav().scrollView(SB_PAGEDOWN, 3, false, true, nullDate);
    EXPECT_EQ(takeScrolls(), std::vector<ScrollCall>(3, {SB_PAGEDOWN, 3}));
    EXPECT_EQ(vert.getCurrentDate(), CDate(30, 3, 2025));
    EXPECT_EQ(doc().curDate, CDate(1, 3, 2025)) << "not selected along";

    // The page is longer than the days left here, so the date stops at the last day of the period,
    // and below at the first.
    selectDay(CDate(20, 12, 2025));
    nav().scrollView(SB_PAGEDOWN, 1, false, true, nullDate);
    EXPECT_EQ(vert.getCurrentDate(), CDate(31, 12, 2025));
    selectDay(CDate(10, 1, 2025));
    nav().scrollView(SB_PAGEUP, 1, false, true, nullDate);
    EXPECT_EQ(vert.getCurrentDate(), CDate(1, 1, 2025));
    EXPECT_EQ(vert.getRememberedVScrollPos(), mainView.vScrollPos);
}

TEST_F(ScrollBookkeepingTest, TheTopRowDateFollowsEveryScroll)
{
    nav().scrollView(SB_THUMBPOSITION, headingY(CDate(1, 5, 2025)), false, true, CDate(1, 5, 2025));
    EXPECT_EQ(calTopRowDate, CDate(1, 5, 2025));
    EXPECT_EQ(vert.getCurrentDate(), CDate(1, 5, 2025));
    EXPECT_TRUE(vert.isNavPaneUpdatePending());
}

TEST_F(ScrollBookkeepingTest, TheNavigationPaneStepLeavesTheMarkedDateAlone)
{
    selectDay(CDate(1, 3, 2025));
    // The flag is up for this one call; without it a page down moves the marked date, as the page
    // test shows.
    isNavSyncNavigating = true;
    nav().scrollView(SB_PAGEDOWN, 1, false, true, nullDate);
    isNavSyncNavigating = false;
    EXPECT_EQ(vert.getCurrentDate(), CDate(1, 3, 2025));
}

class ArrowKeyTest : public NavigationFixture {
protected:
    // The arrow key of i_days days (Down +1, Shift+Down +7) i_afterMs after the last one.
    void pressDown(int i_days, int i_afterMs = 0)
    {
        state.clock.advanceMs(i_afterMs);
        // The third argument stands for Ctrl and is false here, so the day moves and not just the
        // view. A negative i_days steps up.
        nav().stepByArrowKey(i_days, !CfgVars::doStopDayWeekScrollOnViewBorder, false, true);
    }
};

// The box of the day under the resting mouse; the view at the foot of the year, where a step
// down does not scroll, so only the hiding takes the box away.
class ArrowKeyQuickInfoTest : public ArrowKeyTest {
protected:
    ArrowKeyQuickInfoTest()
    {
        CfgVars::doShowQuickInfo = CfgVars::doShowQinfoDay = true;
        CfgVars::doShowQinfoEvent = CfgVars::doShowQinfoHoliday = CfgVars::doShowHolidays = false;
        CfgVars::quickInfoResponseTimeMs = 450;
        curDocBase = &doc();
        nav().goToViewEnd();
    }

    QorQuickInfo& showDayBox(const CDate& i_date)
    {
        QorQuickInfo& info = *vert.getQuickInfo();
        // The row is measured in the document and the mouse in the window, so the scroll position
        // comes off; 2 more pixels lead into the row.
        const int y = vert.getRowYOfDate(i_date) - mainView.vScrollPos + 2;
        state.clock.advanceMs(50);
        info.onMouseMove(75, y);
        state.clock.advanceMs(50);
        info.onMouseMove(60, y);
        state.clock.advanceMs(450);
        info.checkAndShow();
        return info;
    }

    RestoreOnExit<DocBase*, QuickInfoContent> kept{curDocBase, shownQuickInfo};
};

TEST_F(ArrowKeyQuickInfoTest, AnArrowStepHidesTheBox)
{
    struct Case {
        const char* what;
        CDate from;
        bool stop;
    };
    const Case cases[] = {
        {"a day down within the year", CDate(20, 12, 2025), false},
        {"down from the last day with the stop", CDate(31, 12, 2025), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CfgVars::doStopDayWeekScrollOnViewBorder = c.stop;
        selectDay(c.from);
        QorQuickInfo& info = showDayBox(c.from);
        ASSERT_TRUE(info.isShown());
        const int top = mainView.vScrollPos;
        // Taken before the key press, while the box is still on show. This rectangle is in
        // document coordinates and the invalidated ones are in window coordinates, so the scroll
        // position is subtracted on both axes.
        const ViewRect inDocument = info.getBoxRect(shownQuickInfo);
        const int left = mainView.hScrollPos;
        const ViewRect box{inDocument.left - left, inDocument.top - top, inDocument.right - left,
                           inDocument.bottom - top};
        mainView.invalidatedRects.clear();
        vert.onKeyDown(VK_DOWN, 1, 0);
        // An unchanged position shows that no scrolling wiped the box. The rectangle has to be
        // invalidated by the hiding itself, also in the second case, where the day cannot move.
        EXPECT_EQ(mainView.vScrollPos, top);
        EXPECT_FALSE(info.isShown());
        EXPECT_FALSE(info.isActive());
        EXPECT_NE(std::find(mainView.invalidatedRects.begin(), mainView.invalidatedRects.end(), box),
                  mainView.invalidatedRects.end());
    }
}

TEST_F(ArrowKeyTest, DownFromTheYearsLastDayWithTheStopDoesNothing)
{
    CfgVars::doStopDayWeekScrollOnViewBorder = true;
    selectDay(CDate(31, 12, 2025));
    pressDown(1);
    EXPECT_TRUE(takeScrolls().empty());
    EXPECT_EQ(displayPeriodStart.getYear(), 2025);
}

TEST_F(ArrowKeyTest, WithoutTheStopAHeldKeyShowsTheNextYearAfterTheResistance)
{
    CfgVars::doStopDayWeekScrollOnViewBorder = false;
    CfgVars::resistDelayYearChangeMs = 300;
    selectDay(CDate(31, 12, 2025));
    // The first press at the edge starts the delay. The next two come at 150 and 300 ms and still
    // show 2025; one more millisecond, 301 in all, passes the limit and the view turns to 2026.
    pressDown(1);
    pressDown(1, 150);
    pressDown(1, 150);
    EXPECT_EQ(displayPeriodStart.getYear(), 2025) << "300 ms are still within the resistance";
    pressDown(1, 1);
    EXPECT_EQ(displayPeriodStart.getYear(), 2026);
    EXPECT_EQ(doc().curDate, CDate(1, 1, 2026));
    EXPECT_EQ(vert.getCurrentDate(), CDate(1, 1, 2026));
    EXPECT_TRUE(isJumpMarkOn);
}

TEST_F(ArrowKeyTest, AWeekStepStopsAtTheYearsEdgeWithTheStop)
{
    CfgVars::doStopDayWeekScrollOnViewBorder = true;
    struct Case {
        CDate from;
        int days;
        CDate to;
        std::size_t lines;
    };
    // Seven days from 28 December would be 4 January, so the step is cut to the 3 days left; from
    // 3 January backwards it is cut to 2.
    const Case cases[] = {{CDate(28, 12, 2025), 7, CDate(31, 12, 2025), 3}, {CDate(3, 1, 2025), -7, CDate(1, 1, 2025), 2}};
    for (const Case& c : cases) {
        selectDay(c.from);
        pressDown(c.days);
        EXPECT_EQ(vert.getCurrentDate(), c.to);
        EXPECT_EQ(takeScrolls().size(), c.lines);
        EXPECT_EQ(displayPeriodStart.getYear(), 2025);
    }
}

TEST_F(ArrowKeyTest, StepsWithinTheYearMoveAndSelectTheDay)
{
    selectDay(CDate(30, 1, 2025));
    pressDown(7);
    EXPECT_EQ(doc().curDate, CDate(6, 2, 2025));
    EXPECT_EQ(vert.getCurrentDate(), CDate(6, 2, 2025));
    EXPECT_EQ(takeScrolls().size(), 8u) << "seven days and February's heading";
    // Ctrl+Up scrolls a line and leaves the dates.
    nav().stepByArrowKey(-1, false, true, false);
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{{SB_LINEUP, 1}}));
    EXPECT_EQ(vert.getCurrentDate(), CDate(6, 2, 2025));
}

// Without a selected day Ctrl+Up/Down still scroll the view by a line and select nothing; the day
// steps have no day to move and do nothing.
TEST_F(ArrowKeyTest, WithoutASelectedDayOnlyCtrlScrolls)
{
    struct Case {
        const char* what;
        int key;
        unsigned flags;
        std::vector<ScrollCall> scrolls;
    };
    const Case cases[] = {
        {"Ctrl+Down", VK_DOWN, MK_CONTROL, {{SB_LINEDOWN, 1}}},
        {"Ctrl+Up", VK_UP, MK_CONTROL, {{SB_LINEUP, 1}}},
        {"Down", VK_DOWN, 0, {}},
        {"Shift+Up", VK_UP, MK_SHIFT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectDay(CDate(15, 3, 2025));
        // selectDay has given the view its marked date. Taking only the selection away leaves that
        // date at 15 March, so the last check can tell whether a key moved it.
        doc().setCurDate(nullDate);
        mainView.vScrollPos = 2000;
        takeScrolls();
        vert.onKeyDown(c.key, 1, c.flags);
        EXPECT_EQ(takeScrolls(), c.scrolls);
        EXPECT_TRUE(doc().curDate.isNullDate()) << "no day selected";
        EXPECT_EQ(vert.getCurrentDate(), CDate(15, 3, 2025));
    }
}

TEST_F(ScrollBookkeepingTest, TheViewsEndsAndPositionsOutsideTheContent)
{
    nav().goToViewEnd();
    EXPECT_EQ(takeScrolls().front().code, SB_BOTTOM);
    EXPECT_EQ(doc().curDate, CDate(31, 12, 2025));
    EXPECT_EQ(vert.getCurrentDate(), CDate(31, 12, 2025));

    nav().goToViewStart();
    EXPECT_EQ(takeScrolls().front().code, SB_TOP);
    EXPECT_EQ(doc().curDate, CDate(1, 1, 2025));

    // The view was just put at its start, so 31 December can come only from this call, which
    // treats a position above the content like a jump to the end.
    nav().scrollToYPos(-5);
    EXPECT_EQ(takeScrolls().front().code, SB_BOTTOM);
    EXPECT_EQ(doc().curDate, CDate(31, 12, 2025));
}

}  // namespace

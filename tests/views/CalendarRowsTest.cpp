#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/FixedScreenInfo.h"
#include "common/ScopedViewsReady.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/FindState.h"
#include "store/EventStoreState.h"
#include "views/FontHandler.h"
#include "views/SharedViewObjects.h"
#include "views/VirtualKeys.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int lineHeight = 20;

// Heading rows of the months in a common year without the extra row: month m + 1 starts after
// m headings and the days before it.
constexpr std::array<int, 13> commonHeadingRows{0, 0, 32, 61, 93, 124, 156, 187, 219, 251, 282, 314, 345};

struct YearCase {
    int year;
    bool alwaysShow29Feb;
};

std::string nameOf(const YearCase& i_case)
{
    return std::to_string(i_case.year) + (i_case.alwaysShow29Feb ? " with 29 February always" : "");
}

// The calendar is loaded for as long as the object lives.
struct LoadedCalendar {
    LoadedCalendar() { areEventArraysLoaded = true; }
    ~LoadedCalendar() { areEventArraysLoaded = false; }
    LoadedCalendar(const LoadedCalendar&) = delete;
    LoadedCalendar& operator=(const LoadedCalendar&) = delete;
};

class CalendarRowsTest : public ::testing::Test {
protected:
    CalendarRowsTest()
    {
        sharedFontHandler->setLineHeight(lineHeight);
        halfLineSpacing = 2;
        displayFontHeight = 14;
        CfgVars::actView = 2;
        workAreaHeightPx = 1000;
        showYear({2023, false});
    }

    void showYear(const YearCase& i_case)
    {
        CfgVars::doAlwaysShow29Feb = i_case.alwaysShow29Feb;
        displayPeriod = {CDate(1, 1, i_case.year), CDate(31, 12, i_case.year)};
    }

    struct Hit {
        CDate date;
        bool isExtraRow = false;
        bool isHeadingRow = false;
    };
    Hit hitAt(int i_y) const
    {
        Hit hit;
        hit.date = vert.hitTestY(i_y, hit.isExtraRow, hit.isHeadingRow);
        return hit;
    }

    ViewStateGuard state;
    RestoreOnExit<bool, bool, DatePeriod, int, int, int, int> settings{
        CfgVars::doAlwaysShow29Feb, CfgVars::doShowSunTimes,         displayPeriod, workAreaHeightPx,
        CfgVars::scrollDelayMonthMs, CfgVars::resistDelayYearChangeMs, CfgVars::actView};
    FakeMainFrame mainFrame;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    TestVert vert{view};
};

const std::vector<YearCase> yearCases{{2023, false}, {2023, true}, {2024, false}, {2024, true}};

TEST_F(CalendarRowsTest, EveryDaysTextLiesOnItsOwnRow)
{
    for (const YearCase& c : yearCases) {
        SCOPED_TRACE(nameOf(c));
        showYear(c);
        const int extraRow = c.year == 2023 && c.alwaysShow29Feb ? 1 : 0;
        // 1 January is row 1; its text starts half a line spacing below the row's top.
        EXPECT_EQ(vert.getRowYOfDate(CDate(1, 1, c.year)), 2 * lineHeight - 2 - 14);
        // Between 28 February and 1 March lie the March heading and the extra row, if any.
        EXPECT_EQ(vert.getRowYOfDate(CDate(1, 3, c.year)) - vert.getRowYOfDate(CDate(28, 2, c.year)),
                  lineHeight * (isLeapYear(c.year) ? 3 : 2 + extraRow));
        for (CDate date(1, 1, c.year); date.getYear() == c.year; date.addDays(1)) {
            const int y = vert.getRowYOfDate(date);
            const Hit hit = hitAt(y);
            ASSERT_EQ(hit.date, date) << y;
            EXPECT_FALSE(hit.isExtraRow || hit.isHeadingRow) << date.getIsoDateStr();
            ASSERT_EQ(vert.rowToDate(y, c.year), date) << y;
        }
        // 31 December is the last row.
        EXPECT_EQ(vert.getRowYOfDate(CDate(31, 12, c.year)) + 2 + 14, lineHeight * (377 + extraRow + (c.year == 2024)));
    }
}

TEST_F(CalendarRowsTest, HeadingsAndTheExtraRowGiveTheFirstOfAMonth)
{
    for (const YearCase& c : yearCases) {
        SCOPED_TRACE(nameOf(c));
        showYear(c);
        const bool hasExtraRow = c.year == 2023 && c.alwaysShow29Feb;
        const int shift = isLeapYear(c.year) || hasExtraRow ? 1 : 0;
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(month);
            const int headingTop = lineHeight * (commonHeadingRows[static_cast<unsigned>(month)] + (month >= 3 ? shift : 0));
            const CDate first(1, month, c.year);
            // Inside the heading and on the upper edge of the first day's row, which belongs
            // to the heading.
            for (const int y : {headingTop + 1, headingTop + lineHeight / 2, headingTop + lineHeight}) {
                const Hit hit = hitAt(y);
                EXPECT_EQ(hit.date, first) << y;
                EXPECT_TRUE(hit.isHeadingRow) << y;
                EXPECT_FALSE(hit.isExtraRow) << y;
            }
            EXPECT_EQ(vert.rowToDate(headingTop, c.year), first);
            EXPECT_EQ(vert.rowToDate(headingTop + lineHeight - 1, c.year), first);
        }
        // The row after 28 February: the extra row, the leap day or the March heading.
        const int afterFeb28 = lineHeight * 61 + lineHeight / 2;
        const Hit hit = hitAt(afterFeb28);
        EXPECT_EQ(hit.date, isLeapYear(c.year) ? CDate(29, 2, c.year) : CDate(1, 3, c.year));
        EXPECT_EQ(hit.isExtraRow, hasExtraRow);
        EXPECT_EQ(hit.isHeadingRow, !hasExtraRow && !isLeapYear(c.year));
        EXPECT_EQ(vert.rowToDate(afterFeb28, c.year), hit.date);
        // Below the last row, however far.
        for (const int y : {lineHeight * (377 + shift), lineHeight * (377 + shift) + 7, 1000000}) {
            const Hit below = hitAt(y);
            EXPECT_EQ(below.date, CDate(31, 12, c.year)) << y;
            EXPECT_FALSE(below.isExtraRow || below.isHeadingRow) << y;
        }
    }
}

TEST_F(CalendarRowsTest, TheListViewHasNoDateRows)
{
    CfgVars::actView = 3;
    EXPECT_EQ(vert.rowToDate(lineHeight * 40, 2023), nullDate);
    CfgVars::actView = 2;
    EXPECT_EQ(vert.rowToDate(lineHeight * 40, 2023), CDate(8, 2, 2023));
}

TEST_F(CalendarRowsTest, ContentHeightCoversAllRowsOrTheWorkArea)
{
    struct Case {
        YearCase year;
        int workAreaHeight;
        int contentHeight;
    };
    const Case cases[] = {
        {{2023, false}, 1000, 7542},
        {{2024, false}, 1000, 7562},
        {{2023, true}, 1000, 7562},
        {{2024, true}, 1000, 7562},
        {{2023, false}, 7543, 7543},
        {{2024, false}, 7561, 7562},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.year) + ", work area " + std::to_string(c.workAreaHeight));
        showYear(c.year);
        workAreaHeightPx = c.workAreaHeight;
        EXPECT_EQ(vert.calcContentHeight(), c.contentHeight);
    }
}

TEST_F(CalendarRowsTest, EventTextsStartRightOfTheSunTimesOrIndented)
{
    vert.textMetrics().textColumnX = 100;
    vert.textMetrics().avgCharWidth = 7.2f;
    vert.textMetrics().threeAndHalfDigitsWidth = 24;
    CfgVars::doShowSunTimes = true;
    EXPECT_EQ(vert.getEventTextX(), 206);  // 100 + 14.75 x 7.2 = 206.2
    CfgVars::doShowSunTimes = false;
    EXPECT_EQ(vert.getEventTextX(), 124);
}

TEST_F(CalendarRowsTest, TheSlackWidensOnlyTheScreen)
{
    vert.setHorizontalSlack(300);
    printScaleFactor = 1.5f;
    EXPECT_EQ(vert.getTotalWidth(), 4450);
    const RestoreOnExit<bool> printing(isPrintingNow);
    isPrintingNow = true;
    EXPECT_EQ(vert.getTotalWidth(), 4000);
    vert.setHorizontalSlack(100000);
    EXPECT_EQ(vert.getTotalWidth(), 4000);
}

TEST_F(CalendarRowsTest, TheScreenLeavesTheWorkAreaLessScrollBarAndNavigationPane)
{
    FixedScreenInfo screen;
    screen.facts.verticalScrollBarWidthPx = 17;
    const RestoreOnExit<int, int> sizes(workAreaWidthPx, CfgVars::splitBarPosX);
    workAreaWidthPx = 1920;
    struct Case {
        int splitBarPosX;
        int width;
    };
    for (const Case c : {Case{280, 1613}, Case{0, 1901}}) {
        CfgVars::splitBarPosX = c.splitBarPosX;
        EXPECT_EQ(vert.calcContentWidth(), c.width) << c.splitBarPosX;
    }
}

TEST_F(CalendarRowsTest, TheCalendarCategoryAlwaysTakesTheCalculatedHeight)
{
    const RestoreOnExit<bool, int> list(isSearchResultListMode, screenHeightPx);
    isSearchResultListMode = true;
    screenHeightPx = 1234;
    CfgVars::actViewCateg = 1;
    EXPECT_EQ(vert.getContentHeight(), 7542);
    CfgVars::actViewCateg = 2;
    EXPECT_EQ(vert.getContentHeight(), 1234);
}

class CalendarJumpTest : public CalendarRowsTest {
protected:
    CalendarJumpTest()
    {
        vert.applyScrollSizes();
        CfgVars::scrollDelayMonthMs = 50;
        CfgVars::resistDelayYearChangeMs = 300;
    }

    // Whether a month step of the held page key (or with i_flags 0 a press of its own), after
    // i_waitMs, moved the view.
    bool stepMoves(int i_steps, int i_waitMs = 0, unsigned i_flags = KF_REPEAT)
    {
        state.clock.advanceMs(i_waitMs);
        const std::size_t before = view.vScrolls.size();
        vert.getKeyHdlr().onKeyDown(i_steps < 0 ? VK_PRIOR : VK_NEXT, 1, i_flags);
        return view.vScrolls.size() > before;
    }

    RestoreOnExit<int> screenHeight{screenHeightPx};
    LoadedCalendar loaded;
    ScopedViewsReady ready;
};

TEST_F(CalendarJumpTest, JumpsPutTheDatesRowWhereAsked)
{
    screenHeightPx = 1080;
    // 1 March 2023 is row 62: 1240 pixels down, 324 of them above it on the screen.
    vert.scrollDateIntoView(CDate(1, 3, 2023), false, false, 0.3f);
    EXPECT_EQ(view.vScrolls.back(), (FakeFwViewIfc::ScrollCall{SB_THUMBPOSITION, 916}));
    vert.scrollDateIntoView(CDate(5, 1, 2023), false, false, 0.3f);
    EXPECT_EQ(view.vScrolls.back(), (FakeFwViewIfc::ScrollCall{SB_THUMBPOSITION, 0}));
    EXPECT_EQ(view.wholeInvalidations, 0);

    vert.centerDateRow(CDate(1, 3, 2023));
    EXPECT_EQ(view.vScrolls.back(), (FakeFwViewIfc::ScrollCall{SB_THUMBPOSITION, 1260}));
    EXPECT_EQ(view.wholeInvalidations, 1);
    EXPECT_EQ(vert.getTopRowDate(), CDate(2, 3, 2023));
}

// A jump away from a marked search hit ends the search: its marks and position go.
TEST_F(CalendarJumpTest, AJumpEndsASearchInTheView)
{
    for (const bool centered : {false, true}) {
        vert.showFindPosition(false, 1);
        findHitIndex = 4;
        firstHitDate = CDate(2, 3, 2023);
        if (centered)
            vert.centerDateRow(CDate(1, 6, 2023));
        else
            vert.scrollDateIntoView(CDate(1, 6, 2023), true, false, 0.3f);
        EXPECT_FALSE(vert.isViewSearchActive()) << centered;
        EXPECT_EQ(findHitIndex, -1) << centered;
        EXPECT_EQ(firstHitDate, nullDate) << centered;
    }
}

// A press of its own within the month delay of the last step waits for the rest of it: two
// presses 30 ms apart give two months, the second 50 ms after the first; a later one goes at once.
TEST_F(CalendarJumpTest, AQuickMonthStepWaitsForTheMonthDelay)
{
    vert.setCurrentDate(CDate(15, 6, 2023));
    const std::int64_t start = state.clock.monotonicMs();
    struct Step {
        int waitMs;
        int steps;
        int topRow;  // of the view afterwards
        int atMs;    // when the step was taken
    };
    const Step steps[] = {
        {0, 1, 32, 0}, {30, 1, 61, 50}, {10, 1, 93, 100}, {60, -1, 61, 160}, {0, -1, 32, 210},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.waitMs) + " ms, " + std::to_string(s.steps));
        EXPECT_TRUE(stepMoves(s.steps, s.waitMs, 0));
        EXPECT_EQ(view.vScrollPos, lineHeight * s.topRow);
        EXPECT_EQ(state.clock.monotonicMs() - start, s.atMs);
    }
}

// The repeats of a held page key that queued up behind a slow step are dropped rather than each
// stepped and drawn after the key is let go: of ten repeats handled at once one month is taken, and
// the repeat after the month delay takes the next.
TEST_F(CalendarJumpTest, HeldPageStepsCoalesceBehindASlowStep)
{
    vert.setCurrentDate(CDate(15, 3, 2023));
    const int firstTop = [this] {
        EXPECT_TRUE(stepMoves(1, 0, 0));
        return view.vScrollPos;
    }();
    const std::int64_t afterFirst = state.clock.monotonicMs();
    int moved = 0;
    for (int i = 0; i < 10; ++i)
        moved += stepMoves(1) ? 1 : 0;
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(view.vScrollPos, firstTop);
    // Dropping a repeat does not wait: the queue empties at once.
    EXPECT_EQ(state.clock.monotonicMs(), afterFirst);
    EXPECT_TRUE(stepMoves(1, 50));
    EXPECT_GT(view.vScrollPos, firstTop);
}

TEST_F(CalendarJumpTest, TheYearBoundaryBrakesUntilTheDelayHasPassed)
{
    vert.setCurrentDate(CDate(15, 12, 2023));
    EXPECT_FALSE(stepMoves(1));  // the brake starts
    EXPECT_FALSE(stepMoves(1, 100));
    EXPECT_FALSE(stepMoves(1, 199));
    EXPECT_TRUE(stepMoves(1, 1));
    // The brake starts again for the next crossing; the step moved the marked day, which is put
    // back before the year's end.
    vert.setCurrentDate(CDate(15, 12, 2023));
    EXPECT_FALSE(stepMoves(1, 50));
}

TEST_F(CalendarJumpTest, AStepTheOtherWayCancelsTheBrake)
{
    vert.setCurrentDate(CDate(15, 12, 2023));
    EXPECT_FALSE(stepMoves(1));
    EXPECT_TRUE(stepMoves(-1, 350));
    // Forward again from the year's end: a new brake, though the first one began long enough ago.
    vert.setCurrentDate(CDate(15, 12, 2023));
    EXPECT_FALSE(stepMoves(1, 50));
    EXPECT_FALSE(stepMoves(1, 299));
    EXPECT_TRUE(stepMoves(1, 1));
}

}  // namespace

/*
 * Checks the list view's computed heights and header width, its hit test, the switch to the whole
 * year and paging. A test gives the fake main window a height, fills the display events through
 * ListTestDoc::show and, where the result depends on what was drawn, draws the document before it
 * asks the view. Expected heights are worked out from the view's own line height, so they hold for
 * whatever font is set. The hit tests skip drawing and write the row positions into the display
 * events themselves.
 */
#include "common/FakeMainFrame.h"
#include "foundation/InternalError.h"
#include "foundation/LayoutSizes.h"
#include "render/ListTestDoc.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// The list controller over its document, in a main window of the size each test gives it.
class ListController : public ::testing::Test {
protected:
    ListController()
    {
        // The settings member was initialised before this body runs, so it already holds the
        // former values and restores them afterwards.
        CfgVars::rowDiffWideness = 0;
        CfgVars::isFilterActive = false;
    }

    // Only the height matters to these tests; the width stays at 1200.
    void showWindow(int i_height) { mainFrame.shown = {MAINWND_SHOWN_NORMAL, 1200, i_height, true, true, true, 0}; }

    // Both passes of a draw of the search result for i_term.
    void drawSearchResult(const std::string& i_term)
    {
        isSearchResultListMode = true;
        curFindSettings = FindSettings(i_term, false, true, true, true, true, false);
        // The document reads its pass number from paintPass, so it is set before each draw, and
        // the passes run in the order 1, 2.
        for (const int pass : {1, 2}) {
            list.doc.paintPass = pass;
            list.doc.draw(list.surface);
        }
    }

    ListTestDoc list;
    // Refers into the list object and so has to be declared after it.
    ViewList& view = list.view;
    FakeMainFrame mainFrame;
    RestoreOnExit<int, bool, bool> settings{CfgVars::rowDiffWideness, CfgVars::isFilterActive, isCloudFileListMode};
};

TEST_F(ListController, EmptyListsFillTheWindow)
{
    showWindow(1000);
    const int usable = getMainWndUsableHeight();
    const int line = view.getLineHeight();
    ListTestDoc::show({});
    list.doc.draw(list.surface);
    // The content is five percent higher than the window, cut to whole pixels: a usable height of
    // 905 gives 950.25 and so 950.
    EXPECT_EQ(view.calcContentHeight(), static_cast<int>(usable * 1.05));
    EXPECT_EQ(view.getListHeightB(), usable + 2 * line);
}

TEST_F(ListController, ASearchWithoutHitsReservesSixAndAHalfLines)
{
    // A low window, so that the expected heights come from line counts alone and not from the
    // window's height as with an empty list.
    showWindow(150);
    const int line = view.getLineHeight();
    ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "abc")});
    drawSearchResult("xyz");
    // With a line of 21 pixels this is 136.5 + 273, cut to 409.
    EXPECT_EQ(view.getListHeightA(), static_cast<int>(line * 6.5 + 13 * line));
    drawSearchResult("abc");
    // With a hit, one line and two and a half lines take the place of the six and a half: for 21
    // pixels 21 + 52 + 273 = 346.
    EXPECT_EQ(view.getListHeightA(), line + static_cast<int>(line * 2.5) + 13 * line);
}

TEST_F(ListController, CloudCataloguesOfTenEntriesGetNarrowerLines)
{
    showWindow(150);
    const int line = view.getLineHeight();
    view.setCloudListCounts(9, 5, 1);
    // The line pitch is cut to whole pixels before it is multiplied. A line of 21 gives 33.6, so
    // 33, and 264 in all, where cutting at the end would give 268. From ten entries on the pitch
    // is 27 and the height 216.
    EXPECT_EQ(view.getListHeightC(), 8 * static_cast<int>(line * 1.6));
    view.setCloudListCounts(10, 5, 1);
    EXPECT_EQ(view.getListHeightC(), 8 * static_cast<int>(line * 1.3));
}

// The header tells how wide it is: as far as its widest drawn line reaches, for both levels.
TEST_F(ListController, TheCloudListHeaderReturnsTheRightEndOfItsWidestLine)
{
    // The drawing cursor is global and is pointed at this test's surface below, so it has to be
    // put back before the surface goes.
    const RestoreOnExit<PrintDC> cursor(curPrintDC);
    for (const int level : {1, 2}) {
        list.surface.texts.clear();
        curPrintDC = PrintDC(&list.surface, &view);
        curPrintDC.xOrg = curPrintDC.yOrg = 0;
        // Starting at 25 instead of 0 tells a right end from a mere width, which would come out 25
        // too small.
        curPrintDC.x = curPrintDC.lineStartX = 25;
        curPrintDC.y = 0;
        view.setCloudListCounts(3, 5, level);
        const int width = view.drawCloudListHeader();
        int right = 0;
        for (const RecordingSurface::Text& text : list.surface.texts)
            right = std::max(right, text.x + text.width);
        // Without any recorded text the expected end would be 0 and the comparison would say
        // nothing about drawn lines.
        ASSERT_FALSE(list.surface.texts.empty());
        EXPECT_EQ(width, right) << level;
    }
}

// Asked outside the list the queries report the inconsistency, each with its own place, and still answer.
TEST_F(ListController, HeightQueriesOutsideTheListAreReported)
{
    showWindow(150);
    // Category 1 is the calendar, which breaks the condition that each of the three queries
    // checks.
    CfgVars::actViewCateg = 1;
    const struct {
        int (ViewList::*query)() const;
        const char* line;
    } cases[] = {{&ViewList::getListHeightA, "203"}, {&ViewList::getListHeightB, "239"},
                 {&ViewList::getListHeightC, "274"}};
    for (const auto& c : cases) {
        // The error counter runs on across calls, so the difference is what counts, not its value.
        const int reports = getInternalErrorCount();
        testing::internal::CaptureStderr();
        // This check must not end the test, because the capture begun above would then stay open
        // and swallow later output.
        EXPECT_GT((view.*c.query)(), 0) << c.line;
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(getInternalErrorCount(), reports + 1) << c.line;
        EXPECT_EQ(report, std::string("Interner Fehler: \"CfgVars::actViewCateg == VIEWCATEG_EVENTLIST\" in "
                                      "SrcDocView/View/ViewList, Zeile ") +
                              c.line + "\n");
    }
}

TEST_F(ListController, HitTestFindsTheFirstEventOfARow)
{
    ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "a"),
                       ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "b")});
    // Both events share one row. The lower index wins, so the hit is 2 June, and a point three
    // lines further down belongs to no row and gives the null date.
    dispEvtArray[0].pos.y = dispEvtArray[1].pos.y = 100;
    bool extra = false;
    bool heading = false;
    EXPECT_EQ(view.hitTestY(105, extra, heading), CDate(2, 6, 2025));
    EXPECT_TRUE(view.hitTestY(100 + 3 * view.getLineHeight(), extra, heading).isNullDate());
}

// A row's band reaches from rowDiffRest above it to the font height below it: a click in the gap
// just above a row hits that row, not the one above.
TEST_F(ListController, HitTestBandsOfConsecutiveRows)
{
    ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "a"),
                       ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "b")});
    // The rows are set exactly one pitch apart, so their bands touch. With a font height of 16 and
    // a rest of 4 the second row is at 120, and the bands are 96 to 116 and 116 to 136. The shared
    // pixel 116 goes to the upper row, which is why the case for the second row starts one pixel
    // later.
    const int second = 100 + displayFontHeight + CfgVars::rowDiffRest;
    dispEvtArray[0].pos.y = 100;
    dispEvtArray[1].pos.y = second;
    // Covers both ends of each band, which still hit, and the first pixel beyond the outer ends,
    // which does not: 95 and 137 in the example above.
    const struct {
        int y;
        CDate hit;
    } cases[] = {
        {100 - CfgVars::rowDiffRest, CDate(2, 6, 2025)},
        {100 + displayFontHeight, CDate(2, 6, 2025)},
        {second - CfgVars::rowDiffRest + 1, CDate(3, 6, 2025)},
        {second - 1, CDate(3, 6, 2025)},
        {second + displayFontHeight, CDate(3, 6, 2025)},
        {100 - CfgVars::rowDiffRest - 1, nullDate},
        {second + displayFontHeight + 1, nullDate},
    };
    for (const auto& c : cases) {
        bool extra = false;
        bool heading = false;
        EXPECT_EQ(view.hitTestY(c.y, extra, heading), c.hit) << c.y;
    }
}

TEST_F(ListController, WholeYearSwitchWithoutACalendarFile)
{
    // Without loaded events the switch still sets the mode and widens the period to the whole of
    // 2025, but it must not ask for a repaint.
    areEventArraysLoaded = false;
    CfgVars::doShowWholeYear = false;
    CfgVars::doMoveToToday = false;
    const int invalidations = list.cursorView.mainView.wholeInvalidations;
    view.toggleListIntervalOrYear();
    EXPECT_TRUE(CfgVars::doShowWholeYear);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2025));
    EXPECT_EQ(getDisplayPeriodEndDate(), CDate(31, 12, 2025));
    EXPECT_EQ(list.cursorView.mainView.wholeInvalidations, invalidations);
}

// A held page key pages at the month delay's pace: every press steps, then waits out the delay.
TEST_F(ListController, EveryPageStepTakesTheMonthDelay)
{
    RestoreOnExit<int> delay{CfgVars::scrollDelayMonthMs};
    CfgVars::scrollDelayMonthMs = 200;
    // A reference, so it sees the scrolls that the later presses add.
    std::vector<FakeFwViewIfc::ScrollCall>& scrolls = list.cursorView.mainView.vScrolls;
    const std::int64_t start = list.clock.monotonicMs();
    view.scrollByPage(1);
    ASSERT_FALSE(scrolls.empty());
    EXPECT_EQ(scrolls.back().code, SB_PAGEDOWN);
    // Compared by count, because the code of the last scroll alone would not show that the second
    // press added one.
    const std::size_t afterFirst = scrolls.size();
    view.scrollByPage(-1);
    ASSERT_GT(scrolls.size(), afterFirst) << "a press right after the last one still steps";
    EXPECT_EQ(scrolls.back().code, SB_PAGEUP);
    // Two presses at 200 ms each. The wait belongs to every press, including the last one, after
    // which nothing follows.
    EXPECT_EQ(list.clock.monotonicMs() - start, 400);
}

}  // namespace

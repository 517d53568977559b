/*
 * Drives the calendar's hover box through its life: when a resting mouse brings it up, what keeps
 * or removes it, how wide it gets and what it paints. moveTo and tickAfter first advance the fake
 * clock and then call onMouseMove or checkAndShow, so a test states time as the gap since its last
 * step. The content on show sits in the global shownQuickInfo, which the tests read back. The
 * tests of width, placement and line fitting need no mouse: they fill a content or a line by hand
 * and pass it to quickInfo.
 */
#include "navigation/QorQuickInfo.h"

#include "common/FakeClock.h"
#include "common/MeasuredCalendarView.h"
#include "common/RecordingSurface.h"
#include "common/RestoreOnExit.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/EventStoreState.h"
#include "store/StoreTestSupport.h"
#include "store/ViewQueryState.h"
#include "views/MouseState.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A calendar whose day column lies at x 0 to 80 and whose one event is laid out at y 300,
// x 100 to 300; the mouse rests after 450 ms.
class QuickInfoBox : public ::testing::Test {
protected:
    // The guard members are built before this body runs, so they see the settings and globals as
    // they were before the test changes them.
    QuickInfoBox()
    {
        CfgVars::doShowQuickInfo = true;
        CfgVars::doShowQinfoDay = CfgVars::doShowQinfoEvent = CfgVars::doShowQinfoHoliday = true;
        CfgVars::doShowHolidays = CfgVars::doShowSummerTimes = false;
        CfgVars::quickInfoResponseTimeMs = 450;
        CfgVars::doShowCalCtrlBar = false;
        displayFontHeight = 16;
        areEventArraysLoaded = true;
        curDocBase = &calendar.doc;
        activeViewController = &calendar.view;
        Event ev = makeDatedEvent(CDate(10, 3, 2025), 600, "Zahnarzt");
        // The hover tests depend on these numbers: a mouse at (165, 300) is on the event, while
        // one at x 60 is left of it in the day column.
        ev.pos = {300, 100, 300, -1};
        dispEvtArray.allocate(1);
        dispEvtArray[0] = ev;
        lastDispEvtIdx = 0;
        firstDrawnDispIdx = lastDrawnDispIdx = 0;
    }
    ~QuickInfoBox() override { areEventArraysLoaded = false; }

    // A move, some time after the last one.
    void moveTo(int i_x, int i_y, int i_afterMs = 50)
    {
        clock.advanceMs(i_afterMs);
        quickInfo.onMouseMove(i_x, i_y);
    }
    void tickAfter(int i_ms)
    {
        clock.advanceMs(i_ms);
        quickInfo.checkAndShow();
    }

    FakeClock clock{2025, 3, 14, 9, 30};
    platform::ScopedClock installedClock{clock};
    StoreStateGuard store;
    RestoreOnExit<bool, bool, bool, bool, bool, bool, int, bool, bool, int> settings{
        CfgVars::doShowQuickInfo,    CfgVars::doShowQinfoDay,   CfgVars::doShowQinfoEvent,
        CfgVars::doShowQinfoHoliday, CfgVars::doShowHolidays,   CfgVars::doShowSummerTimes,
        CfgVars::quickInfoResponseTimeMs, CfgVars::doShowCalCtrlBar, CfgVars::doShowQuickInfoOnNoMarkedEvtsOnly,
        displayFontHeight};
    RestoreOnExit<DocBase*, ViewBase*, int, int, QuickInfoContent, ViewClick, ViewClick> globals{
        curDocBase, activeViewController, firstDrawnDispIdx, lastDrawnDispIdx, shownQuickInfo, lastLeftClick,
        lastRightClick};
    // Declared after the guards and before quickInfo, which is built from this view. Members go in
    // reverse order, so the view outlives quickInfo, and the guards end only after the calendar is
    // gone.
    MeasuredCalendar calendar;
    QorQuickInfo quickInfo{calendar.view};
};

TEST_F(QuickInfoBox, ShowsAfterARestThatFollowsASmallStep)
{
    moveTo(500, 100);
    moveTo(60, 100);  // a large jump: no rest
    tickAfter(1000);
    EXPECT_FALSE(quickInfo.isShown());

    // From x 60 to 45 is 15 pixels: far enough to count as a move, near enough to count as coming
    // to rest. The wait runs from this move, so 449 ms are too few and one more makes the 450.
    moveTo(45, 100);  // a small step
    tickAfter(449);
    EXPECT_FALSE(quickInfo.isShown());
    tickAfter(1);
    ASSERT_TRUE(quickInfo.isShown());
    EXPECT_TRUE(quickInfo.isActive());
    EXPECT_EQ(shownQuickInfo.kind, QINFO_DAY);
    EXPECT_EQ(shownQuickInfo.segment(1, 1).text, "Mo, 10.03.2025   ");

    // Later ticks change nothing until the mouse moves.
    const std::size_t invalidations = calendar.mainView.invalidatedRects.size();
    tickAfter(500);
    tickAfter(500);
    EXPECT_EQ(calendar.mainView.invalidatedRects.size(), invalidations);
    EXPECT_FALSE(quickInfo.isActive());
}

TEST_F(QuickInfoBox, TheAnchorZoneKeepsTheBox)
{
    moveTo(30, 100);
    moveTo(45, 100);
    tickAfter(450);
    ASSERT_TRUE(quickInfo.isBoxUp());

    moveTo(60, 108);  // still over the day column's row
    tickAfter(100);
    EXPECT_TRUE(quickInfo.isBoxUp());

    moveTo(65, 125);  // a small step below the anchor's row
    // Only 100 ms have passed, short of the 450 a new box needs, so a box still up here could only
    // be the old one.
    tickAfter(100);
    EXPECT_FALSE(quickInfo.isBoxUp());
}

TEST_F(QuickInfoBox, JitterAndFastMovesAreIgnored)
{
    moveTo(30, 100);
    const std::int64_t taken = quickInfo.getLastMoveTick();
    // Each of the two moves falls under one limit only: this one goes 170 pixels but comes 5 ms
    // after the last, the next comes later but goes just 10 by 5 pixels. Neither becomes the new
    // reference point.
    moveTo(200, 105, 5);  // within 10 ms
    moveTo(40, 105);      // within 12 x 6 pixels
    EXPECT_EQ(quickInfo.getLastMoveTick(), taken);
    EXPECT_EQ(quickInfo.getLastMouseX(), 30);
}

TEST_F(QuickInfoBox, AnEventShowsItsBoxButNotWhenSelected)
{
    moveTo(150, 320);
    moveTo(165, 300);
    tickAfter(450);
    ASSERT_TRUE(quickInfo.isShown());
    EXPECT_EQ(shownQuickInfo.kind, QINFO_EVENT);
    EXPECT_EQ(shownQuickInfo.anchor, (EventLayoutPos{300, 100, 300, -1}));

    quickInfo.hide();
    EXPECT_FALSE(quickInfo.isShown());
    dispEvtArray[0].isSelected = true;
    moveTo(190, 300);
    tickAfter(450);
    EXPECT_FALSE(quickInfo.isShown());  // no event box, and no day box outside the day column
}

TEST_F(QuickInfoBox, ARightEdgeBoxMovesLeftAndNarrows)
{
    QuickInfoContent box;
    box.kind = QINFO_DAY;
    box.lines[1].count = 1;
    box.segment(1, 1).text = std::string(40, 'x');
    const int workWidth = workAreaWidthPx;
    const int margin = workWidth / 100;
    const int limit = workWidth - margin - 27;
    const int width = quickInfo.estimateBoxWidth(box);

    // Ten pixels short of the limit, this box has no room to the right of the mouse. With a work
    // area of 1000 pixels the margin is 10 and the limit 963; the right edge is held there and the
    // box extends to the left.
    box.mouseX = limit - 10;
    quickInfo.placeBox(box);
    EXPECT_EQ(box.left, limit - width);
    EXPECT_EQ(box.width, width);

    // Now the whole span is too narrow: the left edge stops at the margin and the width shrinks to
    // what lies between margin and limit, 953 of 1000 pixels.
    box.segment(1, 1).text = std::string(400, 'x');
    box.mouseX = limit - 10;
    quickInfo.placeBox(box);
    EXPECT_EQ(box.left, margin);
    EXPECT_EQ(box.width, limit - margin);
}

TEST_F(QuickInfoBox, WidthEstimates)
{
    // 7 pixels per average character.
    struct Case {
        int kind;
        std::string line1;
        std::string line2;
        int textWidth;
        int textLen;
        int expected;
    };
    const std::string twelve(12, 'x');
    const std::string thirty(30, 'x');
    // The casts cut off fractions: 15 * 7 * 1.15 is 120.75 and gives 120. In the last case the
    // drawn 150 pixels exceed the 96 estimated for the bare text, and the 54 more make 174.
    const std::vector<Case> cases{
        {QINFO_DAY, twelve, "", 0, 0, static_cast<int>((12 + 3) * 7 * 1.15)},
        {QINFO_DAY, "", thirty, 0, 0, static_cast<int>((30 + 2) * 7 * 1.12)},
        {QINFO_HOLIDAY, "GESETZL. FEIERTAG in allen BUNDESL\xc4NDERN", "", 0, 0, static_cast<int>((40 + 2) * 7 * 1.28)},
        // No capitals: A is the factor, the estimate of 12 characters (99) stands above the
        // drawn width 80, the subject is short: r.
        {QINFO_EVENT, twelve, "", 80, 12, static_cast<int>(static_cast<int>((12 + 3) * 7 * 1.15) * 1.15 / 1.15)},
        // The drawn text is wider than estimated: the difference is added.
        {QINFO_EVENT, twelve, "", 150, 12, 150 + 120 - static_cast<int>(7 * 1.15 * 12)},
    };
    for (const Case& c : cases) {
        QuickInfoContent box;
        box.kind = c.kind;
        box.segment(1, 1).text = c.line1;
        box.segment(2, 1).text = c.line2;
        box.countLines();
        box.evTextWidth = c.textWidth;
        box.evTextLen = c.textLen;
        EXPECT_EQ(quickInfo.estimateBoxWidth(box), c.expected) << c.line1 << c.line2;
    }
}

TEST_F(QuickInfoBox, FittingALineCutsOneSegmentAndEmptiesTheRest)
{
    // 7 pixels per character; the box of 200 pixels takes lines up to 193 pixels.
    struct Case {
        std::vector<std::string> segments;
        std::vector<std::string> expected;
    };
    // In the second case the a's take 140 of 193 pixels; the 53 left hold 7 characters, so 4 b's
    // and three dots. In the third, 27 characters make 189 pixels and 28 would make 196.
    const std::vector<Case> cases{
        {{"kurz", " und gut"}, {"kurz", " und gut"}},
        {{std::string(20, 'a'), std::string(20, 'b'), "c"}, {std::string(20, 'a'), std::string(4, 'b') + "...", ""}},
        {{std::string(40, 'a'), "b"}, {std::string(24, 'a') + "...", ""}},
    };
    for (const Case& c : cases) {
        QuickInfoLine line;
        for (std::size_t i = 0; i < c.segments.size(); ++i)
            line.segments[i + 1].text = c.segments[i];
        line.count = static_cast<int>(c.segments.size());
        quickInfo.fitLineToWidth(calendar.surface, line, 200);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(line.segments[i + 1].text, c.expected[i]) << "segment " << i + 1;
    }
}

TEST_F(QuickInfoBox, PaintDrawsTheSegmentsOnTheBoxColour)
{
    moveTo(30, 100);
    moveTo(45, 100);
    tickAfter(450);
    ASSERT_TRUE(quickInfo.isActive());
    RecordingSurface surface;
    quickInfo.paint(surface);
    EXPECT_FALSE(surface.texts.empty());
    EXPECT_EQ(surface.texts.front().text, shownQuickInfo.segment(1, 1).text);

    // A day box of the 0.0.0 row is not painted.
    shownQuickInfo.segment(1, 1).text = "  , 00.00.00";
    RecordingSurface none;
    quickInfo.paint(none);
    EXPECT_TRUE(none.texts.empty());
}

TEST_F(QuickInfoBox, SelectionTimeStamps)
{
    // The result is 0 while neither click has a stamp, 1 if the left click is the later one and 2
    // if the right one is; equal stamps count for the left.
    EXPECT_EQ(compareSelectionTimeStamps(), 0);
    lastLeftClick.clockMs = 2000;
    EXPECT_EQ(compareSelectionTimeStamps(), 1);
    lastRightClick.clockMs = 2000;
    EXPECT_EQ(compareSelectionTimeStamps(), 1);
    lastRightClick.clockMs = 2500;
    EXPECT_EQ(compareSelectionTimeStamps(), 2);
}

}  // namespace

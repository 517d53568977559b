/*
 * Checks how the year table records the x ranges that texts and bars take on each day row, and how
 * those records decide where a new text goes. The tests either enter ranges directly with alloc or
 * let placeText lay out a text, then read the rows back through the table's queries and the free
 * functions, which take no table. placeText reads the wanted x from the global curPrintDC and
 * leaves the final x there, so tests that check a position set it first. startTable empties the
 * records, which lets a loop begin each layout afresh.
 */
#include "render/SpanBase.h"

#include "CalendarTestDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests keep these references while they add further events and call startTable again, so
// neither may move what it has already handed out.
class SpanTable : public ::testing::Test {
protected:
    // Has to stay the first member, because the references below are initialised from it in order
    // of declaration.
    CalendarTestDoc cal;
    SpanScreenCalVert& table = cal.startTable();
    // Covers 10 to 14 March (days 69-73); its bar was recorded from x 150 to 210.
    Event& longEvent = cal.event(CDate(10, 3, 2025), CDate(14, 3, 2025), "Messe");
    Event& otherEvent = cal.event(CDate(11, 3, 2025), CDate(11, 3, 2025), "Arzt");
};

// collides answers true when the range is free, which is why its result is compared with isFree.
TEST_F(SpanTable, RangesIncludeBothEndsOfABar)
{
    // The bar ends at 300 on its first row, 69, and at 210 on the four rows below. The queries ask
    // about row 70, so 210 still blocks and 211 is free.
    table.alloc(150, 300, 210, 69, 5, &longEvent);
    struct Case {
        int x0;
        int x1;
        bool isFree;
    };
    const std::vector<Case> cases{
        {100, 149, true},  {100, 150, false}, {210, 260, false}, {211, 260, true},
        {160, 170, false}, {100, 400, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.collides(c.x0, c.x1, c.x1, 70, 1, &otherEvent), c.isFree) << c.x0 << "-" << c.x1;
    // The event's own bar never blocks it.
    EXPECT_TRUE(table.collides(150, 210, 210, 70, 1, &longEvent));
}

// Only an entry spanning more than one day counts as a bar. This one has a day count of 1, so its
// range of 100 to 300 blocks nobody.
TEST_F(SpanTable, SingleDayEntriesNeverBlock)
{
    table.alloc(100, 300, 300, 70, 1, &otherEvent);
    EXPECT_TRUE(table.collides(150, 200, 200, 70, 1, &longEvent));
    EXPECT_EQ(table.getSpanEventAtX(150, 70), nullptr);
    EXPECT_TRUE(isXRangeFreeOnSpanRow(150, 200, 70));
}

TEST_F(SpanTable, ABarPastTheYearsEndGoesOnAtTheTop)
{
    table.alloc(150, 300, 210, 360, 10, &longEvent);
    for (int row = 1; row <= 366; ++row) {
        // Ten rows from 360 on are six up to 365, the last day of 2025, and then rows 1 to 4. Row
        // 366 stays empty.
        const bool isCovered = (row >= 360 && row <= 365) || row <= 4;
        EXPECT_EQ(table.getSpanEntries(row).size(), isCovered ? 1U : 0U) << row;
    }
    // Row 360 is the bar's first and has the wide end; row 2 is a continuation and has the narrow
    // one.
    EXPECT_EQ(table.getSpanEntries(360)[0].xEnd, 300);
    EXPECT_EQ(table.getSpanEntries(2)[0].xEnd, 210);
}

TEST_F(SpanTable, CollidesLooksNoFurtherThanRow732WhileAllocRecordsTo735)
{
    // With a year as long as the table, rows past 365 are reached directly instead of going on at
    // the top.
    table.setYearDays(SpanBase::numRows);
    // The false does not mean that nothing was stored: rows 730 to 735 all hold the entry
    // afterwards.
    EXPECT_FALSE(table.alloc(150, 210, 210, 730, 6, &longEvent));
    for (int row = 730; row <= 735; ++row)
        EXPECT_EQ(table.getSpanEntries(row).size(), 1U) << row;
    EXPECT_FALSE(table.collides(150, 210, 210, 732, 2, &otherEvent));
    EXPECT_TRUE(table.collides(150, 210, 210, 733, 3, &otherEvent));
}

TEST_F(SpanTable, EntriesOfARowStayInXOrderWithEqualStartsInInsertionOrder)
{
    Event& third = cal.event(CDate(10, 3, 2025), CDate(12, 3, 2025), "Kurs");
    // Entered from right to left, so the order found below must come from the insertion by x.
    table.alloc(300, 340, 340, 70, 2, &third);
    table.alloc(150, 210, 210, 70, 2, &longEvent);
    table.alloc(150, 180, 180, 70, 2, &otherEvent);
    const auto entries = table.getSpanEntries(70);
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].event, &longEvent);
    EXPECT_EQ(entries[1].event, &otherEvent);
    EXPECT_EQ(entries[2].event, &third);
}

TEST_F(SpanTable, QueriesFindTheBarsAroundAnX)
{
    Event& third = cal.event(CDate(10, 3, 2025), CDate(12, 3, 2025), "Kurs");
    table.alloc(150, 210, 210, 70, 2, &longEvent);
    table.alloc(300, 340, 340, 70, 2, &third);
    // x 160 lies within 150 to 210, so that bar's end comes back. 220 and 290 both lie between the
    // bars, which gives -1.
    EXPECT_EQ(table.findSpanEndAtEnds(100, 160, 70, 1), 210);
    EXPECT_EQ(table.findSpanEndAtEnds(220, 290, 70, 1), -1);
    EXPECT_EQ(table.findSpanEndLeftOf(250, 70, 1), 210);
    // -2 says that x lies inside a bar, -1 that no bar ends left of it; a check for a negative
    // value alone would mix them up.
    EXPECT_EQ(table.findSpanEndLeftOf(160, 70, 1), -2);
    EXPECT_EQ(table.findSpanEndLeftOf(100, 70, 1), -1);
    EXPECT_EQ(table.findNextSpanStart(220, 70, 1), 300);
    EXPECT_EQ(table.findNextSpanStart(320, 70, 1), -1);
    EXPECT_EQ(table.getRightmostSpanEnd(70), 340);
    EXPECT_EQ(table.getSpanEventAtX(320, 70), &third);
    // The bar at 300 belongs to third, so it is another's for longEvent but not for third itself.
    EXPECT_TRUE(hasOtherSpanRightOf(220, 70, &longEvent));
    EXPECT_FALSE(hasOtherSpanRightOf(220, 70, &third));
}

// The first row of the range holding any text answers, even when it holds only a single day's
// text: a bar further down never speaks for it.
TEST_F(SpanTable, TheFirstRowWithAnyTextAnswersForTheBarsLeftOfAnX)
{
    // Row 70 is still empty, so the search over rows 70 and 71 takes its answer from the bar on
    // 71.
    table.alloc(150, 210, 210, 71, 2, &longEvent);
    struct Case {
        int x;
        int expectedOnBarRow;
        int expectedBehindSingleDayRow;
    };
    const std::vector<Case> cases{{250, 210, -1}, {160, -2, -1}, {100, -1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(table.findSpanEndLeftOf(c.x, 70, 2), c.expectedOnBarRow) << c.x;
    table.alloc(20, 90, 90, 70, 1, &otherEvent);
    for (const Case& c : cases)
        EXPECT_EQ(table.findSpanEndLeftOf(c.x, 70, 2), c.expectedBehindSingleDayRow) << c.x;
}

// Where the text lands: the first event text of a row gets no gap, whether it is the row's first
// text or the second behind a holiday.
TEST_F(SpanTable, OnlyTextsAfterTheFirstGetTheGap)
{
    struct Case {
        int textsBefore;
        bool hasLeadItem;
        int expectedX;
    };
    // The gap is 8 pixels: a second event text wanted at 200 lands at 208.
    const std::vector<Case> cases{{0, false, 200}, {0, true, 200}, {1, false, 208}, {1, true, 208}};
    for (const Case& c : cases) {
        cal.startTable();
        table.startDayRow(c.hasLeadItem);
        for (int n = 0; n < c.textsBefore; ++n) {
            // placeText can shorten the string it is given, so each call gets a fresh one.
            std::string before = "x";
            curPrintDC.x = 100;
            table.placeText(otherEvent, before, 70, 1, 365, c.hasLeadItem);
        }
        curPrintDC.x = 200;
        std::string text = "Arzt";
        table.placeText(otherEvent, text, 70, 1, 365, c.hasLeadItem);
        EXPECT_EQ(curPrintDC.x, c.expectedX) << c.textsBefore << " " << c.hasLeadItem;
    }
}

// The event lasts five days in both passes; the setting alone decides whether row 70 gets an entry
// and a bar is painted.
TEST_F(SpanTable, WithoutSpanDurationsEveryTextTakesOnlyItsOwnRow)
{
    for (const bool showSpans : {false, true}) {
        CfgVars::doShowSpanDurations = showSpans;
        cal.startTable();
        cal.surface.clearLog();
        std::string text = "Messe";
        curPrintDC.x = 100;
        table.placeText(longEvent, text, 69, 5, 365, false);
        EXPECT_EQ(table.getSpanEntries(69).size(), 1U);
        EXPECT_EQ(table.getSpanEntries(70).size(), showSpans ? 1U : 0U);
        EXPECT_EQ(cal.surface.fills.empty(), !showSpans);
    }
}

// A single-day text "Besprechung" (77 pixels) placed at x 100 on day 70 between the bars given.
struct PlacementCase {
    std::vector<std::pair<int, int>> bars;
    int expectedX;
};

TEST_F(SpanTable, TextsGoRightOfTheBarsThatCrossTheirDay)
{
    // The text would cover 100 to 177. It meets the bar at 150 and moves to 210 + 8 = 218, reaches
    // 295 there and meets the one at 230, moves to 268, reaches 345 and ends up at 348 behind the
    // third. A bar starting at 250 leaves it at 100.
    const std::vector<PlacementCase> cases{
        {{{150, 210}}, 218},
        {{{150, 210}, {230, 260}}, 268},
        {{{150, 210}, {230, 260}, {300, 340}}, 348},
        {{{250, 300}}, 100},
    };
    for (const PlacementCase& c : cases) {
        cal.startTable();
        for (const auto& [start, end] : c.bars) {
            Event& bar = cal.event(CDate(9, 3, 2025), CDate(13, 3, 2025), "Bar");
            table.alloc(start, end, end, 68, 5, &bar);
        }
        std::string text = "Besprechung";
        curPrintDC.x = 100;
        table.startDayRow(false);
        table.placeText(otherEvent, text, 70, 1, 365, false);
        EXPECT_EQ(curPrintDC.x, c.expectedX) << c.bars.size();
        EXPECT_EQ(text, "Besprechung");
        for (const auto& [start, end] : c.bars)
            EXPECT_TRUE(curPrintDC.x > end || curPrintDC.x + 77 < start);
    }
}

TEST_F(SpanTable, ACrowdedRowSqueezesTheTextInFrontOfTheNextBar)
{
    CfgVars::doApplyLimitTextLen = true;
    DayTables& days = cal.doc.getDayTables();
    days.dayItemsCount[70] = 1;
    // The day's texts are 900 wide with only 600 free. The text then keeps its x and is cut to end
    // before the bar at 400, where the uncrowded cases above move it behind the bar.
    days.dayItemsWidth[70] = 900;
    days.dayFreeWidth[70] = 600;
    table.setDayRowMeasures(1, 200);
    table.alloc(400, 460, 460, 68, 5, &longEvent);
    std::string text(60, 'a');
    table.setTextWidthAt(1, 420);
    table.startDayRow(false);
    curPrintDC.x = 100;
    table.placeText(otherEvent, text, 70, 1, 365, false);

    EXPECT_EQ(curPrintDC.x, 100);
    EXPECT_LT(text.size(), 60U);
    EXPECT_EQ(text.substr(text.size() - 2), "..");
    EXPECT_LT(100 + cal.surface.measureText(text).width, 400);
    EXPECT_EQ(table.getSpanEntries(70).front().event, &otherEvent);
    EXPECT_EQ(table.getSpanEntries(70).front().xEnd, 380);
}

TEST_F(SpanTable, ManyTextsAndAnOverlongEventStayInsideTheTable)
{
    CfgVars::doApplyLimitTextLen = true;
    cal.doc.getDayTables().dayItemsCount[5] = 41;
    table.setDayRowMeasures(41, 20);
    table.startDayRow(false);
    for (int n = 0; n < 40; ++n)
        table.setTextWidthAt(n + 1, 50);
    for (int n = 0; n < 40; ++n) {
        std::string text = "Termin " + std::to_string(n);
        table.placeText(otherEvent, text, 5, 1, 365, false);
    }
    // The ordinal counts from 1, so after 40 texts it stands at 41.
    EXPECT_EQ(table.getTextOrdinal(), 41);

    std::string text = "Weltreise";
    curPrintDC.x = 100;
    curPrintDC.y = 80;
    cal.surface.clearLog();
    // From day 3 on, 740 days would run to day 742. Past the year's end the row is the day less
    // 365, which puts day 735 on row 370.
    table.placeText(longEvent, text, 3, 740, 365, false);
    // Days 3 to 735 got their entries (day 735 on row 370), the rest is cut, and the bar ends in
    // the arrow that says so.
    EXPECT_EQ(table.getSpanEntries(370).size(), 1U);
    EXPECT_TRUE(table.getSpanEntries(371).empty());
    EXPECT_FALSE(cal.surface.fills.empty());
    EXPECT_EQ(cal.surface.lines.size(), 2U);
}

// After a rebuild of the display array the ranges still describe the picture on screen, so the
// change checks see the bar; only its event, gone with the old array, is no longer handed out.
TEST_F(SpanTable, AQueryAfterARebuildOfTheDisplayArrayKeepsTheRangesButNotTheEvents)
{
    table.alloc(150, 210, 210, 69, 5, &longEvent);
    ASSERT_EQ(table.getSpanEventAtX(160, 70), &longEvent);
    cal.doc.buildDisplayEventArray(CDate(1, 1, 2025), CDate(31, 12, 2025), 0);
    EXPECT_TRUE(table.isStale());
    EXPECT_EQ(table.getSpanEventAtX(160, 70), nullptr);
    EXPECT_FALSE(isXRangeFreeOnSpanRow(150, 210, 70));
    EXPECT_TRUE(isXRangeFreeOnSpanRow(211, 260, 70));
    EXPECT_TRUE(cal.doc.dayRowNeedsRelayoutAt(CDate(11, 3, 2025), 0));
    EXPECT_TRUE(cal.doc.dayRowNeedsRelayout(CDate(11, 3, 2025)));
    EXPECT_FALSE(cal.doc.dayRowNeedsRelayout(CDate(20, 3, 2025)));
    // Any bar right of x counts as another event's: the events cannot be told apart any more.
    EXPECT_TRUE(hasOtherSpanRightOf(100, 70, &longEvent));
    // The next draw makes it current again.
    cal.startTable();
    EXPECT_FALSE(table.isStale());
}

}  // namespace

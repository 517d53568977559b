/*
 * Checks the layout answers of the calendar document: which events become spans, how many extra
 * rows they take, what a click hits, and when a day row must be laid out again. Every test starts
 * with its own CalendarTestDoc, fills it with events or bars, and then queries cal.doc. Part of
 * the input is global (CfgVars, workAreaWidthPx, pendingNavJump), so a test sets those values
 * before the query that depends on them.
 */
#include "render/DocCal.h"

#include "CalendarTestDoc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class CalendarDocument : public ::testing::Test {
protected:
    CalendarTestDoc cal;
};

TEST_F(CalendarDocument, ATimedEventEndingAtMidnightCoversOnlyTheDaysItReaches)
{
    struct Case {
        CDate end;
        int endMinutes;
        bool spansSeveralDays;
    };
    // All cases start on 10 March at 600. An end on 11 March at 0 doesn't touch that day, so the
    // event stays on one day, while 12 March at 0 still covers all of the 11th.
    const std::vector<Case> cases{
        {CDate(11, 3, 2025), 0, false},
        {CDate(12, 3, 2025), 0, true},
        {CDate(11, 3, 2025), 60, true},
        {CDate(10, 3, 2025), 720, false},
    };
    for (const Case& c : cases) {
        Event& event = cal.event(CDate(10, 3, 2025), c.end, "Feier");
        event.hasTime = true;
        event.startTime = QorTime(600);
        event.endTime = QorTime(c.endMinutes);
        EXPECT_EQ(event.spansSeveralDays(), c.spansSeveralDays) << c.end.getDay() << " " << c.endMinutes;
        EXPECT_EQ(event.isDrawnAsSpan(), c.spansSeveralDays);
    }
}

TEST_F(CalendarDocument, ExtraRowsCountTheMonthHeadingsAndTheExtra29February)
{
    const Event& event = cal.event(CDate(30, 1, 2025), CDate(2, 3, 2025), "Kur");
    CfgVars::doAlwaysShow29Feb = true;
    // The span passes 1 February and 1 March, which gives two month headings. The 29 February row
    // comes on top only if both the argument and the setting are true.
    EXPECT_EQ(cal.doc.getExtraRowsInSpan(event, false), 2);
    EXPECT_EQ(cal.doc.getExtraRowsInSpan(event, true), 3);
    CfgVars::doAlwaysShow29Feb = false;
    EXPECT_EQ(cal.doc.getExtraRowsInSpan(event, true), 2);
    // Clipped to the shown year.
    const Event& longer = cal.event(CDate(20, 11, 2025), CDate(10, 2, 2026), "Reise");
    // Only the December heading falls in 2025; those for January and February belong to 2026.
    EXPECT_EQ(cal.doc.getExtraRowsInSpan(longer, true), 1);
}

TEST_F(CalendarDocument, TheWidestLineIsTheWorkAreaLessTheFrame)
{
    workAreaWidthPx = 1920;
    // The frame takes 19 pixels: 1920 - 19 = 1901.
    EXPECT_EQ(cal.doc.getMaxWidth(), 1901);
}

TEST_F(CalendarDocument, ADayWithoutAShownHolidayHitsNothing)
{
    // Filled with non-default values so that the check below proves a miss resets the position.
    EventLayoutPos pos{1, 2, 3, 4};
    CDate date;
    EXPECT_FALSE(cal.doc.hitTestDayRow(150, 40, pos, date));
    EXPECT_EQ(pos, EventLayoutPos{});
    EXPECT_EQ(date, CDate(10, 3, 2025));

    // Christmas, drawn from x 100 to 200.
    cal.view.hitDate = CDate(25, 12, 2025);
    HolidayDayEntry& christmas = cal.doc.getHolidayTable().getDay(CDate(25, 12, 2025).getDayOfYear());
    ASSERT_TRUE(christmas.isHoliday);
    christmas.labelRow = 900;
    christmas.labelLeft = 100;
    christmas.labelRight = 200;
    EXPECT_TRUE(cal.doc.hitTestDayRow(150, 40, pos, date));
    EXPECT_EQ(pos.xStart, 100);
    // Same row, but x 250 lies beyond the label's right edge at 200.
    EXPECT_FALSE(cal.doc.hitTestDayRow(250, 40, pos, date));
}

TEST_F(CalendarDocument, TheWeekdayTableFollowsTheYear)
{
    cal.doc.buildWeekdayTable(CDate(1, 1, 2024));
    const WeekdayTable& table = cal.doc.getWeekdays();
    EXPECT_TRUE(table.valid);
    EXPECT_EQ(table.weekday[1], 1);  // 1 January 2024 was a Monday
    // The tables are indexed by day of the year from 1, so 29 February is 31 + 29 = 60.
    EXPECT_EQ(table.weekday[60], 4);  // 29 February, a Thursday
    EXPECT_EQ(table.weekdayName[366], "Di");
    EXPECT_EQ(table.dayNumber[200], 200);
}

TEST_F(CalendarDocument, RowsFarFromTheVisiblePartCountOnlyWhileAJumpIsPending)
{
    // At 16 pixels a line, a height of 800 holds 50 rows: row 40 fits within that, row 300 is far
    // outside.
    cal.doc.lineHeight = 16;
    cal.doc.drawScreenHeight = 800;
    EXPECT_TRUE(cal.doc.isRowNearVisibleArea(300));
    pendingNavJump = 1;
    EXPECT_TRUE(cal.doc.isRowNearVisibleArea(40));
    EXPECT_FALSE(cal.doc.isRowNearVisibleArea(300));
    // The jump is still pending here, so printing alone makes the distant row count again.
    cal.view.printing = true;
    EXPECT_TRUE(cal.doc.isRowNearVisibleArea(300));
}

// A bar of a series occurrence counts in the layout only while another bar lies right of it.
TEST_F(CalendarDocument, OnlyOccurrencesWithABarRightOfThemCountInTheSpanLayout)
{
    SpanScreenCalVert& table = cal.startTable();
    Event& occurrence = cal.event(CDate(11, 3, 2025), CDate(11, 3, 2025), "Kurs");
    occurrence.serAppType = SER_APP_ELEM;
    occurrence.pos.xStart = 120;
    // A null event counts even though the table has no bars yet.
    EXPECT_TRUE(cal.doc.isEventInSpanLayout(nullptr));
    EXPECT_FALSE(cal.doc.isEventInSpanLayout(&occurrence));
    Event& messe = cal.event(CDate(10, 3, 2025), CDate(14, 3, 2025), "Messe");
    table.alloc(300, 400, 360, 69, 5, &messe);
    EXPECT_TRUE(cal.doc.isEventInSpanLayout(&occurrence));
}

TEST_F(CalendarDocument, ADayRowNeedsANewLayoutWhenABarReachesIntoItsTexts)
{
    const RestoreOnExit<int> view(CfgVars::actView);
    CfgVars::actView = CfgVars::calViewNum;
    const CDate day(11, 3, 2025);
    CalendarTestDoc::showInDisplay({makeDatedEvent(day, -1, "Arzt")});
    cal.doc.buildWeekdayTable(CDate(1, 1, 2025));
    SpanScreenCalVert& table = cal.startTable();
    EXPECT_FALSE(cal.doc.dayRowNeedsRelayout(day));
    EXPECT_FALSE(cal.doc.dayRowNeedsRelayoutAt(day, 0));

    Event& messe = cal.event(CDate(10, 3, 2025), CDate(14, 3, 2025), "Messe");
    table.alloc(150, 300, 210, 69, 5, &messe);
    EXPECT_TRUE(cal.doc.dayRowNeedsRelayout(day));
    EXPECT_TRUE(cal.doc.dayRowNeedsRelayoutAt(day, 200));
    // The answer depends on the position: 200 is affected by the bar, 220 no longer is.
    EXPECT_FALSE(cal.doc.dayRowNeedsRelayoutAt(day, 220));

    // Without a bar, a shown record of several days starting on the date still needs one.
    cal.startTable();
    Event twoDays = makeDatedEvent(day, -1, "Tagung");
    twoDays.endDate = CDate(12, 3, 2025);
    CalendarTestDoc::showInDisplay({twoDays});
    EXPECT_TRUE(cal.doc.dayRowNeedsRelayout(day));
    // The record of several days matters only to the check without a position; with no bar in the
    // table, the positional one stays false.
    EXPECT_FALSE(cal.doc.dayRowNeedsRelayoutAt(day, 0));

    // Without duration bars, or in the list view, no row is laid out by what other days hold.
    table.alloc(150, 300, 210, 69, 5, &messe);
    // The bar is the one that made both checks true above, so a false result comes from the
    // setting or the view alone. The loop's view hides the outer guard of the same name, which
    // still lives until the test ends.
    for (const auto& [spans, view] : {std::pair{false, CfgVars::calViewNum}, std::pair{true, CfgVars::listViewNum}}) {
        CfgVars::doShowSpanDurations = spans;
        CfgVars::actView = view;
        EXPECT_FALSE(cal.doc.dayRowNeedsRelayout(day)) << spans << " " << view;
        EXPECT_FALSE(cal.doc.dayRowNeedsRelayoutAt(day, 200)) << spans << " " << view;
    }
}

}  // namespace

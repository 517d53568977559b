#include "render/DocCal.h"

#include "CalendarTestDoc.h"
#include "store/HolidayScans.h"
#include "views/FontHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int dayOf(int i_day, int i_month)
{
    return CDate(i_day, i_month, 2025).getDayOfYear();
}

// The text area is 900 wide, a character 7 and a blank 4 pixels; two blanks between items.
class CalendarLayout : public ::testing::Test {
protected:
    const DayTables& layout(const std::vector<Event>& i_records, gfx::Surface* io_surface = nullptr)
    {
        CalendarTestDoc::showInDisplay(i_records);
        cal.doc.layout(2025, io_surface);
        return cal.doc.getDayTables();
    }

    static Event span(const CDate& i_start, const CDate& i_end, const std::string& i_text)
    {
        Event event = makeDatedEvent(i_start, -1, i_text);
        event.endDate = i_end;
        return event;
    }

    CalendarTestDoc cal;
};

TEST_F(CalendarLayout, ADayWithoutItemsKeepsTheTextAreaLessItsBars)
{
    const DayTables& days = layout({span(CDate(10, 3, 2025), CDate(12, 3, 2025), "Messe")});
    const int start = dayOf(10, 3);
    const int next = dayOf(11, 3);
    EXPECT_EQ(days.dayItemsCount[start], 2.0f);
    EXPECT_EQ(days.dayBarsCount[next], 1);
    EXPECT_EQ(days.dayBarsWidth[next], 35.0f);
    EXPECT_EQ(days.dayWidthPerItem[next], 900.0f - 35.0f);
    EXPECT_EQ(days.dayWideItemsWidth[next], 0.0f);
    EXPECT_EQ(days.dayNarrowItemsWidth[next], 0.0f);
    EXPECT_EQ(days.dayCoveredBySpan[next], 1);
    EXPECT_EQ(days.dayCoveredBySpan[dayOf(13, 3)], 0);
    EXPECT_EQ(days.dayWidthPerItem[dayOf(20, 3)], 900.0f);
}

TEST_F(CalendarLayout, ManyCoveredRowsMakeTheBarsNarrowerButNotBelowEightCharacters)
{
    struct Case {
        int textAreaWidth;
        int numLongEvents;  // each covers 300 days
        float barWidth;
    };
    const std::vector<Case> cases{{1200, 2, 120.0f}, {1200, 3, 100.0f}, {480, 3, 56.0f}};
    for (const Case& c : cases) {
        cal.view.textAreaWidth = c.textAreaWidth;
        std::vector<Event> records;
        for (int n = 0; n < c.numLongEvents; ++n)
            records.push_back(span(CDate(1, 2, 2025), CDate(27, 11, 2025), "Projekt"));
        // A day no bar passes keeps the initial width.
        EXPECT_EQ(layout(records).dayBarWidth[dayOf(20, 12)], c.barWidth) << c.textAreaWidth << " " << c.numLongEvents;
    }
}

TEST_F(CalendarLayout, AnEventPastTheYearsEndReservesBarsOnlyToIt)
{
    const DayTables& days = layout({span(CDate(29, 12, 2025), CDate(3, 1, 2026), "Urlaub")});
    EXPECT_EQ(days.dayBarsCount[364], 1);
    EXPECT_EQ(days.dayBarsCount[365], 1);
    EXPECT_EQ(days.dayBarsCount[366], 0);
    for (int day = 0; day <= 3; ++day)
        EXPECT_EQ(days.dayBarsCount[day], 0) << day;
}

TEST_F(CalendarLayout, WithoutSpanDurationsNoBarIsReserved)
{
    CfgVars::doShowSpanDurations = false;
    const DayTables& days = layout({span(CDate(10, 3, 2025), CDate(12, 3, 2025), "Messe"),
                                    makeDatedEvent(CDate(10, 3, 2025), 600, "Arzt")});
    for (int day = 0; day <= 366; ++day) {
        EXPECT_EQ(days.dayItemsCount[day], days.dayTextsCount[day]) << day;
        EXPECT_EQ(days.dayBarsCount[day], 0) << day;
    }
    EXPECT_EQ(days.dayTextsCount[dayOf(10, 3)], 2.0f);
}

TEST_F(CalendarLayout, WidthsComeFromTheSurfaceOrFromCharacterCounts)
{
    cal.surface.charWidth = 9;
    const Event dentist = makeDatedEvent(CDate(10, 3, 2025), -1, "Zahnarzt");
    EXPECT_EQ(layout({dentist}).dayItemsWidth[dayOf(10, 3)], 56.0f);
    EXPECT_EQ(layout({dentist}, &cal.surface).dayItemsWidth[dayOf(10, 3)], 72.0f);
}

TEST_F(CalendarLayout, TheFreeWidthIsSharedAmongTheDaysItems)
{
    const DayTables& days = layout({makeDatedEvent(CDate(10, 3, 2025), -1, std::string(100, 'a')),
                                    makeDatedEvent(CDate(10, 3, 2025), 600, "Arzt")});
    const int day = dayOf(10, 3);
    // 900 less one gap of two blanks, shared by two items.
    EXPECT_EQ(days.dayFreeWidth[day], 892.0f);
    EXPECT_EQ(days.dayWidthPerItem[day], 446.0f);
    // The long text (700) is wide, the timed one (28 + 42 for its time) narrow.
    EXPECT_EQ(days.dayWideItemsCount[day], 1.0f);
    EXPECT_EQ(days.dayWideItemsWidth[day], 700.0f);
    EXPECT_EQ(days.dayNarrowItemsWidth[day], 70.0f);
}

// With holidays drawn bold, the holiday holds its bold width in the day and is classified by it:
// a name whose plain width is below the day's share but whose bold width is not counts as wide,
// so that the row cuts it to its share rather than letting it run into the next item. The
// summer-time texts, drawn bold as well, are measured the same way.
TEST_F(CalendarLayout, AHolidayIsMeasuredAndClassifiedInTheBoldFontItIsDrawnIn)
{
    const RestoreOnExit<FontHandler*, bool, bool, bool> kept{sharedFontHandler, CfgVars::boldHolidays,
                                                             CfgVars::doShowHolidays, CfgVars::doShowSummerTimes};
    FontHandler fonts;
    sharedFontHandler = &fonts;
    CfgVars::boldHolidays = true;
    CfgVars::doShowHolidays = true;
    CfgVars::doShowSummerTimes = true;
    cal.surface.boldCharWidth = 10;
    cal.doc.getHolidayTable().buildForYear(2025);
    struct Case {
        CDate date;
        std::string text;
    };
    const CDate newYear(1, 1, 2025);
    const CDate summerStart(30, 3, 2025);
    ASSERT_TRUE(summerStart.isSummerTimeStartDay());
    const std::vector<Case> cases{{newYear, cal.doc.getHolidayTable().getName(newYear.getDayOfYear())},
                                  {summerStart, getSummerTimeStartText()}};
    for (const Case& c : cases) {
        ASSERT_FALSE(c.text.empty());
        const auto length = static_cast<float>(c.text.size());
        // Two items share the area less one gap of two blanks: each gets a share between the
        // text's plain and bold width.
        cal.view.textAreaWidth = static_cast<int>(8.5f * length) * 2 + 8;
        const int day = c.date.getDayOfYear();
        const DayTables& days = layout({makeDatedEvent(c.date, -1, "Spaziergang")}, &cal.surface);
        ASSERT_GT(days.dayWidthPerItem[day], 7.0f * length) << c.text;
        ASSERT_LT(days.dayWidthPerItem[day], 10.0f * length) << c.text;
        const float walk = 7.0f * 11.0f;
        const bool walkIsWide = walk >= days.dayWidthPerItem[day];
        EXPECT_EQ(days.dayItemsWidth[day], 10.0f * length + walk) << c.text;
        EXPECT_EQ(days.dayWideItemsCount[day], walkIsWide ? 2.0f : 1.0f) << c.text;
        EXPECT_EQ(days.dayWideItemsWidth[day], 10.0f * length + (walkIsWide ? walk : 0.0f)) << c.text;
        EXPECT_EQ(days.dayNarrowItemsWidth[day], walkIsWide ? 0.0f : walk) << c.text;
    }
}

}  // namespace

#include "CalendarTestDoc.h"

#include "datetime/CDate.h"
#include "fileformats/ExportState.h"
#include "render/ViewLookPalette.h"
#include "settings/EventSpacing.h"
#include "views/PaintNotices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Text = RecordingSurface::Text;

// The calendar of a year drawn on the recording surface, with today on 14 March 2025.
class DrawnCalendar : public ::testing::Test {
protected:
    DrawnCalendar()
    {
        activeViewController = &cal.view;
        areEventArraysLoaded = true;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::doMarkMarkedEvts = true;
        computeViewLookPalette(0);
        cal.doc.paintToday = CDate(14, 3, 2025);
        showYear(2025);
    }

    static void showYear(int i_year)
    {
        displayPeriodStart = CDate(1, 1, i_year);
        displayPeriodEnd = CDate(31, 12, i_year);
    }

    void draw()
    {
        cal.surface.clearLog();
        cal.doc.draw(cal.surface);
    }

    std::vector<Text> textsWhere(const std::function<bool(const Text&)>& i_match) const
    {
        std::vector<Text> found;
        std::copy_if(cal.surface.texts.begin(), cal.surface.texts.end(), std::back_inserter(found), i_match);
        return found;
    }

    const Text* findText(const std::string& i_text) const
    {
        const auto it = std::find_if(cal.surface.texts.begin(), cal.surface.texts.end(),
                                     [&](const Text& i_t) { return i_t.text == i_text; });
        return it == cal.surface.texts.end() ? nullptr : &*it;
    }

    // The y of the day row of i_date: a heading row before each month.
    int rowY(const CDate& i_date) const
    {
        return (i_date.getDayOfYear() + i_date.getMonth() - 1) * cal.view.lineHeight;
    }

    CalendarTestDoc cal;
    ViewBase* savedActive = activeViewController;
    RestoreOnExit<bool, bool, bool, bool, bool, bool, int, bool> settings{
        CfgVars::doShowSunTimes,   CfgVars::doShowBirth,  CfgVars::doShowNormalApp, CfgVars::doShowSerApp,
        CfgVars::doShowHolidays,   CfgVars::invertHolidays, CfgVars::region,       CfgVars::areSaSuBothWeekend};
    RestoreOnExit<bool, bool, int, ViewTextSink*, bool> exportState{isRenderingViewToFile, isExportRunning,
                                                                     exportHiddenEventMode, viewTextSink,
                                                                     highlightLastImported};
    RestoreOnExit<ViewBase*> active{activeViewController};
};

TEST_F(DrawnCalendar, AYearHasAHeadingRowPerMonthAndARowPerDay)
{
    struct Case {
        int year;
        int rows;
    };
    for (const Case c : {Case{2023, 377}, Case{2024, 378}}) {
        showYear(c.year);
        draw();
        EXPECT_EQ(cal.doc.rowCount, c.rows) << c.year;
        EXPECT_EQ(cal.doc.rowIndex, c.rows) << c.year;
        EXPECT_EQ(curPrintDC.y, c.rows * cal.view.lineHeight) << c.year;
        EXPECT_EQ(cal.doc.rowDate, CDate(31, 12, c.year));
    }
}

TEST_F(DrawnCalendar, MonthHeadingIsWhiteOnTheThemesMonthColour)
{
    showYear(2024);
    draw();
    const Text* heading = findText("Januar 2024");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->textColour, gfx::whiteColour);
    EXPECT_EQ(monthRowColour, 0x535353u);
    const auto& fills = cal.surface.fills;
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](const RecordingSurface::Fill& i_fill) {
        return i_fill.y <= 1 && i_fill.colour == 0x535353;
    }));
    ASSERT_NE(findText("Dezember 2024"), nullptr);
}

TEST_F(DrawnCalendar, WeekLabelsStandOnWednesdaysOnlyInsideTheirMonth)
{
    showYear(2024);
    draw();
    const std::vector<Text> labels = textsWhere([](const Text& i_t) { return i_t.text == "KW"; });
    int wednesdays = 0;
    for (CDate d(1, 1, 2024); d.getYear() == 2024; d = d.getNextDay())
        wednesdays += d.getWeekday() == 3 ? 1 : 0;
    ASSERT_EQ(static_cast<int>(labels.size()), wednesdays);
    const int line = cal.view.lineHeight;
    const int yOffset = curPrintDC.textYOffset;
    struct Case {
        CDate wednesday;
        double offsetLines;  // of the number below the row's top
    };
    // 3 January: within the month; 31 January: the month's last day; 28 February 2024: the day
    // before the last; 1 May: the month's first day.
    for (const Case c : {Case{CDate(3, 1, 2024), 0.5}, Case{CDate(31, 1, 2024), 3.5},
                         Case{CDate(28, 2, 2024), -0.5}, Case{CDate(1, 5, 2024), 1.5}}) {
        const int numberY = rowY(c.wednesday) + static_cast<int>(c.offsetLines * line) + yOffset;
        char week[8];
        std::snprintf(week, sizeof week, "%02d", c.wednesday.getWeekOfYear());
        const auto numbers = textsWhere([&](const Text& i_t) { return i_t.text == week && i_t.y == numberY; });
        EXPECT_EQ(numbers.size(), 1u) << c.wednesday.getDateStr(4);
        const auto labelsAbove = textsWhere([&](const Text& i_t) { return i_t.text == "KW" && i_t.y == numberY - line; });
        EXPECT_EQ(labelsAbove.size(), 1u) << c.wednesday.getDateStr(4);
    }
}

TEST_F(DrawnCalendar, TodaysRowEndsInTwentyStripsFadingFromRed)
{
    draw();
    const int top = rowY(CDate(14, 3, 2025));
    const int x0 = cal.view.getTextColumnX();
    std::vector<RecordingSurface::Fill> strips;
    for (const auto& fill : cal.surface.fills)
        if (fill.y == top && fill.width == 2 && fill.x >= x0)
            strips.push_back(fill);
    ASSERT_EQ(strips.size(), 20u);
    double weight = 12.0;
    for (std::size_t i = 0; i < strips.size(); ++i, weight *= 0.745) {
        const double red = (216.0 * weight + (todayMarkColour & 0xFF)) / (weight + 1.0);
        const double green = ((todayMarkColour >> 8) & 0xFF) / (weight + 1.0);
        const double blue = ((todayMarkColour >> 16) & 0xFF) / (weight + 1.0);
        const gfx::Colour expected = static_cast<gfx::Colour>(red) | (static_cast<gfx::Colour>(green) << 8) |
                                     (static_cast<gfx::Colour>(blue) << 16);
        EXPECT_EQ(strips[i].colour, expected) << i;
        EXPECT_EQ(strips[i].x, x0 + 2 * static_cast<int>(i));
    }
}

TEST_F(DrawnCalendar, SunTimesTakeTheColoursOfWorkdaysWeekendsAndToday)
{
    CfgVars::doShowSunTimes = true;
    CfgVars::areSaSuBothWeekend = true;
    RestoreOnExit<bool> pale{paleTodayText};
    paleTodayText = false;
    draw();
    struct Case {
        CDate date;
        gfx::Colour sunrise;
        gfx::Colour sunset;
    };
    const int sunriseX = cal.view.getTextColumnX() + static_cast<int>(1.5f * cal.view.getAvgCharWidth());
    for (const Case c : {Case{CDate(13, 3, 2025), sunriseWorkdayColour, sunsetWorkdayColour},
                         Case{CDate(15, 3, 2025), sunriseWeekendColour, sunsetWeekendColour},
                         Case{CDate(14, 3, 2025), 0x68F8FF, 0x68F8FF}}) {
        const int y = rowY(c.date) + curPrintDC.textYOffset;
        const auto row = textsWhere([&](const Text& i_t) { return i_t.y == y && i_t.x >= sunriseX; });
        ASSERT_GE(row.size(), 2u) << c.date.getDateStr(4);
        EXPECT_EQ(row[0].x, sunriseX);
        EXPECT_EQ(row[0].textColour, c.sunrise) << c.date.getDateStr(4);
        EXPECT_EQ(row[1].textColour, c.sunset) << c.date.getDateStr(4);
    }
}

TEST_F(DrawnCalendar, SummerTimeTextStandsRightOfTheHolidayOnItsDay)
{
    // Easter Sunday 2024 is the day summer time starts.
    showYear(2024);
    CfgVars::doShowHolidays = true;
    CfgVars::doShowSummerTimes = true;
    draw();
    const CDate day(31, 3, 2024);
    ASSERT_TRUE(day.isSummerTimeStartDay());
    const int y = rowY(day) + curPrintDC.textYOffset;
    const auto row = textsWhere([&](const Text& i_t) { return i_t.y == y && i_t.x >= cal.view.eventTextX; });
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].text, cal.doc.getHolidayTable().getName(day.getDayOfYear()));
    EXPECT_GT(row[1].x, row[0].x + row[0].width);
    EXPECT_EQ(row[1].textColour, dstChangeColour);
    EXPECT_EQ(cal.doc.summerStartDate, day);
    EXPECT_EQ(cal.doc.summerStartTextPos.xStart, row[1].x);
}

}  // namespace

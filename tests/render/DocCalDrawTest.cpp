#include "CalendarTestDoc.h"
#include "LetterPrintPage.h"
#include "SydneyBesideBerlin.h"

#include "datetime/CDate.h"
#include "datetime/HolidayRegions.h"
#include "fileformats/ExportState.h"
#include "store/JumpMark.h"
#include "navigation/QorQuickInfo.h"
#include "views/PaintPassState.h"
#include "render/EventLineColours.h"
#include "render/ViewLookPalette.h"
#include "settings/EventSpacing.h"
#include "settings/SettingsStoreState.h"
#include "common/ScopedTimeZone.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/ZoneStateGuard.h"
#include "views/PaintNotices.h"
#include "views/ViewPrint.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include "foundation/textstore/StringMgr.h"
#include "settings/OptionValueTexts.h"
#include "store/HolidayScans.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "store/EventArrayEdit.h"
#include "store/StoredEventEdits.h"

#include <algorithm>
#include <set>
#include <cctype>
#include <array>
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
        // The whole year is in sight, so that a draw after the first draws every row again too.
        cal.calendar.mainView.clientHeight = 400 * cal.view.lineHeight;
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
    RestoreOnExit<bool, bool, ViewTextSink*, bool> exportState{isRenderingViewToFile, isExportRunning, viewTextSink,
                                                               importMarksShown};
    // Hidden events keep their texts again after a test that wrote them neutral.
    struct HiddenInFullReset {
        ~HiddenInFullReset() { doWriteHiddenEventsInFull = 1; }
    } hiddenInFullReset;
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

TEST_F(DrawnCalendar, AnExtra29FebruaryRowIsGreyedAndSharesTheDayOfFirstMarch)
{
    CfgVars::doAlwaysShow29Feb = true;
    draw();
    EXPECT_EQ(cal.doc.rowCount, 378);
    EXPECT_EQ(curPrintDC.y, 378 * cal.view.lineHeight);
    // Rows 60 and 61 are 28 and 29 February, 62 the heading of March, 63 and 64 the 1st and 2nd.
    const int line = cal.view.lineHeight;
    const auto dateTexts = [&](int i_row) {
        const int y = i_row * line + curPrintDC.textYOffset;
        return textsWhere([&](const Text& i_t) { return i_t.y == y && i_t.x < cal.view.getTextColumnX(); });
    };
    struct Case {
        int row;
        std::string weekday;
        std::string day;
        gfx::Colour colour;
    };
    for (const Case& c : {Case{60, "Fr., ", "28.", gfx::blackColour}, Case{61, "Sa., ", "29.", 0x808080},
                          Case{63, "Sa., ", "01.", gfx::blackColour}, Case{64, "So., ", "02.", gfx::blackColour}}) {
        const auto texts = dateTexts(c.row);
        ASSERT_EQ(texts.size(), 3u) << c.row;
        EXPECT_EQ(texts[0].text, c.weekday) << c.row;
        EXPECT_EQ(texts[1].text, c.day) << c.row;
        EXPECT_EQ(texts[0].textColour, c.colour) << c.row;
    }
}

TEST_F(DrawnCalendar, AnActiveQuickInfoRestsAfterTheFirstFullDraw)
{
    RestoreOnExit<int> passes{paintPassCount};
    QorQuickInfo& quickInfo = *cal.view.getQuickInfo();
    struct Case {
        int passCount;
        bool activeAfter;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        paintPassCount = c.passCount;
        quickInfo.setActive(true);
        draw();
        EXPECT_EQ(quickInfo.isActive(), c.activeAfter) << c.passCount;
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

// The line at the week column's width runs down the whole content, heading rows included, left of
// the headings' text; the line at the date column's width, which a heading's text runs across,
// only through each month's day rows. A row spacing so wide that the week column reaches into the
// headings' text keeps that line off the heading rows too.
TEST_F(DrawnCalendar, TheWeekColumnLineRunsDownTheWholeContentTheDateColumnLineMonthByMonth)
{
    using Line = RecordingSurface::Line;
    const int headingTextX = 4 * 7 + 2;
    for (const int line : {16, headingTextX - 1, headingTextX, 40}) {
        SCOPED_TRACE(line);
        cal.view.lineHeight = line;
        draw();
        const Text* january = findText("Januar 2025");
        ASSERT_NE(january, nullptr);
        EXPECT_EQ(january->x, headingTextX);
        const int dateColumnWidth = cal.view.getTimeColumnWidth(cal.surface);
        ASSERT_GT(dateColumnWidth, headingTextX);
        // The top and bottom of each vertical line at i_x.
        const auto verticalsAt = [&](int i_x) {
            std::vector<std::pair<int, int>> found;
            for (const Line& l : cal.surface.lines)
                if (l.x1 == i_x && l.x2 == i_x)
                    found.emplace_back(l.y1, l.y2);
            return found;
        };
        std::vector<std::pair<int, int>> monthByMonth;
        for (int month = 1; month <= 12; ++month) {
            const CDate first(1, month, 2025);
            monthByMonth.emplace_back(rowY(first), rowY(first) + first.getNumDaysInMonth() * line);
        }
        EXPECT_EQ(verticalsAt(dateColumnWidth), monthByMonth);
        const std::vector<std::pair<int, int>> whole{{0, 377 * line}};
        EXPECT_EQ(verticalsAt(line), line < headingTextX ? whole : monthByMonth);
    }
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

// With highlighting on, a holiday's date takes the colour of its name: dark green where the
// holiday is legal in the selected state, light green for another one highlighted too, grey in the
// years before today's rules.
TEST_F(DrawnCalendar, AHighlightedHolidaysDateTakesTheColourOfItsName)
{
    CfgVars::doShowHolidays = true;
    CfgVars::invertHolidays = true;
    const RestoreOnExit<bool, int> highlighting{CfgVars::invertNonLegalHolidaysAlso, selRegionMask};
    constexpr int bayern = 2;
    constexpr int niedersachsen = 9;
    constexpr int sachsen = 13;
    struct Case {
        int region;
        bool nonLegalToo;
        CDate day;
        gfx::Colour colour;
    };
    const Case cases[] = {{bayern, false, CDate(6, 1, 2024), 0x008000},
                          {niedersachsen, true, CDate(6, 1, 2024), 0x00C020},
                          {niedersachsen, false, CDate(1, 1, 2024), 0x008000},
                          {sachsen, false, CDate(1, 1, 1985), 0x404040}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.getDateStr(4));
        CfgVars::region = c.region;
        CfgVars::invertNonLegalHolidaysAlso = c.nonLegalToo;
        refreshSelRegionMask();
        showYear(c.day.getYear());
        cal.doc.getHolidayTable().buildForYear(c.day.getYear());
        draw();
        const int y = rowY(c.day) + curPrintDC.textYOffset;
        const auto date = textsWhere([&](const Text& i_t) {
            return i_t.y == y && i_t.x >= cal.view.getTimeColumnX() && i_t.x < cal.view.eventTextX;
        });
        const auto name = textsWhere([&](const Text& i_t) { return i_t.y == y && i_t.x >= cal.view.eventTextX; });
        ASSERT_FALSE(date.empty());
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name[0].text, cal.doc.getHolidayTable().getName(c.day.getDayOfYear()));
        EXPECT_EQ(name[0].textColour, c.colour);
        for (const Text& piece : date)
            EXPECT_EQ(piece.textColour, c.colour) << piece.text;
    }

    // The selected and the marked day keep the colours of their date cell.
    const CDate epiphany(6, 1, 2024);
    CfgVars::region = bayern;
    refreshSelRegionMask();
    showYear(2024);
    cal.doc.getHolidayTable().buildForYear(2024);
    for (CDate* mark : {&cal.doc.curDate, &cal.doc.markedDate}) {
        *mark = epiphany;
        draw();
        *mark = nullDate;
        const int y = rowY(epiphany) + curPrintDC.textYOffset;
        const auto date = textsWhere([&](const Text& i_t) {
            return i_t.y == y && i_t.x >= cal.view.getTimeColumnX() && i_t.x < cal.view.eventTextX;
        });
        ASSERT_FALSE(date.empty());
        for (const Text& piece : date)
            EXPECT_NE(piece.textColour, 0x008000u) << piece.text;
    }
}

class DrawnEvents : public DrawnCalendar {
protected:
    // A birthday series of someone born on i_birth and its occurrence in 2025.
    Event& birthday(const CDate& i_birth, const std::string& i_name)
    {
        Event& def = cal.events.emplace_back(makeDatedEvent(i_birth, -1, i_name));
        def.mainType = BIRTH_MTYPE;
        def.evType = SERIAL_ETYPE;
        def.ivalUnit = DATE_UNIT_YEAR;
        def.serDef = &def;
        return def;
    }

    // The display array: the records given, each birthday occurrence pointing at its series.
    void show(const std::vector<std::pair<Event, Event*>>& i_records)
    {
        std::vector<Event> records;
        for (const auto& record : i_records)
            records.push_back(record.first);
        CalendarTestDoc::showInDisplay(records);
        for (std::size_t i = 0; i < i_records.size(); ++i)
            if (i_records[i].second != nullptr)
                dispEvtArray[static_cast<int>(i)].serDef = i_records[i].second;
    }

    static Event occurrence(const Event& i_def, int i_year)
    {
        Event copy = i_def;
        copy.startDate = copy.endDate = CDate(i_def.startDate.getDay(), i_def.startDate.getMonth(), i_year);
        copy.evType = SERIAL_ETYPE;
        copy.serAppType = SER_APP_ELEM;
        return copy;
    }

    // The stored events drawn in the calendar of 2027, today being i_today at 09:30.
    void drawStored2027(const CDate& i_today)
    {
        cal.clock.setLocal(i_today.getYear(), i_today.getMonth(), i_today.getDay(), 9, 30);
        cal.doc.paintToday = i_today;
        showYear(2027);
        cal.doc.setDisplayPeriod(displayPeriodStart, displayPeriodEnd);
        cal.doc.rebuildEventArrays(true, false);
        cal.doc.layout(2027, &cal.surface);
        draw();
    }

    // Which of the names the texts of the row hold, left to right.
    std::vector<std::string> namesInRow(const CDate& i_date, const std::vector<std::string>& i_names) const
    {
        std::vector<Text> row = textsOfRow(i_date);
        std::ranges::sort(row, {}, &Text::x);
        std::vector<std::string> names;
        for (const Text& text : row) {
            for (const std::string& name : i_names) {
                if (text.text.find(name) != std::string::npos)
                    names.push_back(name);
            }
        }
        return names;
    }

    // The texts right of the sun-time column.
    std::vector<Text> textsOfRow(const CDate& i_date) const
    {
        const int y = rowY(i_date) + curPrintDC.textYOffset;
        const int x = cal.view.getIndentedTextX();
        return textsWhere([&](const Text& i_t) { return i_t.y == y && i_t.x >= x; });
    }
};

TEST_F(DrawnEvents, TextsBesideAHolidayKeepTheirDistanceAcrossAShorterBar)
{
    // A trip's bar runs under Easter Sunday (summer time starts) and Easter Monday 2024, and
    // ends before the end of either holiday's name.
    showYear(2024);
    CfgVars::doShowHolidays = true;
    CfgVars::doShowSummerTimes = true;
    Event trip = makeDatedEvent(CDate(28, 3, 2024), -1, "Reise");
    trip.endDate = CDate(2, 4, 2024);
    show({{trip, nullptr}, {makeDatedEvent(CDate(1, 4, 2024), -1, "Miete"), nullptr}});
    cal.doc.layout(2024, &cal.surface);
    draw();
    const int barEnd = cal.doc.getSpanTable().getRightmostSpanEnd(CDate(31, 3, 2024).getDayOfYear());
    ASSERT_GT(barEnd, cal.view.eventTextX);
    struct Case {
        CDate day;
        std::string second;  // the text right of the holiday
    };
    for (const Case& c : {Case{CDate(31, 3, 2024), getSummerTimeStartText()}, Case{CDate(1, 4, 2024), "Miete"}}) {
        const auto row = textsOfRow(c.day);
        ASSERT_EQ(row.size(), 2u) << c.day.getDateStr(4);
        const Text& holiday = row[0];
        EXPECT_EQ(holiday.text, cal.doc.getHolidayTable().getName(c.day.getDayOfYear()));
        ASSERT_GT(holiday.x + holiday.width, barEnd);
        EXPECT_EQ(row[1].text, c.second);
        EXPECT_GE(row[1].x, holiday.x + holiday.width + cal.view.spaceWidth) << c.day.getDateStr(4);
    }
}

// A holiday's name that sits on a narrow bar with the bar of another event beside it is cut to
// the bar it stands on, in the bold font it is drawn in; with no bar beside it, it keeps its
// whole name.
TEST_F(DrawnEvents, AHolidaysNameEndsBeforeTheNextBar)
{
    showYear(2024);
    CfgVars::doShowHolidays = true;
    CfgVars::boldHolidays = true;
    const RestoreOnExit<bool> bold{CfgVars::boldHolidays};
    cal.surface.boldCharWidth = 10;
    Event trip = makeDatedEvent(CDate(28, 3, 2024), -1, "Reise nach Rom");
    trip.endDate = CDate(2, 4, 2024);
    Event cure = makeDatedEvent(CDate(30, 3, 2024), -1, "Kur");
    cure.endDate = CDate(3, 4, 2024);
    show({{trip, nullptr}, {cure, nullptr}});
    cal.doc.layout(2024, &cal.surface);
    draw();
    const Event* placedCure = nullptr;
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        if (dispEvtArray[i].text == "Kur")
            placedCure = &dispEvtArray[i];
    ASSERT_NE(placedCure, nullptr);
    const int cureBarStart = placedCure->pos.xStart;
    const CDate easterMonday(1, 4, 2024);
    const std::string name = cal.doc.getHolidayTable().getName(easterMonday.getDayOfYear());
    ASSERT_GT(cal.view.eventTextX + 10 * static_cast<int>(name.size()), cureBarStart) << "the whole name would reach it";

    const auto row = textsOfRow(easterMonday);
    ASSERT_FALSE(row.empty());
    const Text& holiday = row[0];
    EXPECT_EQ(holiday.x, cal.view.eventTextX);
    EXPECT_NE(holiday.text, name);
    EXPECT_EQ(holiday.text.front(), name.front()) << "cut at its end, with the truncation mark";
    EXPECT_EQ(holiday.text.back(), '.');
    // The name stays on the trip's bar, which is drawn to a quarter character right of its end.
    const int tripBarEnd = cal.doc.getSpanTable().findSpanEndAtEnds(holiday.x, holiday.x, easterMonday.getDayOfYear(), 1);
    ASSERT_GE(tripBarEnd, holiday.x);
    EXPECT_LE(holiday.x + holiday.width, tripBarEnd + avgCharWidthPx / 4) << holiday.text;
    EXPECT_LT(holiday.x + holiday.width, cureBarStart - avgCharWidthPx / 4) << holiday.text;

    // Good Friday's row has the trip's bar only: the name stays whole.
    const CDate goodFriday(29, 3, 2024);
    const auto fridayRow = textsOfRow(goodFriday);
    ASSERT_FALSE(fridayRow.empty());
    EXPECT_EQ(fridayRow[0].text, cal.doc.getHolidayTable().getName(goodFriday.getDayOfYear()));
}

// A timed event ending at 0:00 leaves its end date free only while spans go by the clock.
TEST_F(DrawnEvents, ABarEndsBeforeAMidnightEndOnlyWhileSpansGoByTheClock)
{
    Event party = makeDatedEvent(CDate(10, 3, 2025), 20 * 60, "Feier");
    party.endDate = CDate(13, 3, 2025);
    party.endTime = QorTime(0);
    party.hasEnd = true;
    for (const bool byClock : {true, false}) {
        CfgVars::doUseRealSpanDurationMethods = byClock;
        show({{party, nullptr}});
        cal.doc.layout(2025, &cal.surface);
        draw();
        const SpanBase& table = cal.doc.getSpanTable();
        EXPECT_EQ(table.getSpanEntries(CDate(12, 3, 2025).getDayOfYear()).size(), 1u) << byClock;
        EXPECT_EQ(table.getSpanEntries(CDate(13, 3, 2025).getDayOfYear()).size(), byClock ? 0u : 1u) << byClock;
    }
}

TEST_F(DrawnEvents, TimedEventBegunBeforeTheYearShowsItsHoursFromMidnight)
{
    Event& def = cal.events.emplace_back(makeDatedEvent(CDate(31, 12, 2024), 20 * 60, "Silvesterfeier"));
    def.endDate = CDate(1, 1, 2025);
    def.endTime = QorTime(10, 0);
    def.serDef = &def;
    Event clipped = def;
    clipped.clipStartToYear(displayPeriodStart);
    show({{clipped, &def}});
    std::string text;
    cal.doc.rowDate = displayPeriodStart;
    cal.doc.buildAppointmentText(text, 0, false);
    EXPECT_EQ(text, "00:00-10:00 Silvesterfeier");
}

// On the night summer time begins, the occurrence of a daily series at 02:30-03:30 names the
// moment 03:30, as a single event of that time is read in: its row shows the moment, not a time
// the clock skips; the night before shows the series' times.
TEST_F(DrawnEvents, AnOccurrenceAtATimeTheClockSkipsShowsTheMomentItNames)
{
    const ZoneStateGuard zones;
    const ScopedTimeZone tz("Europe/Berlin");
    CfgVars::doAlwaysUseHomeTimeZone = false;
    refreshLocalTimeZone(true);
    showYear(2027);
    Event& def = cal.events.emplace_back(makeDatedEvent(CDate(20, 3, 2027), 2 * 60 + 30, "Zeitung"));
    def.endTime = QorTime(3, 30);
    def.hasEnd = true;
    def.evType = SERIAL_ETYPE;
    def.ivalUnit = DATE_UNIT_DAY;
    def.serDef = &def;
    Event nightBefore = def;
    nightBefore.startDate = nightBefore.endDate = CDate(27, 3, 2027);
    nightBefore.serAppType = SER_APP_ELEM;
    Event switchNight = nightBefore;
    switchNight.startDate = switchNight.endDate = CDate(28, 3, 2027);
    Event single = makeDatedEvent(CDate(28, 3, 2027), 3 * 60 + 30, "Einzeln");
    show({{nightBefore, &def}, {switchNight, &def}, {single, nullptr}});
    cal.doc.layout(2027, &cal.surface);
    draw();
    std::vector<std::string> switchRow;
    for (const Text& text : textsOfRow(CDate(28, 3, 2027)))
        switchRow.push_back(text.text);
    EXPECT_EQ(switchRow, (std::vector<std::string>{"03:30 Zeitung", "03:30 Einzeln"}));
    const auto rowBefore = textsOfRow(CDate(27, 3, 2027));
    ASSERT_EQ(rowBefore.size(), 1u);
    EXPECT_EQ(rowBefore[0].text, "02:30-03:30 Zeitung");
}

TEST_F(DrawnEvents, BirthdaysShowAgeBirthYearLabelAndDeathDay)
{
    buildNumberStringTable();
    const Event& born1990 = birthday(CDate(14, 5, 1990), "Anna");
    const Event& born2025 = birthday(CDate(15, 5, 2025), "Ben");
    const Event& bornLater = birthday(CDate(16, 5, 2030), "Carl");
    Event& died = birthday(CDate(17, 5, 1940), "Dora");
    died.repType = WITH_END_UNTIL_DATE;
    died.untilDate = CDate(17, 5, 2025);
    const Event& yearUnknown = birthday(CDate(18, 5, 0), "Emil");
    show({{occurrence(born1990, 2025), &cal.events[0]},
          {occurrence(born2025, 2025), &cal.events[1]},
          {occurrence(bornLater, 2025), &cal.events[2]},
          {occurrence(died, 2025), &cal.events[3]},
          {occurrence(yearUnknown, 2025), &cal.events[4]}});
    const int style = CfgVars::birthdayShowTextIdx;
    struct Case {
        int index;
        CDate row;
        std::string expected;
    };
    for (const Case& c : {Case{0, CDate(14, 5, 2025), "Anna" + makeBirthdayAgeLabel(style, "35")},
                          Case{1, CDate(15, 5, 2025), "Ben" + makeBirthdayLabelForBirthYear(style)},
                          Case{2, CDate(16, 5, 2025), ""},
                          Case{3, CDate(17, 5, 2025), std::string("Dora") + theStringMgr().getStr(217)},
                          // Without a birth year the note comes from this year on (today is in 2025).
                          Case{4, CDate(18, 5, 2025), std::string("Emil") + theStringMgr().getStr(173)},
                          Case{4, CDate(18, 5, 2026), std::string("Emil") + theStringMgr().getStr(173)},
                          Case{4, CDate(18, 5, 2024), "Emil"}}) {
        std::string text = "stale";
        cal.doc.rowDate = c.row;
        cal.doc.buildBirthdayText(text, c.index, false);
        EXPECT_EQ(text, c.expected) << c.index << " " << c.row.getYear();
    }
}

TEST_F(DrawnEvents, SelectedEventsAreInvertedAndImportedOnesMarked)
{
    importMarksShown = true;
    show({{makeDatedEvent(CDate(12, 3, 2025), -1, "Gewaehlt"), nullptr},
          {makeDatedEvent(CDate(12, 3, 2025), -1, "Importiert"), nullptr}});
    dispEvtArray[0].isSelected = true;
    dispEvtArray[1].markFlags = importedMarkBit;
    draw();
    const auto row = textsOfRow(CDate(12, 3, 2025));
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].text, "Gewaehlt");
    EXPECT_EQ(row[0].textColour, viewBgColour);
    EXPECT_EQ(row[0].backColour, gfx::blackColour);
    EXPECT_EQ(row[0].mode, gfx::BackgroundMode::Opaque);
    EXPECT_EQ(row[1].text, "Importiert");
    EXPECT_EQ(row[1].backColour, 0x00A0FFu);
    EXPECT_EQ(row[1].mode, gfx::BackgroundMode::Opaque);
    EXPECT_EQ(dispEvtArray[0].pos.xStart, row[0].x);
    EXPECT_EQ(dispEvtArray[1].guiIdx, 1);
}

// The calendar counts what it shows for the status line: events that pass the filters, events of
// the shown rows, holidays and summer-time changes; a page or a text file leaves the counts alone.
TEST_F(DrawnEvents, TheDrawCountsWhatTheRowsShow)
{
    RestoreOnExit<bool, bool> shown{CfgVars::doShowHiddenAlso, CfgVars::doShowHiddenOnly};
    CfgVars::doShowHiddenAlso = CfgVars::doShowHiddenOnly = false;
    CfgVars::doShowHolidays = true;
    CfgVars::doShowSummerTimes = true;
    Event hidden = makeDatedEvent(CDate(12, 3, 2025), -1, "Verborgen");
    hidden.isHidden = true;
    show({{makeDatedEvent(CDate(12, 3, 2025), -1, "Eins"), nullptr},
          {hidden, nullptr},
          {makeDatedEvent(CDate(2, 10, 2025), -1, "Zwei"), nullptr}});
    cal.doc.getHolidayTable().buildForYear(2025);
    int holidays = 0;
    for (int day = 1; day <= 365; ++day)
        holidays += cal.doc.getHolidayTable().getDay(day).isHoliday ? 1 : 0;
    ASSERT_GT(holidays, 5);

    draw();
    EXPECT_EQ(cal.doc.getDisplayCounters(), (std::array<int, 4>{2, 3, holidays, 2}));

    CfgVars::doShowHolidays = false;
    CfgVars::doShowSummerTimes = false;
    draw();
    EXPECT_EQ(cal.doc.getDisplayCounters(), (std::array<int, 4>{2, 3, 0, 0}));
}

TEST_F(DrawnEvents, ACrowdedDayDrawsEveryTextInOrder)
{
    std::vector<std::pair<Event, Event*>> records;
    for (int i = 0; i < 40; ++i)
        records.push_back({makeDatedEvent(CDate(20, 6, 2025), -1, "Termin Nummer " + std::to_string(i)), nullptr});
    show(records);
    cal.doc.layout(2025, &cal.surface);
    draw();
    // Beyond the 32 texts whose widths the row shares, the texts follow one another unshortened.
    const auto row = textsOfRow(CDate(20, 6, 2025));
    ASSERT_EQ(row.size(), 40u);
    int maxX = 0;
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        EXPECT_EQ(row[static_cast<std::size_t>(i)].text, dispEvtArray[i].text);
        if (i > 0) {
            EXPECT_GT(dispEvtArray[i].pos.xStart, dispEvtArray[i - 1].pos.xEnd) << i;
        }
        maxX = std::max(maxX, dispEvtArray[i].pos.xEnd);
    }
    EXPECT_EQ(cal.doc.maxDrawnX, maxX);
}

// In a common year the 29 February row shows the birthdays of that day; the row of 1 March keeps
// its own events, the meeting of a weekly series and a birthday.
TEST_F(DrawnEvents, The29FebruaryRowOfACommonYearCarriesItsBirthdaysBesideFirstMarch)
{
    StoreStateGuard calendar;
    CfgVars::doAlwaysShow29Feb = true;
    CfgVars::birthdayShowTextIdx = 0;
    for (const auto& [birth, name] : {std::pair{CDate(29, 2, 1988), "Lena"}, std::pair{CDate(1, 3, 1990), "Max"}}) {
        Event def = makeDatedEvent(birth, -1, name);
        def.makeBirthdaySeries();
        def.uid = name;
        insertEventSorted(def, noClickPos.x, noClickPos.y);
    }
    Event meeting = makeDatedEvent(CDate(4, 1, 2027), -1, "Besprechung");
    meeting.evType = SERIAL_ETYPE;
    meeting.serAppType = SER_APP_DEF;
    meeting.ivalUnit = DATE_UNIT_WEEK;
    meeting.interval = 1;
    meeting.repType = WITH_END_UNTIL_DATE;
    meeting.untilDate = CDate(29, 3, 2027);
    meeting.uid = "Besprechung";
    insertEventSorted(meeting, noClickPos.x, noClickPos.y);
    showYear(2027);
    cal.doc.setDisplayPeriod(displayPeriodStart, displayPeriodEnd);
    cal.doc.rebuildEventArrays(true, false);
    cal.doc.layout(2027, &cal.surface);
    draw();
    // Rows 60 and 61 are 28 and 29 February, 62 the heading of March, 63 the 1st. A row's events
    // by the names their texts begin with.
    const auto rowTexts = [&](int i_row) {
        const int y = i_row * cal.view.lineHeight + curPrintDC.textYOffset;
        const int x = cal.view.getIndentedTextX();
        std::vector<std::string> names;
        for (const Text& text : textsWhere([&](const Text& i_t) { return i_t.y == y && i_t.x >= x; })) {
            const auto nameEnd = std::find_if(text.text.begin(), text.text.end(),
                                              [](char i_c) { return std::isalpha(static_cast<unsigned char>(i_c)) == 0; });
            names.emplace_back(text.text.begin(), nameEnd);
        }
        return names;
    };
    EXPECT_EQ(rowTexts(60), std::vector<std::string>{});
    EXPECT_EQ(rowTexts(61), std::vector<std::string>{"Lena"});
    EXPECT_EQ(rowTexts(63), (std::vector<std::string>{"Max", "Besprechung"}));
    EXPECT_EQ(rowTexts(64), std::vector<std::string>{});
}

// Meetings that their zone moves to another day stand in the rows of the days they fall on: each
// day of March to June 2027 draws its Berlin meeting and the Sydney meeting that falls on it, in
// order of their time, before and after Berlin's summer time starts.
TEST_F(DrawnEvents, EveryDayDrawsTheMeetingsAZoneMovesBesideTheLocalOnes)
{
    StoreStateGuard calendar;
    const RestoreOnExit<bool> byTime{CfgVars::sortInByTime};
    CfgVars::sortInByTime = true;
    const SydneyBesideBerlin series;
    drawStored2027(CDate(20, 3, 2027));
    for (CDate day(1, 3, 2027); day <= CDate(30, 6, 2027); day.addDays(1)) {
        SCOPED_TRACE(day.getDateStr(4));
        EXPECT_EQ(namesInRow(day, {"Sydney-Runde", "Berlin-Nacht"}), SydneyBesideBerlin::meetingsOf(day));
    }
}

// New Year's Day beside a holiday and a series whose zone moves its meeting of Sydney's 1 January
// to 31 December 23:30 in Berlin: the row of 1 January 2027 draws the holiday's bar with its name,
// the rest of that meeting and the Berlin meeting, and every later day its two meetings.
TEST_F(DrawnEvents, NewYearsDayDrawsItsMeetingsBesideAZoneSeriesBegunTheYearBefore)
{
    StoreStateGuard calendar;
    const RestoreOnExit<bool> byTime{CfgVars::sortInByTime};
    CfgVars::sortInByTime = true;
    const NewYearBesideSydney series;
    drawStored2027(CDate(20, 3, 2027));
    for (CDate day(1, 1, 2027); day <= CDate(29, 1, 2027); day.addDays(1)) {
        SCOPED_TRACE(day.getDateStr(4));
        const std::vector<std::string> names = namesInRow(day, {"Urlaub", "Sydney-Runde", "Berlin-Mittag"});
        const std::set<std::string> drawn(names.begin(), names.end());
        EXPECT_TRUE(drawn.contains("Sydney-Runde"));
        EXPECT_TRUE(drawn.contains("Berlin-Mittag"));
        EXPECT_EQ(drawn.contains("Urlaub"), day == CDate(1, 1, 2027));
    }
}

TEST_F(DrawnEvents, RecordOfUnknownKindIsSkippedWithOneNotice)
{
    ScriptedMsgBoxPresenter presenter;
    Event before = makeDatedEvent(CDate(5, 2, 2025), -1, "Davor");
    Event broken = makeDatedEvent(CDate(5, 2, 2025), -1, "Kaputt");
    broken.mainType = NUM_MTYPES;
    Event after = makeDatedEvent(CDate(5, 2, 2025), -1, "Danach");
    Event nextDay = makeDatedEvent(CDate(6, 2, 2025), -1, "Morgen");
    show({{before, nullptr}, {broken, nullptr}, {after, nullptr}, {nextDay, nullptr}});
    draw();
    const auto row = textsOfRow(CDate(5, 2, 2025));
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].text, "Davor");
    EXPECT_EQ(row[1].text, "Danach");
    EXPECT_EQ(textsOfRow(CDate(6, 2, 2025)).size(), 1u);
    EXPECT_TRUE(presenter.shown().empty());
    paintNotices().showPending();
    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.form, platform::MsgBoxForm::Plain);
    EXPECT_EQ(box.title, "Zandrel");
    EXPECT_EQ(box.text, "Event::isEarlierThan(): Unknown mainType");
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_EQ(box.buttons[0].text, "OK");
}

// Collects the rows the calendar writes while it renders itself into a file.
class RecordingTextSink final : public ViewTextSink {
public:
    void write(std::string_view i_text) override { current += i_text; }
    void endLine() override
    {
        lines.push_back(current);
        current.clear();
    }
    std::vector<std::string> lines;
    std::string current;
};

TEST_F(DrawnEvents, RowsGoToTheTextFileWithHiddenEventsNeutral)
{
    RecordingTextSink sink;
    viewTextSink = &sink;
    isRenderingViewToFile = true;
    doWriteHiddenEventsInFull = 0;
    RestoreOnExit<bool> hiddenShown{CfgVars::doShowHiddenAlso};
    CfgVars::doShowHiddenAlso = true;
    Event open = makeDatedEvent(CDate(2, 1, 2025), 9 * 60, "Zahnarzt");
    Event hidden = makeDatedEvent(CDate(2, 1, 2025), -1, "Geheimes Treffen");
    hidden.isHidden = true;
    show({{open, nullptr}, {hidden, nullptr}});
    struct Case {
        bool withWeekday;
        std::string firstRow;
    };
    const std::string gap = eventSpacingStr;
    for (const Case& c : {Case{true, "Do., 02.01.25   09:00 Zahnarzt" + gap + "Privater Termin"},
                          Case{false, "02.01.25   09:00 Zahnarzt" + gap + "Privater Termin"}}) {
        RestoreOnExit<bool> weekday{textFileWithWeekday};
        textFileWithWeekday = c.withWeekday;
        sink.lines.clear();
        draw();
        ASSERT_EQ(sink.lines.size(), 365u);
        EXPECT_EQ(sink.lines[1], c.firstRow);
        EXPECT_EQ(sink.lines[0].substr(sink.lines[0].size() - 5), "25   ");
    }
}

// A text file of the calendar writes no day that does not exist, and each day once: the birthdays
// of the 29 February row of a common year go out on the line of 28 February, after that day's own
// events.
TEST_F(DrawnEvents, The29FebruaryRowOfACommonYearGoesToATextFileOn28February)
{
    RecordingTextSink sink;
    viewTextSink = &sink;
    isRenderingViewToFile = true;
    RestoreOnExit<bool> weekday{textFileWithWeekday};
    textFileWithWeekday = true;
    CfgVars::doAlwaysShow29Feb = true;
    Event& lena = birthday(CDate(29, 2, 1988), "Lena");
    displayPeriodStart = CDate(27, 2, 2025);
    displayPeriodEnd = CDate(2, 3, 2025);
    const Event market = makeDatedEvent(CDate(1, 3, 2025), -1, "Markt");
    struct Case {
        const char* name;
        std::vector<std::pair<Event, Event*>> records;
        std::string february28;
    };
    const Case cases[] = {
        {"the birthday alone", {{occurrence(lena, 2025), &lena}, {market, nullptr}}, "Fr., 28.02.25   Lena"},
        {"after the day's own event",
         {{makeDatedEvent(CDate(28, 2, 2025), -1, "Kino"), nullptr}, {occurrence(lena, 2025), &lena}, {market, nullptr}},
         "Fr., 28.02.25   Kino" + eventSpacingStr + "Lena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.lines.clear();
        show(c.records);
        draw();
        ASSERT_EQ(sink.lines.size(), 4u);
        EXPECT_EQ(sink.lines[0], "Do., 27.02.25   ");
        EXPECT_EQ(sink.lines[1].rfind(c.february28, 0), 0u) << sink.lines[1];
        EXPECT_EQ(sink.lines[2], "Sa., 01.03.25   Markt");
        EXPECT_EQ(sink.lines[3], "So., 02.03.25   ");
        EXPECT_EQ(sink.current, "");
    }
}

// A week of March 2025 printed on a letter page at 200 pixels per inch with margins of 1.27 cm
// (100 pixels) at the top, left and right, none at the bottom, and a 12-point display font.
class PrintedWeek : public DrawnEvents {
protected:
    PrintedWeek()
    {
        cal.view.printing = true;
        isPrintJobActive = true;
        CfgVars::fontPointSize = 12;
        CfgVars::doPrintSepLines = true;
        CfgVars::doPrintCompressedCalView = false;
        CfgVars::doPrintDottedLines = false;
        CfgVars::doShowNoteHintPrint = false;
        setLetterPrintPage(cal.view.getViewPrint()->pageGeometry);
        displayPeriodStart = CDate(10, 3, 2025);
        displayPeriodEnd = CDate(16, 3, 2025);
    }

    // The texts of the date column's weekday piece, top to bottom.
    std::vector<Text> weekdayPieces() const
    {
        const int x = margin + cal.view.getTimeColumnX();
        return textsWhere([&](const Text& i_t) { return i_t.x == x && i_t.text.size() == 5; });
    }

    static constexpr int margin = 100;
    static constexpr int header = 25;  // 1.5 lines of 12 + 5 points
    RestoreOnExit<bool, bool, bool, bool, bool, int, bool> printSettings{
        isPrintJobActive,          CfgVars::doPrintSepLines, CfgVars::doPrintCompressedCalView,
        CfgVars::doPrintDottedLines, CfgVars::doShowNoteHintPrint, CfgVars::fontPointSize, printInColor};
};

TEST_F(PrintedWeek, RowsStandBelowTheHeaderInsideTheMarginsAndTheFooterFollows)
{
    show({{makeDatedEvent(CDate(12, 3, 2025), -1, "Zahnarzt"), nullptr}});
    draw();
    const int line = cal.view.lineHeight;
    const int firstRowTop = margin + header;
    const auto dates = weekdayPieces();
    ASSERT_EQ(dates.size(), 7u);
    EXPECT_EQ(dates[0].text, "Mo., ");
    for (std::size_t i = 0; i < dates.size(); ++i)
        EXPECT_EQ(dates[i].y, firstRowTop + static_cast<int>(i) * line + curPrintDC.textYOffset) << i;
    // The second pass writes the events on the rows of the first.
    const Text* event = findText("Zahnarzt");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->y, dates[2].y);

    const Text* footer = nullptr;
    for (const Text& text : cal.surface.texts)
        if (text.text.rfind(theStringMgr().getStr(244), 0) == 0)
            footer = &text;
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->x, margin);
    EXPECT_GT(footer->y, dates.back().y + line);

    // The frame line at the right margin runs from below the first row down to the last row's end.
    const int rowsEnd = firstRowTop + 7 * line;
    const auto& lines = cal.surface.lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const RecordingSurface::Line& i_l) {
        return i_l.x1 == 1483 && i_l.x2 == 1483 && i_l.y1 == firstRowTop + line && i_l.y2 == rowsEnd;
    }));
}

// A note's mark is part of the text from the measuring pass on, so that the row is shared out on
// the text that is drawn; only the drawing pass counts it.
// Paper has the rows of the screen, the 29 February row of a common year among them. A compressed
// printout keeps that row for a birthday on it and leaves it out beside a 1 March with events of
// its own, as the row shares the day tables of 1 March.
TEST_F(PrintedWeek, The29FebruaryRowOfACommonYearIsPrintedWithItsBirthdays)
{
    CfgVars::doAlwaysShow29Feb = true;
    displayPeriodStart = CDate(24, 2, 2025);
    displayPeriodEnd = CDate(2, 3, 2025);
    Event& lena = birthday(CDate(29, 2, 1988), "Lena");
    const Event market = makeDatedEvent(CDate(1, 3, 2025), -1, "Markt");
    struct Case {
        bool compressed;
        bool withBirthday;
        std::vector<std::string> weekdays;
    };
    const Case cases[] = {
        {false, true, {"Mo., ", "Di., ", "Mi., ", "Do., ", "Fr., ", "Sa., ", "Sa., ", "So., "}},
        {false, false, {"Mo., ", "Di., ", "Mi., ", "Do., ", "Fr., ", "Sa., ", "Sa., ", "So., "}},
        {true, true, {"Sa., ", "Sa., "}},
        {true, false, {"Sa., "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.compressed ? "compressed" : "every day") + (c.withBirthday ? ", birthday" : ""));
        CfgVars::doPrintCompressedCalView = c.compressed;
        if (c.withBirthday)
            show({{occurrence(lena, 2025), &lena}, {market, nullptr}});
        else
            show({{market, nullptr}});
        cal.doc.layout(2025, &cal.surface);
        draw();
        std::vector<std::string> weekdays;
        for (const Text& piece : weekdayPieces())
            weekdays.push_back(piece.text);
        EXPECT_EQ(weekdays, c.weekdays);
        EXPECT_EQ(findText("29.") != nullptr, !c.compressed || c.withBirthday);
        EXPECT_EQ(std::any_of(cal.surface.texts.begin(), cal.surface.texts.end(),
                              [](const Text& i_t) { return i_t.text.starts_with("Lena"); }),
                  c.withBirthday);
    }
}

TEST_F(PrintedWeek, ANotesMarkIsMeasuredWithTheText)
{
    CfgVars::doShowNoteHintPrint = true;
    Event event = makeDatedEvent(CDate(12, 3, 2025), -1, "Zahnarzt");
    event.note = "Karte mitbringen";
    show({{event, nullptr}});
    draw();
    const std::string marked = "Zahnarzt N1)";
    ASSERT_NE(findText(marked), nullptr);
    EXPECT_EQ(dispEvtArray[0].fullTextLen, static_cast<int>(marked.size()));
    EXPECT_EQ(dispEvtArray[0].shownTextLen, static_cast<int>(marked.size()));
    EXPECT_EQ(numNoteFootnotes, 1);
    ASSERT_NE(findText("Karte mitbringen"), nullptr);
}

// The footer lists at most 255 notes, even when a 256th event carries a mark.
TEST_F(PrintedWeek, TheFooterListsAtMost255Notes)
{
    CfgVars::doShowNoteHintPrint = true;
    std::vector<std::pair<Event, Event*>> records;
    for (int i = 0; i < maxNoteFootnotes; ++i) {
        Event event = makeDatedEvent(CDate(10 + i % 7, 3, 2025), -1, "E" + std::to_string(i));
        event.note = "Notiz " + std::to_string(i + 1);
        records.emplace_back(event, nullptr);
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& i_a, const auto& i_b) { return i_a.first.startDate < i_b.first.startDate; });
    show(records);
    draw();
    EXPECT_EQ(numNoteFootnotes, maxNoteFootnotes);
    EXPECT_NE(findText("N255) "), nullptr);
    EXPECT_EQ(findText("N256) "), nullptr);
}

// The go-to line is inverted on paper too: its date stands in the paper's cell colour on the
// colour the date is written in elsewhere.
TEST_F(PrintedWeek, TheGoToLineIsInvertedOnPaper)
{
    const RestoreOnExit<bool, CDate, bool> mark{isJumpMarkOn, jumpMarkDate, CfgVars::doInvertCompleteGoToLine};
    CfgVars::doInvertCompleteGoToLine = true;
    setJumpMark(CDate(12, 3, 2025));
    show({});
    draw();
    const auto dates = weekdayPieces();
    ASSERT_EQ(dates.size(), 7u);
    const gfx::Colour paper = getPrintRowBgColour(false, true);
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (dates[i].text.starts_with("Sa.") || dates[i].text.starts_with("So."))
            continue;
        const bool isGoToLine = i == 2;
        EXPECT_EQ(dates[i].textColour, isGoToLine ? paper : dates[0].textColour) << dates[i].text;
        EXPECT_EQ(dates[i].backColour, isGoToLine ? dates[0].textColour : paper) << dates[i].text;
    }
    EXPECT_NE(dates[0].textColour, paper);
}

// A printed period across the turn of the year labels each week with the year of its week
// number: the January weeks of 2027 are weeks of 2027, the December weeks of 2026.
TEST_F(PrintedWeek, EachWeekLabelNamesTheYearOfItsWeek)
{
    displayPeriodStart = CDate(13, 12, 2026);
    displayPeriodEnd = CDate(27, 1, 2027);
    show({});
    draw();
    const int line = cal.view.lineHeight;
    std::vector<std::string> labels;
    for (const Text& label : textsWhere([](const Text& i_t) { return i_t.text == "KW"; })) {
        std::string week;
        std::string year;
        for (const Text& text : cal.surface.texts) {
            if (text.y == label.y + line && text.text.size() == 2)
                week = text.text;
            if (text.y == label.y + 2 * line && text.text.size() == 4)
                year = text.text;
        }
        labels.push_back(week + " " + year);
    }
    const std::vector<std::string> expected{"51 2026", "52 2026", "53 2026", "01 2027",
                                            "02 2027", "03 2027", "04 2027"};
    EXPECT_EQ(labels, expected);
}

TEST_F(PrintedWeek, CompressedPrintLeavesOutTheDaysWithoutItems)
{
    CfgVars::doPrintCompressedCalView = true;
    show({{makeDatedEvent(CDate(11, 3, 2025), -1, "Friseur"), nullptr},
          {makeDatedEvent(CDate(14, 3, 2025), -1, "Kino"), nullptr}});
    cal.doc.layout(2025, &cal.surface);
    draw();
    const auto dates = weekdayPieces();
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates[0].text, "Di., ");
    EXPECT_EQ(dates[1].text, "Fr., ");
    EXPECT_EQ(dates[1].y, dates[0].y + cal.view.lineHeight);
    ASSERT_NE(findText("Kino"), nullptr);
    EXPECT_EQ(findText("Kino")->y, dates[1].y);
}

}  // namespace

#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/RecordingSurface.h"
#include "foundation/ScreenMetrics.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

namespace {

class TextMetricsTest : public ::testing::Test {
protected:
    TextMetricsTest()
    {
        calendarViewController = &vert;
        listViewController = &list;
    }

    // Measures on i_surface with i_controller as the view that the layout asks.
    static void measure(ViewBase& io_controller, const gfx::Surface& i_surface)
    {
        currentCalViewController = &io_controller;
        io_controller.measureTextMetrics(i_surface);
    }

    ViewStateGuard state;
    RestoreOnExit<bool, bool, int> settings{CfgVars::doShowFourYearDigitsInListView, CfgVars::doShowDistToToday,
                                            workAreaWidthPx};
    FakeMainFrame mainFrame;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    TestVert vert{view};
    TestList list{view};
    RecordingSurface surface;  // 7 pixels per character
};

TEST_F(TextMetricsTest, SampleWidthsAndTheAverageCharacter)
{
    measure(vert, surface);
    EXPECT_EQ(vert.getSpaceWidth(), 7);
    EXPECT_EQ(vert.getNoteMarkWidth(), 21);
    EXPECT_EQ(vert.getStarMarkWidth(), 14);
    EXPECT_EQ(vert.getDigitWidth(), 7);
    EXPECT_EQ(vert.getTwoDigitWidth(), 14);
    EXPECT_EQ(vert.getShortDateWidth(), 35);
    EXPECT_EQ(vert.getDayNumberWidth(), 21);
    EXPECT_EQ(vert.getHourWidth(), 14);
    EXPECT_EQ(vert.getRelDaysTextWidth(), 16 * 7);
    // 64 characters of 7 pixels: 7.5 rounds down to 7.
    EXPECT_EQ(vert.getAvgCharWidth(), 7.0f);
    EXPECT_EQ(avgCharWidthPx, 7);

    surface.charWidth = 8;
    measure(vert, surface);
    EXPECT_EQ(vert.getAvgCharWidth(), 8.0f);
    // The calendar indents its event texts by three and a half digits.
    EXPECT_EQ(vert.getIndentedTextX(), vert.getTextColumnX() + 28);
}

TEST_F(TextMetricsTest, FourYearDigitsOnlyInTheListView)
{
    struct Case {
        int actView;
        bool fourDigits;
        int yearWidth;
    };
    const Case cases[] = {{3, true, 28}, {3, false, 14}, {2, true, 14}, {2, false, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actView << (c.fourDigits ? " with four digits" : ""));
        CfgVars::actView = c.actView;
        CfgVars::doShowFourYearDigitsInListView = c.fourDigits;
        ViewBase& controller = c.actView == 3 ? static_cast<ViewBase&>(list) : vert;
        measure(controller, surface);
        EXPECT_EQ(controller.getYearWidth(), c.yearWidth);
    }
}

TEST_F(TextMetricsTest, ColumnsOfTheCalendarAndOfTheList)
{
    // The calendar: "012200", then "22,2." and twice "22.".
    measure(vert, surface);
    EXPECT_EQ(vert.getTimeColumnX(), 42);
    EXPECT_EQ(vert.getTextColumnX(), 42 + 35 + 42);

    // The list: a fortieth of the work area less its frame, then two day numbers, the year, a short
    // date and the room for the days to today.
    workAreaWidthPx = 1939;
    CfgVars::actView = 3;
    CfgVars::doShowFourYearDigitsInListView = true;
    struct Case {
        bool showDistToToday;
        bool printing;
        int daysRoom;
    };
    const Case cases[] = {{false, false, 17}, {true, false, 112}, {true, true, 7}, {false, true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.showDistToToday << c.printing);
        CfgVars::doShowDistToToday = c.showDistToToday;
        isPrintingNow = c.printing;
        measure(list, surface);
        EXPECT_EQ(list.getTimeColumnX(), 48);
        EXPECT_EQ(list.getTextColumnX(), 48 + 2 * 21 + 28 + 35 + c.daysRoom);
    }
}

// Both views lay out in the width the screen leaves them, not in the start size of the scroll area.
TEST_F(TextMetricsTest, TheMeasuredContentWidthIsTheWidthTheViewLaysOutIn)
{
    for (const int actView : {2, 3}) {
        CfgVars::actView = actView;
        ViewBase& controller = actView == 3 ? static_cast<ViewBase&>(list) : vert;
        measure(controller, surface);
        SCOPED_TRACE(actView);
        EXPECT_EQ(controller.getContentWidth(), controller.getUsableWidth());
        EXPECT_EQ(controller.getTextAreaWidth(), controller.getUsableWidth() - controller.getEventTextX());
    }
}

TEST_F(TextMetricsTest, EachSurfaceMeasuresItsOwnWidths)
{
    RecordingSurface printer;
    printer.charWidth = 25;
    measure(vert, surface);
    const int screenTextColumn = vert.getTextColumnX();
    measure(vert, printer);
    EXPECT_EQ(vert.getDigitWidth(), 25);
    EXPECT_EQ(vert.getAvgCharWidth(), 25.0f);
    EXPECT_EQ(vert.getTextColumnX(), screenTextColumn * 25 / 7);
    measure(vert, surface);
    EXPECT_EQ(vert.getTextColumnX(), screenTextColumn);
}

}  // namespace

#include "render/SpanScreenCalVert.h"

#include "CalendarTestDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

int redOf(gfx::Colour i_colour)
{
    return static_cast<int>(i_colour & 0xFF);
}

int greenOf(gfx::Colour i_colour)
{
    return static_cast<int>((i_colour >> 8) & 0xFF);
}

int blueOf(gfx::Colour i_colour)
{
    return static_cast<int>((i_colour >> 16) & 0xFF);
}

// The bar of an event laid out at y 100, drawn at x 100 and 40 wide over three rows, on a table
// whose bars keep 60 pixels below their first row. The line height is 16 and rowDiffRest 8, so a
// bar loses 2 pixels at the bottom of its first and its last row.
class SpanBars : public ::testing::Test {
protected:
    SpanBars() { event.pos.y = 100; }

    std::vector<RecordingSurface::Fill> drawBar(int i_width = 40, int i_numDays = 3)
    {
        cal.surface.clearLog();
        table.drawSpanBar(100, i_width, event, i_numDays);
        return cal.surface.fills;
    }

    // The 30 strips of a bar 600 wide whose gradient takes its whole width.
    std::vector<RecordingSurface::Fill> drawGradient()
    {
        table.setMaxBarWidth(1000);
        return drawBar(600);
    }

    CalendarTestDoc cal;
    SpanScreenCalVert& table = cal.startTable();
    Event& event = cal.event(CDate(10, 3, 2025), CDate(12, 3, 2025), "Messe");
};

TEST_F(SpanBars, ABarWiderThanTheMaximumIsFullWidthOnlyInItsFirstRow)
{
    const auto& fills = drawBar(200);
    // From x 99 to 301: the gradient up to 159 at full height, the rest in the first row only.
    ASSERT_GE(fills.size(), 2U);
    const RecordingSurface::Fill& rest = fills.back();
    EXPECT_EQ(rest.x, 159);
    EXPECT_EQ(rest.x + rest.width, 301);
    EXPECT_EQ(rest.height, 14);
    // In the colour of the gradient's last step, 29 steps from the base colour 200, 180, 25.
    EXPECT_EQ(rest.colour, 245U | 241U << 8 | 162U << 16);
    for (std::size_t i = 0; i + 1 < fills.size(); ++i) {
        EXPECT_LE(fills[i].x + fills[i].width, 159);
        EXPECT_EQ(fills[i].height, 46);
        EXPECT_EQ(fills[i].y, 101);
    }
}

TEST_F(SpanBars, ASelectedBarRunsFromDarkGreyInThirtySteps)
{
    event.isSelected = true;
    event.style = 0;
    const auto& fills = drawGradient();
    ASSERT_EQ(fills.size(), 30U);
    for (int i = 0; i < 30; ++i) {
        const int grey = std::min(32 + 8 * i, 255);
        EXPECT_EQ(fills[static_cast<std::size_t>(i)].colour, static_cast<gfx::Colour>(grey * 0x010101)) << i;
    }
}

TEST_F(SpanBars, AGreyedBarStartsLighterAndStepsAThirdAsFast)
{
    CfgVars::doMarkMarkedEvts = true;
    table.setMarkStyles(true);
    const std::vector<RecordingSurface::Fill> normal = drawGradient();
    event.style = 0;
    const std::vector<RecordingSurface::Fill> greyed = drawGradient();
    EXPECT_EQ(redOf(normal[0].colour), 200);
    EXPECT_EQ(redOf(greyed[0].colour), 231);
    EXPECT_EQ(greenOf(greyed[0].colour), 222);
    EXPECT_EQ(blueOf(greyed[0].colour), 119);
    // Over 27 steps the normal bar's blue climbs 127, the greyed one's a third of that.
    EXPECT_EQ(blueOf(normal[27].colour) - blueOf(normal[0].colour), 127);
    EXPECT_EQ(blueOf(greyed[27].colour) - blueOf(greyed[0].colour), 42);
}

TEST_F(SpanBars, NoChannelGoesAbove255)
{
    for (const int style : {0, 1, 3}) {
        event.style = style;
        CfgVars::doColorTotalSpanInYellow = style == 3;
        for (const RecordingSurface::Fill& fill : drawGradient()) {
            EXPECT_LE(redOf(fill.colour), 255);
            EXPECT_EQ(fill.colour >> 24, 0U);
        }
    }
    // A selected bar's grey would reach 264.
    event.isSelected = true;
    EXPECT_EQ(drawGradient()[29].colour, 0xFFFFFFU);
}

TEST_F(SpanBars, OnlyABarEndingInTheShownYearLosesTheCutAtItsBottom)
{
    struct Case {
        int yearSpanMark;
        int height;
    };
    for (const Case& c : std::vector<Case>{{0, 46}, {1, 48}, {2, 48}, {3, 46}}) {
        event.yearSpanMark = c.yearSpanMark;
        EXPECT_EQ(drawBar().front().height, c.height) << c.yearSpanMark;
    }
}

TEST_F(SpanBars, TheArrowGrowsWithTheDisplayFont)
{
    struct Case {
        int fontHeight;
        bool emphasised;
        bool blackWhite;
        int length;
        int spread;
        gfx::Colour colour;
    };
    const gfx::Colour brown = 0x004080;
    const std::vector<Case> cases{
        {12, false, false, 6, 2, brown},  {16, false, false, 8, 2, brown},  {22, false, false, 10, 2, brown},
        {32, false, false, 12, 2, brown}, {12, true, true, 8, 3, 0x000000}, {32, true, false, 16, 12, brown},
    };
    for (const Case& c : cases) {
        displayFontHeight = c.fontHeight;
        CfgVars::doPrintBlackWhite = c.blackWhite;
        cal.surface.clearLog();
        table.drawDownArrow(200, 100, c.emphasised);
        ASSERT_EQ(cal.surface.lines.size(), 2U);
        const RecordingSurface::Line& left = cal.surface.lines[0];
        const RecordingSurface::Line& right = cal.surface.lines[1];
        const int pen = 2;  // also when emphasised: the print scale is 1
        EXPECT_EQ(left.x1, 198);
        EXPECT_EQ(left.y1, 116);
        EXPECT_EQ(left.y2, 116 - c.length) << c.fontHeight;
        EXPECT_EQ(right.x2, 198 + pen + c.spread) << c.fontHeight;
        EXPECT_EQ(left.pen.colour, c.colour);
        EXPECT_EQ(cal.surface.fills.at(0).colour, c.colour);
    }
}

}  // namespace

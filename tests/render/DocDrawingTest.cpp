#include "render/DocDrawing.h"

#include "common/FakeClock.h"
#include "common/FakeMainFrame.h"
#include "common/FixedScreenInfo.h"
#include "common/RecordingSurface.h"
#include "common/RestoreOnExit.h"
#include "foundation/Cp1252.h"
#include "foundation/ScreenMetrics.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The cursor at the left x 10 and the line y 100, with an indent of 5.
PrintDC cursorAt(gfx::Surface& io_surface)
{
    PrintDC cursor;
    cursor.cdc = &io_surface;
    cursor.xOrg = 10;
    cursor.y = 100;
    cursor.indent = 5;
    return cursor;
}

class DocDrawing : public ::testing::Test {
protected:
    DocDrawing()
    {
        docViewController = &view;
        curPrintDC = cursorAt(surface);
        frame.shown.normalWidth = 1000;
        frame.shown.normalHeight = 700;
    }
    ~DocDrawing() override { curPrintDC = savedCursor; }

    FakeClock clock{2026, 3, 5, 9, 30};
    platform::ScopedClock installed{clock};
    StoreStateGuard guard;
    RestoreOnExit<float, bool, int> settings{printScaleFactor, CfgVars::doPrintDottedLines, CfgVars::splitBarPosX};
    PrintDC savedCursor = curPrintDC;
    FixedScreenInfo screen;  // a vertical scroll bar of 17 pixels
    FakeMainFrame frame;
    FakeView view;
    RecordingSurface surface;  // 7 pixels per character, 16 per line
    DocBase doc;
};

// A text of i_length characters that all differ.
std::string sampleText(int i_length)
{
    std::string text;
    for (int n = 0; n < i_length; ++n)
        text += static_cast<char>('A' + n);
    return text;
}

}  // namespace

TEST_F(DocDrawing, SeparatorLines)
{
    using gfx::PenStyle;
    using Line = RecordingSurface::Line;
    printScaleFactor = 1.5f;
    CfgVars::doPrintDottedLines = true;
    const gfx::Pen solid{gfx::blackColour, 1, PenStyle::Solid};
    // A dot as long as a screen pixel's at the page's scale.
    const gfx::Pen dotted{gfx::blackColour, 1, PenStyle::Dotted, 2};
    struct Case {
        bool printing;
        bool thick;
        int column;
        std::vector<Line> lines;
    };
    // The cursor stands at left x 10, line y 100, indent 5; the content is 600 pixels wide.
    const Case cases[] = {
        {false, false, 0, {{10, 100, 910, 100, solid}}},
        {false, true, 1, {{60, 100, 910, 100, solid}}},
        {true, false, 1, {{60, 100, 910, 100, dotted}}},
        // Four pixels high: the rows 98 to 101.
        {true,
         true,
         2,
         {{130, 100, 910, 100, solid}, {15, 98, 910, 98, solid}, {130, 101, 910, 101, solid}, {130, 99, 910, 99, solid}}},
    };
    for (const Case& c : cases) {
        view.printing = c.printing;
        surface.lines.clear();
        drawSeparatorLine(surface, c.thick, c.column);
        ASSERT_EQ(surface.lines.size(), c.lines.size()) << c.printing << c.thick << c.column;
        for (std::size_t n = 0; n < c.lines.size(); ++n) {
            const Line& got = surface.lines[n];
            const Line& want = c.lines[n];
            EXPECT_EQ(std::tie(got.x1, got.y1, got.x2, got.y2), std::tie(want.x1, want.y1, want.x2, want.y2)) << n;
            EXPECT_EQ(got.pen, want.pen) << n;
            EXPECT_EQ(got.textColour, gfx::blackColour) << n;
        }
        EXPECT_EQ(surface.textColour, 0x0000FFu);  // set back after the drawing
    }

    CfgVars::doPrintDottedLines = false;
    surface.lines.clear();
    drawSeparatorLine(surface, false, 0);
    EXPECT_EQ(surface.lines.at(0).pen, solid);

    docViewController = nullptr;
    surface.lines.clear();
    drawSeparatorLine(surface, false, 0);
    EXPECT_TRUE(surface.lines.empty());
}

TEST_F(DocDrawing, ShortenedTexts)
{
    struct Case {
        int length;
        int width;
        int startLen;
        int maxLen;
        const char* text;
        bool truncated;
    };
    // 7 pixels per character; the tolerance is half of the average width 7, i.e. 3.
    const Case cases[] = {
        {25, 140, 25, 25, "ABCDEFGHIJKLMNOPQ...", true},
        {25, 70, 25, 25, "ABCDEFGH..", true},
        {25, 7, 25, 25, "A.", true},
        {25, 0, 25, 25, "A.", true},
        // Within the tolerance the start length stays; at the maximum the text is whole.
        {20, 142, 20, 20, "ABCDEFGHIJKLMNOPQRST", false},
        {20, 137, 20, 20, "ABCDEFGHIJKLMNOPQRST", false},
        {25, 142, 20, 25, "ABCDEFGHIJKLMNOPQ...", true},
        // Growing stops at the first length that reaches the width, or at the maximum.
        {25, 100, 5, 25, "ABCDEFGHIJKLM..", true},
        {25, 1000, 5, 25, "ABCDEFGHIJKLMNOPQRSTUVWXY", false},
        // A maximum beyond the text counts the whole text as not cut.
        {10, 1000, 5, 40, "ABCDEFGHIJ", false},
    };
    for (const Case& c : cases) {
        std::string text = sampleText(c.length);
        bool truncated = !c.truncated;
        const std::string& result = shortenTextToWidth(surface, text, c.width, c.startLen, c.maxLen, truncated);
        EXPECT_EQ(&result, &text);
        EXPECT_EQ(text, c.text) << c.width << " " << c.startLen;
        EXPECT_EQ(truncated, c.truncated) << c.width << " " << c.startLen;
    }
}

TEST_F(DocDrawing, AResetDocumentPrintsInColourWithHitsOnYellow)
{
    const RestoreOnExit<bool, bool> print{printInColor, CfgVars::doPrintBlackWhite};
    const InstalledHook<>::Function previous = docResetHook.install(resetDrawingForDocument);
    for (const bool blackWhite : {true, false}) {
        CfgVars::doPrintBlackWhite = blackWhite;
        printInColor = blackWhite;
        curPrintDC.highlightBkColor = 0x0000FF;
        doc.reset();
        EXPECT_EQ(printInColor, !blackWhite);
        EXPECT_EQ(curPrintDC.highlightBkColor, 0x00FFFFu);
    }
    docResetHook.install(previous);
}

TEST(TextTruncationMark, EndsTheTextWithDots)
{
    struct Case {
        int textLen;
        int length;
        const char* text;
        int newLength;
    };
    const Case cases[] = {
        {25, 20, "ABCDEFGHIJKLMNOPQ...", 20}, {25, 19, "ABCDEFGHIJKLMNOPQ..", 19}, {25, 3, "A..", 3},
        {25, 2, "A.", 2},                     {25, 0, "A.", 2},                     {4, 9, "AB..", 4},
        {0, 5, ".", 1},
    };
    for (const Case& c : cases) {
        std::string text = sampleText(c.textLen);
        EXPECT_EQ(markTextTruncated(text, c.length), c.newLength) << c.length;
        EXPECT_EQ(text, c.text) << c.length;
    }
}

TEST_F(DocDrawing, NoFileOpenBannerInTheMiddleOfTheWindow)
{
    const std::string banner("Keine Datei mit Eventdaten geöffnet"_w1252);  // 35 characters, 245 pixels
    surface.backgroundColour = 0xE0E0E0;
    struct Case {
        int splitBarPosX;
        bool toolBarShown;
        int weightBefore;
        int x;
        int y;
    };
    const Case cases[] = {
        // Width 1000 less 19 for the scroll bar and 9; 0.33 x (700 - 106) less half a line.
        {0, true, 400, (972 - 245) / 2, 196 - 8},
        // Less the split bar position and 8; the hidden toolbar gives 40 more.
        {200, false, 400, (773 - 245) / 2, 209 - 8},
        {0, true, 700, (972 - 245) / 2, 196 - 8},
    };
    for (const Case& c : cases) {
        CfgVars::splitBarPosX = c.splitBarPosX;
        frame.shown.isToolBarShown = c.toolBarShown;
        surface.font.weight = c.weightBefore;
        surface.texts.clear();
        drawNoFileOpenBanner(cursorAt(surface));
        ASSERT_EQ(surface.texts.size(), 1U);
        const RecordingSurface::Text& drawn = surface.texts[0];
        EXPECT_EQ(drawn.text, banner);
        EXPECT_EQ(drawn.x, c.x) << c.splitBarPosX;
        EXPECT_EQ(drawn.y, c.y) << c.splitBarPosX;
        // On one line, measured in bold.
        EXPECT_EQ(drawn.width, 245);
        EXPECT_EQ(drawn.fontWeight, 700);
        EXPECT_EQ(drawn.textColour, gfx::blackColour);
        EXPECT_EQ(drawn.backColour, 0xE0E0E0u);
        EXPECT_EQ(surface.font.weight, c.weightBefore);
    }
    // The shared cursor is not moved.
    EXPECT_EQ(curPrintDC.xOrg, 10);
    EXPECT_EQ(curPrintDC.y, 100);
}

TEST_F(DocDrawing, HolidayHeaderFormByTheRoomLeft)
{
    // 6 January is a legal holiday in three states only.
    constexpr int day = 6;
    HolidayTable& table = doc.getHolidayTable();
    const auto headerWidth = [&](int i_form) {
        const std::string header = "KEIN " + table.getLabelStr(i_form) + table.buildRegionListStr(day, 2, i_form);
        return surface.measureText(header).width;
    };
    const int longWidth = headerWidth(2);
    const int shortWidth = headerWidth(3);
    ASSERT_LT(shortWidth + 20, longWidth);

    frame.shown.splitterColumn0Width = 180;
    // The room is the work area x 0.98 less 19, the navigation pane and 5.
    const auto workAreaFor = [](int i_room) { return static_cast<int>((i_room + 19 + 180 + 5) / 0.98) + 1; };
    struct Case {
        int workAreaWidth;
        int form;
    };
    const Case cases[] = {
        {workAreaFor(longWidth), 2},
        {workAreaFor(longWidth - 10), 3},
        {workAreaFor(shortWidth), 3},
        {workAreaFor(shortWidth - 10), 4},
    };
    for (const Case& c : cases) {
        screen.facts.workAreaWidthPx = c.workAreaWidth;
        table.getDay(day).listForm = 0;
        buildHolidayHeaderText(surface, table, day);
        EXPECT_EQ(table.getDay(day).listForm, c.form) << c.workAreaWidth;
    }
}

#include "ViewTestSupport.h"
#include "common/MeasuredCalendarView.h"
#include "foundation/textstore/StringMgr.h"
#include "store/EventEditState.h"
#include "views/ViewPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Text = RecordingSurface::Text;

// The print component of a measured calendar controller on a letter page at 200 pixels per inch,
// drawing on the recording surface.
class ViewPrintTest : public ::testing::Test {
protected:
    ViewPrintTest()
    {
        curPrintDC = PrintDC(&calendar.surface, &calendar.view);
        CfgVars::fontPointSize = 12;
        printScaleFactorY = 1.0f;
        isPrintJobActive = true;
        PrintPageGeometry& page = print.pageGeometry;
        page.pxPerInchX = page.pxPerInchY = 200;
        page.marginLeft = page.marginTop = page.effLeft = page.effTop = 1.27f;
        page.marginRight = page.effRight = 1.27f;
        page.marginBottom = page.effBottom = 1.0f;
        page.paperWidthCm = 20.32f;
        page.paperHeightCm = 27.94f;
        page.paperWidthPx = 1600;
        page.paperHeightPx = 2200;
    }

    const Text* findText(const std::string& i_text) const
    {
        const auto& texts = calendar.surface.texts;
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const Text& i_t) { return i_t.text == i_text; });
        return it == texts.end() ? nullptr : &*it;
    }

    ViewStateGuard state;
    RestoreOnExit<std::array<std::string, maxNoteFootnotes>, bool> footnotes{noteFootnoteTexts,
                                                                              CfgVars::doPrintBlackWhite};
    MeasuredCalendar calendar;
    ViewPrint& print = *calendar.view.getViewPrint();
};

TEST_F(ViewPrintTest, MarginsBecomeTheCursorOriginOnlyWhileAJobRuns)
{
    struct Case {
        bool jobActive;
        int top;
        int left;
    };
    for (const Case c : {Case{true, 100, 100}, Case{false, 0, 0}}) {
        isPrintJobActive = c.jobActive;
        curPrintDC.xOrg = curPrintDC.yOrg = 0;
        const MarginOffsets offsets = print.getMarginOffsets();
        EXPECT_EQ(offsets.top, c.top) << c.jobActive;
        EXPECT_EQ(offsets.left, c.left) << c.jobActive;
        EXPECT_EQ(curPrintDC.yOrg, c.top) << c.jobActive;
        EXPECT_EQ(curPrintDC.xOrg, c.left) << c.jobActive;
    }
}

TEST_F(ViewPrintTest, BlankedMarginsLeaveTheRestOfThePaper)
{
    using Fill = RecordingSurface::Fill;
    struct Case {
        float marginRight;
        float marginBottom;
        ViewRect expected;
        std::vector<Fill> fills;
    };
    // Right: (20.32 - 1.27 - 0.2) cm = 1484.25 px; bottom: 1 cm = 78.74 px.
    const Fill rightStrip{1484, 0, 116, 2200, gfx::whiteColour};
    const Fill bottomBand{0, 2121, 1600, 78, gfx::whiteColour};
    for (const Case& c : {Case{1.27f, 1.0f, {0, 0, 1484, 2122}, {rightStrip, bottomBand}},
                          Case{0.0f, 0.0f, {0, 0, 1600, 2200}, {}}}) {
        print.pageGeometry.marginRight = c.marginRight;
        print.pageGeometry.marginBottom = c.marginBottom;
        calendar.surface.clearLog();
        curPrintDC.xOrg = curPrintDC.yOrg = 100;
        const ViewRect rect = print.blankOutsideMargins(calendar.surface);
        EXPECT_EQ(rect, c.expected) << c.marginRight;
        EXPECT_EQ(calendar.surface.fills, c.fills) << c.marginRight;
        EXPECT_EQ(curPrintDC.xOrg, 0);
    }
    isPrintJobActive = false;
    EXPECT_EQ(print.blankOutsideMargins(calendar.surface), ViewRect{});
}

TEST_F(ViewPrintTest, FootnotesStandOneOnALineWithBlanksForTabsAndLineBreaks)
{
    noteFootnoteTexts[0] = "Erste_~Zeile\tTab";
    noteFootnoteTexts[1] = "Zweite";
    // A line is 12 + 5 points; a third of the 16-pixel line ends the list.
    struct Case {
        int count;
        int endY;
    };
    for (const Case c : {Case{0, 5}, Case{2, 25 + 2 * 17 + 5}}) {
        calendar.surface.clearLog();
        curPrintDC.y = 0;
        print.drawNoteFootnotes(calendar.surface, 30, c.count);
        EXPECT_EQ(curPrintDC.y, c.endY) << c.count;
        EXPECT_EQ(calendar.surface.texts.size(), c.count == 0 ? 0u : 5u);
    }
    const Text* title = findText("Notizen zu den mit Nx) gekennzeichneten Events:");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 30);
    const Text* first = findText("Erste Zeile  Tab");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y, 25);
    EXPECT_EQ(first->x, 30 + 4 * calendar.surface.charWidth);  // behind "N1) "
    ASSERT_NE(findText("N2) "), nullptr);
    EXPECT_EQ(findText("N2) ")->y, 42);
}

TEST_F(ViewPrintTest, FooterNamesTheMomentAndTheProgramWithATailForSmallFonts)
{
    struct Case {
        int font;
        bool tail;
    };
    for (const Case c : {Case{12, true}, Case{31, false}}) {
        CfgVars::fontPointSize = c.font;
        calendar.surface.clearLog();
        curPrintDC.xOrg = 100;
        print.drawPageFooter(calendar.surface, 40);
        ASSERT_FALSE(calendar.surface.texts.empty());
        const Text& line = calendar.surface.texts.front();
        EXPECT_EQ(line.x, 40) << c.font;
        EXPECT_EQ(line.text.rfind(theStringMgr().getStr(244), 0), 0u) << line.text;
        EXPECT_NE(line.text.find(print.printDate.getDateStr(4)), std::string::npos) << line.text;
        const Text* web = findText(theStringMgr().getStr(126));
        EXPECT_EQ(web != nullptr, c.tail) << c.font;
        if (web != nullptr) {
            EXPECT_EQ(web->textColour, 0xff0000u);
        }
    }
}

TEST_F(ViewPrintTest, TheCalendarFillsThePageBetweenItsSideMarginsWhileAJobRuns)
{
    print.pageGeometry.printableWidthPx = 1500;
    print.pageGeometry.printableHeightPx = 2100;
    EXPECT_EQ(calendar.view.calcContentWidth(), 1500 - 2 * 100);
    EXPECT_EQ(calendar.view.calcContentHeight(), 2100);
    isPrintJobActive = false;
    EXPECT_NE(calendar.view.calcContentHeight(), 2100);
}

}  // namespace

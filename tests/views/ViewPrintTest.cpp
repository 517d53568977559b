/*
 * Checks how the print component turns centimetre margins, printer offsets and font sizes into
 * pixel positions, and what it draws for page margins, footnotes, header and footer. The fixture
 * fakes a running print job by setting global state: the print device context, the job flag, the
 * scale and the page geometry. A test then changes some of these values, calls the component and
 * compares the cursor, the returned numbers or the texts and fills logged by the surface. Because
 * the log and the cursor survive from one case to the next, loops reset what they measure before
 * the call.
 */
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
        // The members are already built when this body runs, so the guards hold the earlier global
        // values before anything is overwritten here.
        curPrintDC = PrintDC(&calendar.surface, &calendar.view);
        CfgVars::fontPointSize = 12;
        // At scale 1 a point counts as one pixel, so a line of font size 12 plus 5 is 17 pixels
        // high in the expected values.
        printScaleFactorY = 1.0f;
        isPrintJobActive = true;
        PrintPageGeometry& page = print.pageGeometry;
        page.pxPerInchX = page.pxPerInchY = 200;
        // 1.27 cm is half an inch, which gives 100 pixels at 200 pixels per inch.
        page.marginLeft = page.marginTop = page.effLeft = page.effTop = 1.27f;
        page.marginRight = page.effRight = 1.27f;
        page.marginBottom = page.effBottom = 1.0f;
        page.paperWidthCm = 20.32f;
        page.paperHeightCm = 27.94f;
        page.paperWidthPx = 1600;
        page.paperHeightPx = 2200;
        // A printer without a border of its own: it prints up to the paper's edge.
        page.printableWidthPx = 1600;
    }

    // Looks for the first logged text that matches exactly, and gives null if there is none. The
    // pointer leads into the surface's log, so it must not be used after clearLog() or further
    // drawing.
    const Text* findText(const std::string& i_text) const
    {
        const auto& texts = calendar.surface.texts;
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const Text& i_t) { return i_t.text == i_text; });
        return it == texts.end() ? nullptr : &*it;
    }

    // Members are destroyed in reverse order: the calendar goes first, while the test's globals
    // are still in place, and the guards go after it.
    ViewStateGuard state;
    RestoreOnExit<std::array<std::string, maxNoteFootnotes>, bool> footnotes{noteFootnoteTexts,
                                                                              CfgVars::doPrintBlackWhite};
    MeasuredCalendar calendar;
    // Refers into the calendar's view, so it has to be declared after the calendar.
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
        // Cleared for each case, or the 100 pixels from the case with a job could still stand in
        // the origin when the case without one is checked.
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
        // The printer's border above the printable area, where the drawing starts.
        float offsetY;
        ViewRect expected;
        std::vector<Fill> fills;
    };
    // Right: (20.32 - 1.27 - 0.2) cm = 1484.25 px; bottom: 1 cm = 78.74 px above the paper's
    // edge, (27.94 - 1) cm = 2121.26 px from the paper's top, 2081.89 px below a border of 0.5 cm.
    const Fill rightStrip{1484, 0, 116, 2200, gfx::whiteColour};
    // The band starts at 2121.26 and is 78.74 high, both cut to whole pixels. It spans the full
    // paper width and so overlaps the right strip in the corner. The fills are compared as a list,
    // so the strip has to be drawn first.
    const Fill bottomBand{0, 2121, 1600, 78, gfx::whiteColour};
    const Fill bottomBandBelowBorder{0, 2081, 1600, 78, gfx::whiteColour};
    for (const Case& c : {Case{1.27f, 1.0f, 0.0f, {0, 0, 1484, 2121}, {rightStrip, bottomBand}},
                          Case{0.0f, 1.0f, 0.5f, {0, 0, 1600, 2081}, {bottomBandBelowBorder}},
                          Case{0.0f, 0.0f, 0.0f, {0, 0, 1600, 2200}, {}}}) {
        print.pageGeometry.marginRight = c.marginRight;
        print.pageGeometry.marginBottom = c.marginBottom;
        print.pageGeometry.offsetYCm = c.offsetY;
        calendar.surface.clearLog();
        // A non-zero start shows that the call itself puts the horizontal origin back to 0.
        curPrintDC.xOrg = curPrintDC.yOrg = 100;
        const ViewRect rect = print.blankOutsideMargins(calendar.surface);
        EXPECT_EQ(rect, c.expected) << c.marginRight;
        EXPECT_EQ(calendar.surface.fills, c.fills) << c.marginRight;
        EXPECT_EQ(curPrintDC.xOrg, 0);
    }
    // Without a job the result is an empty rectangle, not the paper's size.
    isPrintJobActive = false;
    EXPECT_EQ(print.blankOutsideMargins(calendar.surface), ViewRect{});
}

TEST_F(ViewPrintTest, FootnotesStandOneOnALineWithBlanksForTabsAndLineBreaks)
{
    noteFootnoteTexts[0] = "Erste_~Zeile\tTab";
    noteFootnoteTexts[1] = "Zweite";
    // A line is 12 + 5 points; a third of the 16-pixel line ends the list.
    struct Case {
        // Number of footnotes to print, taken from the start of the global text array.
        int count;
        int endY;
    };
    for (const Case c : {Case{0, 5}, Case{2, 25 + 2 * 17 + 5}}) {
        calendar.surface.clearLog();
        curPrintDC.y = 0;
        print.drawNoteFootnotes(calendar.surface, 30, c.count);
        EXPECT_EQ(curPrintDC.y, c.endY) << c.count;
        // Five texts are the title plus a number label and a body for each of the two footnotes.
        // With no footnotes even the title is left out.
        EXPECT_EQ(calendar.surface.texts.size(), c.count == 0 ? 0u : 5u);
    }
    // The lookups from here on read the log of the last case, the one with two footnotes, so that
    // case must stay last.
    const Text* title = findText("Notizen zu den mit Nx) gekennzeichneten Events:");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 30);
    // The pair "_~" turns into one blank and the tab into two.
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
    // The tail is present at size 12 and gone at size 31.
    for (const Case c : {Case{12, true}, Case{31, false}}) {
        CfgVars::fontPointSize = c.font;
        calendar.surface.clearLog();
        curPrintDC.xOrg = 100;
        print.drawPageFooter(calendar.surface, 40);
        ASSERT_FALSE(calendar.surface.texts.empty());
        const Text& line = calendar.surface.texts.front();
        EXPECT_EQ(line.x, 40) << c.font;
        // rfind with position 0 matches at the start only, so this asks whether the line begins
        // with the string.
        EXPECT_EQ(line.text.rfind(theStringMgr().getStr(244), 0), 0u) << line.text;
        EXPECT_NE(line.text.find(print.printDate.getDateStr(4)), std::string::npos) << line.text;
        const Text* web = findText(theStringMgr().getStr(126));
        EXPECT_EQ(web != nullptr, c.tail) << c.font;
        if (web != nullptr) {
            EXPECT_EQ(web->textColour, 0xff0000u);
        }
    }
}

// The rows run from the left margin to the right frame line, 2 mm inside the right margin, or to
// the paper's edge without a right margin.
TEST_F(ViewPrintTest, TheCalendarFillsThePageBetweenItsSideMarginsWhileAJobRuns)
{
    struct Case {
        float left;
        float right;
        // Expected right frame line: for a right margin of 3.81 cm, (20.32 - 3.81 - 0.2) cm is
        // 1284.25 pixels, cut to 1284.
        int frameX;
        // Frame line minus left margin: 1484 - 200 = 1284 for a left margin of 2.54 cm.
        int width;
    };
    // 20.32 cm of paper at 200 pixels per inch: 1 cm is 78.74 pixels.
    for (const Case c : {Case{1.27f, 1.27f, 1484, 1384}, Case{2.54f, 1.27f, 1484, 1284},
                         Case{1.27f, 3.81f, 1284, 1184}, Case{1.27f, 0.0f, 1600, 1500}}) {
        SCOPED_TRACE(c.right);
        PrintPageGeometry& page = print.pageGeometry;
        page.marginLeft = page.effLeft = c.left;
        page.marginRight = page.effRight = c.right;
        EXPECT_EQ(print.getRightFrameX(), c.frameX);
        EXPECT_EQ(calendar.view.calcContentWidth(), c.width);
    }
    // The content height follows the printable height during a job and no longer does once the
    // flag is off.
    print.pageGeometry.printableHeightPx = 2100;
    EXPECT_EQ(calendar.view.calcContentHeight(), 2100);
    isPrintJobActive = false;
    EXPECT_NE(calendar.view.calcContentHeight(), 2100);
}

TEST_F(ViewPrintTest, APrintersOffsetLargerThanAMarginWins)
{
    RestoreOnExit<float, float, float, float> margins{CfgVars::printMarginLeft, CfgVars::printMarginRight,
                                                      CfgVars::printMarginUpper, CfgVars::printMarginLower};
    CfgVars::printMarginLeft = CfgVars::printMarginRight = 0.5f;
    CfgVars::printMarginUpper = CfgVars::printMarginLower = 2.0f;
    // A4 at 600 dpi with an unprintable edge of 100 px (0.42 cm) left and 600 px (2.54 cm) on top.
    const PrintPageGeometry page = computePageGeometry({600, 600, 4960, 7016, 100, 600, 200.0f, 280.0f});
    EXPECT_FLOAT_EQ(page.paperWidthCm, 4960.0f / 600.0f * 2.54f);
    EXPECT_FLOAT_EQ(page.offsetXCm, 100.0f / 600.0f * 2.54f);
    EXPECT_FLOAT_EQ(page.effLeft, 0.5f) << "the margin is larger";
    EXPECT_FLOAT_EQ(page.effRight, 0.5f);
    EXPECT_FLOAT_EQ(page.effTop, 2.54f) << "the offset is larger";
    // The lower margin is set to 2 cm, yet the 2.54 cm offset from the top counts at the bottom as
    // well.
    EXPECT_FLOAT_EQ(page.effBottom, 2.54f);
    EXPECT_EQ(page.printableWidthPx, 4724);  // 20 cm
    // 28 cm at 600 dpi are 6614.17 pixels, cut to 6614.
    EXPECT_EQ(page.printableHeightPx, 6614);
}

TEST_F(ViewPrintTest, ThePageScalesFromTheReferenceOf144DotsPerInch)
{
    RestoreOnExit<float> factor{CfgVars::dpiFactor};
    struct Case {
        float dpiFactor;
        float scale;
    };
    // The scale is dpi times the factor divided by 144, so a factor of 0.5 halves it from about
    // 4.17 to 2.08.
    for (const Case c : {Case{1.0f, 600.0f / 144.0f}, Case{0.5f, 300.0f / 144.0f}}) {
        CfgVars::dpiFactor = c.dpiFactor;
        print.beginPage({600, 600, 4960, 7016, 0, 0, 210.0f, 297.0f});
        EXPECT_FLOAT_EQ(printScaleFactor, c.scale) << c.dpiFactor;
        EXPECT_FLOAT_EQ(printScaleFactorY, c.scale) << c.dpiFactor;
        EXPECT_TRUE(isPrintJobActive);
    }
    // Ending the job must undo what beginPage() set, or later screen drawing would keep the print
    // scale.
    print.endPrinting(false);
    EXPECT_EQ(printScaleFactor, 1.0f);
    EXPECT_FALSE(isPrintJobActive);
}

TEST_F(ViewPrintTest, TheHeaderChoosesYearDigitsStampAndPlaceByFontAndMargins)
{
    RestoreOnExit<int> view{CfgVars::actView};
    struct Case {
        int actView;
        int font;
        float sideMargin;  // each side
        std::string stamp;  // "" for none
        bool atTimeColumn;
    };
    // Friday, 14 March 2025, 9:30 by the test's clock.
    for (const Case& c : {Case{2, 12, 0.5f, "    Stand: Fr, 14.03.2025, 09:30 Uhr", true},
                          Case{2, 23, 0.5f, "    Stand: Fr, 14.03.25, 09:30", true},
                          Case{2, 26, 0.5f, "    Stand: Fr, 14.03.25", true},
                          Case{2, 34, 0.5f, "", false},
                          Case{3, 24, 3.0f, "", false}}) {
        CfgVars::actView = c.actView;
        // The size is stored negative here, while the expected heights use its magnitude.
        CfgVars::fontPointSize = -c.font;
        print.pageGeometry.marginLeft = print.pageGeometry.marginRight = c.sideMargin;
        calendar.surface.clearLog();
        curPrintDC.y = 0;
        print.drawPageHeader(calendar.surface, 2);
        const auto& texts = calendar.surface.texts;
        const auto stamp = std::find_if(texts.begin(), texts.end(),
                                        [](const Text& i_t) { return i_t.text.find("Stand:") != std::string::npos; });
        // A missing stamp is compared as an empty string, which matches the cases that expect
        // none.
        EXPECT_EQ(stamp == texts.end() ? std::string() : stamp->text, c.stamp) << c.font;
        const int timeColumnX = static_cast<int>(static_cast<float>(calendar.view.getTimeColumnX()) - 0.75f * 4.0f);
        EXPECT_EQ(print.headerX, c.atTimeColumn ? timeColumnX : 0) << c.font;
        // The cursor ends one and a half lines down, cut to whole pixels: 1.5 * (12 + 5) = 25.5
        // gives 25.
        EXPECT_EQ(curPrintDC.y, static_cast<int>(1.5f * static_cast<float>(c.font + 5))) << c.font;
        EXPECT_EQ(todayDate, CDate(14, 3, 2025));
    }
}

}  // namespace

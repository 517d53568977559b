/*
 * Checks the sizes that the layout code derives from the screen, the DPI value and the state of
 * the main window. A FixedScreenInfo supplies the screen facts and a FakeMainFrame, where a test
 * creates one, stands for the window. The metrics are globals, so the fixture saves them and puts
 * them back.
 */
#include "foundation/LayoutSizes.h"

#include "common/FakeMainFrame.h"
#include "common/FixedScreenInfo.h"
#include "foundation/MainFrameInfo.h"
#include "foundation/ScreenMetrics.h"
#include "settings/ScreenDetection.h"

#include <gtest/gtest.h>

namespace {

class LayoutSizesTest : public ::testing::Test {
protected:
    LayoutSizesTest()
    {
        // The facts must be set before detectScreenResolution runs, as it works from them.
        screen.facts.workAreaWidthPx = 1920;
        screen.facts.workAreaHeightPx = 1040;
        screen.facts.verticalScrollBarWidthPx = 17;
        detectScreenResolution();
    }
    ~LayoutSizesTest() override
    {
        screenDpiX = savedDpi;
        workAreaWidthPx = savedWorkAreaWidth;
        workAreaHeightPx = savedWorkAreaHeight;
    }

    FixedScreenInfo screen;

private:
    // These initialisers run before the constructor's body, so they catch the values from before
    // the detection.
    int savedDpi = screenDpiX;
    int savedWorkAreaWidth = workAreaWidthPx;
    int savedWorkAreaHeight = workAreaHeightPx;
};

}  // namespace

TEST_F(LayoutSizesTest, WithoutMainWindow)
{
    EXPECT_EQ(getWorkAreaWidth(), 1920);
    EXPECT_EQ(getWorkAreaHeight(), 1040);
    EXPECT_EQ(getMainWndWidth(), 0);
    EXPECT_EQ(getMainWndHeight(), 0);
    EXPECT_EQ(getMainWndUsableWidth(), 0);
    // Without a window no bars are taken off, but the fixed 2 pixels still are.
    EXPECT_EQ(getMainWndUsableHeight(), -2);
    EXPECT_EQ(getSplitterColumn0Width(), 0);
}

TEST_F(LayoutSizesTest, MainWindowSizeFollowsItsState)
{
    FakeMainFrame frame;
    frame.shown.normalWidth = 1200;
    frame.shown.normalHeight = 800;
    struct Case {
        MainWndShowState state;
        int width, height, usableWidth;
    };
    // The usable width is the width less the 17-pixel scroll bar and 2 more: 1200 - 19 = 1181. A
    // width of 0 stays 0 and does not become -19.
    for (const Case& c : {Case{MAINWND_SHOWN_NORMAL, 1200, 800, 1181}, Case{MAINWND_MAXIMISED, 1920, 1040, 1901},
                          Case{MAINWND_OTHER_STATE, 0, 0, 0}}) {
        frame.shown.showState = c.state;
        EXPECT_EQ(getMainWndWidth(), c.width) << c.state;
        EXPECT_EQ(getMainWndHeight(), c.height) << c.state;
        EXPECT_EQ(getMainWndUsableWidth(), c.usableWidth) << c.state;
    }
    frame.shown.splitterColumn0Width = 180;
    EXPECT_EQ(getSplitterColumn0Width(), 180);
}

// The bar heights are pixels at 120 DPI, scaled and cut to whole pixels.
TEST_F(LayoutSizesTest, UsableHeightLessScaledBars)
{
    FakeMainFrame frame;
    frame.shown.normalHeight = 900;
    struct Case {
        int dpi;
        bool menu, tool, status;
        int usable;
    };
    // 17 always counts, the menu bar adds 68 when shown and 31 when hidden, the tool bar 40 and
    // the status bar 25. The sum is scaled first and cut once, so 105.6 becomes 105.
    const Case cases[] = {
        {144, true, true, true, 900 - 180 - 2},   // 1.2 * (17 + 68 + 40 + 25)
        {120, true, true, true, 900 - 150 - 2},
        {96, true, true, true, 900 - 120 - 2},
        {96, false, false, false, 900 - 38 - 2},  // 0.8 * (17 + 31) = 38.4
        {144, false, true, false, 900 - 105 - 2}, // 1.2 * (17 + 31 + 40) = 105.6
        {120, true, false, true, 900 - 110 - 2},
    };
    for (const Case& c : cases) {
        screenDpiX = c.dpi;
        frame.shown.isMenuBarShown = c.menu;
        frame.shown.isToolBarShown = c.tool;
        frame.shown.isStatusBarShown = c.status;
        EXPECT_EQ(getMainWndUsableHeight(), c.usable) << c.dpi << " " << c.menu << c.tool << c.status;
    }
    // A minimised window still has its bars taken off.
    frame.shown.showState = MAINWND_OTHER_STATE;
    // DPI and bars are still those of the last case: 17 + 68 + 25 = 110 at scale 1, taken from a
    // height of 0.
    EXPECT_EQ(getMainWndUsableHeight(), -110 - 2);
}

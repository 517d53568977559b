/*
 * Drives the view commands for font size, line spacing, event gap and the font dialog, and checks
 * what they leave behind in shared globals: the CfgVars settings, the isFontChanged and
 * isLayoutDirty flags, the scroll position and the paint counters. The fixture builds a 14 pixel
 * font and then clears both flags, so a flag found set in a test was set by the command under
 * test. Each test puts the settings it depends on in place before it calls the command.
 */
#include "ControllerFixture.h"
#include "common/FakeNavPane.h"
#include "navigation/NavPaneView.h"
#include "views/DisplayFontChooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A loaded calendar in the calendar view with the display font built from the settings.
class FontCommandsTest : public ControllerFixture {
protected:
    FontCommandsTest()
    {
        areEventArraysLoaded = true;
        CfgVars::fontName = "DejaVu Sans";
        CfgVars::fontPointSize = -14;
        CfgVars::rowDiffWideness = 4;
        displayFontTemplate = {-14, 400, false, "DejaVu Sans"};
        sharedFontHandler->createDisplayFont(displayFontTemplate, 0, false, 0, true);
        isFontChanged = false;
        isLayoutDirty = false;
    }
    ~FontCommandsTest() override { areEventArraysLoaded = false; }

    RestoreOnExit<int> gap{CfgVars::spacesBetweenEvts};
};

}  // namespace

TEST_F(FontCommandsTest, StepsBeyondTheLimitsChangeNothing)
{
    struct Case {
        const char* what;
        int* setting;
        int value;
        void (ViewBase::*command)(int);
        int step;
    };
    // Each row stands on a limit and steps outwards: 9 to 38 pixels, spacing 1 to 16, gap 1 to 32.
    // Font heights are stored negative, so 9 pixels is -9. The template still holds -14 in the
    // font rows, so a step taken from it would show up as a changed setting.
    const Case cases[] = {
        {"font 9 down", &CfgVars::fontPointSize, -9, &ViewBase::changeFontSize, -1},
        {"font 38 up", &CfgVars::fontPointSize, -38, &ViewBase::changeFontSize, +1},
        {"spacing 16 up", &CfgVars::rowDiffWideness, 16, &ViewBase::changeLineSpacing, +1},
        {"spacing 1 down", &CfgVars::rowDiffWideness, 1, &ViewBase::changeLineSpacing, -1},
        {"gap 32 up", &CfgVars::spacesBetweenEvts, 32, &ViewBase::changeEventGap, +1},
        {"gap 1 down", &CfgVars::spacesBetweenEvts, 1, &ViewBase::changeEventGap, -1},
    };
    for (const Case& c : cases) {
        *c.setting = c.value;
        const int invalidations = mainView.wholeInvalidations;
        (vert.*c.command)(c.step);
        EXPECT_EQ(*c.setting, c.value) << c.what;
        EXPECT_EQ(mainView.wholeInvalidations, invalidations) << c.what;
        EXPECT_FALSE(isFontChanged || isLayoutDirty) << c.what;
    }
}

// With the pane's font following the main view's, a font step lays the pane out only when its
// font changes, so a width set by hand stays.
TEST_F(FontCommandsTest, AFontStepLaysThePaneOutWithoutForce)
{
    FakeNavPane pane;
    // Declared after pane, so it is destroyed first and navPaneView stops pointing at pane before
    // pane goes away.
    const RestoreOnExit<NavPaneCalendar*, int> kept{navPaneView, CfgVars::calCtrlFontSizeMode};
    navPaneView = &pane;
    CfgVars::calCtrlFontSizeMode = 1;
    CfgVars::fontPointSize = -14;
    vert.changeFontSize(+1);
    EXPECT_EQ(std::count(pane.calls.begin(), pane.calls.end(), "layout when the font changed"), 1);
    // Whole entries are compared, so the longer text counted above does not match here.
    EXPECT_EQ(std::count(pane.calls.begin(), pane.calls.end(), "layout"), 0);
}

TEST_F(FontCommandsTest, TheGapChangesInTheCalendarOnly)
{
    CfgVars::spacesBetweenEvts = 3;
    CfgVars::actView = 3;
    list.changeEventGap(+1);
    EXPECT_EQ(CfgVars::spacesBetweenEvts, 3);
    CfgVars::actView = 2;
    vert.changeEventGap(+1);
    EXPECT_EQ(CfgVars::spacesBetweenEvts, 4);
    EXPECT_TRUE(isLayoutDirty);
}

TEST_F(FontCommandsTest, ACancelledFontDialogStillRefreshesTheView)
{
    // An empty result stands for Cancel. The chooser is global, so the previous one goes back
    // right after the command.
    const DisplayFontChooser previous = setDisplayFontChooser(
        [](const DialogFont&, const FontSizeLimits&) -> std::optional<DialogFont> { return std::nullopt; });
    paintPassCount = 2;
    vert.chooseDisplayFont();
    setDisplayFontChooser(previous);
    EXPECT_EQ(CfgVars::fontPointSize, -14);
    EXPECT_TRUE(isFontChanged);
    EXPECT_EQ(paintPassCount, 0);
}

TEST_F(FontCommandsTest, TheSameRowStaysOnTopWhenTheSpacingChanges)
{
    mainView.setScrollSizes({1000, 100000}, {100, 100}, {10, 10});
    mainView.vScrollPos = 2400;
    for (int step : {+1, +1, -1, -1, -1}) {
        // Taken before the command, which changes both the row height and the scroll position.
        // Integer division can shift the result by a row, hence the tolerance of 1.
        const int oldRowHeight = CfgVars::rowDiffRest + displayFontHeight;
        const int oldRow = mainView.vScrollPos / oldRowHeight;
        vert.changeLineSpacing(step);
        const int newRowHeight = CfgVars::rowDiffRest + displayFontHeight;
        EXPECT_LE(std::abs(mainView.vScrollPos / newRowHeight - oldRow), 1) << step;
    }
}

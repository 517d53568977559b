/*
 * Runs setDefaultDisplayFontHeight over several screen sizes, resolutions and high-resolution
 * flags, and compares the settings it derives from them. The screen values are globals that the
 * function reads, so each case sets them before the call.
 */
#include "settings/DisplayFont.h"

#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

TEST(DisplayFont, DefaultHeightFollowsTheScreen)
{
    struct Case {
        int widthPx;
        int heightPx;
        int dpi;
        bool highRes;
        int rowDiffWideness;
        int fontPointSize;
    };
    const Case cases[] = {
        {1920, 1080, 96, false, 3, -15},
        {1920, 1080, 144, true, 3, -22},
        {1920, 1080, 144, false, 3, -20},
        {1280, 1024, 96, false, 2, -13},
        {800, 600, 96, false, 2, -11},
        {800, 600, 120, false, 2, -13},
        {3840, 2160, 192, true, 3, -24},
    };
    const int savedDpi = screenDpiX, savedWidth = screenWidthPx, savedHeight = screenHeightPx;
    const bool savedHighRes = isHighResScreen;
    for (const Case& c : cases) {
        screenWidthPx = c.widthPx;
        screenHeightPx = c.heightPx;
        screenDpiX = c.dpi;
        isHighResScreen = c.highRes;
        // A start value other than 3 shows that the call itself sets the spacing.
        CfgVars::spacesBetweenEvts = 9;
        setDefaultDisplayFontHeight();
        EXPECT_EQ(CfgVars::spacesBetweenEvts, 3);
        EXPECT_EQ(CfgVars::rowDiffWideness, c.rowDiffWideness) << c.heightPx;
        EXPECT_EQ(CfgVars::fontPointSize, c.fontPointSize) << c.widthPx << "x" << c.heightPx << "@" << c.dpi;
        // The point size is stored negative and the height positive: -15 goes with 15.
        EXPECT_EQ(displayFontHeight, -c.fontPointSize);
    }
    screenDpiX = savedDpi;
    screenWidthPx = savedWidth;
    screenHeightPx = savedHeight;
    isHighResScreen = savedHighRes;
    // Needs the restored screen values, so that the derived settings fit the real screen again for
    // later tests.
    setDefaultDisplayFontHeight();
}

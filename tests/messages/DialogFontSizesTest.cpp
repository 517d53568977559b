/*
 * Checks how screen size, dpi, display font and user settings lead to the font heights of dialogs
 * and message boxes. Each test describes a screen through ScreenSnapshot, sets the globals the
 * calculation reads (displayFontHeight and the CfgVars fields), and then calls the free functions
 * or a DlgFontState. These inputs are shared by the whole program, so they must be set before the
 * call or the construction that reads them. Font descriptions carry negative heights, while bounds
 * and dialog heights are positive pixels.
 */
#include "messages/DialogFontSizes.h"
#include "common/RestoreOnExit.h"
#include "dialogs/DlgFontState.h"

#include "dialogs/ScreenSnapshot.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/DefaultFontFace.h"

#include <gtest/gtest.h>

#include <string>

TEST(DialogFontSizes, StandardHeightByScreenHeight)
{
    struct Case {
        int height;
        int dpi;
        int pixels;
    };
    // Most rows stand in pairs on the two sides of a limit, such as 2048 with 30 pixels and 2047
    // with 28. The dpi counts too: a height of 1200 gives 23 pixels at 120 dpi but 22 at 144.
    const Case cases[] = {
        {2160, 96, 30},  {2048, 96, 30},  {2047, 96, 28},  {1800, 96, 28},  {1799, 96, 25},
        {1600, 96, 25},  {1599, 96, 24},  {1440, 96, 24},  {1439, 132, 23}, {1200, 120, 23},
        {1200, 144, 22}, {1199, 156, 22}, {1080, 157, 21}, {1079, 96, 20},  {1024, 96, 20},
        {1023, 96, 18},  {900, 96, 18},   {899, 107, 16},  {768, 108, 14},  {767, 96, 14},
    };
    const ScreenSnapshot screen;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(1920, c.height, c.dpi, false);
        EXPECT_EQ(getStdFontHeightByScreen(), c.pixels) << c.height << "@" << c.dpi;
    }
}

TEST(DialogFontSizes, BaseHeightAndOfferedIndexes)
{
    struct Case {
        int width;
        int height;
        bool highRes;
        int base;
        int idxMin;
        int idxMax;
    };
    // Index 4 stands for the base height. The highest index fits 4 plus the room between base and
    // standard height, with 4 as the most: 2560x1440 has 24 - 22 = 2 and so 6, 1600x900 has 18 -
    // 16 = 2 and so 6, and 3840x2160 has room for 6 but stops at 8.
    const Case cases[] = {
        {3840, 2160, true, 24, 0, 8},  // 30 - 24 = 6 above the base
        {2560, 1440, true, 22, 0, 6},
        {2560, 1440, false, 22, 0, 6},
        {2560, 1439, false, 16, 0, 8},
        {1920, 1080, false, 16, 0, 8},
        {1600, 900, false, 16, 2, 6},
        {1366, 768, false, 14, 2, 4},
    };
    const ScreenSnapshot screen;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(c.width, c.height, 96, c.highRes);
        EXPECT_EQ(getBaseFontHeightByScreen(), c.base) << c.width << "x" << c.height;
        EXPECT_EQ(getMsgDlgFontSizeIdxMin(), c.idxMin) << c.width << "x" << c.height;
        EXPECT_EQ(getMsgDlgFontSizeIdxMax(), c.idxMax) << c.width << "x" << c.height;
    }
}

TEST(DialogFontSizes, MessageFontHeightByIndex)
{
    struct Case {
        int width;
        int height;
        int index;
        int pixels;
        int indexAfter;
    };
    // The height is the base plus the index less 4, written as a negative number: 1920x1080 with
    // index 0 gives 16 - 4 = 12. At 1600x900 index 8 is first lowered to 6, which gives 16 + 2 =
    // 18. An index below the range, -3, gets the smallest height, but the setting itself keeps its
    // value.
    const Case cases[] = {
        {1920, 1080, 4, -16, 4}, {1920, 1080, 0, -12, 0}, {1920, 1080, 8, -20, 8},
        {1920, 1080, 9, -20, 8},  // an index the screen does not offer is lowered
        {1920, 1080, -3, -12, -3}, {1600, 900, 8, -18, 6}, {1366, 768, 6, -14, 4},
        {3840, 2160, 5, -25, 5},
    };
    const ScreenSnapshot screen;
    const CfgVarsSnapshot settings;
    CfgVars::msgDlgsFontSizeMode = 1;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(c.width, c.height, 96, false);
        CfgVars::msgDlgsFontSizeFixIdx = c.index;
        // Cleared before each call, so that the flag tells of this case alone.
        settingsChanged = false;
        EXPECT_EQ(getMsgDlgFontHeight(), c.pixels) << c.width << " idx " << c.index;
        EXPECT_EQ(CfgVars::msgDlgsFontSizeFixIdx, c.indexAfter);
        // Correcting the stored index counts as a change of the settings; reading a valid one must
        // not.
        EXPECT_EQ(settingsChanged.load(), c.index != c.indexAfter) << c.width << " idx " << c.index;
    }
    // The flag is global, and the last case has left it to whatever that call did.
    settingsChanged = false;
}

TEST(DialogFontSizes, MainDialogFontByMode)
{
    struct Case {
        int mode;
        int algo;
        int userPoints;
        int displayHeight;
        int dpi;
        bool highRes;
        int maxPoints;
        bool useDefaultFace;
        int height;
        const char* face;
    };
    // Points become pixels as points * dpi / 72, rounded down: 11 pt at 96 dpi are 14.67 and give
    // 14, at 120 dpi 18.33 and give 18. Mode 0 is a fixed size, mode 1 takes the user's points,
    // mode 2 goes by the display font and the chosen table, and mode 3 sizes alike here but takes
    // the user's face unless the caller asks for the default one.
    const Case cases[] = {
        {0, 1, 11, 15, 96, false, 10, false, 14, defaultFontFace},  // fixed 11 pt, the maximum is ignored
        {0, 1, 11, 15, 120, false, 13, false, 18, defaultFontFace},
        {1, 1, 9, 15, 96, false, 13, false, 13, defaultFontFace},   // user points held at 10..13
        {1, 1, 20, 15, 96, false, 13, false, 17, defaultFontFace},
        {1, 1, 13, 15, 96, false, 12, false, 16, defaultFontFace},  // and at the maximum
        {2, 1, 11, 13, 96, false, 13, false, 13, defaultFontFace},  // by display font: below 14 gives 10 pt
        {2, 1, 11, 15, 96, false, 13, false, 14, defaultFontFace},  // 11 pt
        {2, 1, 11, 20, 96, false, 13, false, 16, defaultFontFace},  // 12 pt
        {2, 1, 11, 26, 96, false, 13, false, 17, defaultFontFace},  // 13 pt
        {2, 0, 11, 15, 96, false, 13, false, 13, defaultFontFace},
        {2, 2, 11, 15, 96, false, 13, false, 14, defaultFontFace},
        {2, 5, 11, 40, 96, false, 13, false, 13, defaultFontFace},  // an unknown table: 10 pt
        {2, 1, 11, 20, 144, true, 13, false, 20, defaultFontFace},  // thresholds raised by 4 and 3
        {2, 1, 11, 26, 120, false, 13, false, 22, defaultFontFace}, // 13 pt at 120 dpi: 21 pixels become 22
        {2, 1, 11, 30, 132, false, 13, false, 23, defaultFontFace}, // not at 132 dpi
        {3, 1, 11, 15, 96, false, 13, false, 14, "Arial"},   // the user's face
        {3, 1, 11, 15, 96, false, 13, true, 14, defaultFontFace},
    };
    const ScreenSnapshot screen;
    const CfgVarsSnapshot settings;
    CfgVars::fontName = "Arial";
    for (const Case& c : cases) {
        ScreenSnapshot::describe(1920, 1080, c.dpi, c.highRes);
        displayFontHeight = c.displayHeight;
        CfgVars::mainDlgsFontSizeMode = c.mode;
        CfgVars::dlgFontSizeAlgoIdx = c.algo;
        CfgVars::dlgFontPointSizePtsUserSpec = c.userPoints;
        int height = 0;
        std::string face;
        getDlgFontHeightAndName(c.maxPoints, height, face, c.useDefaultFace);
        EXPECT_EQ(height, c.height) << "mode " << c.mode << " display " << c.displayHeight << " dpi " << c.dpi;
        EXPECT_EQ(face, c.face) << "mode " << c.mode;
    }
}

TEST(DialogFontSizes, DialogFontHeightByCallerMode)
{
    struct Case {
        int templateId;
        int mode;
        int points;
        int shrink;
        int dpi;
        bool highRes;
        int height;
        const char* face;
        int chosenPoints;  // the point size the dialogs report as chosen
    };
    // The cap comes before the shrink: at 192 dpi, 26 pixels are first cut to 24, and a shrink of
    // 4 then gives 20, not 22. The shrink changes only the pixels: in the last row 12 pt are 16
    // pixels, less 3 makes 13, and 12 is still reported as chosen.
    const Case cases[] = {
        {165, 1, 14, 0, 96, false, 17, defaultFontFace, 13},   // 13 pt at most
        {165, 1, 9, 0, 96, false, 13, defaultFontFace, 10},
        {165, 1, 13, 0, 144, true, 24, defaultFontFace, 12},   // 12 pt at most on a high-resolution screen
        {165, 0, 12, 0, 96, false, 14, "Arial", 11},    // the main dialogs' rule: 11 pt by the display font
        {240, 0, 12, 0, 96, false, 14, defaultFontFace, 11},   // message boxes keep the default face
        {165, 1, 0, 0, 96, false, 14, "Arial", 11},     // no points: the main rule with 13 pt at most
        {165, 2, 0, 0, 192, true, 24, "Arial", 10},     // 10 pt are 26 pixels, capped at 24
        {165, 2, 0, 4, 192, true, 20, "Arial", 10},
        {165, 2, 0, 7, 96, false, 14, "Arial", 11},     // shrink beyond 6 does nothing
        {165, 1, 12, 3, 96, false, 13, defaultFontFace, 12},
    };
    const ScreenSnapshot screen;
    const CfgVarsSnapshot settings;
    // calcFontHeight is const for its object but writes the global dialogFontPoints, which is
    // checked below for every case.
    const RestoreOnExit<int> fontPoints{dialogFontPoints};
    CfgVars::fontName = "Arial";
    // With mode 3, table 1 and a display font of 15, the main dialogs' rule gives 11 pt in Arial.
    // Rows that fall back to that rule are known by this face.
    CfgVars::mainDlgsFontSizeMode = 3;
    CfgVars::dlgFontSizeAlgoIdx = 1;
    displayFontHeight = 15;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(1920, 1080, c.dpi, c.highRes);
        // Built inside the loop, after the screen is described, because a DlgFontState takes its
        // starting values when it is constructed.
        const DlgFontState fonts;
        std::string face;
        EXPECT_EQ(fonts.calcFontHeight(c.templateId, c.mode, c.points, c.shrink, face), c.height)
            << c.templateId << " mode " << c.mode << " points " << c.points << " shrink " << c.shrink;
        EXPECT_EQ(face, c.face) << c.templateId << " mode " << c.mode;
        EXPECT_EQ(dialogFontPoints, c.chosenPoints) << c.templateId << " mode " << c.mode << " points " << c.points;
    }
}

TEST(DialogFontSizes, MessageFontScaledAndBounded)
{
    struct Case {
        int descHeight;
        bool highRes;
        int maxFontPx;
        int minFontPx;
        int max;
        int height;
    };
    // A max of 0 leaves maxFontPx in force; a max of 25 replaces the 22, so a description of 40
    // ends at 25. The lower bound lifts a description of 12 back to 12. Raising maxFontPx to 30
    // gives only 28, so that bound is not the only one. On a high-resolution screen 18 stays 18,
    // where the plain screen makes it 15.
    const Case cases[] = {
        {-18, false, 22, 12, 0, -15}, {-18, true, 22, 12, 0, -18}, {-40, false, 22, 12, 0, -22},
        {-40, false, 30, 12, 0, -28}, {-40, false, 22, 12, 25, -25}, {-12, false, 22, 12, 0, -12},
        {-16, false, 22, 12, 0, -14}, {-21, false, 22, 12, 0, -17}, {-24, false, 22, 12, 0, -19},
        // A fixed message height is kept whatever sign its bounds were given with.
        {-18, false, -16, -16, 0, -16},
    };
    const ScreenSnapshot screen;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(1920, 1080, 96, c.highRes);
        DlgFontState fonts;
        fonts.fontDesc.height = c.descHeight;
        fonts.maxFontPx = c.maxFontPx;
        fonts.minFontPx = c.minFontPx;
        EXPECT_EQ(fonts.computeMsgFontHeight(c.max), c.height) << c.descHeight << " max " << c.max;
    }
}

TEST(DialogFontSizes, DialogStartsFromTheDisplayFont)
{
    const ScreenSnapshot screen;
    const CfgVarsSnapshot settings;
    CfgVars::fontName = "Verdana";
    ScreenSnapshot::describe(1920, 1080, 96, false);
    // Must be set before the object is built: the description's height follows from it, here 15 to
    // -18 and further down 22 to -26.
    displayFontHeight = 15;
    DlgFontState fonts;
    EXPECT_EQ(fonts.fontDesc.height, -18);
    EXPECT_EQ(fonts.fontDesc.face, "Verdana");
    EXPECT_EQ(fonts.minFontPx, 11);
    EXPECT_EQ(fonts.maxFontPx, 30);
    EXPECT_FLOAT_EQ(fonts.msgFontScale, 0.8f);

    ScreenSnapshot::describe(2560, 1440, 144, true);
    displayFontHeight = 22;
    const DlgFontState highRes;
    EXPECT_EQ(highRes.fontDesc.height, -26);
    EXPECT_EQ(highRes.minFontPx, 14);
    EXPECT_FLOAT_EQ(highRes.msgFontScale, 0.84f);

    // The message boxes' bounds and the global description at their height.
    fonts.applyStdFontSizes();
    // fonts was built for the first screen, but the bounds now come from the screen described
    // last: 24 and 16 take the place of 30 and 11.
    EXPECT_EQ(fonts.maxFontPx, 24);
    EXPECT_EQ(fonts.minFontPx, 16);
    EXPECT_TRUE(fonts.maxFontPxSet && fonts.minFontPxSet);
    // Index 0 lies four steps below the base height of this screen, which is 22.
    CfgVars::msgDlgsFontSizeFixIdx = 0;
    fonts.applyGlobalDlgFont();
    EXPECT_EQ(fonts.fontDesc.height, -18) << "22 - 4, above the smallest 16";
    // The global description also replaces the face, which was the user's Verdana after
    // construction.
    EXPECT_EQ(fonts.fontDesc.face, defaultFontFace);
}

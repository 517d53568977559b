#include "dialogs/MsgBoxSizing.h"

#include "ScreenSnapshot.h"
#include "common/FixedScreenInfo.h"
#include "messages/DialogFontSizes.h"
#include "dialogs/DlgFontState.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/DefaultFontFace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fonts of a message box in fixed-size mode on the current screen.
DlgFontState msgBoxFonts(int i_descHeight)
{
    DlgFontState fonts;
    fonts.fontDesc.height = i_descHeight;
    fonts.applyStdFontSizes();
    return fonts;
}

}  // namespace

TEST(MsgBoxSizing, FitToTextByScreenAndFont)
{
    struct Case {
        int width;
        int height;
        int dpi;
        bool highRes;
        int workHeight;
        int descHeight;
        WindowSize wanted;
        MsgBoxTextFacts text;
        WindowSize fitted;
    };
    const Case cases[] = {
        // 15-pixel text: scaled by the root of 15/16.
        {1920, 1080, 96, false, 1080, -18, {805, 605}, {}, {779, 585}},
        // The width share on a wide screen is 0.65, the height share 0.92.
        {1920, 1080, 96, false, 1080, -18, {2000, 1500}, {}, {1248, 993}},
        // A long text lets the box take 0.075 more of the screen both ways; the work area still cuts.
        {1920, 1080, 96, false, 1040, -18, {2000, 1500}, {3000, 25, 0}, {1392, 1040}},
        {1920, 1080, 96, false, 1080, -18, {2000, 1500}, {2400, 0, 0}, {1296, 1020}},
        {1920, 1080, 96, false, 1080, -18, {2000, 1500}, {10001, 0, 0}, {1248, 993}},
        // Many characters on the buttons widen the box, from 133 dots per inch.
        {1920, 1080, 144, false, 1080, -18, {1000, 600}, {0, 0, 130}, {1161, 580}},
        {1920, 1080, 144, false, 1080, -18, {1000, 600}, {0, 0, 80}, {968, 580}},
        {1920, 1080, 132, false, 1080, -18, {1000, 600}, {0, 0, 130}, {968, 580}},
        // 4K without the large flag: height share 0.55, width share capped at 0.48.
        {3840, 2160, 192, true, 2160, -18, {4000, 3000}, {}, {1843, 1188}},
        // Text close to the screen's standard height counts as large: height share 0.65.
        {3840, 2160, 192, true, 2160, -40, {1000, 800}, {}, {1843, 1404}},
    };
    const ScreenSnapshot screen;
    FixedScreenInfo workArea;
    const CfgVarsSnapshot settings;
    CfgVars::msgDlgsFontSizeMode = 0;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(c.width, c.height, c.dpi, c.highRes);
        workArea.facts.workAreaWidthPx = c.width;
        workArea.facts.workAreaHeightPx = c.workHeight;
        DlgFontState fonts = msgBoxFonts(c.descHeight);
        EXPECT_EQ(fitWindowToText(240, c.wanted, fonts, c.text), c.fitted)
            << c.width << "x" << c.height << "@" << c.dpi << " wanted " << c.wanted.width << "x" << c.wanted.height;
    }
}

TEST(MsgBoxSizing, FitToTextWithTheGlobalFont)
{
    const ScreenSnapshot screen;
    const CfgVarsSnapshot settings;
    ScreenSnapshot::describe(1920, 1080, 96, false);
    CfgVars::msgDlgsFontSizeMode = 1;

    // Index 4: the global font at 16 pixels, the size as wanted.
    CfgVars::msgDlgsFontSizeFixIdx = 4;
    DlgFontState fonts;
    fonts.setMaxFontPx(getMsgDlgFontHeight());
    fonts.setMinFontPx(getMsgDlgFontHeight());
    EXPECT_EQ(fitWindowToText(240, {805, 605}, fonts, {}), (WindowSize{805, 605}));
    EXPECT_EQ(fonts.fontDesc.height, -16);
    EXPECT_EQ(fonts.fontDesc.face, defaultFontFace);

    // Index 7 counts as large: a long text adds its share to the height (0.92 + 0.026).
    CfgVars::msgDlgsFontSizeFixIdx = 7;
    DlgFontState large;
    large.setMaxFontPx(getMsgDlgFontHeight());
    large.setMinFontPx(getMsgDlgFontHeight());
    EXPECT_EQ(fitWindowToText(240, {800, 1500}, large, {2000, 0, 0}), (WindowSize{950, 1021}));
}

TEST(MsgBoxSizing, ButtonTextPadding)
{
    struct Case {
        int dpi;
        bool highRes;
        int length;
        int blanks;
    };
    const Case cases[] = {
        {240, true, 40, 8}, {240, true, 39, 7}, {240, true, 14, 3}, {216, true, 24, 3}, {216, true, 25, 4},
        {192, true, 10, 1}, {192, true, 23, 2}, {168, true, 14, 0}, {168, true, 15, 1}, {167, true, 40, 0},
        {240, false, 40, 0},
    };
    const ScreenSnapshot screen;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(3840, 2160, c.dpi, c.highRes);
        const std::string text(static_cast<std::size_t>(c.length), 'x');
        const std::string blanks(static_cast<std::size_t>(c.blanks), ' ');
        EXPECT_EQ(padButtonText(text), blanks + text + blanks) << c.dpi << " " << c.length;
    }
}

TEST(MsgBoxSizing, ButtonCharacterWidths)
{
    struct Case {
        int dpi;
        bool highRes;
        int length;
        int charWidth;
        int extra;
    };
    const Case cases[] = {
        {144, false, 36, 9, 4},  // a long text at 144 dpi
        {144, false, 35, 9, 2},  {96, false, 36, 8, 2},   {132, false, 36, 8, 4},
        {157, false, 36, 9, 6},  {169, true, 36, 10, 2},  {205, true, 36, 10, 6},
        {204, true, 36, 10, 2},
    };
    const ScreenSnapshot screen;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(1920, 1080, c.dpi, c.highRes);
        EXPECT_EQ(getButtonCharWidth(), c.charWidth) << c.dpi;
        EXPECT_EQ(getButtonExtraChars(c.length), c.extra) << c.dpi << " " << c.length;
    }
}

TEST(MsgBoxSizing, ButtonsAndMargin)
{
    const ScreenSnapshot screen;
    ScreenSnapshot::describe(1920, 1080, 96, false);

    // 640 wide: 24 more width and 6 more height per button, margin 14.
    MsgBoxButtonPlan plan = planMsgBoxButtons({640, 427}, {"Weiter", "", "Drei"}, true, false);
    EXPECT_EQ(plan.margin, 14);
    EXPECT_EQ(plan.button1, (MsgBoxButtonSize{(6 + 2) * 8 + 24, 23 + 6, true}));
    EXPECT_EQ(plan.button2, (MsgBoxButtonSize{75 + 24, 23 + 6, true})) << "the template's button";
    EXPECT_EQ(plan.button3, (MsgBoxButtonSize{(4 + 2) * 8 + 24, 23 + 6, true}));

    plan = planMsgBoxButtons({640, 427}, {"Weiter", "", "Drei"}, true, true);
    EXPECT_EQ(plan.button3.height, 23) << "the third button keeps the standard height";

    // Without the second button there is no third either.
    plan = planMsgBoxButtons({1800, 900}, {"", "", "Drei"}, false, false);
    EXPECT_EQ(plan.button1, (MsgBoxButtonSize{75 + 80, 23 + 12, true}));
    EXPECT_FALSE(plan.button2.shown);
    EXPECT_FALSE(plan.button3.shown);

    struct MarginCase {
        WindowSize wanted;
        int screenHeight;
        int margin;
    };
    const MarginCase margins[] = {
        {{0, 400}, 1080, 8},   {{630, 0}, 1080, 8},   {{630, 300}, 1080, 14}, {{630, 360}, 419, 12},
        {{629, 360}, 1080, 12}, {{540, 320}, 1080, 10}, {{540, 319}, 1080, 8}, {{480, 320}, 1080, 10},
        {{480, 319}, 1080, 8},  {{479, 400}, 1080, 8},
    };
    for (const MarginCase& c : margins) {
        screenHeightPx = c.screenHeight;
        EXPECT_EQ(planMsgBoxButtons(c.wanted, {}, true, false).margin, c.margin)
            << c.wanted.width << "x" << c.wanted.height << " on " << c.screenHeight;
    }
}

TEST(MsgBoxSizing, WantedSizeCutToWorkArea)
{
    FixedScreenInfo screen;
    screen.facts.workAreaWidthPx = 1920;
    screen.facts.workAreaHeightPx = 1040;
    EXPECT_EQ(capToWorkArea(805, 605), (WindowSize{805, 605}));
    EXPECT_EQ(capToWorkArea(2500, 1100), (WindowSize{1920, 1040}));
}

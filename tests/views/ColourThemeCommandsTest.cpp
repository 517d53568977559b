#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "foundation/SettingsChangeFlags.h"
#include "render/ViewLookPalette.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ColourThemeCommandsTest : public ::testing::Test {
protected:
    ColourThemeCommandsTest() { settingsChanged = false; }

    ~ColourThemeCommandsTest() override
    {
        // The palette of the settings as they were.
        CfgVars::viewLook = savedViewLook;
        CfgVars::appLook = savedAppLook;
        computeViewLookPalette(CfgVars::viewLook);
        getAppLookAccentColour();
        settingsChanged = wasSettingsChanged;
    }

    ViewStateGuard state;
    const int savedViewLook = CfgVars::viewLook;
    const int savedAppLook = CfgVars::appLook;
    const bool wasSettingsChanged = settingsChanged;
    RestoreOnExit<bool, int> settings{CfgVars::doAdaptAppLookToViewLook, viewLookChosenManually};
    std::unique_ptr<FakeMainFrame> mainFrame = std::make_unique<FakeMainFrame>();
    FakeFwViewIfc view;
    SharedViewObjects shared;
    TestVert vert{view};
};

TEST_F(ColourThemeCommandsTest, TurquoiseTakesItsFrameLookOnlyWithTheAdaptation)
{
    CfgVars::appLook = 216;
    CfgVars::doAdaptAppLookToViewLook = true;
    vert.setViewColorTheme(9, true);
    EXPECT_EQ(CfgVars::viewLook, 9);
    EXPECT_EQ(CfgVars::appLook, 208);
    EXPECT_EQ(mainFrame->look, 208);
    EXPECT_EQ(viewLookChosenManually, 1);
    EXPECT_EQ(view.windowUpdates, 1);
    EXPECT_TRUE(settingsChanged);

    CfgVars::appLook = 216;
    CfgVars::doAdaptAppLookToViewLook = false;
    vert.setViewColorTheme(9, true);
    EXPECT_EQ(CfgVars::appLook, 216);
    EXPECT_EQ(mainFrame->look, 216);
}

TEST_F(ColourThemeCommandsTest, AFrameLookKeepsTheViewThemeAndEndsTheManualChoice)
{
    CfgVars::viewLook = 4;
    viewLookChosenManually = 1;
    vert.setFrameColorScheme(215);
    EXPECT_EQ(CfgVars::viewLook, 4);
    EXPECT_EQ(CfgVars::appLook, 215);
    EXPECT_EQ(viewLookChosenManually, 0);
    EXPECT_EQ(mainFrame->look, 215);
    // The frame redraws; the view itself is not invalidated.
    EXPECT_EQ(view.wholeInvalidations, 0);
    EXPECT_TRUE(settingsChanged);
}

TEST_F(ColourThemeCommandsTest, TheKeysStepThemesWithoutTouchingTheManualFlag)
{
    CfgVars::doAdaptAppLookToViewLook = true;
    viewLookChosenManually = 1;
    vert.stepColorStyle(10);
    EXPECT_EQ(CfgVars::viewLook, 10);
    EXPECT_EQ(CfgVars::appLook, 215);
    EXPECT_EQ(viewLookChosenManually, 1);
    EXPECT_EQ(view.wholeInvalidations, 0);
}

TEST_F(ColourThemeCommandsTest, BeforeTheMainFrameExistsThePaletteIsStillComputedAndTheSettingsMarked)
{
    mainFrame.reset();
    vert.setViewColorTheme(0, true);
    const gfx::Colour white = viewBgColour;
    vert.setViewColorTheme(10, true);
    EXPECT_NE(viewBgColour, white);
    EXPECT_EQ(CfgVars::viewLook, 10);
    EXPECT_TRUE(settingsChanged);
}

}  // namespace

/*
 * Checks what a chosen view theme or frame look changes: the numbers in CfgVars, the manual flag,
 * the palette, the changed mark on the settings, and what the main frame, navigation pane and
 * status line are told. The tests call TestVert directly or through a command's handler and then
 * read the globals and the fakes. Because those globals outlive a test, the fixture reads them
 * while it is built and puts them back when it is destroyed.
 */
#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/FakeNavPane.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/NavPaneView.h"
#include "navigation/StatusBarPanes.h"
#include "navigation/StatusLine.h"
#include "render/ViewLookPalette.h"
#include "render/DocCal.h"
#include "views/CommandSpec.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class ColourThemeCommandsTest : public ::testing::Test {
protected:
    // The member initialisers run before this body, so wasSettingsChanged already holds the
    // earlier value when the flag is cleared here.
    ColourThemeCommandsTest() { settingsChanged = false; }

    ~ColourThemeCommandsTest() override
    {
        // The palette of the settings as they were.
        CfgVars::viewLook = savedViewLook;
        CfgVars::appLook = savedAppLook;
        // Runs after the theme number is back, so the next test does not start with the last
        // theme's colours.
        computeViewLookPalette(CfgVars::viewLook);
        getAppLookAccentColour();
        settingsChanged = wasSettingsChanged;
    }

    ViewStateGuard state;
    const int savedViewLook = CfgVars::viewLook;
    const int savedAppLook = CfgVars::appLook;
    const bool wasSettingsChanged = settingsChanged;
    RestoreOnExit<bool, int> settings{CfgVars::doAdaptAppLookToViewLook, viewLookChosenManually};
    // A pointer, so that a test can destroy the main frame and run the commands without one.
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
    // The frame still had 208 from the first half, so 216 shows that it is told the look even when
    // the theme leaves the look alone.
    EXPECT_EQ(mainFrame->look, 216);
}

TEST_F(ColourThemeCommandsTest, AFrameLookKeepsTheViewThemeAndEndsTheManualChoice)
{
    CfgVars::viewLook = 4;
    viewLookChosenManually = 1;
    // With the adaptation on, 215 goes with theme 10, as the next test shows, yet theme 4 stays:
    // the look does not pull a theme after it.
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
    // The argument is the theme number itself, not a distance: further down stepColorStyle(0) goes
    // from theme 10 to theme 0.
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

// The menus' next and previous view theme give the navigation pane's months the new colours at
// once, as the frame looks do through the main frame.
TEST_F(ColourThemeCommandsTest, TheMenusNextAndPreviousThemeRecolourTheNavigationPane)
{
    FakeNavPane pane;
    // Declared after pane, so the old pointer is back before pane is destroyed.
    const RestoreOnExit<NavPaneCalendar*> kept{navPaneView};
    navPaneView = &pane;
    for (const int id : {33139, 33140}) {
        SCOPED_TRACE(id);
        pane.calls.clear();
        findCommandSpec(id)->handler(vert);
        EXPECT_EQ(pane.calls, std::vector<std::string>{"recolour"});
    }
}

// The status line's first pane as it was set last.
struct LastStatusText final : StatusBarPanes {
    void setPane(int i_index, int, const std::string& i_text) override
    {
        // Texts for other panes are dropped, so they cannot replace the one the test compares.
        if (i_index == 0)
            text = i_text;
    }
    std::string text;
};

// The status line names the new style at once, without waiting for a drawing pass: the view theme
// from the menu or the keys, the colour variant and the frame look.
TEST_F(ColourThemeCommandsTest, TheStatusLineNamesTheNewStyleAtOnce)
{
    RestoreOnExit<ViewBase*, std::string, bool, bool, int> restore{statusViewController, statusLineMsg,
                                                                    isStatusLineMsgSet,
                                                                    CfgVars::doAllowManualAppLookAdjustInAutoMode,
                                                                    CfgVars::calCtrlTextColorMode};
    DocCal doc{vert};
    vert.setCurrentDoc(&doc);
    statusViewController = &vert;
    statusLineMsg.clear();
    isStatusLineMsgSet = false;
    LastStatusText status;
    const ScopedStatusBarPanes installedPanes{status};
    CfgVars::viewLook = 6;
    CfgVars::calCtrlTextColorMode = 0;
    CfgVars::doAdaptAppLookToViewLook = true;
    CfgVars::doAllowManualAppLookAdjustInAutoMode = false;

    vert.setViewColorTheme(10, true);
    EXPECT_TRUE(status.text.ends_with("Stil: Blau (A)")) << status.text;
    vert.stepColorStyle(0);
    EXPECT_TRUE(status.text.ends_with("Stil: Wei\xdf (A)")) << status.text;
    CfgVars::calCtrlTextColorMode = 1;
    // The look is handed over unchanged; the call serves to write the line again, now with B
    // because calCtrlTextColorMode went from 0 to 1.
    vert.setFrameColorScheme(CfgVars::appLook);
    EXPECT_TRUE(status.text.ends_with("Stil: Wei\xdf (B)")) << status.text;
    CfgVars::doAdaptAppLookToViewLook = false;
    // Without the adaptation the frame look is named too, after a slash: 208 gives türkis.
    vert.setFrameColorScheme(208);
    EXPECT_TRUE(status.text.ends_with("Stil: Wei\xdf (B) / t\xfcrkis")) << status.text;

    // The menus' next and previous style, of the view theme and of the frame look.
    const std::map<int, std::string> viewLookNames{
        {0, "Wei\xdf"}, {1, "Grau"},  {2, "Gelb-Gr\xfcn"}, {3, "Olivgr\xfcn"}, {4, "Orange"},   {5, "Rot"},
        {6, "Hellbraun"}, {7, "Braun"}, {8, "Gr\xfcn"},      {9, "T\xfcrkis"},    {10, "Blau"}, {11, "Violett"}};
    // The names are Latin-1 bytes, and at() throws for a number without a name, so a step to an
    // unknown look fails the test.
    const std::map<int, std::string> appLookNames{{208, "t\xfcrkis"}, {209, "grau 1"},        {210, "grau 2"},
                                                  {215, "blau"},      {216, "schwarz-braun"}, {217, "silber"},
                                                  {218, "grau-blau"}, {219, "hellgrau"}};
    for (const int id : {33139, 33140, 33087, 33088, 33139}) {
        SCOPED_TRACE(id);
        const int lookBefore = CfgVars::viewLook;
        const int appLookBefore = CfgVars::appLook;
        findCommandSpec(id)->handler(vert);
        // Both numbers are compared as a pair, since a command here may move the theme or the
        // frame look.
        EXPECT_NE(std::pair(CfgVars::viewLook, CfgVars::appLook), std::pair(lookBefore, appLookBefore));
        const std::string expected =
            "Stil: " + viewLookNames.at(CfgVars::viewLook) + " (B) / " + appLookNames.at(CfgVars::appLook);
        EXPECT_TRUE(status.text.ends_with(expected)) << status.text << " / " << expected;
    }
    // doc is a local and dies before vert, which belongs to the fixture, so vert must let go of it
    // here.
    vert.setCurrentDoc(nullptr);
}

}  // namespace

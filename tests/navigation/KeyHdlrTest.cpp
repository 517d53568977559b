/*
 * Checks which modifier state the key handler keeps between events: a press replaces it with the
 * flags passed along, while a release clears it for some keys and leaves it alone for others. Keys
 * go straight to a handler built on a fake view, and once through the controller to show that they
 * reach the controller's own handler.
 */
#include "navigation/KeyHdlr.h"

#include "common/FakeFwViewIfc.h"
#include "common/ScopedViewsReady.h"
#include "views/SharedViewObjects.h"
#include "views/ViewList.h"
#include "views/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

class KeyHdlrTest : public ::testing::Test {
protected:
    ScopedViewsReady ready;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    ViewList controller{view};
    KeyHdlr keys{controller, view};
};

TEST_F(KeyHdlrTest, APressRecordsTheModifiersHeldWithItAndAReleaseClearsThem)
{
    keys.onKeyDown(VK_CONTROL, 1, MK_CONTROL);
    EXPECT_TRUE(keys.isCtrlHeld());
    EXPECT_FALSE(keys.isShiftHeld());
    // A later key held without Ctrl: its release went elsewhere, Ctrl is no longer held.
    keys.onKeyDown('Z', 1, MK_SHIFT);
    EXPECT_FALSE(keys.isCtrlHeld());
    EXPECT_TRUE(keys.isShiftHeld());
    EXPECT_EQ(keys.getLastVirtualKey(), 'Z');

    struct Case {
        int key;
        bool clears;
    };
    const Case cases[] = {{'A', false},       {VK_F3, false},    {VK_DOWN, false}, {VK_RETURN, true},
                          {VK_SHIFT, true},   {VK_CONTROL, true}, {VK_MENU, true},  {VK_ESCAPE, true},
                          {VK_F1, true},      {VK_F2, true},     {VK_F4, true},    {VK_F12, true}};
    for (const Case& c : cases) {
        keys.onKeyDown(VK_CONTROL, 1, MK_CONTROL | MK_SHIFT);
        // The release itself passes no flags, yet after A, F3 or Down both modifiers still count
        // as held. Pressing afresh for each row keeps a clearing row from affecting the next.
        keys.onKeyUp(c.key, 1, 0);
        EXPECT_EQ(keys.isCtrlHeld(), !c.clears) << std::hex << c.key;
        EXPECT_EQ(keys.isShiftHeld(), !c.clears) << std::hex << c.key;
    }
}

TEST_F(KeyHdlrTest, TheControllerPassesItsKeysOn)
{
    controller.onKeyDown(VK_SHIFT, 1, MK_SHIFT);
    EXPECT_TRUE(controller.getKeyHdlr().isShiftHeld());
    controller.onKeyUp(VK_SHIFT, 1, 0);
    EXPECT_FALSE(controller.getKeyHdlr().isShiftHeld());
}

}  // namespace

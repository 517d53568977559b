/*
 * Tests the reader of the keyboard locks against a real X server, by switching caps lock over a
 * second connection and reading it back, and against a display that cannot be reached. The first
 * test skips itself where the reader finds no connection.
 */
#include "system/KeyLockReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <X11/XKBlib.h>

namespace {

// Lets a unique_ptr close the connection even when an ASSERT leaves the test early.
struct DisplayCloser {
    void operator()(Display* i_display) const { XCloseDisplay(i_display); }
};

// Locks or unlocks caps lock as the key would, and waits until the server has done it.
void setCapsLock(Display* i_display, bool i_locked)
{
    // The mask limits the change to caps lock, so num lock is left alone.
    XkbLockModifiers(i_display, XkbUseCoreKbd, LockMask, i_locked ? LockMask : 0);
    XSync(i_display, False);
}

TEST(XkbKeyLockReader, FollowsTheLocksOfTheXServer)
{
    XkbKeyLockReader reader(nullptr);
    if (!reader.isConnected()) {
        const char* display = std::getenv("DISPLAY");
        GTEST_SKIP() << "no X display with the keyboard extension at DISPLAY="
                     << (display != nullptr ? display : "(unset)") << "; start the test under X to read the locks";
    }
    const std::unique_ptr<Display, DisplayCloser> keyboard(XOpenDisplay(nullptr));
    ASSERT_NE(keyboard, nullptr);
    const std::optional<KeyLockState> before = reader.read();
    ASSERT_TRUE(before);

    setCapsLock(keyboard.get(), true);
    const std::optional<KeyLockState> locked = reader.read();
    setCapsLock(keyboard.get(), false);
    const std::optional<KeyLockState> unlocked = reader.read();
    // Put back before the checks, since a failed ASSERT would otherwise leave the user's keyboard
    // changed.
    setCapsLock(keyboard.get(), before->capsLock);

    ASSERT_TRUE(locked);
    ASSERT_TRUE(unlocked);
    EXPECT_TRUE(locked->capsLock);
    EXPECT_FALSE(unlocked->capsLock);
    // The other locks stay as they were.
    EXPECT_EQ(locked->numLock, before->numLock);
    EXPECT_EQ(unlocked->scrollLock, before->scrollLock);
}

TEST(XkbKeyLockReader, ADisplayThatCannotBeReachedGivesNothing)
{
    XkbKeyLockReader reader(":7853");
    EXPECT_FALSE(reader.isConnected());
    // Without a connection, read gives an empty optional.
    EXPECT_FALSE(reader.read());
}

}  // namespace

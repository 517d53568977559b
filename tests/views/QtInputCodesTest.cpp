/*
 * Checks how Qt key and mouse events turn into Windows virtual key codes and MK_ flags. Each test
 * walks a table, or a pair of mouse events, builds the event directly and compares what
 * virtualKeyOf, keyFlagsOf or mouseFlagsOf returns for it, so no widget has to exist. The
 * expectations are non-fatal: a failing row is reported and the rows after it still run.
 */
#include "views/QtInputCodes.h"

#include "views/VirtualKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// The keypad modifier splits keys that share a Qt key: Key_Plus gives VK_OEM_PLUS without it and
// VK_ADD with it. Up keeps VK_UP even with it, Ctrl+Shift+M is still 'M', and a dead key has no
// code, so VK_NONE.
TEST(QtInputCodes, KeysBecomeVirtualKeyCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A'},
        {Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, 'M'},
        {Qt::Key_0, Qt::NoModifier, '0'},
        {Qt::Key_2, Qt::KeypadModifier, VK_NUMPAD0 + 2},
        {Qt::Key_Plus, Qt::NoModifier, VK_OEM_PLUS},
        {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
        {Qt::Key_Minus, Qt::NoModifier, VK_OEM_MINUS},
        {Qt::Key_Minus, Qt::KeypadModifier, VK_SUBTRACT},
        {Qt::Key_F1, Qt::NoModifier, VK_F1},
        {Qt::Key_F12, Qt::NoModifier, VK_F12},
        {Qt::Key_Return, Qt::NoModifier, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {Qt::Key_PageDown, Qt::NoModifier, VK_NEXT},
        {Qt::Key_Home, Qt::NoModifier, VK_HOME},
        {Qt::Key_Up, Qt::KeypadModifier, VK_UP},
        {Qt::Key_Control, Qt::ControlModifier, VK_CONTROL},
        {Qt::Key_Alt, Qt::AltModifier, VK_MENU},
        {Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        {Qt::Key_Menu, Qt::NoModifier, VK_APPS},
        {Qt::Key_Dead_Circumflex, Qt::NoModifier, VK_NONE},
    };
    for (const Case& c : cases) {
        // This constructor leaves the native scan code at 0, so the result can rest only on key
        // and modifiers.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(virtualKeyOf(event), c.code) << std::hex << c.key;
    }
}

// A keyboard of the desktop reports the key's code as well: the digit row is known by it in every
// layout, the other keys by the character they give.
TEST(QtInputCodes, TheDigitRowIsKnownByItsScanCode)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        int code;
    };
    // The two asterisk rows differ only in the scan code: 17 lies in the digit row and gives '8',
    // 35 lies outside it and gives VK_OEM_PLUS. Code 20 follows the 0 at 19 and already goes by
    // its character again.
    const Case cases[] = {
        {Qt::Key_Asterisk, Qt::ShiftModifier, 17, '8'},           // US Shift+8
        {Qt::Key_Asterisk, Qt::ShiftModifier, 35, VK_OEM_PLUS},   // German Shift+plus
        {Qt::Key_ParenRight, Qt::ShiftModifier, 19, '0'},         // US Shift+0
        {Qt::Key_Ampersand, Qt::NoModifier, 10, '1'},             // French 1 without Shift
        {Qt::Key_1, Qt::KeypadModifier, 87, VK_NUMPAD0 + 1},
        {Qt::Key_Minus, Qt::NoModifier, 20, VK_OEM_MINUS},
    };
    for (const Case& c : cases) {
        // The trailing zeros are the native virtual key and native modifiers, which therefore
        // can't decide the outcome.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
        // std::hex sticks to the stream; without std::dec the scan code 35 would be printed as 23.
        EXPECT_EQ(virtualKeyOf(event), c.code) << std::hex << c.key << " " << std::dec << c.scanCode;
    }
}

// Alt adds no flag, so Alt+A yields 0 just as a plain A does.
TEST(QtInputCodes, ModifiersBecomeFlags)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        unsigned flags;
    };
    // A modifier key counts as held by its own press, whatever the event reports.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 0},
        {Qt::Key_A, Qt::ShiftModifier, MK_SHIFT},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, MK_SHIFT | MK_CONTROL},
        {Qt::Key_Control, Qt::NoModifier, MK_CONTROL},
        {Qt::Key_Shift, Qt::NoModifier, MK_SHIFT},
        {Qt::Key_A, Qt::AltModifier, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(keyFlagsOf(event), c.flags) << std::hex << c.key;
    }

    // The first button argument is the one that caused the event, the second the set held down.
    // The flags follow the held set, which is why MK_RBUTTON is expected of a left press.
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                            Qt::LeftButton | Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(mouseFlagsOf(press), MK_LBUTTON | MK_RBUTTON | MK_CONTROL);
    // A release no longer holds its button.
    const QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                              Qt::ShiftModifier);
    EXPECT_EQ(mouseFlagsOf(release), MK_SHIFT);
}

}  // namespace

#include "navigation/KeyHdlr.h"

#include "views/VirtualKeys.h"

namespace {

// Releasing one of these ends what the recorded modifiers were held for.
bool releaseClearsModifiers(int i_keyCode)
{
    switch (i_keyCode) {
    case VK_RETURN:
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_ESCAPE:
    case VK_F1:
    case VK_F2:
        return true;
    default:
        return i_keyCode >= VK_F4 && i_keyCode <= VK_F12;
    }
}

}  // namespace

KeyHdlr::KeyHdlr(ViewBase& i_owner, FwViewIfc& i_viewIfc) : owner(i_owner), viewIfc(i_viewIfc) {}

void KeyHdlr::onKeyDown(int i_keyCode, int, unsigned i_flags)
{
    lastVirtualKey = i_keyCode;
    if ((i_flags & MK_SHIFT) != 0)
        isShiftDown = true;
    if ((i_flags & MK_CONTROL) != 0)
        isCtrlDown = true;
}

void KeyHdlr::onKeyUp(int i_keyCode, int, unsigned)
{
    if (releaseClearsModifiers(i_keyCode))
        clearModifiers();
}

void KeyHdlr::clearModifiers()
{
    isCtrlDown = false;
    isShiftDown = false;
}

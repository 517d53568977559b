#pragma once

class FwViewIfc;
class ViewBase;

// Turns the keys pressed in the main view into actions of its controller. It keeps the Ctrl and
// Shift state, which the controller's mouse handlers and the wheel read as well.
class KeyHdlr {
public:
    // Bound to its controller and to the main view through which it redraws.
    KeyHdlr(ViewBase& i_owner, FwViewIfc& i_viewIfc);
    virtual ~KeyHdlr() = default;
    KeyHdlr(const KeyHdlr&) = delete;
    KeyHdlr& operator=(const KeyHdlr&) = delete;

    // i_keyCode is a virtual-key code, i_flags the modifier keys held with it (MK_SHIFT,
    // MK_CONTROL). A key-down records a held modifier; only a key-up or a use clears it.
    virtual void onKeyDown(int i_keyCode, int i_repeatCount, unsigned i_flags);
    virtual void onKeyUp(int i_keyCode, int i_repeatCount, unsigned i_flags);

    bool isCtrlHeld() const { return isCtrlDown; }
    bool isShiftHeld() const { return isShiftDown; }
    // The mouse handlers and the clipboard commands take the recorded modifiers as used.
    void clearModifiers();
    int getLastVirtualKey() const { return lastVirtualKey; }

    ViewBase& getOwner() const { return owner; }
    FwViewIfc& getViewIfc() const { return viewIfc; }

private:
    ViewBase& owner;
    FwViewIfc& viewIfc;
    int lastVirtualKey = 0;
    bool isCtrlDown = false;
    bool isShiftDown = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <utility>

class FwViewIfc;
class ViewBase;

// Turns the keys pressed in the main view into actions of its controller, through the one key
// table (KeyTable.h). It keeps the Ctrl and Shift state, which the controller's mouse handlers
// and the wheel read as well.
class KeyHdlr {
public:
    // Bound to its controller and to the main view through which it redraws.
    KeyHdlr(ViewBase& i_owner, FwViewIfc& i_viewIfc);
    virtual ~KeyHdlr() = default;
    KeyHdlr(const KeyHdlr&) = delete;
    KeyHdlr& operator=(const KeyHdlr&) = delete;

    // i_keyCode is a virtual-key code, i_flags the modifier keys held with it (MK_SHIFT,
    // MK_CONTROL) and KF_REPEAT for a press the held key repeats. A key-down records the
    // modifiers held with it; a key-up of a modifier or a use clears them. A repeated press that
    // comes before the pace of the last step has passed is dropped, so that held keys do not
    // pile up.
    virtual void onKeyDown(int i_keyCode, int i_repeatCount, unsigned i_flags);
    virtual void onKeyUp(int i_keyCode, int i_repeatCount, unsigned i_flags);
    // Escape: leaves a search result, the last imported events or the cloud list for the view
    // before, or else unselects everything.
    void returnToLastView();

    bool isCtrlHeld() const { return isCtrlDown; }
    bool isShiftHeld() const { return isShiftDown; }
    // The record takes the modifiers held now (MK_SHIFT, MK_CONTROL), as with a key press.
    void takeHeldModifiers(unsigned i_flags);
    // The mouse handlers and the clipboard commands take the recorded modifiers as used.
    void clearModifiers();
    void clearShift() { isShiftDown = false; }
    int getLastVirtualKey() const { return lastVirtualKey; }
    // Set by Tab and Shift+Tab; the quick info's timer takes it.
    bool takeTabStepped() { return std::exchange(tabStepped, false); }
    bool isTabStepped() const { return tabStepped; }
    bool isPagingKeyReleased() const { return pagingKeyReleased; }
    // Whether the last key-down was one the held key repeats rather than a press of its own.
    bool isRepeatedPress() const { return repeatedPress; }

    ViewBase& getOwner() const { return owner; }
    FwViewIfc& getViewIfc() const { return viewIfc; }

    // What a key row may ask of the steps after it: a full redraw, no status update, and the
    // time the next repeated press must wait for.
    void requestFullRedraw() { fullRedrawRequested = true; }
    void skipStatusUpdate() { statusUpdateSkipped = true; }
    void paceNextRepeat(int i_delayMs);
    void markTabStepped() { tabStepped = true; }

    // Runs a menu command by its id, as the command map does; tests put their own here.
    using CommandRunner = std::function<void(int i_commandId)>;
    static CommandRunner setCommandRunner(CommandRunner i_runner);
    static void runCommand(int i_commandId);

private:
    // The cloud list lets only its own keys through.
    bool isKeyAllowedInCloudList(int i_keyCode) const;
    bool isRepeatDue(unsigned i_flags) const;
    // The list left for a special list comes back to the position it kept.
    void returnToListPosition();

    ViewBase& owner;
    FwViewIfc& viewIfc;
    int lastVirtualKey = 0;
    bool isCtrlDown = false;
    bool isShiftDown = false;
    bool tabStepped = false;
    bool pagingKeyReleased = false;
    bool repeatedPress = false;
    bool fullRedrawRequested = false;
    bool statusUpdateSkipped = false;
    // The monotonic clock before which a repeated press is dropped.
    std::int64_t repeatDueMs = 0;
};

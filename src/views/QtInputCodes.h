#pragma once

class QKeyEvent;
class QMouseEvent;

// The virtual-key code of the key pressed, whatever character Shift makes of it; VK_NONE for a key
// the view does not handle.
int virtualKeyOf(const QKeyEvent& i_event);
// A key pressed while Alt is held without Ctrl, Alt itself or F10: the menus' keys, not the view's.
bool isSystemKey(const QKeyEvent& i_event);
// The modifier flags (MK_SHIFT, MK_CONTROL) held with a key; a modifier key counts as held by its
// own press.
unsigned keyFlagsOf(const QKeyEvent& i_event);
// The modifier flags of the keys held on the keyboard now.
unsigned heldModifierFlags();
// The button and modifier flags of a mouse event (MK_... of VirtualKeys.h).
unsigned mouseFlagsOf(const QMouseEvent& i_event);

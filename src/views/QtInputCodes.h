#pragma once

class QKeyEvent;
class QMouseEvent;

// The virtual-key code of a key event; VK_NONE for a key the view does not handle.
int virtualKeyOf(const QKeyEvent& i_event);
// The modifier flags (MK_SHIFT, MK_CONTROL) held with a key; a modifier key counts as held by its
// own press.
unsigned keyFlagsOf(const QKeyEvent& i_event);
// The button and modifier flags of a mouse event (MK_... of VirtualKeys.h).
unsigned mouseFlagsOf(const QMouseEvent& i_event);

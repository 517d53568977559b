#pragma once

#include "event/EventLayoutPos.h"

#include <cstdint>

// What the mouse and gesture handlers of the view controllers remember between two messages;
// GUI thread only.

// A press in the view: its document position and the monotonic clock when it happened.
struct ViewClick {
    int x = 0;
    int y = 0;
    std::int64_t clockMs = 0;
};
extern ViewClick lastLeftClick;
extern ViewClick lastRightClick;
// The last left press lies in the layout box of an event: across its text and near its row.
bool isLastLeftClickInBox(const EventLayoutPos& i_pos);

// Display index of the event the last left click selected; -1 for none.
extern int lastClickedEventIndex;
// The release of the button that showed an event in the calendar view changes nothing.
extern bool ignoreNextButtonUp;
// Ctrl+wheel deltas not yet turned into a font size step.
extern int mouseWheelAccum;

// The last pan gesture: from (x1, y1) to (x2, y2), at the monotonic clock.
struct PanGestureTrace {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::int64_t clockMs = 0;
    bool isValid = false;
};
extern PanGestureTrace lastPanGesture;
// A pan is being handled.
extern bool isPanGestureBusy;

// Whether the left button moved far enough between press and release to drag the selection:
// more than 0.6 lines up or down, or at least four blanks sideways.
bool isDragDistance(int i_dx, int i_dy, int i_lineHeight, int i_spaceWidth);

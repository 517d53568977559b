#include "views/MouseState.h"

#include <algorithm>
#include <cstdlib>

ViewClick lastLeftClick;
ViewClick lastRightClick;
int lastClickedEventIndex = -1;
bool ignoreNextButtonUp = false;
int mouseWheelAccum = 0;
PanGestureTrace lastPanGesture;
bool isPanGestureBusy = false;

bool isLastLeftClickInBox(const EventLayoutPos& i_pos)
{
    return i_pos.contains(lastLeftClick.x, lastLeftClick.y);
}

bool isDragDistance(int i_dx, int i_dy, int i_lineHeight, int i_spaceWidth)
{
    // Before the first paint has measured the font, a release on the press point is no drag.
    return static_cast<double>(std::abs(i_dy)) > 0.6 * i_lineHeight || std::abs(i_dx) >= 4 * std::max(1, i_spaceWidth);
}

// The right button's view drag, Ctrl+wheel font sizes and the touch gestures.
#include "views/ViewBase.h"

#include "foundation/ScreenMetrics.h"
#include "navigation/QorQuickInfo.h"
#include "platform/Clock.h"
#include "views/MouseState.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One notch of a mouse wheel.
constexpr int wheelNotch = 120;
constexpr int maxWheelFontSteps = 3;

}  // namespace

void ViewBase::onRButtonDown(unsigned /*i_flags*/, int i_x, int i_y)
{
    if (quickInfo != nullptr)
        quickInfo->hide();
    lastRightClick = {i_x + getFwViewIfc()->getHScrollPos(), i_y + getFwViewIfc()->getVScrollPos(),
                      platform::clock().monotonicMs()};
}

int ViewBase::onRButtonUp(unsigned /*i_flags*/, int i_x, int i_y)
{
    FwViewIfc& view = *getFwViewIfc();
    const int x = i_x + view.getHScrollPos();
    const int y = i_y + view.getVScrollPos();
    // The view follows the pointer as if it were dragged by it.
    const int ddx = lastRightClick.x - x;
    const int ddy = lastRightClick.y - y;
    const int distance = std::max(std::abs(ddx), std::abs(ddy));
    if (distance <= 2 * avgCharWidthPx)
        return distance;
    if (selEvtList.getCount() > 0)
        return 0;
    lastRightClick = {x, y, platform::clock().monotonicMs()};
    if (std::abs(ddx) > std::abs(ddy))
        view.onHScroll(SB_THUMBPOSITION, view.getHScrollPos() + ddx);
    else
        navigation.scrollView(SB_THUMBPOSITION, view.getVScrollPos() + ddy, true, true, nullDate);
    return distance;
}

void ViewBase::onMouseWheel(int i_delta, int /*i_x*/, int /*i_y*/)
{
    vScrollPos = getFwViewIfc()->getVScrollPos();
    if (!keyHdlr.isCtrlHeld())
        return;
    // A notch is gathered first, so that a light touch of the wheel does not change the font.
    if ((i_delta > 0 && mouseWheelAccum < wheelNotch) || (i_delta < 0 && mouseWheelAccum > -wheelNotch)) {
        mouseWheelAccum += keyHdlr.isShiftHeld() ? 4 * i_delta : i_delta;
        return;
    }
    const int steps = std::clamp(mouseWheelAccum / wheelNotch, -maxWheelFontSteps, maxWheelFontSteps);
    mouseWheelAccum = 0;
    changeFontSize(steps);
}

bool ViewBase::onZoomGesture(int /*i_x*/, int /*i_y*/, int i_distance)
{
    const bool shift = keyHdlr.isShiftHeld();
    const bool ctrl = keyHdlr.isCtrlHeld();
    const double rounding = i_distance > 0 ? 0.5 : -0.5;
    const int step = std::clamp(static_cast<int>(i_distance * 0.25 + rounding), -1, 1);
    if (!shift && !ctrl)
        changeFontSize(i_distance);
    else if (shift && !ctrl)
        changeLineSpacing(step);
    else if (ctrl && !shift)
        changeEventGap(step);
    return true;
}

bool ViewBase::onPanGesture(int i_x1, int i_y1, int i_x2, int i_y2)
{
    if (isPanGestureBusy)
        return false;
    isPanGestureBusy = true;
    const int dX = i_x1 - i_x2;
    const int dY = i_y1 - i_y2;
    FwViewIfc& view = *getFwViewIfc();
    if (std::abs(dY) > std::abs(dX)) {
        ViewBase& layout = currentCalViewController != nullptr ? *currentCalViewController : *this;
        const int pos = std::clamp(layout.vScrollPos + dY, 0, std::max(0, scrollHeight));
        // The row the position names is kept a third of the screen below the top.
        const int margin = static_cast<int>(0.3 * screenHeightPx);
        const int top = pos <= margin ? 0 : pos - margin;
        if (top <= layout.calcContentHeight())
            navigation.scrollView(SB_THUMBPOSITION, top, true, true, nullDate);
        layout.setVScrollPosAndTopDate(pos);
    } else {
        view.onHScroll(SB_THUMBPOSITION, std::clamp(view.getHScrollPos() - dX, 0, std::max(0, scrollWidth)));
    }
    lastPanGesture = {i_x1, i_y1, i_x2, i_y2, platform::clock().monotonicMs(), true};
    isPanGestureBusy = false;
    return true;
}

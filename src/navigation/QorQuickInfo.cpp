#include "navigation/QorQuickInfo.h"

#include "platform/Clock.h"

QorQuickInfo::QorQuickInfo(ViewIfc& i_view) : view(i_view) {}

void QorQuickInfo::onMouseMove(int i_x, int i_y)
{
    lastMouseX = i_x;
    lastMouseY = i_y;
    lastMoveTick = platform::clock().monotonicMs();
}

void QorQuickInfo::paint(gfx::Surface& /*io_dc*/) {}

/*
 * Turns touch gestures into calls on the active controller: pans become scroll movements, pinches
 * and touchpad zooms become whole zoom steps. Both kinds of zoom go through zoomBy, which collects
 * small scale changes in pendingZoomScale until they make up a step.
 */
#include "views/FwView.h"

#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPanGesture>
#include <QPinchGesture>

#include <cmath>

namespace {

// A pinch is handed on in tenths of scale, each as a zoom distance of 2: the shortest distance
// that also moves the line spacing and the gap between events by one.
constexpr double scalePerZoomStep = 0.1;
constexpr int zoomDistancePerStep = 2;

}  // namespace

bool FwView::viewportEvent(QEvent* i_event)
{
    if (activeViewController == nullptr)
        return QAbstractScrollArea::viewportEvent(i_event);
    if (i_event->type() == QEvent::NativeGesture) {
        const auto* native = static_cast<QNativeGestureEvent*>(i_event);
        if (native->gestureType() != Qt::ZoomNativeGesture)
            return QAbstractScrollArea::viewportEvent(i_event);
        // The native value is already a change of scale, and its position is relative to the
        // viewport.
        zoomBy(native->value(), native->position());
        return true;
    }
    if (i_event->type() != QEvent::Gesture)
        return QAbstractScrollArea::viewportEvent(i_event);
    auto* gestures = static_cast<QGestureEvent*>(i_event);
    if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
        if (pinch->state() == Qt::GestureStarted)
            pendingZoomScale = 0.0;
        // A factor of 1.0 means no change, so 1.04 is passed on as 0.04. The centre comes in
        // screen coordinates and has to be mapped.
        zoomBy(pinch->scaleFactor() - 1.0, viewport()->mapFromGlobal(pinch->centerPoint()));
        gestures->accept(pinch);
    }
    if (auto* pan = static_cast<QPanGesture*>(gestures->gesture(Qt::PanGesture))) {
        const QPointF delta = pan->delta();
        activeViewController->onPanGesture(0, 0, static_cast<int>(delta.x()), static_cast<int>(delta.y()));
        gestures->accept(pan);
    }
    return true;
}

void FwView::zoomBy(double i_scaleDelta, QPointF i_at)
{
    pendingZoomScale += i_scaleDelta;
    // Truncation treats both directions alike: -0.25 gives -2 steps and leaves -0.05.
    const int steps = static_cast<int>(std::trunc(pendingZoomScale / scalePerZoomStep));
    if (steps == 0)
        return;
    pendingZoomScale -= steps * scalePerZoomStep;
    activeViewController->onZoomGesture(static_cast<int>(i_at.x()), static_cast<int>(i_at.y()),
                                        steps * zoomDistancePerStep);
}

#include "views/FwView.h"

#include "fileformats/ExportState.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "render/QtSurface.h"
#include "settings/CfgVars.h"
#include "views/CommandActions.h"
#include "views/PaintPassState.h"
#include "views/QtInputCodes.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/VirtualKeys.h"

#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

namespace {

// Window systems stamp their events in milliseconds that wrap at 32 bits.
bool isStampedBefore(std::uint64_t i_stamp, std::uint64_t i_reference)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(i_stamp - i_reference)) < 0;
}

// The quick info follows the mouse, when asked for only while Ctrl is held with the move.
bool doesQuickInfoFollow(unsigned i_flags)
{
    return CfgVars::doShowQuickInfo && (!CfgVars::doShowQuickInfoOnCtrlKeyOnly || (i_flags & MK_CONTROL) != 0);
}

// A right drag up to two average characters long still counts as a click.
bool isShortRightDrag(int i_distance)
{
    return i_distance <= 2 * avgCharWidthPx;
}

}  // namespace

void FwView::paintEvent(QPaintEvent*)
{
    if (activeViewController == nullptr)
        return;
    QPainter painter(viewport());
    // From the range's answer until the page is painted a print road holds the view in its print
    // state, and an export draws its texts in the export's words: the screen keeps showing what it
    // showed when the road began. The view drawn into an export's text file is drawn as it is.
    const bool roadHoldsView = isPrintingNow || activeViewController->getViewPrint()->isRangeAnswered() ||
                               (isExportRunning && !isRenderingViewToFile);
    if (roadHoldsView && !isPrintJobActive && !screenPicture.isNull()) {
        painter.drawPixmap(0, 0, screenPicture);
        return;
    }
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    gfx::QtSurface surface(painter);
    activeViewController->paint(surface);
    // The first pass after a refresh changes what the commands may do; their states follow once
    // the paint is over.
    if (paintPassCount == 1)
        QTimer::singleShot(0, this, [] { applyCommandStates(); });
}

void FwView::resizeEvent(QResizeEvent*)
{
    applyScrollRanges();
}

// The releases of the keys held when a dialog took the keyboard went to the dialog: the record
// takes the modifiers as they are held when the view has the keyboard again.
void FwView::focusInEvent(QFocusEvent* i_event)
{
    QAbstractScrollArea::focusInEvent(i_event);
    if (activeViewController != nullptr)
        activeViewController->getKeyHdlr().takeHeldModifiers(heldModifierFlags());
}

void FwView::keyPressEvent(QKeyEvent* i_event)
{
    if (i_event->key() == Qt::Key_Menu) {
        const QPoint at = QCursor::pos();
        requestContextMenu(at.x(), at.y());
        return;
    }
    const int key = virtualKeyOf(*i_event);
    if (key == VK_NONE || isSystemKey(*i_event) || activeViewController == nullptr) {
        i_event->ignore();
        return;
    }
    // The repeats a held key piled up during a slow action would go on acting after its release.
    if (i_event->isAutoRepeat() && isStampedBefore(i_event->timestamp(), keyActionEndStamp))
        return;
    const std::int64_t began = platform::clock().monotonicMs();
    const unsigned repeat = i_event->isAutoRepeat() ? KF_REPEAT : 0;
    activeViewController->onKeyDown(key, std::max(1, i_event->count()), keyFlagsOf(*i_event) | repeat);
    const std::int64_t tookMs = std::max<std::int64_t>(0, platform::clock().monotonicMs() - began);
    keyActionEndStamp = i_event->timestamp() + static_cast<std::uint64_t>(tookMs);
}

void FwView::keyReleaseEvent(QKeyEvent* i_event)
{
    // A held key repeats its press only.
    if (i_event->isAutoRepeat())
        return;
    const int key = virtualKeyOf(*i_event);
    if (key == VK_NONE || isSystemKey(*i_event) || activeViewController == nullptr) {
        i_event->ignore();
        return;
    }
    activeViewController->onKeyUp(key, 1, keyFlagsOf(*i_event));
}

void FwView::mouseMoveEvent(QMouseEvent* i_event)
{
    if (isInMouseMove)
        return;
    isInMouseMove = true;
    const QPoint at = i_event->position().toPoint();
    if (activeViewController != nullptr && doesQuickInfoFollow(mouseFlagsOf(*i_event)))
        activeViewController->getQuickInfo()->onMouseMove(at.x(), at.y());
    isInMouseMove = false;
    updateStatusLine(false);
}

void FwView::mousePressEvent(QMouseEvent* i_event)
{
    const QPoint at = i_event->position().toPoint();
    if (activeViewController != nullptr) {
        if (i_event->button() == Qt::LeftButton)
            activeViewController->onLButtonDown(mouseFlagsOf(*i_event), at.x(), at.y());
        else if (i_event->button() == Qt::RightButton)
            activeViewController->onRButtonDown(mouseFlagsOf(*i_event), at.x(), at.y());
    }
    QAbstractScrollArea::mousePressEvent(i_event);
}

void FwView::mouseReleaseEvent(QMouseEvent* i_event)
{
    const QPoint at = i_event->position().toPoint();
    if (activeViewController == nullptr) {
        QAbstractScrollArea::mouseReleaseEvent(i_event);
        return;
    }
    if (i_event->button() == Qt::RightButton) {
        const int distance = activeViewController->onRButtonUp(mouseFlagsOf(*i_event), at.x(), at.y());
        if (isShortRightDrag(distance)) {
            const QPoint screenAt = i_event->globalPosition().toPoint();
            requestContextMenu(screenAt.x(), screenAt.y());
        }
        return;
    }
    if (i_event->button() == Qt::LeftButton)
        activeViewController->onLButtonUp(mouseFlagsOf(*i_event), at.x(), at.y());
    QAbstractScrollArea::mouseReleaseEvent(i_event);
}

void FwView::mouseDoubleClickEvent(QMouseEvent* i_event)
{
    // Only the left button's double click means something; no other press is made of it.
    const QPoint at = i_event->position().toPoint();
    if (i_event->button() == Qt::LeftButton && activeViewController != nullptr)
        activeViewController->onLButtonDblClk(mouseFlagsOf(*i_event), at.x(), at.y());
}

void FwView::wheelEvent(QWheelEvent* i_event)
{
    // Ctrl as the key handler recorded it, not as the wheel event reports it.
    if (activeViewController == nullptr || !activeViewController->getKeyHdlr().isCtrlHeld()) {
        QAbstractScrollArea::wheelEvent(i_event);
        return;
    }
    const QPoint at = i_event->position().toPoint();
    activeViewController->onMouseWheel(i_event->angleDelta().y(), at.x(), at.y());
    i_event->accept();
}

bool FwView::focusNextPrevChild(bool)
{
    return false;
}

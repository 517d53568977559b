/*
 * Carries out the view's window operations on Qt: sizes, repaints and scrolling go to the viewport
 * and the two scroll bars. setScrollSizes stores the document, page and line sizes;
 * applyScrollRanges turns them into bar ranges, and the scroll handlers take their steps from the
 * same stored sizes. The invalidate methods only schedule a paint, while updateWindow forces it at
 * once unless a paint is already running.
 */
#include "views/FwView.h"

#include "app/CheckTimerEvents.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/PaintScope.h"
#include "views/ScrollTarget.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"
#include "views/ViewVert.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// QRect is built from position and size, so right and bottom become width and height: left 10 and
// right 110 give a width of 100.
QRect toQRect(const ViewRect& i_rect)
{
    return {i_rect.left, i_rect.top, i_rect.right - i_rect.left, i_rect.bottom - i_rect.top};
}

void scrollBy(QScrollBar& io_bar, int i_code, int i_pos, int i_lineStep, int i_pageStep)
{
    io_bar.setValue(scrollTargetOf(i_code, i_pos, io_bar.value(), i_lineStep, i_pageStep, io_bar.maximum()));
}

// The range ends where the last part of the document fills the view: 1000 of content in a view of
// 300 scrolls from 0 to 700. Content shorter than the view gives 0 to 0, not a negative end.
void setRange(QScrollBar& io_bar, int i_total, int i_visible, int i_pageStep, int i_lineStep)
{
    io_bar.setRange(0, std::max(0, i_total - i_visible));
    io_bar.setPageStep(i_pageStep);
    io_bar.setSingleStep(i_lineStep);
}

}  // namespace

int FwView::getClientHeight() const
{
    return viewport()->height();
}

int FwView::getClientWidth() const
{
    return viewport()->width();
}

int FwView::getHScrollBarHeight() const
{
    const QScrollBar* bar = horizontalScrollBar();
    return bar->isVisible() ? bar->height() : 0;
}

void FwView::setScrollSizes(ViewExtent i_total, ViewExtent i_page, ViewExtent i_line)
{
    totalSize = i_total;
    pageSize = i_page;
    lineSize = i_line;
    applyScrollRanges();
}

void FwView::invalidateRect(const ViewRect& i_rect, bool)
{
    viewport()->update(toQRect(i_rect));
}

void FwView::invalidateAll(bool)
{
    viewport()->update();
}

void FwView::updateWindow()
{
    // A paint cannot start another one inside itself.
    if (PaintScope::isActive())
        viewport()->update();
    else
        viewport()->repaint();
}

void FwView::invalidateAllAndUpdate(bool i_erase)
{
    invalidateAll(i_erase);
    updateWindow();
}

void FwView::invalidateRectAndUpdate(const ViewRect& i_rect, bool i_erase)
{
    invalidateRect(i_rect, i_erase);
    updateWindow();
}

int FwView::getVScrollPos() const
{
    return verticalScrollBar()->value();
}

int FwView::getHScrollPos() const
{
    return horizontalScrollBar()->value();
}

void FwView::storeScrollRows()
{
    if (calendarViewController != nullptr)
        CfgVars::lastYPosCalViewVert = calendarViewController->getRememberedVScrollPos();
    // While a special list is shown its position is not stored, so the saved one of the normal
    // list survives.
    if (listViewController != nullptr && !isSpecialListShown())
        CfgVars::lastYPosListView = listViewController->getRememberedVScrollPos();
}

CheckTimerEvents* FwView::getCheckTimerEvents()
{
    return checkTimerEvents.get();
}

void FwView::onVScroll(int i_code, int i_pos)
{
    scrollBy(*verticalScrollBar(), i_code, i_pos, lineSize.height, pageSize.height);
}

void FwView::onHScroll(int i_code, int i_pos)
{
    scrollBy(*horizontalScrollBar(), i_code, i_pos, lineSize.width, pageSize.width);
}

QWidget* FwView::getViewWnd()
{
    return this;
}

// The ranges hold for the viewport size at the time of the call; another size needs another call.
void FwView::applyScrollRanges()
{
    setRange(*horizontalScrollBar(), totalSize.width, viewport()->width(), pageSize.width, lineSize.width);
    setRange(*verticalScrollBar(), totalSize.height, viewport()->height(), pageSize.height, lineSize.height);
}

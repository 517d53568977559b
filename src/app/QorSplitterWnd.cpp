/*
 * Sets and reads the widths of the two columns and notes at each paint that one happened and how
 * wide column 0 was then.
 */
#include "app/QorSplitterWnd.h"

#include <QList>

#include <algorithm>

QorSplitterWnd::QorSplitterWnd(QWidget* i_parent) : QSplitter(Qt::Horizontal, i_parent)
{
    setChildrenCollapsible(true);
}

void QorSplitterWnd::setColumnWidths(int i_width, int i_totalWidth)
{
    const int column0 = std::max(i_width, 0);
    // With i_width 300 and i_totalWidth 200, column 1 gets 0 instead of -100.
    setSizes(QList<int>{column0, std::max(i_totalWidth - column0, 0)});
}

int QorSplitterWnd::getColumn0Width() const
{
    const QList<int> widths = sizes();
    return widths.isEmpty() ? 0 : widths.front();
}

void QorSplitterWnd::paintEvent(QPaintEvent* i_event)
{
    QSplitter::paintEvent(i_event);
    splitterDrawn = true;
    lastColumn0Width = getColumn0Width();
}

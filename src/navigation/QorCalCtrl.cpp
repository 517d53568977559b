/*
 * Draws a grid of months and turns mouse and keys into one selected day and a first shown month.
 * Months are counted as one running index, so paging and scrolling are plain additions. A press
 * goes through handlePress and dateAt to setCurSel; painting and hit testing both ask dateOfSlot,
 * so a click picks the day that is drawn there. The setters store their values and those that
 * change the picture call update(), which leads to paintEvent. The double-click rule compares each
 * press with the tick, place and day of earlier ones, partly held in globals outside the object.
 */
#include "navigation/QorCalCtrl.h"

#include "foundation/Cp1252.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/StatusLine.h"
#include "navigation/VeskCtrlView.h"
#include "platform/Clock.h"
#include "qtplatform/ProgramLanguage.h"
#include "qtplatform/UiColour.h"
#include "settings/CfgVars.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <optional>

bool navClickSeen = false;
CDate lastClickSelDate{nullDate};

namespace {

constexpr int titleAreaHeight = 50;
// A second press counts as a double click only within this time of the first one. The shorter
// window below applies when the press has changed the selected day, so quick clicks on two days
// are not taken for one double click.
constexpr int sameDayWindowMs = 1000;
constexpr int otherDayWindowMs = 100;
constexpr int doubleClickSlack = 4;
constexpr int dragDistance = 8;
constexpr int arrowWidth = 22;
constexpr int cellGap = 7;
// Six weeks of seven days hold any month: 31 days starting on a Sunday need 6 + 31 = 37 slots.
constexpr int slotsPerMonth = 42;
constexpr gfx::Colour neighbourDayColour = 0xC0C0C0;

// January counts as 0, so March 2024 is 2024 * 12 + 2 = 24290, and the month after a December is
// simply the next index.
int monthIndexOf(const CDate& i_date)
{
    return i_date.getYear() * 12 + i_date.getMonth() - 1;
}

// Reverses monthIndexOf: 24290 % 12 + 1 is month 3 and 24290 / 12 is year 2024.
CDate firstDayOfIndex(int i_index)
{
    return CDate(1, i_index % 12 + 1, i_index / 12);
}

CDate lastDayOfIndex(int i_index)
{
    const int month = i_index % 12 + 1;
    const int year = i_index / 12;
    return CDate(getNumDaysInMonthOf(month, year), month, year);
}

// i_date moved by i_months, its day cut to the length of the month reached.
CDate stepMonths(const CDate& i_date, int i_months)
{
    // The step goes through the first of the month, which exists everywhere, before the day is put
    // back. 31 January 2024 plus one month reaches February with 29 days, so the result is 29
    // February.
    const CDate first = firstDayOfIndex(monthIndexOf(i_date) + i_months);
    return CDate(std::min(i_date.getDay(), first.getNumDaysInMonth()), first.getMonth(), first.getYear());
}

// Where a key moves the selection, as the platform's month calendar moves it: a day, a week, a
// month (with Ctrl a year), the month's first or last day; none for other keys.
std::optional<CDate> keyStepTarget(const CDate& i_from, int i_key, bool i_ctrl)
{
    // The day steps change this copy in place; the other keys build a new date from i_from.
    // Nothing is checked against the allowed range here, as setCurSel does that.
    CDate to = i_from;
    switch (i_key) {
    case Qt::Key_Left: to.subDays(1); return to;
    case Qt::Key_Right: to.addDays(1); return to;
    case Qt::Key_Up: to.subDays(7); return to;
    case Qt::Key_Down: to.addDays(7); return to;
    case Qt::Key_PageUp: return stepMonths(i_from, i_ctrl ? -12 : -1);
    case Qt::Key_PageDown: return stepMonths(i_from, i_ctrl ? 12 : 1);
    case Qt::Key_Home: return CDate(1, i_from.getMonth(), i_from.getYear());
    case Qt::Key_End: return CDate(i_from.getNumDaysInMonth(), i_from.getMonth(), i_from.getYear());
    default: return std::nullopt;
    }
}

const char* const weekdayHeads[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// The default target of openNewEvent. Without an active view the double click has no effect.
void openNewEventOnDay(const CDate& i_date)
{
    if (activeViewController != nullptr)
        activeViewController->runEventInputDialog(nullptr, false, i_date);
}

}  // namespace

QorCalCtrl::QorCalCtrl(VeskCtrlView* i_owner, QWidget* i_parent)
    : QWidget(i_parent), openNewEvent(openNewEventOnDay), owner(i_owner)
{
    // Qt reports moves without a pressed button only when tracking is on; mouseMoveEvent needs
    // them to keep the status line current.
    setMouseTracking(true);
    // A click or F6 leads the keyboard here; Tab is the view's key, and the window starts with the
    // keyboard in the view, not in the first widget Tab would reach.
    setFocusPolicy(Qt::ClickFocus);
    // It fills all it covers, so its own repaints leave the pane beneath undrawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CDate today;
    today.setToday();
    firstMonth = monthIndexOf(today);
}

void QorCalCtrl::setGrid(int i_cols, int i_rows, int i_monthWidth, int i_monthHeight, int i_extraHeight)
{
    // At least one column and row are kept, so getShownMonths() is never 0 and paintMonth can
    // divide by cols.
    cols = std::max(1, i_cols);
    rows = std::max(1, i_rows);
    monthWidth = i_monthWidth;
    monthHeight = i_monthHeight;
    extraHeight = i_extraHeight;
    // Paging goes by the visible months but by no more than a year: a grid of 5 x 3 shows 15
    // months and pages by 12.
    monthDelta = std::min(getShownMonths(), 12);
    update();
}

void QorCalCtrl::setCalFont(int i_fontHeight, bool i_bold)
{
    fontHeight = i_fontHeight;
    bold = i_bold;
    update();
}

void QorCalCtrl::setColours(const NavCalColours& i_colours)
{
    colours = i_colours;
    update();
}

// Only stores the limits. A selected day or first month already outside them stays until setCurSel
// or setFirstMonth runs again.
void QorCalCtrl::setRange(const CDate& i_first, const CDate& i_last)
{
    rangeFirst = i_first;
    rangeLast = i_last;
}

void QorCalCtrl::getMonthRange(CDate& o_first, CDate& o_last) const
{
    o_first = firstDayOfIndex(firstMonth);
    o_last = lastDayOfIndex(firstMonth + getShownMonths() - 1);
}

void QorCalCtrl::setFirstMonth(const CDate& i_date)
{
    // The limits are compared as whole months and hold for the first shown month only, so later
    // cells may lie beyond rangeLast. std::clamp requires that rangeFirst is not after rangeLast.
    firstMonth = std::clamp(monthIndexOf(i_date), monthIndexOf(rangeFirst), monthIndexOf(rangeLast));
    update();
}

void QorCalCtrl::setCurSel(const CDate& i_date)
{
    // The view confirms its day after every move: the months the arrows paged to stay.
    if (i_date < rangeFirst || rangeLast < i_date || i_date == selected)
        return;
    selected = i_date;
    // Scrolls just far enough. With March to May 2024 shown (first index 24290, three months), a
    // day in July (24294) gives 24294 - 3 + 1 = 24292, so May to July are shown.
    const int index = monthIndexOf(i_date);
    if (index < firstMonth)
        firstMonth = index;
    else if (index >= firstMonth + getShownMonths())
        firstMonth = index - getShownMonths() + 1;
    firstMonth = std::max(firstMonth, monthIndexOf(rangeFirst));
    update();
}

CDate QorCalCtrl::dateAt(int i_x, int i_y) const
{
    const int col = i_x / (monthWidth + cellGap);
    const int row = i_y / monthHeight;
    // The negative check is needed besides the column and row: integer division rounds towards
    // zero, so an x of -3 would land in column 0.
    if (col >= cols || row >= rows || i_x < 0 || i_y < 0)
        return nullDate;
    const int inX = i_x - col * (monthWidth + cellGap);
    const int inY = i_y - row * monthHeight - titleHeight() - headerHeight();
    const int cellW = monthWidth / 7;
    const int cellH = (monthHeight - titleHeight() - headerHeight()) / 6;
    // A point in the title or weekday row, in the gap between months or in the rounding rest is no
    // day. With a month width of 155 a day is 22 wide, so x 154 of the cell already belongs to
    // none.
    if (inY < 0 || cellH <= 0 || inX >= 7 * cellW)
        return nullDate;
    return dateOfSlot(row * cols + col, (inY / cellH) * 7 + inX / cellW);
}

CDate QorCalCtrl::dateOfSlot(int i_cell, int i_slot) const
{
    const CDate first = firstDayOfIndex(monthIndexAt(i_cell));
    // The offset counts days from the first of the month. If that is a Thursday (weekday 4), slot
    // 3 gives 0, the first itself, and slot 0 gives -3, a day of the month before.
    const int offset = i_slot - (first.getWeekday() - 1);
    // The days of the neighbouring months fill the free cells before the first and after the
    // last shown month only.
    const bool isBefore = offset < 0;
    const bool isAfter = offset >= first.getNumDaysInMonth();
    // Since inner cells leave their free slots empty, no day appears twice in the grid and the
    // selection is marked in one place.
    if ((isBefore && i_cell != 0) || (isAfter && i_cell != getShownMonths() - 1))
        return nullDate;
    CDate day = first;
    day.addDays(offset);
    return day;
}

QRect QorCalCtrl::getPrevArrowRect() const
{
    return {0, 0, arrowWidth, titleHeight()};
}

QRect QorCalCtrl::getNextArrowRect() const
{
    // The last column has no gap after it, so one gap is taken off. Two months of 155 end at 2 *
    // 162 - 7 = 317, and the arrow starts at 295.
    const int rightEdge = cols * (monthWidth + cellGap) - cellGap;
    return {rightEdge - arrowWidth, 0, arrowWidth, titleHeight()};
}

void QorCalCtrl::handlePress(int i_x, int i_y)
{
    // setMonthDelta takes any value, so the step is held at 1 or more; otherwise an arrow could
    // stand still or page the wrong way.
    const int step = std::max(1, monthDelta);
    if (getPrevArrowRect().contains(i_x, i_y)) {
        setFirstMonth(firstDayOfIndex(firstMonth - step));
        return;
    }
    if (getNextArrowRect().contains(i_x, i_y)) {
        setFirstMonth(firstDayOfIndex(firstMonth + step));
        return;
    }
    const CDate day = dateAt(i_x, i_y);
    // A press on no day keeps the selection. A press on a neighbouring month's day selects it, and
    // setCurSel then scrolls that month into view if the range allows it.
    if (!day.isNullDate())
        setCurSel(day);
}

// Starts a new double-click wait: tick and place recorded here are what the next press is measured
// against. It also clears the status text that a jump or another action left.
void QorCalCtrl::handleFirstClick(int i_x, int i_y)
{
    navFirstClickTick = platform::clock().monotonicMs();
    if (owner != nullptr)
        monthDelta = std::min(getShownMonths(), 12);
    setCalFont(fontHeight, true);
    lastClickX = i_x;
    lastClickY = i_y;
    flags.clicked = true;
    if (activeViewController != nullptr)
        activeViewController->clearStatusModeText();
}

void QorCalCtrl::onLButtonDown(int i_x, int i_y)
{
    // The press must act first, so that getCurSel() below already gives the day just clicked.
    handlePress(i_x, i_y);
    const CDate sel = getCurSel();
    const bool changed = owner != nullptr && !sel.isNullDate() && sel != lastClickSelDate;
    lastClickSelDate = sel;
    if (!navClickSeen) {
        navClickSeen = true;
        handleFirstClick(i_x, i_y);
        return;
    }
    // Two presses 600 ms apart on one day fall within 1000 ms and may be a double click; if the
    // second one changed the day, 600 is past 100 and it counts as a new first click.
    const std::int64_t window = changed ? otherDayWindowMs : sameDayWindowMs;
    if (platform::clock().monotonicMs() - navFirstClickTick >= window) {
        handleFirstClick(i_x, i_y);
        return;
    }
    setCalFont(fontHeight, true);
    // The second press must also lie below the title area and within 4 pixels of the first in both
    // directions, so quick paging with the arrows does not open an event.
    if (i_y >= titleAreaHeight && std::abs(i_y - lastClickY) <= doubleClickSlack &&
        std::abs(i_x - lastClickX) <= doubleClickSlack) {
        lastClickX = i_x;
        lastClickY = i_y;
        if (activeViewController != nullptr && owner != nullptr && !sel.isNullDate() && openNewEvent)
            openNewEvent(sel);
    }
}

bool QorCalCtrl::onLButtonUp(int i_x, int i_y)
{
    // A stored coordinate of 0 stands for no first click yet, so a release before one is ignored.
    if (i_y < titleAreaHeight || lastClickX == 0 || lastClickY == 0)
        return false;
    const int dx = std::abs(i_x - lastClickX);
    const int dy = std::abs(i_y - lastClickY);
    // The movement flags are set only while the user's font size is below getCalCtrlFontPoints().
    // A release 5 pixels away sets nudged, one 9 pixels away sets dragged, and one up to 3 pixels
    // away sets neither.
    const bool smallFont = CfgVars::calCtrlFontSizeUserSpec < getCalCtrlFontPoints();
    if (smallFont && dx < dragDistance && dy < dragDistance && (dx >= doubleClickSlack || dy >= doubleClickSlack))
        flags.nudged = true;
    if (smallFont && (dx >= dragDistance || dy >= dragDistance))
        flags.dragged = true;
    return true;
}

void QorCalCtrl::mousePressEvent(QMouseEvent* i_event)
{
    const QPoint at = i_event->position().toPoint();
    if (i_event->button() == Qt::LeftButton)
        onLButtonDown(at.x(), at.y());
    else if (i_event->button() == Qt::RightButton && owner != nullptr)
        owner->onRButtonDown(mapTo(owner, at));
}

void QorCalCtrl::mouseDoubleClickEvent(QMouseEvent* i_event)
{
    // Qt hands a quick second press over as a double click; the control counts it as a press and
    // keeps its own double-click rule.
    if (i_event->button() == Qt::LeftButton) {
        const QPoint at = i_event->position().toPoint();
        onLButtonDown(at.x(), at.y());
    }
}

void QorCalCtrl::mouseReleaseEvent(QMouseEvent* i_event)
{
    if (i_event->button() == Qt::LeftButton) {
        const QPoint at = i_event->position().toPoint();
        onLButtonUp(at.x(), at.y());
    }
}

void QorCalCtrl::keyPressEvent(QKeyEvent* i_event)
{
    // Without a selected day the keys start from the first day of the first shown month.
    const CDate from = selected.isNullDate() ? firstDayOfIndex(firstMonth) : selected;
    const bool ctrl = (i_event->modifiers() & Qt::ControlModifier) != 0;
    const std::optional<CDate> to = keyStepTarget(from, i_event->key(), ctrl);
    // Keys without a meaning here go to QWidget, which leaves the event unaccepted so that the
    // parent can receive it.
    if (!to) {
        QWidget::keyPressEvent(i_event);
        return;
    }
    // A step beyond the allowed range is dropped by setCurSel, so the selection stays put at
    // either end.
    setCurSel(*to);
}

void QorCalCtrl::mouseMoveEvent(QMouseEvent*)
{
    updateStatusLine(false);
}

void QorCalCtrl::paintMonth(QPainter& io_painter, int i_cell) const
{
    const int col = i_cell % cols;
    const int row = i_cell / cols;
    const int x0 = col * (monthWidth + cellGap);
    const int y0 = row * monthHeight;
    const CDate first = firstDayOfIndex(monthIndexAt(i_cell));

    io_painter.fillRect(x0, y0, monthWidth, titleHeight(), ui::toQColor(colours.titleBack));
    io_painter.setPen(ui::toQColor(colours.titleText));
    const QString title =
        platform::germanLocale().standaloneMonthName(first.getMonth()) + ' ' + QString::number(first.getYear());
    io_painter.drawText(QRect(x0, y0, monthWidth, titleHeight()), Qt::AlignCenter, title);
    // The arrows lie in the titles of the first and last cell of the top row and are drawn after
    // those titles are filled, or the fill would cover them. With a single column both belong to
    // cell 0.
    if (i_cell == 0)
        io_painter.drawText(getPrevArrowRect(), Qt::AlignCenter, QStringLiteral("\u25C0"));
    if (i_cell == cols - 1)
        io_painter.drawText(getNextArrowRect(), Qt::AlignCenter, QStringLiteral("\u25B6"));

    const int cellW = monthWidth / 7;
    const int cellH = (monthHeight - titleHeight() - headerHeight()) / 6;
    io_painter.setPen(ui::toQColor(colours.titleBack));
    for (int d = 0; d < 7; ++d)
        io_painter.drawText(QRect(x0 + d * cellW, y0 + titleHeight(), cellW, headerHeight()), Qt::AlignCenter,
                            QString::fromLatin1(weekdayHeads[d]));
    const int dayTop = y0 + titleHeight() + headerHeight();
    for (int slot = 0; slot < slotsPerMonth; ++slot) {
        const CDate day = dateOfSlot(i_cell, slot);
        if (day.isNullDate())
            continue;
        const QRect cell(x0 + (slot % 7) * cellW, dayTop + (slot / 7) * cellH, cellW, cellH);
        const bool isSelected = selected == day;
        if (isSelected)
            io_painter.fillRect(cell, ui::toQColor(colours.titleBack));
        // Comparing the month alone is enough, since the 42 slots reach only into the directly
        // adjoining months.
        const bool isNeighbour = day.getMonth() != first.getMonth();
        io_painter.setPen(
            ui::toQColor(isSelected ? colours.titleText : isNeighbour ? neighbourDayColour : colours.text));
        io_painter.drawText(cell, Qt::AlignCenter, QString::number(day.getDay()));
    }
}

void QorCalCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole widget has to be filled on every paint: with WA_OpaquePaintEvent Qt does not clear
    // the background first.
    painter.fillRect(rect(), ui::toQColor(colours.back));
    QFont font(QStringLiteral("DejaVu Sans"));
    // The letters take three quarters of the font height, but at least 8 pixels: a height of 14
    // gives 14 * 3 / 4 = 10.
    font.setPixelSize(std::max(8, fontHeight * 3 / 4));
    font.setBold(bold);
    painter.setFont(font);
    for (int cell = 0; cell < getShownMonths(); ++cell)
        paintMonth(painter, cell);
    CDate today;
    today.setToday();
    painter.setPen(ui::toQColor(colours.text));
    painter.drawText(QRect(0, rows * monthHeight, width(), extraHeight), Qt::AlignCenter,
                     QStringLiteral("Heute: ") + QString::fromStdString(today.getDateStr(4)));
}

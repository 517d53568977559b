#include "navigation/VeskCtrlView.h"

#include "foundation/LayoutSizes.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/NavPaneView.h"
#include "navigation/QorCalCtrl.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "qtplatform/UiColour.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/QtInputCodes.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/VirtualKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

CDate lastSyncedNavDate{nullDate};
bool isNavSelByProgram = false;

namespace {

constexpr int cloudListDisplayMode = 3;
constexpr int colGap = 7;
const CDate firstAllowedDate(1, 1, 1601);
const CDate lastAllowedDate(31, 12, 9999);

// Font points by the chosen mode; modes 0 and 1 store their choice as the user's value.
int choosePanePoints()
{
    if (CfgVars::calCtrlFontSizeMode == 0) {
        CfgVars::calCtrlFontSizeUserSpec = calCtrlPointsByScreen(screenHeightPx, screenDpiX);
    } else if (CfgVars::calCtrlFontSizeMode == 1) {
        const bool big = isHighResScreen && screenWidthPx >= 1920 && screenHeightPx >= 1440 && screenDiagonalInch > 15;
        CfgVars::calCtrlFontSizeUserSpec = calCtrlPointsByViewFont(displayFontHeight, big);
    }
    return CfgVars::calCtrlFontSizeUserSpec;
}

// A key the main view acts on. Shift, Strg and Alt on their own stay with the month calendar,
// which pages by a year with Strg.
bool isViewKey(const QKeyEvent& i_event)
{
    const int key = virtualKeyOf(i_event);
    return key != VK_NONE && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU && !isSystemKey(i_event);
}

}  // namespace

VeskCtrlView::VeskCtrlView(QWidget* i_parent) : QWidget(i_parent), calCtrl(new QorCalCtrl(this, this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // The pane's keys are its month calendar's: reached by F6 or a click, the pane passes the
    // keyboard on to it, which the timers then leave there (hasKeyboard).
    setFocusProxy(calCtrl);
}

VeskCtrlView::~VeskCtrlView()
{
    if (navPaneView == this)
        navPaneView = nullptr;
}

CDate VeskCtrlView::getCalCtrlSel() const
{
    return calCtrl->getCurSel();
}

void VeskCtrlView::getVisibleMonthRange(CDate& o_first, CDate& o_last) const
{
    calCtrl->getMonthRange(o_first, o_last);
}

NavClickFlags& VeskCtrlView::getClickFlags()
{
    return calCtrl->flags;
}

bool VeskCtrlView::canTakeKeyboard() const
{
    // F5 or the splitter may have closed the pane's column, and the list shows no months.
    return isVisible() && width() > 0 && showsMonths();
}

bool VeskCtrlView::hasKeyboard() const
{
    // The window's own focus counts: while another window is active no widget has the focus, and
    // back in this one the user finds the keyboard where it was.
    return canTakeKeyboard() && window()->focusWidget() == calCtrl;
}

void VeskCtrlView::layoutNavigationPane(int i_force)
{
    const int points = choosePanePoints();
    prevFontHeight = std::exchange(fontHeight, fontHeightForPoints(points));
    if (i_force == 0 && fontHeight == prevFontHeight)
        return;
    calCtrl->fontHeight = fontHeight;
    wantedMonths = CfgVars::numCalCtrlMonths;
    month = monthSizeFor(fontHeight, screenDpiX);

    if (CfgVars::doShowCalCtrlBar) {
        const int border = CfgVars::calCtrlDistToBorder;
        if (CfgVars::splitBarPosX == 0 && !initialWidthSet)
            setInitialPaneWidth();
        else if (CfgVars::doAutoChangeCalCtrlSizeX)
            CfgVars::splitBarPosX =
                12 + (wantedMonths == 12 ? 2 * (month.width + border) + colGap : month.width + 2 * border);
        CfgVars::splitBarPosX = std::max(std::min(CfgVars::splitBarPosX, static_cast<int>(0.75 * getWorkAreaWidth())),
                                         month.width + 12);
        CfgVars::calCtrlSizeOpenX = CfgVars::splitBarPosX;
        if (mainFrameWnd != nullptr)
            mainFrameWnd->layoutSplitterColumns(false);
    }
    calCtrl->setCalFont(fontHeight, false);
    setCalCtrlColors();
    positionCalCtrl();
    navPaneView = this;
    calCtrl->setRange(firstAllowedDate, lastAllowedDate);
    layoutDue = true;
}

// The first width only reaches the setting, not the splitter: the pane's next layout or paint
// writes its real width back.
void VeskCtrlView::onInitialUpdate()
{
    layoutNavigationPane(1);
    setInitialPaneWidth();
}

void VeskCtrlView::setInitialPaneWidth()
{
    const int w = screenWidthPx;
    const int dpi = screenDpiX;
    const bool twoMonths = (w >= 1920 && dpi <= 192) || (w >= 1600 && w < 1920 && dpi < 168) ||
                           (w >= 1200 && w < 1600 && dpi < 132);
    const int border = CfgVars::calCtrlDistToBorder;
    CfgVars::splitBarPosX = twoMonths ? 2 * (month.width + border) + 19 : month.width + 2 * border + 12;
    initialWidthSet = true;
}

bool VeskCtrlView::showsMonths() const
{
    return CfgVars::actViewCateg == CfgVars::calViewCateg &&
           !(activeViewController != nullptr && activeViewController->getDisplayMode() == cloudListDisplayMode);
}

void VeskCtrlView::positionCalCtrl()
{
    grid = computeMonthGrid(width(), height(), month, wantedMonths, CfgVars::doAllowUnusualNumCals);
    const int colStep = month.width + colGap;
    const int ctrlWidth = grid.cols * colStep + colGap;
    ctrlX = std::max(0, (width() - grid.cols * colStep - colGap) / 2);
    ctrlY = getVerticalOffset(height(), grid.rows, month, CfgVars::calCtrlVAlignMode);
    calCtrl->setGrid(grid.cols, grid.rows, month.width, month.height, month.extraHeight);
    if (showsMonths())
        calCtrl->setGeometry(ctrlX, ctrlY, std::min(width(), ctrlWidth), grid.rows * month.height + month.extraHeight);
    else
        calCtrl->setGeometry(ctrlX, ctrlY, 0, 0);
    setCalCtrlColors();
    // The pane's background follows the new place; that repaint is the layout's, no new draw.
    isRepaintByLayout = true;
    update();
}

void VeskCtrlView::setCalCtrlColors()
{
    calCtrl->setColours({navCalBackColour, navCalTextColour, navCalTitleBackColour, navCalTitleTextColour});
}

void VeskCtrlView::showPaletteColours()
{
    setCalCtrlColors();
    // Only the colours changed: no layout is due for this draw.
    isRepaintByLayout = true;
    update();
}

void VeskCtrlView::updateLayout(int i_selectDocDate)
{
    positionCalCtrl();
    if (i_selectDocDate != 0 && areEventArraysLoaded && currentDoc != nullptr && !currentDoc->curDate.isNullDate())
        setCalCtrlSel(currentDoc->curDate);
    publishPaneWidth();
    layoutDue = false;
}

void VeskCtrlView::publishPaneWidth() const
{
    if (CfgVars::doShowCalCtrlBar) {
        CfgVars::splitBarPosX = width();
        CfgVars::calCtrlSizeOpenX = width();
    } else {
        CfgVars::splitBarPosX = 0;
    }
}

void VeskCtrlView::setCalCtrlSel(const CDate& i_date)
{
    if (i_date.getNumValidParts() != 3)
        return;
    isNavSelByProgram = true;
    const int n = grid.cols * grid.rows;
    // One month is a block of its own: a day that is selected already comes back into sight too.
    if (n >= 1 && n <= 12) {
        CDate first;
        CDate last;
        getMonthBlock(i_date, n, first, last);
        calCtrl->setFirstMonth(first);
    }
    calCtrl->setCurSel(i_date);
    lastSyncedNavDate = i_date;
    lastProgSelTick = platform::clock().monotonicMs();
    isNavSelByProgram = false;
}

void VeskCtrlView::createCalCtrlFont(const CDate& i_date)
{
    calCtrl->setCurSel(i_date);
    calCtrl->setCalFont(fontHeight, true);
}

void VeskCtrlView::onRButtonDown(QPoint i_at)
{
    if (CfgVars::actViewCateg != CfgVars::calViewCateg || activeViewController == nullptr)
        return;
    if (FwViewIfc* fw = activeViewController->getFwViewIfc()) {
        const QPoint screen = mapToGlobal(i_at);
        fw->showNavPaneContextMenu(screen.x(), screen.y());
    }
}

void VeskCtrlView::paintEvent(QPaintEvent*)
{
    publishPaneWidth();
    if (!std::exchange(isRepaintByLayout, false))
        layoutDue = true;
    QPainter painter(this);
    const gfx::Colour base = getAppLookBaseColour(CfgVars::appLook);
    painter.fillRect(rect(), ui::toQColor(base));
    if (!showsMonths()) {
        const int border = CfgVars::calCtrlDistToBorder;
        const auto blend = [base](int i_shift) {
            const int pane = static_cast<int>((navCalBackColour >> i_shift) & 0xFF);
            const int b = static_cast<int>((base >> i_shift) & 0xFF);
            return static_cast<gfx::Colour>((12 * pane + b) / 13) << i_shift;
        };
        painter.fillRect(QRect(border, border, width() - 2 * border, getMainWndUsableHeight() - 2 * border - 2),
                         ui::toQColor(blend(0) | blend(8) | blend(16)));
    }
}

void VeskCtrlView::resizeEvent(QResizeEvent*)
{
    // Its draw may be merged with a repaint of the layout's own.
    layoutDue = true;
}

void VeskCtrlView::keyPressEvent(QKeyEvent* i_event)
{
    if (i_event->key() == Qt::Key_Q && (i_event->modifiers() & Qt::ControlModifier) != 0 && mainFrameWnd != nullptr) {
        mainFrameWnd->closeForExit();
        return;
    }
    if (hasKeyboard() && isViewKey(*i_event)) {
        handKeyToView(i_event);
        return;
    }
    QWidget::keyPressEvent(i_event);
}

void VeskCtrlView::handKeyToView(QKeyEvent* i_event)
{
    FwViewIfc* view = activeViewController != nullptr ? activeViewController->getFwViewIfc() : nullptr;
    QWidget* window = view != nullptr ? view->getViewWnd() : nullptr;
    if (window == nullptr) {
        QWidget::keyPressEvent(i_event);
        return;
    }
    window->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(window, i_event);
    // The view had its turn; the pane's parents are the view's too.
    i_event->accept();
}

bool VeskCtrlView::focusNextPrevChild(bool i_next)
{
    return !hasKeyboard() && QWidget::focusNextPrevChild(i_next);
}

void VeskCtrlView::mouseMoveEvent(QMouseEvent*)
{
    updateStatusLine(false);
}

void VeskCtrlView::mousePressEvent(QMouseEvent* i_event)
{
    if (i_event->button() == Qt::RightButton)
        onRButtonDown(i_event->position().toPoint());
    else
        QWidget::mousePressEvent(i_event);
}

/*
 * Decides when a resting mouse brings up an info box, fills it for whatever lies under the pointer
 * and marks the screen areas to redraw. onMouseMove records where and when the mouse last really
 * moved; checkAndShow compares that tick with the response time, asks findAndBuild for the
 * content, places the box and publishes it in shownQuickInfo. The recorded points and boxes are in
 * content coordinates, with the scroll position added; invalidateBox converts them back to the
 * window.
 */
#include "navigation/QorQuickInfo.h"

#include "foundation/LayoutSizes.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/MouseState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <cstdlib>

// Keeps the last box even after it is gone, because its rectangle is needed to redraw the place it
// covered.
QuickInfoContent shownQuickInfo;
QuickInfoMouseRest quickInfoMouseRest;

namespace {

constexpr int holidayLabelText = 707;
constexpr int minMoveGapMs = 10;
constexpr int jitterX = 12;
constexpr int jitterY = 6;
constexpr int nearMove = 20;

}  // namespace

int compareSelectionTimeStamps()
{
    // Clicks that never happened have time 0. The result is 0 without any click, 2 when the right
    // click is the later one and 1 otherwise, also for equal times.
    if (lastLeftClick.clockMs == 0 && lastRightClick.clockMs == 0)
        return 0;
    return lastLeftClick.clockMs < lastRightClick.clockMs ? 2 : 1;
}

QorQuickInfo::QorQuickInfo(ViewIfc& i_view) : view(i_view), holidayLabel(theStringMgr().getStr(holidayLabelText)) {}

int QorQuickInfo::getScrollX() const
{
    const FwViewIfc* fw = view.getFwViewIfc();
    return fw != nullptr ? fw->getHScrollPos() : 0;
}

int QorQuickInfo::getScrollY() const
{
    const FwViewIfc* fw = view.getFwViewIfc();
    return fw != nullptr ? fw->getVScrollPos() : 0;
}

void QorQuickInfo::onMouseMove(int i_x, int i_y)
{
    const std::int64_t now = platform::clock().monotonicMs();
    if (std::llabs(now - lastMoveTick) <= minMoveGapMs)
        return;
    const int dx = std::abs(i_x - lastMouseX);
    const int dy = std::abs(i_y - lastMouseY);
    // Small jitter is not recorded, so the old tick keeps running and a slightly trembling hand
    // still counts as resting. The distance is measured from the last recorded point, so slow
    // drifting adds up until it passes the limit.
    if (dx <= jitterX && dy <= jitterY)
        return;
    // Only a short last step lets a box appear: 15 pixels sideways sets restingNear, a jump of 60
    // clears it until a shorter step follows.
    restingNear = dx <= nearMove && dy <= nearMove;
    quickInfoMouseRest = {i_x + getScrollX(), i_y + getScrollY(), now};
    lastMoveTick = now;
    lastMouseX = i_x;
    lastMouseY = i_y;
}

int QorQuickInfo::getLineStep() const
{
    return view.getLineHeight() - halfLineSpacing;
}

ViewRect QorQuickInfo::getBoxRect(const QuickInfoContent& i_content) const
{
    return {i_content.left, i_content.top, i_content.left + i_content.width,
            i_content.top + getLineStep() * i_content.lineCount};
}

void QorQuickInfo::invalidateBox(const ViewRect& i_rect) const
{
    FwViewIfc* fw = view.getFwViewIfc();
    if (fw == nullptr)
        return;
    // A box with its top at 900 in the content is redrawn at 300 in a window scrolled down by 600.
    const int sx = fw->getHScrollPos();
    const int sy = fw->getVScrollPos();
    fw->invalidateRect({i_rect.left - sx, i_rect.top - sy, i_rect.right - sx, i_rect.bottom - sy}, false);
}

void QorQuickInfo::hide()
{
    if (!shown)
        return;
    shown = false;
    invalidateBox(getBoxRect(shownQuickInfo));
}

bool QorQuickInfo::isInAnchorZone(const QuickInfoContent& i_content, int i_x, int i_y) const
{
    const EventLayoutPos& a = i_content.anchor;
    // The zone reaches from half a font height above the anchor line to one and a half below: for
    // y 100 and a font height of 16, from 92 to 124.
    return a.xStart <= i_x && i_x <= a.xEnd && a.y - displayFontHeight / 2 <= i_y &&
           i_y <= a.y + static_cast<int>(1.5 * displayFontHeight);
}

void QorQuickInfo::checkAndShow()
{
    if (!CfgVars::doShowQuickInfo || !areEventArraysLoaded || curDocBase == nullptr)
        return;
    const QuickInfoMouseRest m = quickInfoMouseRest;
    // Taken before shownQuickInfo is overwritten, so that the place of the old box can still be
    // redrawn.
    const ViewRect recorded = getBoxRect(shownQuickInfo);
    const bool tabStepped = activeViewController != nullptr && activeViewController->getKeyHdlr().isTabStepped();
    if (!restingNear && !tabStepped) {
        active = false;
        return;
    }
    // While the rest time is still running nothing new is built; a box that is up goes away only
    // if the pointer has left the zone of its anchor.
    if (platform::clock().monotonicMs() - m.tick < CfgVars::quickInfoResponseTimeMs) {
        if (boxUp && !isInAnchorZone(shownQuickInfo, m.x, m.y)) {
            invalidateBox(recorded);
            boxUp = false;
        }
        return;
    }
    const bool removed = boxUp || tabStepped;
    if (removed)
        invalidateBox(recorded);
    if (tabStepped) {
        // Tab has stepped to an event: the view shows it, no box is built.
        if (FwViewIfc* fw = activeViewController->getFwViewIfc())
            fw->updateWindow();
        CDate today;
        today.setToday();
        if (activeViewController->getMarkedDate() != today)
            activeViewController->getKeyHdlr().takeTabStepped();
        boxUp = false;
        return;
    }
    QuickInfoContent content;
    switch (findAndBuild(content, m)) {
    case Found::settingOff: return;
    case Found::nothing:
        shown = false;
        boxUp = false;
        if (removed && view.getFwViewIfc() != nullptr)
            view.getFwViewIfc()->updateWindow();
        return;
    case Found::built: break;
    }
    // The mouse point has to be in the content before placeVertically, which positions the box
    // relative to it.
    content.mouseX = m.x;
    content.mouseY = m.y;
    content.mouseTick = m.tick;
    placeBox(content);
    placeVertically(content);
    shownQuickInfo = content;
    boxUp = true;
    invalidateBox(getBoxRect(shownQuickInfo));
    // Ends this rest: later calls return at the restingNear test until another short move is
    // recorded, so the same box is not rebuilt each time. A Tab step still gets through.
    restingNear = false;
    shown = true;
    active = true;
    if (FwViewIfc* fw = view.getFwViewIfc())
        fw->updateWindow();
}

Event* QorQuickInfo::eventUnderPoint(int i_x, int i_y) const
{
    Event& found = isSearchResultListMode ? curDocBase->getStoredEventUnderCursor(i_x, i_y)
                                          : curDocBase->getDisplayEventUnderCursor(i_x, i_y);
    // The lookup returns a reference even when nothing is hit, so an invalid type marks the miss.
    // A selected event is treated as no hit.
    if (found.evType == INVALID_ETYPE || found.isSelected)
        return nullptr;
    return &found;
}

// The first hit wins, in the order event, holiday row, period marker, day column. When the setting
// for that hit is off the search ends there and does not try the kinds after it.
QorQuickInfo::Found QorQuickInfo::findAndBuild(QuickInfoContent& o_content, const QuickInfoMouseRest& i_rest)
{
    if (const Event* under = eventUnderPoint(i_rest.x, i_rest.y)) {
        if (!CfgVars::doShowQinfoEvent)
            return Found::settingOff;
        // The day under the pointer is written into a copy, so the event in the store keeps its
        // own selSubEventDate.
        Event scratch(*under);
        bool isExtraRow = false;
        bool isHeadingRow = false;
        if (const ViewBase* controller = dynamic_cast<const ViewBase*>(&view))
            scratch.selSubEventDate = controller->hitTestY(i_rest.y, isExtraRow, isHeadingRow);
        buildEventText(o_content, scratch);
        o_content.anchor = under->pos;
        return Found::built;
    }
    EventLayoutPos pos;
    CDate date;
    if (CfgVars::doShowHolidays && curDocBase->hitTestDayRow(i_rest.x, i_rest.y, pos, date)) {
        if (!CfgVars::doShowQinfoHoliday)
            return Found::settingOff;
        buildHolidayText(o_content, date);
        o_content.anchor = pos;
        return Found::built;
    }
    if (CfgVars::doShowSummerTimes && curDocBase->hitTestPeriodMarker(i_rest.x, i_rest.y, pos, date)) {
        if (!CfgVars::doShowQinfoHoliday)
            return Found::settingOff;
        buildDstChangeText(o_content, date);
        o_content.anchor = pos;
        return Found::built;
    }
    const int timeX = view.getTimeColumnX();
    const int textX = view.getTextColumnX();
    const ViewBase* controller = dynamic_cast<const ViewBase*>(&view);
    // Between the time and text columns, both edges included, the day itself is described; this
    // needs a view that can turn y into a date.
    if (controller == nullptr || i_rest.x < timeX || i_rest.x > textX)
        return Found::nothing;
    if (!CfgVars::doShowQinfoDay)
        return Found::settingOff;
    bool isExtraRow = false;
    bool isHeadingRow = false;
    date = controller->hitTestY(i_rest.y, isExtraRow, isHeadingRow);
    if (isExtraRow)
        date = CDate(29, 2, date.getYear());
    buildSunText(o_content, date);
    o_content.anchor = {i_rest.y, timeX, textX, -1};
    return Found::built;
}

void QorQuickInfo::placeVertically(QuickInfoContent& io_content) const
{
    const int h = view.getLineHeight() * io_content.lineCount;
    // With 5 lines of 20 the height h is 100. In a work area of 1000 the anchor must then lie
    // above 1000 - 150 - 200 = 650 in the window, and the content must go on for more than 100
    // below it.
    const bool roomBelow = io_content.anchor.y - getScrollY() < getWorkAreaHeight() - 150 - 2 * h &&
                           view.calcContentHeight() - io_content.anchor.y > h;
    if (roomBelow) {
        io_content.top = io_content.mouseY + view.getScaledLineHeight();
    } else {
        // Above the pointer half a line is left free: for mouseY 500, 5 lines and a step of 18 the
        // top is 500 - 99 = 401 and the box ends at 491.
        const float above = static_cast<float>(io_content.mouseY) -
                            (static_cast<float>(io_content.lineCount) + 0.5f) * static_cast<float>(getLineStep());
        io_content.top = static_cast<int>(above);
    }
}

// Repainting only the parts of the view that a change touched.
#include "views/ViewBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/ScreenMetrics.h"
#include "render/DocCal.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A paste that reaches further than a month repaints the whole view.
constexpr int maxPasteRowDays = 31;

// A valid event drawn over several rows of the calendar.
bool isMultiDayInCalendar(const Event* i_event)
{
    // The null test comes first because invalidateEventArea passes its event unchecked and
    // dereferences it only after a true answer here.
    return i_event != nullptr && i_event->evType != INVALID_ETYPE && CfgVars::actView == CfgVars::calViewNum &&
           i_event->isDrawnAsSpan();
}

// The rows below an event's first row that its bar covers: its days and the heading rows
// between them.
int spannedRows(const Event& i_event)
{
    // Both ways count the days after the first one: start on day 10 and end on day 12 give 2. The
    // absolute value keeps swapped dates from giving a negative height.
    const int days = CfgVars::doUseRealSpanDurationMethods
                         ? i_event.getNumDaysSpanned()
                         : std::abs(i_event.endDate.getAbsDayNum() - i_event.startDate.getAbsDayNum());
    return days + (calendarDoc != nullptr ? calendarDoc->getExtraRowsInSpan(i_event, true) : 0);
}

// Pixels added on each side where the caller asks for a wider area.
int widening(bool i_widen)
{
    return i_widen ? 2 : 0;
}

}  // namespace

// Takes document coordinates and turns them into window coordinates by subtracting the scroll
// positions. i_bottom is the y of the last row, not its lower edge, as the font height is added
// here. With vertical scroll 100, margin 2 and font height 16, a row at y 300 passed as 298 to 300
// becomes 195 to 220.
void ViewBase::invalidateDocRect(int i_left, int i_right, int i_top, int i_bottom)
{
    FwViewIfc* view = getFwViewIfc();
    if (view == nullptr)
        return;
    const int hScroll = view->getHScrollPos();
    const int vScroll = view->getVScrollPos();
    const ViewRect rect{i_left - hScroll - 1, i_top - rowTopMargin - vScroll - 1, i_right - hScroll + 1,
                        i_bottom + rowTopMargin + displayFontHeight - vScroll + 2};
    view->invalidateRect(rect, false);
}

// i_part chooses the columns: x1 is the left edge, x2 the right edge of the first row and x3 that
// of the rows below it. x3 therefore counts only for an event drawn as a span.
void ViewBase::invalidateEventArea(const EventLayoutPos& i_pos, int i_part, bool i_widen, const Event* i_event)
{
    fullRepaintExpected = false;
    const int timeX = getTimeColumnX();
    const int textX = getTextColumnX();
    int x1 = timeX;
    int x2 = textX;
    int x3 = textX;
    int bottomExtra = 0;
    switch (i_part) {
    case 0:
        x1 = i_pos.xStart;
        x2 = i_pos.xEnd;
        x3 = i_pos.aux;
        break;
    case 1:
        x1 = i_pos.xStart;
        // A third of the width is added on the right: 100 to 400 becomes 100 to 500.
        x2 = i_pos.xEnd + (i_pos.xEnd - i_pos.xStart) / 3;
        x3 = i_pos.aux;
        break;
    case 2:
    case 3:
    case 4:
        x1 = i_part == 2 ? i_pos.xStart : (i_part == 3 ? textX : timeX);
        x2 = x3 = scrollWidth;
        break;
    case 5:
        // A strip around the row's y; it returns early, so neither the widening nor the event's
        // span applies.
        invalidateDocRect(timeX, scrollWidth, i_pos.y - CfgVars::rowDiffRest, i_pos.y + CfgVars::rowDiffRest);
        return;
    default:
        bottomExtra = 2;
        break;
    }
    x1 -= widening(i_widen);
    x2 += widening(i_widen);
    x3 += widening(i_widen);
    if (isMultiDayInCalendar(i_event))
        invalidateSpanRows(i_pos, *i_event, x1, x2, x3);
    else
        invalidateDocRect(x1, x2 + 1, i_pos.y - rowTopMargin, i_pos.y + bottomExtra);
}

void ViewBase::invalidateSpanRows(const EventLayoutPos& i_pos, const Event& i_event, int i_x1, int i_x2, int i_x3)
{
    invalidateDocRect(i_x1, i_x2 + 1, i_pos.y - rowTopMargin, i_pos.y);
    // The bottom is the y of the last covered row, since invalidateDocRect adds that row's height
    // itself.
    invalidateDocRect(i_x1, i_x3 + 1, i_pos.y, i_pos.y + getLineHeight() * spannedRows(i_event));
}

// Gathers one rectangle around all selected events. False means that the whole view was
// invalidated instead; an empty selection gives true and repaints nothing.
bool ViewBase::invalidateSelectedEvents(bool i_seriesForceFull, bool i_toRightEdge, bool i_widen)
{
    fullRepaintExpected = false;
    const unsigned count = selEvtList.getCount();
    if (count == 0)
        return true;
    const EventLayoutPos& firstPos = selEvtList.getFirst().pos;
    int left = firstPos.xStart;
    int right = firstPos.xEnd;
    int bottom = firstPos.y;
    int top = firstPos.y - rowTopMargin;
    // The flag is passed on inverted: when it is set, needsFullRepaint gets no period limit for
    // series, and the loop below looks for them itself.
    if (needsFullRepaint(selEvtList, !i_seriesForceFull) ||
        (CfgVars::actView != CfgVars::calViewNum && CfgVars::actView != CfgVars::listViewNum)) {
        getFwViewIfc()->invalidateAll(false);
        return false;
    }
    for (unsigned i = 0; i < count; ++i) {
        const Event& event = i == 0 ? selEvtList.getFirst() : selEvtList.getNext();
        if (i_seriesForceFull && event.evType == SERIAL_ETYPE && event.mainType == APP_MTYPE) {
            getFwViewIfc()->invalidateAll(false);
            return false;
        }
        const bool isMultiDay = isMultiDayInCalendar(&event);
        if (isMultiDay && event.styleNeedsRelayout)
            i_toRightEdge = true;
        if (event.pos.y > bottom)
            bottom = event.pos.y;
        else if (event.pos.y < top)
            top = event.pos.y;
        // The rows are added to the lowest y so far, which is at least this event's own y. The
        // area may thus reach too far down, but not stop short of the bar.
        if (isMultiDay)
            bottom += getLineHeight() * spannedRows(event);
        right = std::max(right, event.styleNeedsRelayout ? scrollWidth : event.pos.xEnd);
        // An xStart of -1 is no position: it is passed over, and the first real one replaces a -1
        // taken from the first event.
        if (event.pos.xStart != -1)
            left = left == -1 ? event.pos.xStart : std::min(left, event.pos.xStart);
    }
    if (i_toRightEdge) {
        left = getTextColumnX();
        right = screenWidthPx;
    }
    invalidateDocRect(left - widening(i_widen), right + widening(i_widen), top, bottom);
    return true;
}

void ViewBase::invalidatePasteRange(const EventLayoutPos& i_pos)
{
    fullRepaintExpected = false;
    if (clipboardEvtList.getCount() == 0)
        return;
    // The distance between the first and last start day sets the rows, so the list is expected in
    // date order.
    const int first = clipboardEvtList.getFirst().startDate.getAbsDayNum();
    const int days = clipboardEvtList.getLast().startDate.getAbsDayNum() - first;
    if (days > maxPasteRowDays) {
        getFwViewIfc()->invalidateAll(false);
        return;
    }
    // Both end days get a row: start days 10 and 13 give 3 days and 4 rows.
    for (int row = 0, y = i_pos.y; row <= days; ++row, y += getLineHeight())
        invalidateDocRect(getTextColumnX() - 2, scrollWidth + 3, y - rowTopMargin, y);
}

void ViewBase::clearDateMarks(bool i_reset, bool i_widen)
{
    DocBase* doc = getCurrentDoc();
    if (doc == nullptr)
        return;
    // Pointers to the document's own dates, so that a reset reaches the document.
    for (CDate* date : {&doc->curDate, &doc->markedDate}) {
        if (date->isNullDate())
            continue;
        // Fetched before the reset, after which the date no longer names its row.
        const int y = getRowYOfDate(*date);
        fullRepaintExpected = false;
        invalidateDocRect(getTimeColumnX() - widening(i_widen), getTextColumnX() + 1 + widening(i_widen),
                          y - rowTopMargin, y + 2);
        if (i_reset)
            *date = nullDate;
    }
}

void ViewBase::invalidateDateRow(const CDate& i_date)
{
    const int y = getRowYOfDate(i_date);
    fullRepaintExpected = false;
    invalidateDocRect(getTimeColumnX(), getTextColumnX() + 1, y - rowTopMargin, y + 2);
}

bool ViewBase::needsFullRepaint(const SelEvtList& i_list, bool i_check) const
{
    if ((isLastImportListMode || isSearchResultListMode) && allShownSelected)
        return true;
    const int periodDays = std::abs(displayPeriodEnd.getAbsDayNum() - displayPeriodStart.getAbsDayNum());
    // The limit counts both end days of the period, hence the 1 added; without i_check it is 0.
    if (CfgVars::actView == CfgVars::calViewNum)
        return i_list.hasSeriesWithIntervalBelow(APP_MTYPE, i_check, i_check ? periodDays + 1 : 0);
    if (CfgVars::actView == CfgVars::listViewNum) {
        // A shorter list is repainted whole: a partial repaint of it is not known to be right.
        return periodDays < 365 || i_list.hasBirthday();
    }
    return false;
}

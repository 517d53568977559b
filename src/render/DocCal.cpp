/*
 * Binds the calendar document to its controller and answers questions about its rows: which text
 * lies under a point, whether bars occupy a stretch, and whether a row is worth full drawing work.
 * The hit tests get the date at y from the view, then compare x with the text position that
 * drawing recorded, so they depend on an earlier draw.
 */
#include "render/DocCal.h"

#include "event/Event.h"
#include "foundation/LayoutSizes.h"
#include "foundation/ScreenMetrics.h"
#include "render/DocDrawing.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"

int pendingNavJump = 0;

namespace {

constexpr int windowFrameWidth = 19;
// Beyond so many shown records the rows far from the visible part are drawn without their work.
constexpr int largeDisplayArray = 2500;

bool isInside(const EventLayoutPos& i_pos, int i_x)
{
    // Both ends are excluded: a text from 10 to 50 is hit from 11 to 49, and an empty range is
    // never hit.
    return i_pos.xStart < i_x && i_x < i_pos.xEnd;
}

}  // namespace

DocCal::DocCal(ViewIfc& i_controller) : spanTable(std::make_unique<SpanScreenCalVert>(*this))
{
    docViewController = &i_controller;
    currentSpanTable = spanTable.get();
    // Again, now with the controller's line height.
    reset();
}

DocCal::~DocCal()
{
    // Another document may have set its own table since, and that one must stay. Otherwise the
    // pointer is cleared, as the table it points to is destroyed with this object.
    if (currentSpanTable == spanTable.get())
        currentSpanTable = nullptr;
}

int DocCal::getMaxWidth() const
{
    return getWorkAreaWidth() - windowFrameWidth;
}

const ViewBase* DocCal::hitTestView() const
{
    return dynamic_cast<const ViewBase*>(docViewController);
}

bool DocCal::hitTestPeriodMarker(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const
{
    const ViewBase* view = hitTestView();
    if (view == nullptr)
        return false;
    bool isExtraRow = false;
    bool isHeadingRow = false;
    const CDate date = view->hitTestY(i_y, isExtraRow, isHeadingRow);
    const int year = displayPeriodStart.getYear();
    // The position and date are filled in even if x then misses the text, so only the return value
    // tells a hit.
    if (date.isSummerTimeStartDay()) {
        o_pos = summerStartTextPos;
        o_date = CDate(summerStartDate.getDay(), summerStartDate.getMonth(), year);
    } else if (date.isSummerTimeEndDay()) {
        o_pos = summerEndTextPos;
        o_date = CDate(summerEndDate.getDay(), summerEndDate.getMonth(), year);
    } else {
        return false;
    }
    return isInside(o_pos, i_x);
}

bool DocCal::hitTestDayRow(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const
{
    o_pos = EventLayoutPos{};
    const ViewBase* view = hitTestView();
    if (view == nullptr)
        return false;
    bool isExtraRow = false;
    bool isHeadingRow = false;
    o_date = view->hitTestY(i_y, isExtraRow, isHeadingRow);
    if (isHeadingRow || (isExtraRow && CfgVars::doAlwaysShow29Feb) || o_date.getDay() == 0)
        return false;
    const HolidayDayEntry& entry = getHolidayTable().getDay(o_date.getDayOfYear());
    if (!entry.isHoliday)
        return false;
    // drawHolidayText records these label values when it draws the name.
    o_pos = {entry.labelRow, entry.labelLeft, entry.labelRight, entry.labelSpare};
    return isInside(o_pos, i_x);
}

bool DocCal::isEventInSpanLayout(const Event* i_event) const
{
    // Null and anything but a series element count as laid out. A series element does so only if
    // spans are shown and another one lies right of it on its start day.
    if (i_event == nullptr || i_event->serAppType != SER_APP_ELEM)
        return true;
    return CfgVars::doShowSpanDurations && currentSpanTable != nullptr &&
           hasOtherSpanRightOf(i_event->pos.xStart, i_event->startDate.getDayOfYear(), i_event);
}

bool DocCal::isSpanInRowRange(int i_row, int i_x0, int i_x1) const
{
    return !isXRangeFreeOnSpanRow(i_x0, i_x1, i_row);
}

bool DocCal::isRowNearVisibleArea(int i_rowIndex) const
{
    const ViewIfc* view = dynamic_cast<const ViewIfc*>(docViewController);
    // A printout gets full work on every row, as does a document without a view. lastDispEvtIdx is
    // an index, so one is added to get the number of records.
    if (view == nullptr || view->isPrinting() || (pendingNavJump == 0 && lastDispEvtIdx + 1 <= largeDisplayArray))
        return true;
    const FwViewIfc* window = view->getFwViewIfc();
    const int scrollY = window != nullptr ? window->getVScrollPos() : 0;
    const int rowY = i_rowIndex * lineHeight;
    // The limits are inclusive: with a scroll position of 3000, a screen height of 1000 and a line
    // height of 20, rows 100 to 200 count as near.
    return rowY <= scrollY + drawScreenHeight && rowY >= scrollY - drawScreenHeight;
}

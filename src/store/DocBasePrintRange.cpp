#include "store/DocBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/InternalError.h"
#include "store/DocViewIfc.h"

namespace {

constexpr int printInterval = 1;

}  // namespace

bool DocBase::setPrintRangeFromSelection()
{
    if (isDisplayPeriodSavedForPrint)
        return true;
    savedDisplayPeriod = displayPeriod;
    SelEvtList* const list = docViewController != nullptr ? docViewController->getSelectionList() : nullptr;
    CDate start;
    CDate end;
    isPrintRangeFromSelection = list != nullptr && list->getCount() > 1;
    if (isPrintRangeFromSelection) {
        // From the earliest to the latest start: the first and the last marked event leave out
        // whatever lies outside them when the events were marked out of order.
        const SelEvtList::StartSpan span = list->getStartSpan();
        start = span.earliest;
        end = span.latest;
        if (start.isNullDate())
            reportInternalError("!startDate.isNullDate()", __FILE__, __LINE__);
        if (end.isNullDate())
            reportInternalError("!endDate.isNullDate()", __FILE__, __LINE__);
    }
    // A null bound of the selection has been reported; the configured range is printed instead.
    if (!isPrintRangeFromSelection || start.isNullDate() || end.isNullDate()) {
        isPrintRangeFromSelection = false;
        start = getIntervalStartDate(printInterval);
        end = getIntervalEndDate(printInterval);
    }
    setDisplayPeriod(start, end);
    isDisplayPeriodSavedForPrint = true;
    return true;
}

void DocBase::restoreDisplayPeriodAfterPrint()
{
    if (!isDisplayPeriodSavedForPrint)
        return;
    displayPeriod = savedDisplayPeriod;
    isDisplayPeriodSavedForPrint = false;
    isPrintRangeFromSelection = false;
}

/*
 * Decides whether a change on one day forces its calendar row to be laid out again, which can only
 * be so while duration bars are shown in the calendar view.
 */
#include "store/DocBase.h"

#include "event/Event.h"
#include "settings/CfgVars.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"

#include <algorithm>

namespace {

// Only the calendar view with its duration bars lays a row out by what other days hold.
bool areSpanBarsLaidOut()
{
    return CfgVars::doShowSpanDurations && CfgVars::actView == CfgVars::calViewNum;
}

}  // namespace

bool DocBase::dayRowNeedsRelayout(const CDate& i_date) const
{
    if (!areSpanBarsLaidOut())
        return false;
    // Catches spans lying in the row whatever day they start on; without a controller only the
    // events starting on this day are examined.
    if (docViewController != nullptr &&
        isSpanInRowRange(i_date.getDayOfYear(), docViewController->getEventTextX(),
                         docViewController->getContentWidth()))
        return true;
    for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
        const Event& event = dispEvtArray[i];
        if (event.startDate == i_date && (event.endDate != event.startDate || event.yearSpanMark != 0))
            return true;
    }
    return false;
}

bool DocBase::dayRowNeedsRelayoutAt(const CDate& i_date, int i_x) const
{
    if (!areSpanBarsLaidOut() || docViewController == nullptr)
        return false;
    // Spans left of i_x do not count, nor does anything before the text column: with the column at
    // 120, an i_x of 80 gives 120 and 300 stays 300.
    const int from = std::max(docViewController->getTextColumnX(), i_x);
    return isSpanInRowRange(i_date.getDayOfYear(), from, docViewController->getContentWidth());
}

/*
 * Works out which dates the view covers and sets them as the display period. Search results,
 * printing, the whole-year setting and the screen interval are tried in that order, and the first
 * that applies decides. Interval bounds come from the settings, either counted from the document's
 * current date or as fixed dates.
 */
#include "store/DocBase.h"

#include "datetime/CDate.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "foundation/InternalError.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"

#include <algorithm>

namespace {

enum IntervalMode { SCREEN_INTERVAL = 0, PRINT_INTERVAL = 1 };

// The series start of an array's last record; the null date for an empty array.
CDate lastSerStartOf(const EventArray& i_array, int i_lastIdx)
{
    return i_array.exists() && i_lastIdx >= 0 ? i_array[i_lastIdx].serStartDate : nullDate;
}

// The interval's bound: the current date moved by the relative setting, or the fixed date.
CDate intervalBound(int i_mode, int i_direction)
{
    // Any mode other than print is treated as screen here; the two callers refuse unknown modes
    // beforehand.
    const bool print = i_mode == PRINT_INTERVAL;
    const bool before = i_direction < 0;
    if (print ? CfgVars::isRelIvalPrint : CfgVars::isRelIvalListScreen) {
        const int count = print ? (before ? CfgVars::preIvalPrint : CfgVars::postIvalPrint)
                                : (before ? CfgVars::preIvalListScreen : CfgVars::postIvalListScreen);
        const int unit = print ? (before ? CfgVars::relTimeSpanEveryBeforePrint : CfgVars::relTimeSpanEveryAfterPrint)
                               : (before ? CfgVars::relTimeSpanEveryBeforeScreen
                                         : CfgVars::relTimeSpanEveryAfterScreen);
        // Works on a copy, so the document's current date stays put. Counts are stored without
        // direction and negated for the start: a count of 3 with days as unit on 10 May gives 7
        // May as start and 13 May as end.
        CDate date = docCurDate;
        date.addDateUnits(before ? -count : count, static_cast<DATE_UNIT>(unit));
        return date;
    }
    if (print)
        return before ? printPeriodStart : printPeriodEnd;
    return before ? listPeriodStart : listPeriodEnd;
}

}  // namespace

void DocBase::computeDisplayPeriod()
{
    if (isSearchResultListMode) {
        // Only the last record of each array is looked at, so the result depends on the array
        // order. With last series starts in 2024 and 2027 the period ends on 31 December 2027.
        const CDate last = std::max(lastSerStartOf(normEvtArray, lastNormEvtIdx), lastSerStartOf(serEvtArray, lastSerEvtIdx));
        setDisplayPeriod(1, 1, 1601, 31, 12, last.getYear());
    } else if (docViewController != nullptr && docViewController->isPrinting()) {
        // A range taken from the selection stays for the whole print job.
        if (!isPrintRangeFromSelection)
            setDisplayPeriod(getIntervalStartDate(PRINT_INTERVAL), getIntervalEndDate(PRINT_INTERVAL));
    } else if (CfgVars::doShowWholeYear) {
        setDisplayPeriodToThisYear();
    } else {
        setDisplayPeriod(getIntervalStartDate(SCREEN_INTERVAL), getIntervalEndDate(SCREEN_INTERVAL));
    }
}

CDate DocBase::getIntervalStartDate(int i_mode) const
{
    // An unknown mode is reported and answered with the current date, so the caller still gets a
    // usable bound.
    if (i_mode != SCREEN_INTERVAL && i_mode != PRINT_INTERVAL) {
        reportInternalError("0", __FILE__, __LINE__);
        return docCurDate;
    }
    const CDate startDate = intervalBound(i_mode, -1);
    // A null bound is reported but not replaced: if the report returns, the caller receives the
    // null date.
    if (startDate.isNullDate())
        reportInternalError("!startDate.isNullDate()", __FILE__, __LINE__);
    return startDate;
}

// Mirrors the start date with direction 1. Neither method compares the two bounds with each other.
CDate DocBase::getIntervalEndDate(int i_mode) const
{
    if (i_mode != SCREEN_INTERVAL && i_mode != PRINT_INTERVAL) {
        reportInternalError("0", __FILE__, __LINE__);
        return docCurDate;
    }
    const CDate endDate = intervalBound(i_mode, 1);
    if (endDate.isNullDate())
        reportInternalError("!endDate.isNullDate()", __FILE__, __LINE__);
    return endDate;
}

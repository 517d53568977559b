#include "event/SeriesArrays.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "store/EventStoreState.h"

#include <algorithm>
#include <climits>

void setLastSubEventDatesOfArray(Event* io_array, int i_count, int i_year)
{
    for (int i = 0; i < i_count; ++i) {
        Event& def = io_array[i];
        def.lastSubEventStart = def.getLastSubEventDateUpToYear(i_year, 0);
        def.lastSubEventEnd =
            def.recSpansSeveralDays() ? def.getLastSubEventDateUpToYear(i_year, 1) : def.lastSubEventStart;
    }
}

int getNumSubEventsOfArray(const Event* i_array, int i_lastIdx, const CDate& i_startDate, const CDate& i_endDate)
{
    int count = 0;
    for (int i = 0; i <= i_lastIdx; ++i)
        count += i_array[i].getNumSubEvents(i_startDate, i_endDate);
    return count;
}

SubEventHit findEarliestNextSubEvent(const Event* i_array, int i_lastIdx, const CDate& i_from, const CDate& i_limit,
                                     int i_nth, bool& o_moreEqual)
{
    CDate best(31, 12, INT_MAX);
    int chosen = -1;
    int equalCount = 0;
    for (int i = 0; i <= i_lastIdx; ++i) {
        const Event& def = i_array[i];
        if (isPastSingleDaySeries(def, i_from))
            continue;
        if (def.startDate.getYear() > i_limit.getYear())
            break;
        const CDate next = nextWalkOccurrence(def, i_from);
        if (next.isNullDate())
            continue;
        if (next < best) {
            best = next;
            chosen = i;
            equalCount = 0;
        } else if (next == best) {
            ++equalCount;
            if (equalCount == i_nth)
                chosen = i;
        }
    }
    o_moreEqual = equalCount > i_nth;
    if (chosen < 0) {
        SubEventHit none;
        none.serDef = &emptyEvent;
        return none;
    }
    return makeSubEventHit(i_array[chosen], best);
}

CDate nextWalkDay(const CDate& i_date)
{
    // The true next day would pass over the 29 February of a common year, and the birthdays on it
    // with it: asked from 1 March they answer the next year's.
    CDate next(i_date);
    next.incDay();
    return next;
}

CDate nextWalkOccurrence(const Event& i_def, const CDate& i_from)
{
    const CDate next = i_def.getNextSubEventDate(i_from, NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD);
    // From the 29 February of a common year a monthly series of the 29th to 31st answers the 28th,
    // its stand-in for the missing day, which the walk has passed already.
    if (!next.isNullDate() && next < i_from)
        return i_def.getNextSubEventDate(i_from.getNextDay(), NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD);
    return next;
}

bool isPastSingleDaySeries(const Event& i_def, const CDate& i_from)
{
    return i_def.startDate == i_def.endDate && i_def.lastSubEventEnd.getYear() < i_from.getYear();
}

SubEventHit makeSubEventHit(const Event& i_def, const CDate& i_start)
{
    SubEventHit hit;
    hit.start = i_start;
    hit.serDef = &i_def;
    hit.end = i_start;
    if (i_def.recSpansSeveralDays()) {
        // On the period's first day an occurrence may have begun earlier: its end lies the span
        // after its true start.
        int cut = 0;
        if (i_start == displayPeriodStart && !i_def.hasSubEventOn(i_start)) {
            const CDate trueStart = i_def.getSubEventStartBefore(i_start);
            if (!trueStart.isNullDate())
                cut = trueStart.getDayDiffToDate(i_start);
        }
        hit.end.addDays(i_def.getSpanDays() - cut);
    }
    return hit;
}

void resetLayoutSlotsOfArray(int i_count)
{
    if (!serEvtArray.exists())
        return;
    const int count = std::min(i_count, lastSerEvtIdx + 1);
    for (int i = 0; i < count; ++i)
        serEvtArray[i].layoutSlot = -1;
}

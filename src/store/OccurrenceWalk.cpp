#include "store/OccurrenceWalk.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"

namespace {

// Months have at most 31 days and years 12 months: the number grows with the date.
int dateKeyOf(const CDate& i_date)
{
    return (i_date.getYear() * 16 + i_date.getMonth()) * 32 + i_date.getDay();
}

}  // namespace

OccurrenceWalk::OccurrenceWalk(const Event* i_defs, int i_lastIdx, const CDate& i_from, const CDate& i_limit)
    : defs(i_defs), current(i_from)
{
    while (numDefs <= i_lastIdx && defs[numDefs].startDate.getYear() <= i_limit.getYear())
        ++numDefs;
    fillFromCurrent();
}

void OccurrenceWalk::pushNextOf(int i_idx)
{
    const Event& def = defs[i_idx];
    if (isPastSingleDaySeries(def, current))
        return;
    const CDate date = def.getNextSubEventDate(current, NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD);
    if (!date.isNullDate())
        heap.push({date, dateKeyOf(date), i_idx, current});
}

void OccurrenceWalk::fillFromCurrent()
{
    heap = {};
    for (int i = 0; i < numDefs; ++i)
        pushNextOf(i);
}

void OccurrenceWalk::settleTop()
{
    while (!heap.empty() && heap.top().askedFrom != current) {
        const int idx = heap.top().idx;
        heap.pop();
        pushNextOf(idx);
    }
}

bool OccurrenceWalk::next(SubEventHit& o_hit, bool& o_moreEqual)
{
    settleTop();
    if (heap.empty())
        return false;
    const CDate date = heap.top().date;
    const int idx = heap.top().idx;
    heap.pop();
    answeredToday.push_back(idx);
    o_hit = makeSubEventHit(defs[idx], date);

    settleTop();
    o_moreEqual = !heap.empty() && heap.top().date == date;
    if (o_moreEqual)
        return true;

    current = date.getNextDay();
    // From the display period's first day a definition also answers with an occurrence that began
    // before it: there every definition is asked anew.
    if (current == displayPeriodStart) {
        fillFromCurrent();
    } else {
        for (const int answered : answeredToday)
            pushNextOf(answered);
    }
    answeredToday.clear();
    return true;
}

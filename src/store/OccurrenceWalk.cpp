/*
 * Walks the occurrences of many series in date order, using a heap with the next date of each
 * definition. Each call of next() takes the earliest entry; while others share its date the
 * current date stays, and after the last of them it moves on and the answered definitions are
 * pushed again. The other entries may be outdated by then, so settleTop asks the top one again
 * before it is used.
 */
#include "store/OccurrenceWalk.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"

#include <algorithm>
#include <functional>

namespace {

// Months have at most 31 days and years 12 months: the number grows with the date.
int dateKeyOf(const CDate& i_date)
{
    // 5 March 2024 gives (2024 * 16 + 3) * 32 + 5 = 1036389; dateOfKey gets back day 1036389 % 32
    // = 5, month 32387 % 16 = 3 and year 1036389 / 512 = 2024.
    return (i_date.getYear() * 16 + i_date.getMonth()) * 32 + i_date.getDay();
}

CDate dateOfKey(int i_key)
{
    return {i_key % 32, i_key / 32 % 16, i_key / 512};
}

}  // namespace

OccurrenceWalk::OccurrenceWalk(const Event* i_defs, int i_lastIdx, const CDate& i_from, const CDate& i_limit)
    : defs(i_defs)
{
    moveTo(i_from);
    // The definitions are in date order, so the first one beyond the limit's year ends the count.
    while (numDefs <= i_lastIdx && defs[numDefs].startDate.getYear() <= i_limit.getYear())
        ++numDefs;
    fillFromCurrent();
}

void OccurrenceWalk::moveTo(const CDate& i_date)
{
    current = i_date;
    currentKey = dateKeyOf(i_date);
}

std::optional<OccurrenceWalk::Entry> OccurrenceWalk::nextEntryOf(int i_idx) const
{
    const Event& def = defs[i_idx];
    if (isPastSingleDaySeries(def, current))
        return std::nullopt;
    const CDate date = nextWalkOccurrence(def, current);
    if (date.isNullDate())
        return std::nullopt;
    return Entry{dateKeyOf(date), i_idx, currentKey};
}

void OccurrenceWalk::pushNextOf(int i_idx)
{
    if (const std::optional<Entry> entry = nextEntryOf(i_idx)) {
        heap.push_back(*entry);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    }
}

void OccurrenceWalk::fillFromCurrent()
{
    heap.clear();
    for (int i = 0; i < numDefs; ++i)
        pushNextOf(i);
}

void OccurrenceWalk::settleTop()
{
    // A renewed entry carries currentKey, so the loop ends as soon as a renewed entry stays on
    // top.
    while (!heap.empty() && heap.front().askedFromKey != currentKey) {
        if (const std::optional<Entry> renewed = nextEntryOf(heap.front().idx))
            replaceTop(*renewed);
        else
            popTop();
    }
}

void OccurrenceWalk::popTop()
{
    // Copied before pop_back, because the last entry has to fill the top's place; a heap of one
    // entry just becomes empty.
    const Entry last = heap.back();
    heap.pop_back();
    if (!heap.empty())
        replaceTop(last);
}

void OccurrenceWalk::replaceTop(const Entry& i_entry)
{
    const std::size_t size = heap.size();
    std::size_t hole = 0;
    for (std::size_t child = 1; child < size; child = 2 * hole + 1) {
        if (child + 1 < size && heap[child] > heap[child + 1])
            ++child;
        if (!(i_entry > heap[child]))
            break;
        heap[hole] = heap[child];
        hole = child;
    }
    heap[hole] = i_entry;
}

bool OccurrenceWalk::next(SubEventHit& o_hit, bool& o_moreEqual)
{
    settleTop();
    if (heap.empty())
        return false;
    const int dateKey = heap.front().dateKey;
    const int idx = heap.front().idx;
    popTop();
    answeredToday.push_back(idx);
    const CDate date = dateOfKey(dateKey);
    o_hit = makeSubEventHit(defs[idx], date);

    // The new top may have been asked from an earlier date, so it is renewed before its date is
    // compared.
    settleTop();
    o_moreEqual = !heap.empty() && heap.front().dateKey == dateKey;
    if (o_moreEqual)
        return true;

    // The date moves before anything is pushed, since new entries are computed from it and stamped
    // with its key.
    moveTo(nextWalkDay(date));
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

/*
 * Keeps the records that touch a period at the front of an event array, in start-date order,
 * working in place. A first pass looks for a record outside the period or out of order and leaves
 * the array alone when there is none. Otherwise positions are sorted, and the records move once
 * the full order is known.
 */
#include "store/MovedOccurrences.h"

#include "event/Event.h"
#include "store/EventSort.h"

#include <algorithm>
#include <vector>

namespace {

bool liesInPeriod(const Event& i_record, const CDate& i_start, const CDate& i_end)
{
    return i_record.startDate <= i_end && i_record.endDate >= i_start;
}

bool isInPeriodAndOrder(const Event* i_array, int i_lastIdx, const CDate& i_start, const CDate& i_end)
{
    for (int i = 0; i <= i_lastIdx; ++i) {
        if (!liesInPeriod(i_array[i], i_start, i_end) || (i > 0 && i_array[i].startDate < i_array[i - 1].startDate))
            return false;
    }
    return true;
}

}  // namespace

int keepOccurrencesOfPeriodInDateOrder(Event* io_array, int i_lastIdx, const CDate& i_start, const CDate& i_end)
{
    if (io_array == nullptr || isInPeriodAndOrder(io_array, i_lastIdx, i_start, i_end))
        return i_lastIdx;
    std::vector<int> order;
    std::vector<int> leftOut;
    for (int i = 0; i <= i_lastIdx; ++i)
        (liesInPeriod(io_array[i], i_start, i_end) ? order : leftOut).push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [io_array](int i_a, int i_b) { return io_array[i_a].startDate < io_array[i_b].startDate; });
    const int lastKept = static_cast<int>(order.size()) - 1;
    // With the left-out positions appended, order names each position from 0 to i_lastIdx exactly
    // once, so no record is lost.
    order.insert(order.end(), leftOut.begin(), leftOut.end());
    applyRecordOrder(io_array, order);
    return lastKept;
}

#include "store/DisplayArrayOrder.h"

#include "event/Event.h"
#include "settings/CfgVars.h"
#include "store/EventArray.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

// Where a record goes within its day: spanning records first, then timed ones by time, then the
// rest. Each rule alone gives what swapping neighbours by it would; together the span rule wins
// for untimed spanning records, so that the two cannot undo each other's swaps.
std::tuple<int, int> dayOrderKey(const Event& i_event)
{
    const bool timeOrder = CfgVars::sortInByTime && i_event.hasTime;
    if (CfgVars::doShowSpanEvtsLeftMost && i_event.recSpansSeveralDays() && !timeOrder)
        return {0, 0};
    if (timeOrder)
        return {1, i_event.startTime.getMinutes()};
    return {2, 0};
}

void orderRun(Event* io_run, int i_count)
{
    std::vector<std::tuple<int, int>> keys;
    keys.reserve(static_cast<std::size_t>(i_count));
    for (int i = 0; i < i_count; ++i)
        keys.push_back(dayOrderKey(io_run[i]));
    if (std::is_sorted(keys.begin(), keys.end()))
        return;
    std::vector<int> order(static_cast<std::size_t>(i_count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int i_a, int i_b) {
        return keys[static_cast<std::size_t>(i_a)] < keys[static_cast<std::size_t>(i_b)];
    });
    std::vector<Event> ordered(static_cast<std::size_t>(i_count));
    for (int i = 0; i < i_count; ++i)
        moveEventRecord(io_run[order[static_cast<std::size_t>(i)]], ordered[static_cast<std::size_t>(i)]);
    for (int i = 0; i < i_count; ++i)
        moveEventRecord(ordered[static_cast<std::size_t>(i)], io_run[i]);
}

}  // namespace

void orderSameDayEvents(Event* io_array, int i_lastIdx)
{
    if (io_array == nullptr || (!CfgVars::sortInByTime && !CfgVars::doShowSpanEvtsLeftMost))
        return;
    for (int first = 0; first <= i_lastIdx;) {
        int end = first + 1;
        while (end <= i_lastIdx && io_array[end].startDate == io_array[first].startDate)
            ++end;
        if (end - first > 1)
            orderRun(io_array + first, end - first);
        first = end;
    }
}

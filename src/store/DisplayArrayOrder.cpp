#include "store/DisplayArrayOrder.h"

#include "event/Event.h"
#include "settings/CfgVars.h"
#include "store/EventSort.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

// The keys and the order of one day's records, kept from day to day.
struct DayRunScratch {
    std::vector<DayOrderKey> keys;
    std::vector<int> order;
};

void orderRun(Event* io_run, int i_count, DayRunScratch& io_scratch)
{
    std::vector<DayOrderKey>& keys = io_scratch.keys;
    keys.clear();
    for (int i = 0; i < i_count; ++i)
        keys.push_back(dayOrderKeyOf(io_run[i], io_run[i].startDate, io_run[i].endDate));
    if (std::is_sorted(keys.begin(), keys.end()))
        return;
    std::vector<int>& order = io_scratch.order;
    order.resize(static_cast<std::size_t>(i_count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int i_a, int i_b) {
        return keys[static_cast<std::size_t>(i_a)] < keys[static_cast<std::size_t>(i_b)];
    });
    applyRecordOrder(io_run, order);
}

}  // namespace

bool isDayOrderWanted()
{
    return CfgVars::sortInByTime || CfgVars::doShowSpanEvtsLeftMost;
}

// Timed records first by time, then spanning ones, then the rest. Each rule alone gives what
// swapping neighbours by it would; together the time rule wins, as the option's note promises
// (timed records before untimed spanning ones), so that the two cannot undo each other's swaps.
DayOrderKey dayOrderKeyOf(const Event& i_record, const CDate& i_start, const CDate& i_end)
{
    if (CfgVars::sortInByTime && i_record.hasTime)
        return {0, i_record.startTime.getMinutes()};
    // What recSpansSeveralDays tells of the record on these dates.
    const bool spansSeveralDays = i_end != i_start || i_record.yearSpanMark != 0;
    if (CfgVars::doShowSpanEvtsLeftMost && spansSeveralDays)
        return {1, 0};
    return {2, 0};
}

void orderSameDayEvents(Event* io_array, int i_lastIdx)
{
    if (io_array == nullptr || !isDayOrderWanted())
        return;
    DayRunScratch scratch;
    for (int first = 0; first <= i_lastIdx;) {
        int end = first + 1;
        while (end <= i_lastIdx && io_array[end].startDate == io_array[first].startDate)
            ++end;
        if (end - first > 1)
            orderRun(io_array + first, end - first, scratch);
        first = end;
    }
}

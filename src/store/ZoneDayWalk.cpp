#include "store/ZoneDayWalk.h"

#include "datetime/StoredZoneOffsets.h"
#include "event/Event.h"
#include "event/SeriesArrays.h"

namespace {

// The days from the local date of the series' start to its zone's date.
int zoneDayShiftOf(const Event& i_def)
{
    const std::optional<QorDateTime> start = seriesStartOnItsZoneClock(i_def);
    return start ? start->getDate().getAbsDayNum() - i_def.serStartDate.getAbsDayNum() : 0;
}

void moveDays(CDate& io_date, int i_days)
{
    if (!io_date.isNullDate())
        io_date.addDays(i_days);
}

}  // namespace

std::optional<QorDateTime> seriesStartOnItsZoneClock(const Event& i_def)
{
    // A zone defined by its own rules in the file keeps its occurrences on the local days.
    if (!i_def.hasTime || i_def.tzid.empty() || !i_def.tzData.empty())
        return std::nullopt;
    return storedZoneReadingAt(i_def.tzid, QorDateTime(i_def.serStartDate, i_def.startTime, true));
}

ZoneDayWalk::ZoneDayWalk(const Event* i_defs, int i_lastIdx, int i_year) : defs(i_defs)
{
    std::vector<int> shifts;
    bool isAnyShifted = false;
    for (int i = 0; i <= i_lastIdx; ++i) {
        shifts.push_back(zoneDayShiftOf(defs[i]));
        isAnyShifted = isAnyShifted || shifts.back() != 0;
    }
    if (!isAnyShifted)
        return;
    // The copies name themselves as their definitions: no copy may move after it is made.
    copies.reserve(shifts.size());
    for (int i = 0; i <= i_lastIdx; ++i) {
        Event& copy = copies.emplace_back(defs[i]);
        const int days = shifts[static_cast<std::size_t>(i)];
        moveDays(copy.startDate, days);
        moveDays(copy.endDate, days);
        moveDays(copy.serStartDate, days);
        moveDays(copy.untilDate, days);
    }
    setLastSubEventDatesOfArray(copies.data(), static_cast<int>(copies.size()), i_year);
}

const Event* ZoneDayWalk::definitionOf(const Event* i_walked) const
{
    return copies.empty() ? i_walked : defs + (i_walked - copies.data());
}

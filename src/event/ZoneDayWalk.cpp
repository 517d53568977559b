#include "event/ZoneDayWalk.h"

#include "event/Event.h"
#include "event/SeriesArrays.h"
#include "event/ZoneOccurrenceMoves.h"

namespace {

void moveDays(CDate& io_date, int i_days)
{
    if (!io_date.isNullDate())
        io_date.addDays(i_days);
}

}  // namespace

void moveToZoneDays(Event& io_copy, int i_days, int i_year)
{
    moveDays(io_copy.startDate, i_days);
    moveDays(io_copy.endDate, i_days);
    moveDays(io_copy.serStartDate, i_days);
    moveDays(io_copy.untilDate, i_days);
    // A series on other days may have its last occurrence on another day still.
    setLastSubEventDatesOfArray(&io_copy, 1, i_year);
}

ZoneDayWalk::ZoneDayWalk(const Event* i_defs, int i_lastIdx, int i_year, ZoneOccurrenceMoves& io_moves)
    : defs(i_defs)
{
    std::vector<int> shifts;
    bool isAnyShifted = false;
    for (int i = 0; i <= i_lastIdx; ++i) {
        shifts.push_back(io_moves.zoneDayShiftOf(defs[i]));
        isAnyShifted = isAnyShifted || shifts.back() != 0;
    }
    if (!isAnyShifted)
        return;
    // The copies name themselves as their definitions: no copy may move after it is made. The walk
    // reads no texts, so the copies go without them.
    copies.reserve(shifts.size());
    for (int i = 0; i <= i_lastIdx; ++i) {
        Event& copy = copies.emplace_back();
        copy.copyDataFrom(defs[i]);
        const int days = shifts[static_cast<std::size_t>(i)];
        if (days == 0)
            continue;
        moveToZoneDays(copy, days, i_year);
    }
}

const Event* ZoneDayWalk::definitionOf(const Event* i_walked) const
{
    return copies.empty() ? i_walked : defs + (i_walked - copies.data());
}

/*
 * Resets a range to its defaults and compares two ranges.
 */
#include "datetime/TimeRange.h"

void TimeRange::clear()
{
    *this = TimeRange();
}

bool TimeRange::operator==(const TimeRange& i_other) const
{
    // The times count even where their flags are false, so differing times that were not given
    // still make ranges unequal.
    return start.getMinutes() == i_other.start.getMinutes() && end.getMinutes() == i_other.end.getMinutes() &&
           hasStart == i_other.hasStart && hasEnd == i_other.hasEnd;
}

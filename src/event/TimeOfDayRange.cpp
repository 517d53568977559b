/*
 * Turns four digit texts into a time range, testing order and limits on the plain numbers before
 * any QorTime is built from them.
 */
#include "event/TimeOfDayRange.h"

#include "foundation/NumConv.h"

void TimeOfDayRange::setFromDigitTexts(const std::string& i_startHour, const std::string& i_startMinute,
                                       const std::string& i_endHour, const std::string& i_endMinute)
{
    const unsigned startHour = decStringToUint(i_startHour);
    const unsigned startMinute = decStringToUint(i_startMinute);
    const unsigned endHour = decStringToUint(i_endHour);
    const unsigned endMinute = decStringToUint(i_endMinute);

    spareFlag = endHour < startHour || (endHour == startHour && endMinute < startMinute);
    // An end before the start, such as 14:00 to 9:30, is rejected too, but spareFlag stays set to
    // tell it from 25:00.
    if (startHour > 23 || startMinute > 59 || endHour > 23 || endMinute > 59 || spareFlag) {
        hasStart = false;
        hasEnd = false;
        return;
    }
    start = QorTime(static_cast<int>(startHour), static_cast<int>(startMinute));
    end = QorTime(static_cast<int>(endHour), static_cast<int>(endMinute));
    hasStart = !i_startHour.empty();
    // Equal times, as the parser passes for "9h", count as a start alone.
    hasEnd = hasStart && end != start;
}

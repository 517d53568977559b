#pragma once

#include "datetime/TimeRange.h"

#include <string>

// The times read from the start of a subject. Event::setTimesFromParsed takes it as the plain
// range; the range's third flag says that the end was found before the start.
class TimeOfDayRange : public TimeRange {
public:
    // Start hour, start minute, end hour and end minute, each empty (0) or a run of decimal
    // digits. An hour above 23, a minute above 59 or an end before the start leaves the times
    // at 0:00 without hasStart and hasEnd; hasStart needs a start hour, hasEnd an end that
    // differs from the start.
    void setFromDigitTexts(const std::string& i_startHour, const std::string& i_startMinute,
                           const std::string& i_endHour, const std::string& i_endMinute);

    bool isEndBeforeStart() const { return spareFlag; }
};

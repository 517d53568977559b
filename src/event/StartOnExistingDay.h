#pragma once

#include "datetime/CDate.h"
#include "event/Event.h"

// The start as Event::placeOnExistingDays names it: a 29 February birthday of a common year on
// 28 February.
inline CDate startOnExistingDay(const Event& i_event)
{
    CDate start = i_event.startDate;
    CDate end = i_event.endDate;
    i_event.placeOnExistingDays(start, end);
    return start;
}

#pragma once

#include "datetime/CDate.h"
#include "event/Event.h"

// The day of i_event as Event::placeOnExistingDays names it: a 29 February birthday of a common
// year on 28 February.
inline CDate dayOnExistingDays(const Event& i_event, CDate i_day)
{
    CDate end = i_day;
    i_event.placeOnExistingDays(i_day, end);
    return i_day;
}

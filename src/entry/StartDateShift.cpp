/*
 * Moves three dates of the working copy in step, whichever are set; null dates stay null.
 */
#include "entry/StartDateShift.h"

#include "event/Event.h"

void shiftStartDatesByOneDay(int i_direction)
{
    const int step = i_direction > 0 ? 1 : -1;
    Event& event = dialogEvent;
    for (CDate* date : {&event.startDate, &event.selSubEventDate, &event.serStartDate}) {
        if (!date->isNullDate())
            date->addDays(step);
    }
}

#pragma once

#include "store/EventStoreState.h"

#include <tuple>

// CDate's order (year, month, day), inline: the walk compares once per record of the calendar.
inline bool isStartNotAfter(const CDate& i_start, const CDate& i_other)
{
    return std::tuple(i_start.getYear(), i_start.getMonth(), i_start.getDay()) <=
           std::tuple(i_other.getYear(), i_other.getMonth(), i_other.getDay());
}

// Visits the stored records in the order of the calendar file: by start date (day, month and
// year; times are not compared), a normal event before a series definition of the same date.
// i_visit(isSerial, index) gets each record's array and index.
template <typename Visit>
void walkStoredInFileOrder(Visit&& i_visit)
{
    int normIdx = 0;
    int serIdx = 0;
    while (normIdx <= lastNormEvtIdx || serIdx <= lastSerEvtIdx) {
        const bool takeNormal = serIdx > lastSerEvtIdx ||
                                (normIdx <= lastNormEvtIdx &&
                                 isStartNotAfter(normEvtArray[normIdx].startDate, serEvtArray[serIdx].startDate));
        if (takeNormal)
            i_visit(false, normIdx++);
        else
            i_visit(true, serIdx++);
    }
}

/*
 * Holds the shared periods and the current date. displayPeriodStart and displayPeriodEnd are
 * references into displayPeriod, so a change through either name shows in both.
 */
#include "datetime/DisplayPeriod.h"

#include <cstdlib>

DatePeriod displayPeriod;
CDate docCurDate{0, 0, 0};
DatePeriod seriesExpandPeriod;
DatePeriod savedDisplayPeriod;
bool isDisplayPeriodSavedForPrint = false;
CDate& displayPeriodStart = displayPeriod.start;
CDate& displayPeriodEnd = displayPeriod.end;

CDate getDisplayPeriodEndDate()
{
    return displayPeriodEnd;
}

int getDisplayPeriodNumDays()
{
    // std::abs keeps the count at 1 or more.
    return std::abs(getAbsDayDiff(displayPeriod.start, displayPeriod.end)) + 1;
}

#include "datetime/DisplayPeriod.h"

#include <cstdlib>

DatePeriod displayPeriod;
CDate docCurDate{0, 0, 0};
DatePeriod seriesExpandPeriod;
DatePeriod savedDisplayPeriod;
bool isDisplayPeriodSavedForPrint = false;

int getDisplayPeriodNumDays()
{
    return std::abs(getAbsDayDiff(displayPeriod.start, displayPeriod.end)) + 1;
}

#include "store/DocHolidays.h"

#include "store/DocBase.h"

// Without a current document there is no holiday table to ask: no day counts as a holiday.

bool isDocDayHoliday(int i_dayOfYear, int i_year)
{
    if (curDocBase == nullptr)
        return false;
    curDocBase->ensureHolidayYear(i_year);
    return curDocBase->getHolidayTable().isHoliday(i_dayOfYear);
}

bool isDocDayLegalHoliday(int i_dayOfYear)
{
    if (curDocBase == nullptr)
        return false;
    return curDocBase->getHolidayTable().isLegalHolidayInSelRegion(i_dayOfYear);
}

std::string getDocDayHolidayName(int i_dayOfYear)
{
    if (curDocBase == nullptr)
        return "";
    return curDocBase->getHolidayTable().getName(i_dayOfYear);
}

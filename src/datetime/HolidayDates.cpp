#include "datetime/HolidayDates.h"

namespace {

// Remainder that stays in 0..i_divisor-1 for negative years too, so that the day of the year
// never leaves the year for any int year.
int floorMod(int i_value, int i_divisor)
{
    const int rest = i_value % i_divisor;
    return rest < 0 ? rest + i_divisor : rest;
}

}  // namespace

int getEasterDayOfYear(int i_year)
{
    const int a = floorMod(i_year, 19);
    const int k = i_year / 100;
    const int d = floorMod(19 * a + 15 + k - (8 * k + 13) / 25 - i_year / 400, 30);
    const int e = floorMod(2 * floorMod(i_year, 4) + 4 * floorMod(i_year, 7) + 6 * d + 4 + k - i_year / 400, 7);
    int dayOfYear = 81 + d + e;  // 22 March + d + e
    if (d + e == 35)
        dayOfYear = 109;  // 19 April
    else if (d == 28 && e == 6 && a > 10)
        dayOfYear = 108;  // 18 April
    return isLeapYear(i_year) ? dayOfYear + 1 : dayOfYear;
}

CDate getEasterSunday(int i_year)
{
    CDate easter(0, 0, 0);
    easter.setFromDayOfYear(getEasterDayOfYear(i_year), i_year);
    return easter;
}

bool isFixedDateLegalHoliday(int i_day, int i_month)
{
    return (i_month == 1 && (i_day == 1 || i_day == 6)) || (i_month == 5 && i_day == 1) ||
           (i_month == 10 && i_day == 3) || (i_month == 12 && (i_day == 25 || i_day == 26));
}

bool isFixedDateHoliday(int i_day, int i_month)
{
    return isFixedDateLegalHoliday(i_day, i_month) || (i_month == 11 && i_day == 1) ||
           (i_month == 12 && (i_day == 24 || i_day == 31));
}

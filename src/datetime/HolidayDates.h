#pragma once

#include "datetime/CDate.h"

// Easter Sunday of the Gregorian calendar as its day of the year (Gauss's rule).
int getEasterDayOfYear(int i_year);
CDate getEasterSunday(int i_year);

// Legal holidays in every state that fall on the same date each year.
bool isFixedDateLegalHoliday(int i_day, int i_month);
// The same days and All Saints' Day, Christmas Eve and New Year's Eve.
bool isFixedDateHoliday(int i_day, int i_month);

#pragma once

#include "datetime/CDate.h"

// The day the sun times are computed for. The day of the year drives the model (any integer is
// accepted); the date only decides whether summer time applies.
struct DateAndDayOfYear {
    DateAndDayOfYear(const CDate& i_date, int i_dayOfYear) : date(i_date), dayOfYear(i_dayOfYear) {}

    CDate date;
    int dayOfYear;
};

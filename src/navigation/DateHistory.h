#pragma once

#include "datetime/CDate.h"

class ViewBase;

// The day the user last went to; the absolute-date dialog offers it.
extern CDate lastJumpDate;

// The two-entry date history of the calendar: a new date enters as its end (dateHistoryLast),
// the previous end becomes its start (dateHistoryFirst). With i_nearbyRule a date within three
// quarters of the view's rows of the last entry is not stored. Nothing without a controller or
// for the null date.
void storeDateAsHistoryEnd(const CDate& i_date, ViewBase* i_owner, bool i_nearbyRule);

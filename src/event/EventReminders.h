#pragma once

#include "datetime/CDate.h"
#include "datetime/QorDateTime.h"
#include "datetime/QorTime.h"
#include "event/EventTypes.h"

// The rules of reminder moments that do not need a record; the record's own reminder tests are
// members of Event (EventReminders.cpp). Reminder moments are local times.

// The reminder moment of an occurrence on i_date at i_time with that lead time; always timed.
QorDateTime getAlarmDateTimeFor(int i_leadTime, PRESPAN_UNIT i_unit, const CDate& i_date, const QorTime& i_time);

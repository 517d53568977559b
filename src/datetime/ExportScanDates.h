#pragma once

#include "datetime/CDate.h"

// The first day of the period the last export wrote; the summer-time rows of an export never
// start before it.
extern CDate exportPeriodStart;
// Its last day.
extern CDate exportPeriodEnd;
// The last summer-time switch day the plain-text export wrote a row for (0.0.0: none yet).
extern CDate txtExportLastSwitchDate;

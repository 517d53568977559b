#pragma once

#include "datetime/CDate.h"

#include <optional>

// A period as the settings keep it: relative to today (so many units before and after it) or
// absolute (two dates).
struct TimeSpanSettings {
    bool isRelative = true;
    CDate startDate{0, 0, 0};
    CDate endDate{0, 0, 0};
    int numBefore = 0;
    int numAfter = 0;
    DATE_UNIT unitBefore = DATE_UNIT_DAY;
    DATE_UNIT unitAfter = DATE_UNIT_DAY;

    friend bool operator==(const TimeSpanSettings&, const TimeSpanSettings&) = default;
};

// The two groups of settings that hold a period.
enum TimeSpanGroup {
    PRINT_SPAN_GROUP = 0,  // the printed period
    LIST_SPAN_GROUP = 1,  // the list view's period
};

// The period of group i_group (a TimeSpanGroup); none for another number.
std::optional<TimeSpanSettings> loadTimeSpanGroup(int i_group);
// Writes i_span into group i_group and marks the settings as changed; false for another number.
bool storeTimeSpanGroup(int i_group, const TimeSpanSettings& i_span);

// The printed period as it was before a printout took the list view's period for itself only;
// it is put back after that printout.
extern TimeSpanSettings savedPrintSpan;

#pragma once

#include "datetime/QorTime.h"

// Two times of day, each with a flag that says whether it was given.
class TimeRange {
public:
    TimeRange() = default;
    void clear();

    // spareFlag takes no part.
    bool operator==(const TimeRange& i_other) const;

    QorTime start;
    QorTime end;
    bool hasStart = false;
    bool hasEnd = false;
    bool spareFlag = false;
};

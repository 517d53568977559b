#pragma once

#include "datetime/CDate.h"
#include "datetime/QorTime.h"

#include <string>

// One row of the main page (start or end) as read back at saving.
struct DateTimeFieldsInput {
    // The null date when the reading stopped at an error.
    CDate date{nullDate};
    // Minutes since midnight; 1440 stands for 24:00.
    QorTime time;
    bool hasEnd = false;
    bool hasTime = false;
    bool isAllDay = false;
    // The year-range message and the notes on empty hour and minute fields.
    std::string errorText;
    // No message box was shown.
    bool valid = true;
    // No field was empty.
    bool complete = true;
};

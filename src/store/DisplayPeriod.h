#pragma once

#include "datetime/CDate.h"

struct DatePeriod {
    CDate start{0, 0, 0};
    CDate end{0, 0, 0};
};

// The period whose events the views hold; empty until the store sets it (1.1. to 31.12. of the
// current year when a document starts).
extern DatePeriod displayPeriod;

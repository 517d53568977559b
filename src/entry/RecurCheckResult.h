#pragma once

#include "datetime/CDate.h"

// The outcome of a check of the recurrence page's count or until date.
struct RecurCheckResult {
    bool isDateValid = false;
    // The typed value must not be taken over.
    bool isRejected = false;
    // The control of the failed check.
    int focusCtrlId = 0;
    // The page must stay open.
    bool hasError = false;
    bool isTooFewOccurrences = false;
    bool isNotAfterStart = false;
    bool isDeathInFuture = false;
    bool isAccepted = false;
    bool isMsgShown = false;
    CDate date{nullDate};
};

#pragma once

#include "datetime/CDate.h"

struct DatePeriod {
    CDate start{0, 0, 0};
    CDate end{0, 0, 0};
};

// The period whose events the views hold; empty until the store sets it (1.1. to 31.12. of the
// current year when a document starts).
extern DatePeriod displayPeriod;
// The documents' current date: today at reset; base of the relative view and print intervals.
extern CDate docCurDate;
// The period last passed to the expansion of the series for the view.
extern DatePeriod seriesExpandPeriod;
// The display period kept while the print interval is taken from the selection.
extern DatePeriod savedDisplayPeriod;
extern bool isDisplayPeriodSavedForPrint;

// Its first and last day.
extern CDate& displayPeriodStart;
extern CDate& displayPeriodEnd;
CDate getDisplayPeriodEndDate();

// Days from start to end of the display period, both counted.
int getDisplayPeriodNumDays();

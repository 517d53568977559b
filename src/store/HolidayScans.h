#pragma once

#include "datetime/CDate.h"

#include <string>

// The list exports interleave their events with rows for holidays and summer-time switch days.
// Two scans walk forward day by day from remembered positions, so that asking again and again
// up to each event's date returns every such day once.

struct NextHolidayInfo {
    CDate date = nullDate;  // null: none found
    int dayOfYear = 0;
    std::string name;
};

struct NextSummerTimeSwitchInfo {
    CDate date = nullDate;  // null: none found
    int kind = 0;           // 1 summer time starts, 2 it ends, 0 none or not classified
    std::string text;
};

// Lower bound of both scans.
extern CDate holidayScanStart;
// The last holiday returned (or the day before the scan start).
extern CDate holidayScanCursor;
// The next holiday scan starts on its start position itself rather than the day after.
extern bool holidayScanRestart;
// The last switch day returned.
extern CDate dstScanCursor;
extern bool dstScanRestart;

// Starts a new pass of both scans.
void resetHolidayScanCursor();
void clearTxtExportLastSwitchDate();
void setHolidayScanStart(const CDate& i_start);

// The next day up to i_end (inclusive) that is a holiday in the current document's table;
// without i_keepPastYears the scan begins no earlier than this year.
NextHolidayInfo getNextHoliday(const CDate& i_end, bool i_keepPastYears);
// The next summer-time switch day by the region rule up to i_end (inclusive).
NextSummerTimeSwitchInfo getNextSummerTimeSwitch(const CDate& i_end, bool i_keepPastYears);

const char* getSummerTimeStartText();
// Empty when no summer-time region is chosen.
const char* getSummerTimeEndText();

// The later of the two dates; the first when they are equal.
CDate getLaterDate(const CDate& i_a, const CDate& i_b);

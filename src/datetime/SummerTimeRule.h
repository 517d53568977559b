#pragma once

#include "datetime/QorDateTime.h"

// The built-in summer-time calendar of the region chosen by the setting summerTimeRegionType.
// The switch-day and period tests are members of CDate and QorDateTime; these are the rest.
enum SummerTimeRegionType {
    EUROPE_STRTYPE = 1,
    USA_STRTYPE = 2,
};

// Minutes after local midnight at which summer time starts and ends in the chosen region.
int getSummerTimeStartSwitchMin();
int getSummerTimeEndSwitchMin();

// The USA rule of 1967-2006 applied to the date whatever its year.
bool isInUsSummerTimeOldRule(const CDate& i_date);

// Whether a moment in UTC lies in the summer time of the zones that follow the European rule,
// which switches at 01:00 UTC in every such zone.
bool isEuropeanSummerTimeMoment(const QorDateTime& i_utc);
// Whether a reading of the clock of a zone that follows the European rule, with the standard
// offset i_stdOffsetMin east of UTC, is summer time. The rule switches at 01:00 UTC in every such
// zone; a reading the switch skips has the offset before it, one it repeats names its first pass.
bool isEuropeanSummerTimeReading(const QorDateTime& i_reading, int i_stdOffsetMin);

// The moment of the program start, local and UTC, taken once during start-up.
void initProgStartDateTimes();
const QorDateTime& getProgStartDateTime();
const QorDateTime& getProgStartDateTimeUtc();

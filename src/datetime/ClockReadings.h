#pragma once

#include <string>

// Readings of the clock as numbers and texts. Each reads the clock anew; the hours, minutes
// and seconds are those of the local clock unless the name says UTC.

// HH:MM:SS (24 hours, two digits each). The C-string name is kept for its callers.
std::string getCurrTimeCStr();
std::string getCurrTimeSecStr();
// HH:MM.
std::string getCurrTimeStr();
// SS.
std::string getCurrSecondStr();

// Minutes since midnight.
int getCurrTimeInMins();
int getCurrHour();
int getCurrMinute();
int getCurrSecond();
// The three in one reading.
void getCurrHms(int& o_hour, int& o_minute, int& o_second);

// The milliseconds 0..999 of the current second, as a number and as three digits ("007").
int getCurrMillis();
std::string getCurrMillisStr();

int getUtcYear();
int getUtcMonth();
int getUtcDay();
int getUtcHour();
int getUtcMinute();

// The local clock shows summer time now: its offset from UTC is the later of its zone's two offsets.
// Only the moment tells it in the hour the clock repeats, and before the jump on the day of the change.
bool isLocalClockInSummerTime();

// The process's standard offset from UTC in whole hours, east positive, truncated toward zero
// (an offset of 5:30 east gives 5).
int getLocalStdOffsetHours();
// That offset for the status pane: "GMT+01:00", "GMT-05:00"; no offset gives "GMT+00:00".
std::string getLocalGmtOffsetStr();

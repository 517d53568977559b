#pragma once

#include "datetime/QorTime.h"

#include <string>

// Times of day as minutes since midnight and their texts, and the German text of a duration.

// Minutes of a text HH:MM or H:MM. The fields are read leniently ("--:--" gives 0, "9:75" gives
// 615, no range check); throws UsrError when the text is too short to hold a minute field.
int timeStrToMins(const std::string& i_text);
int hmToMins(int i_hour, int i_minute);
int minsToHours(int i_minutes);
int minsToMinutePart(int i_minutes);
// HH:MM without reduction to one day: 1500 gives "25:00".
std::string minsToTimeStr(int i_minutes);

// The duration between two times plus i_extraMins in words: "genau 2 Stunden", "1:30 h",
// "45 Minuten"; empty for no duration.
std::string getTimeSpanStr(const QorTime& i_a, const QorTime& i_b, int i_extraMins);

// The setting summerTimeRegionType names one of the built-in region rules.
bool isBuiltInSummerTimeRule(int i_type);

int absInt(int i_value);

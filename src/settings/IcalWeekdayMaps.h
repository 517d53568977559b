#pragma once

#include "foundation/Cp1252.h"
#include "settings/TextIntMap.h"

// The two-letter weekday codes of iCalendar (BYDAY) and their numbers.

// Sunday 0 .. Saturday 6, as in the transition rules of a VTIMEZONE block.
inline constexpr TextIntMap<7> icalWeekdayNumMap{{{
    {"SU"_w1252, 0},
    {"MO"_w1252, 1},
    {"TU"_w1252, 2},
    {"WE"_w1252, 3},
    {"TH"_w1252, 4},
    {"FR"_w1252, 5},
    {"SA"_w1252, 6},
}}};

// Monday 1 .. Sunday 7, the program's own weekday numbers, for the compact zone rule text.
inline constexpr TextIntMap<7> icalWeekdayIsoNumMap{{{
    {"SU"_w1252, 7},
    {"MO"_w1252, 1},
    {"TU"_w1252, 2},
    {"WE"_w1252, 3},
    {"TH"_w1252, 4},
    {"FR"_w1252, 5},
    {"SA"_w1252, 6},
}}};

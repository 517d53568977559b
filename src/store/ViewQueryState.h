#pragma once

#include <array>

// What the views' queries of the store share with the drawing code.

// Flags per day of the year (1..366): 1 marks a day covered by a multi-day display record.
inline constexpr int numMultiDayMarks = 368;
extern std::array<unsigned char, numMultiDayMarks> multiDayMarks;
// The display indexes drawn by the last paint.
extern int firstDrawnDispIdx;
extern int lastDrawnDispIdx;

// Fills multiDayMarks from the display array: each record that ends on another day than it starts
// marks the days its series definition (or itself) spans, from its start, up to day 366.
void markMultiDayEventDays();

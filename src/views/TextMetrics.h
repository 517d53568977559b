#pragma once

#include <array>

// The widths of sample texts in the display font and the columns derived from them, in device
// pixels, as the last paint pass measured them on its device. All 0 before the first.
struct TextMetrics {
    int spaceWidth = 0;               // " "
    int halfSpaceWidth = 0;           // half of it, truncated
    int noteMarkWidth = 0;            // " N)"
    int starMarkWidth = 0;            // "*)"
    int digitWidth = 0;               // "2"
    int twoDigitWidth = 0;            // "22"
    int shortDateWidth = 0;           // "22,2."
    int dayNumberWidth = 0;           // "22."
    int yearWidth = 0;                // the year digits
    int colonWidth = 0;               // ":"
    int hourWidth = 0;                // "2:"
    int relDaysTextWidth = 0;         // the text of the days to today
    int threeAndHalfDigitsWidth = 0;  // 3.5 digits, truncated
    int timeColumnX = 0;
    int dateColumnWidth = 0;
    int textColumnX = 0;
    std::array<int, 4> ageLabelWidths{};  // ": 1 Jahr", ": 2 Jahre", ": 22 Jahre", ": 222 Jahre"
    int birthYearLabelWidth = 0;
    float avgCharWidth = 0.0f;
    int textAreaWidth = 0;  // the content width less the x of the event texts
};

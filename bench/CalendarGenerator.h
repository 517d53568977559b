#pragma once

#include "store/EventArray.h"

#include <cstdint>

// A seeded generator of large calendars for the benchmarks: the same CalendarSpec gives the same
// calendar on every run.
struct CalendarSpec {
    std::uint32_t seed = 20260101;
    int firstYear = 1990;
    int lastYear = 2035;
    // Single appointments; some span several days, some are hidden, many have a note.
    int numNormalEvents = 100000;
    // Series of appointments (daily to yearly, with and without end) and birthdays.
    int numSeries = 1000;
    int numBirthdays = 500;
    int percentWithNote = 25;
    int percentWithLocation = 30;
    int percentMultiDay = 8;
    int percentHidden = 3;
    int percentTimed = 70;
};

// The two stored arrays of a calendar, in date order as a loaded file holds them, each with
// 1024 spare records and Event::index and readOrder set to the record's position.
struct GeneratedCalendar {
    EventArray normal;
    int numNormal = 0;
    EventArray series;
    int numSeries = 0;
};

GeneratedCalendar generateCalendar(const CalendarSpec& i_spec);

// Makes the calendar the store's: its arrays, last indexes and counts.
void installInStore(GeneratedCalendar&& io_calendar);

// Puts the first i_n records into a seeded random order.
void shuffleEventArray(EventArray& io_array, int i_n, std::uint32_t i_seed);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A seeded generator of iCal files for the import benchmark: the same IcalSpec gives the same bytes
// on every run.
struct IcalSpec {
    std::uint32_t seed = 52;
    int numEvents = 50000;
    // Of the events: with an RRULE, with a VALARM.
    int percentRecurring = 10;
    int percentWithAlarm = 33;
};

// A VCALENDAR with the VTIMEZONE of Europe/Berlin and of America/New_York, and VEVENTs whose times
// name one of them by TZID, each with a folded description holding umlauts; CR LF line ends.
std::string generateIcalCalendar(const IcalSpec& i_spec);

// A travel or team calendar: weekly series without end, each in the next of i_zones in turn, named
// by TZID without a VTIMEZONE, so that the system's zone data reads them; starts from 1995 to 2029.
std::string generateWeeklySeriesCalendar(int i_numSeries, const std::vector<std::string>& i_zones);

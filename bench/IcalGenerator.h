#pragma once

#include <cstdint>
#include <string>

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

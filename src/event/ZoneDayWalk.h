#pragma once

#include <vector>

class Event;
class ZoneOccurrenceMoves;

// Moves a copy of a definition to its zone's days: its dates by i_days, its last occurrences set
// up to the year i_year.
void moveToZoneDays(Event& io_copy, int i_days, int i_year);

// The definitions the occurrence walk goes through. A series kept on another zone's clock repeats
// on that zone's days (RFC 5545), which lie a day before or after the local ones when the zone
// moves its start across midnight: such a series is walked as a copy whose dates are its zone's,
// and each of its occurrences is moved to the local clock afterwards. Any other series is walked as
// it is stored.
class ZoneDayWalk {
public:
    // i_year: the last year whose occurrences the walk asks for, up to which the definitions' last
    // occurrences are set; i_moves reads the series' zones.
    ZoneDayWalk(const Event* i_defs, int i_lastIdx, int i_year, ZoneOccurrenceMoves& io_moves);

    const Event* data() const { return copies.empty() ? defs : copies.data(); }
    // The definition, as the array holds it, of a record of the walk.
    const Event* definitionOf(const Event* i_walked) const;

private:
    const Event* defs;
    std::vector<Event> copies;
};

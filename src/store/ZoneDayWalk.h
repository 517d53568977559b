#pragma once

#include "datetime/QorDateTime.h"

#include <optional>
#include <vector>

class Event;

// The reading of its zone's clock at the start of a series kept on the clock of a zone the
// system knows; nothing for another series.
std::optional<QorDateTime> seriesStartOnItsZoneClock(const Event& i_def);

// The definitions the occurrence walk goes through. A series kept on another zone's clock repeats
// on that zone's days (RFC 5545), which lie a day before or after the local ones when the zone
// moves its start across midnight: such a series is walked as a copy whose dates are its zone's,
// and each of its occurrences is moved to the local clock afterwards. Any other series is walked as
// it is stored.
class ZoneDayWalk {
public:
    // i_year: the last year whose occurrences the walk asks for.
    ZoneDayWalk(const Event* i_defs, int i_lastIdx, int i_year);

    const Event* data() const { return copies.empty() ? defs : copies.data(); }
    // The definition, as the array holds it, of a record of the walk.
    const Event* definitionOf(const Event* i_walked) const;

private:
    const Event* defs;
    std::vector<Event> copies;
};

#pragma once

#include "datetime/CDate.h"
#include "datetime/QorDateTime.h"

#include <functional>
#include <optional>
#include <string>

// Whether two zones' clocks read alike over a span of days, so that a time of one is a time of the
// other all through it.

// A zone's offset east of UTC in minutes at a reading of its clock; nothing where it cannot tell.
// A reading the clock skips has the offset before the jump, a repeated one that of its first pass.
using ZoneOffsetReader = std::function<std::optional<int>(const QorDateTime&)>;

// A zone by a name that tells it from every other (the system's name, "Africa/Cairo"), read by
// offsetAt or, without one, by the system's zone data of that name.
struct NamedZone {
    std::string name;
    ZoneOffsetReader offsetAt;
};

// Whether the two zones have the same offset at every moment of the months from i_first to i_last:
// the same offset at the start of each day and their switches at the same reading. Nothing when
// either cannot tell. A zone that switches twice within one day is taken by its first switch.
std::optional<bool> doZonesReadAlike(const NamedZone& i_zoneA, const NamedZone& i_zoneB, const CDate& i_first,
                                     const CDate& i_last);
// The system's name of the zone whose clock the calendar keeps: the computer's, or the home zone's
// when that is the active rule.
std::string localClockZoneName();

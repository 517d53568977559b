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

// Whether the zone has the same offset as the zone the system names ("Africa/Cairo") at every
// moment of the months from i_first to i_last, by the system's zone data: the same offset at the
// start of each day and their switches at the same reading. Nothing when either cannot tell. A
// zone that switches twice within one day is taken by its first switch.
std::optional<bool> doesZoneReadAsSystemZone(const ZoneOffsetReader& i_zone, const std::string& i_systemZone,
                                             const CDate& i_first, const CDate& i_last);
// The same for two zones the system names.
std::optional<bool> doSystemZonesReadAlike(const std::string& i_zoneA, const std::string& i_zoneB,
                                           const CDate& i_first, const CDate& i_last);
// The system's name of the zone whose clock the calendar keeps: the computer's, or the home zone's
// when that is the active rule.
std::string localClockZoneName();

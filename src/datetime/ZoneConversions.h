#pragma once

#include "datetime/QorDateTime.h"
#include "datetime/TimeZoneRule.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

// Conversions by zone rule and by zone name. INT_MAX in a result means that the time cannot be
// converted. The QorDateTime members that judge summer time by the active zone rule are defined
// here as well.

// The switches of the active zone rule in a year, with time.
QorDateTime getSummerTimeStartOfYear(int i_year);
QorDateTime getSummerTimeEndOfYear(int i_year);

// Moves the local time io_local by i_add in real time: minutes and hours pass in UTC, so that a
// step across the switch of summer time neither lands in the skipped hour nor counts the repeated
// one on the clock. Where the clock cannot name the moment reached (the hour repeated in autumn)
// io_local takes i_add on the clock and the moment is given in UTC.
std::optional<QorDateTime> addInRealTime(QorDateTime& io_local, const std::function<void(QorDateTime&)>& i_add);

// The minutes from i_from to i_to, two local times, as they pass in real time by the active zone rule.
int getRealMinutesBetween(const QorDateTime& i_from, const QorDateTime& i_to);
// The clock's reading of the moment that the local time i_local names: itself, but a reading the
// switch to summer time skips becomes the reading after the jump (02:30 becomes 03:30). A value
// without a time stays as it is.
QorDateTime getClockReadingOf(const QorDateTime& i_local);

// How convertZoneDateTimeToLocal is told the other zone.
enum ZoneNameKind {
    ZONENAME_KIND_RULE = 0,  // by the zone rule
    ZONENAME_KIND_KEY = 1,   // by a zone key of the name tables
    ZONENAME_KIND_NAME = 2,  // by a zone name
};

// The minutes to subtract from i_dt, a date-time in the other zone, to get local time by
// i_localRule. A zone rule with the identifier "Invalid" gives 0. With i_recheckZone (rules only)
// or i_recheckLocal, an offset near a switch is taken again at the converted time.
int convertZoneDateTimeToLocal(const QorDateTime& i_dt, const TimeZoneRule& i_localRule,
                               const TimeZoneRule& i_zoneRule, const std::string& i_zoneName, int i_nameKind,
                               bool i_recheckZone, bool i_recheckLocal);
// The offset east of UTC of the rule's zone at a moment in UTC.
int zoneOffsetAtUtc(const TimeZoneRule& i_rule, const QorDateTime& i_utc);
// The reading of the clock of the zone that i_zoneRule describes at the moment that the local
// reading names.
QorDateTime zoneRuleReadingOfLocal(const QorDateTime& i_local, const TimeZoneRule& i_zoneRule);
// The local reading of the moment that a reading of that zone's clock names: a reading the zone's
// switch skips has the offset before the jump, a moment in the hour the local clock repeats reads
// as that clock shows it.
QorDateTime localReadingOfZoneRuleReading(const QorDateTime& i_reading, const TimeZoneRule& i_zoneRule);
// The offset east of UTC in minutes of the zone name in the tables (getUtcOffsetOfZoneName) at a
// reading of that zone's clock, with its summer time; INT_MAX when it cannot be converted.
int getZoneNameOffsetAt(const QorDateTime& i_reading, const std::string& i_zoneName);
// The same for a zone whose offset at i_dt is known: i_zoneOffset minutes east of UTC.
int convertOffsetDateTimeToLocal(const QorDateTime& i_dt, const TimeZoneRule& i_localRule, int i_zoneOffset,
                                 bool i_recheckLocal);
// The rule's offset at i_dt moved forward (zone) or back (local) by i_shiftMin when i_dt lies
// within a day of one of the rule's switches; else i_offset.
int recheckZoneOffsetNearSwitch(const QorDateTime& i_dt, const TimeZoneRule& i_rule, int i_shiftMin, int i_offset);
int recheckLocalOffsetNearSwitch(const QorDateTime& i_dt, const TimeZoneRule& i_rule, int i_shiftMin, int i_offset);

// An event's start time and end time of day, local times, as they read in the zone of the zone key
// i_tzid: the two minutes of the day, with o_dayShift -1, 0 or +1 when the start moves to another
// day; (INT_MAX, INT_MAX) when the zone is not known or its summer time cannot be converted.
std::pair<int, int> getStartEndMinsInLocalZone(const QorDateTime& i_start, const QorTime& i_endTime,
                                               const std::string& i_tzid, int& o_dayShift);

#pragma once

#include "platform/SysTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A zone's standard offset and yearly switches, in the form in which Windows describes a zone.
struct ZoneRuleInfo {
    // Minutes west of UTC: UTC = local time + bias + standardBias (or + daylightBias in summer).
    int bias = 0;
    int standardBias = 0;
    int daylightBias = 0;
    // The yearly switch to standard time, in the local daylight time before it, and the switch to
    // daylight time, in the local standard time before it: wMonth the month, wDay the occurrence of
    // the weekday wDayOfWeek (0 Sunday .. 6 Saturday; occurrence 5 is the last), wHour:wMinute.
    // Both all zero: the zone keeps one offset all year.
    SysTime standardDate;
    SysTime daylightDate;
    std::string standardName;
    std::string daylightName;
};

// A change of a zone's offset: the zone's clock reading at the change, read in the offset before it.
struct ZoneOffsetChange {
    SysTime readingBefore;
    // Minutes east of UTC before and after the change.
    int offsetBeforeMin = 0;
    int offsetAfterMin = 0;
    // The offset after it is summer time.
    bool isDaylightAfter = false;
};

// The computer's time zone and the zone rules the system knows, by the Windows key names of the
// zones ("W. Europe Standard Time"). The program reads zones only through this seam; tests
// install a fake one.
class TzProvider {
public:
    virtual ~TzProvider() = default;

    // The key name of the computer's zone. Cheap: the application asks for it every minute.
    virtual std::string computerZoneKeyName() const = 0;
    // The computer's zone as the system names it to the user ("Europe/Berlin").
    virtual std::string computerZoneName() const = 0;
    // The system's name of the zone of a key name ("Europe/Berlin" for "W. Europe Standard Time");
    // the key name itself when the system has no other.
    virtual std::string zoneNameOf(std::string_view i_keyName) const = 0;
    virtual ZoneRuleInfo computerZoneInfo() const = 0;
    // The rule of the zone with this key name; nothing when the system has no such zone.
    virtual std::optional<ZoneRuleInfo> findZone(std::string_view i_keyName) const = 0;
    // The offset east of UTC in minutes that the zone has at a wall-clock date and time of that
    // zone, by the system's whole history of the zone; i_zoneName is a tz name ("America/New_York")
    // or a Windows key name. A reading the clock repeats names its first pass, one it skips takes
    // the offset before the jump. Blanks around the name are no part of it. Nothing when the system
    // does not list the name, nor for a Windows name the tz zone it stands for: such names are the
    // program's tables' to answer.
    virtual std::optional<int> zoneOffsetAtLocalTime(std::string_view i_zoneName, const SysTime& i_local) const = 0;
    // The offset east of UTC in minutes that the zone has at a moment given in UTC; names as for
    // zoneOffsetAtLocalTime. Unlike a reading of the zone's clock, a moment names one offset.
    virtual std::optional<int> zoneOffsetAtUtc(std::string_view i_zoneName, const SysTime& i_utc) const = 0;
    // The changes of the zone's offset from the start of i_firstYear to the end of i_lastYear (UTC),
    // in their order, by the system's whole history of the zone (its zone file, then its POSIX
    // rule); names as for zoneOffsetAtLocalTime. None for a name the system does not list.
    virtual std::vector<ZoneOffsetChange> zoneOffsetChanges(std::string_view i_zoneName, int i_firstYear,
                                                            int i_lastYear) const = 0;
};

// The provider in use: the system's unless a test has installed another one.
const TzProvider& tzProvider();
// Counts the changes of the provider in use, so that what was found by one is not taken as another's.
unsigned tzProviderChangeCount();

// Installs i_provider for the lifetime of this object and restores the previous one after it.
class ScopedTzProvider {
public:
    explicit ScopedTzProvider(const TzProvider& i_provider);
    ~ScopedTzProvider();
    ScopedTzProvider(const ScopedTzProvider&) = delete;
    ScopedTzProvider& operator=(const ScopedTzProvider&) = delete;

private:
    const TzProvider* previous;
};

}  // namespace platform

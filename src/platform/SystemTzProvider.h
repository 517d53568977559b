#pragma once

#include "platform/TzProvider.h"

namespace platform {

// The zones of the system's tz database. The computer's zone is the one that TZ names, else the
// target of the /etc/localtime link, else the name in /etc/timezone, else UTC. Zones are known to
// the rest of the program by their Windows key names, mapped to and from tz names by Qt's table,
// which may know a zone only by another of its names: tzdata's links lead to that name. A tz zone
// that Windows does not name keeps its tz name. A zone's rule is the POSIX rule at the
// end of its zone file; a TZ value that names no zone file is read as a POSIX rule itself. A zone
// that a file names counts as the system's only when the system lists it: Qt's list and the zone
// files of the zone folder.
class SystemTzProvider final : public TzProvider {
public:
    std::string computerZoneKeyName() const override;
    std::string computerZoneName() const override;
    std::string zoneNameOf(std::string_view i_keyName) const override;
    ZoneRuleInfo computerZoneInfo() const override;
    std::optional<ZoneRuleInfo> findZone(std::string_view i_keyName) const override;
    std::optional<int> zoneOffsetAtLocalTime(std::string_view i_zoneName, const SysTime& i_local) const override;
    std::optional<int> zoneOffsetAtUtc(std::string_view i_zoneName, const SysTime& i_utc) const override;
    std::vector<ZoneOffsetChange> zoneOffsetChanges(std::string_view i_zoneName, int i_firstYear,
                                                    int i_lastYear) const override;
};

// The tz name of the computer's zone (or the POSIX rule that TZ holds).
std::string computerTzZoneId();

}  // namespace platform

#include "datetime/StoredZoneOffsets.h"

#include "datetime/TzNameTables.h"
#include "datetime/ZoneMapLookup.h"
#include "datetime/ZoneNameMaps.h"
#include "platform/TzProvider.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

std::string storedZoneSystemName(const std::string& i_tzid)
{
    std::string name = lookupTimeZoneMapValue(i_tzid);
    return name.empty() ? i_tzid : name;
}

namespace {

std::int64_t minuteNumberOf(const QorDateTime& i_time)
{
    return std::int64_t{i_time.getDate().getAbsDayNum()} * 1440 + i_time.getMinutes();
}

// The offset east of UTC in minutes of the event's zone at a reading of its clock (i_isUtc false)
// or at a moment in UTC, by the system's zone data.
// The display asks for every occurrence of a series each time it is built: each zone and
// reading or moment is asked of the system once. A test's provider has answers of its own.
std::optional<int> knownSystemZoneOffset(const std::string& i_tzid, const QorDateTime& i_time, bool i_isUtc)
{
    if (i_tzid.empty())
        return std::nullopt;
    using Key = std::pair<std::string, std::int64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& i_key) const
        {
            const std::size_t zone = std::hash<std::string>()(i_key.first);
            return zone ^ (std::hash<std::int64_t>()(i_key.second) + 0x9e3779b97f4a7c15U + (zone << 6) + (zone >> 2));
        }
    };
    thread_local std::unordered_map<Key, std::optional<int>, KeyHash> known;
    thread_local unsigned knownOfProvider = 0;
    constexpr std::size_t maxKnown = 20000;
    if (knownOfProvider != platform::tzProviderChangeCount() || known.size() >= maxKnown) {
        known.clear();
        knownOfProvider = platform::tzProviderChangeCount();
    }
    Key key{i_tzid, minuteNumberOf(i_time) * 2 + (i_isUtc ? 1 : 0)};
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const platform::TzProvider& provider = platform::tzProvider();
    const std::string name = storedZoneSystemName(i_tzid);
    const std::optional<int> offset = i_isUtc ? provider.zoneOffsetAtUtc(name, i_time.toSystemTime())
                                              : provider.zoneOffsetAtLocalTime(name, i_time.toSystemTime());
    known.emplace(std::move(key), offset);
    return offset;
}

}  // namespace

std::optional<int> storedZoneOffsetAt(const std::string& i_tzid, const QorDateTime& i_reading)
{
    return knownSystemZoneOffset(i_tzid, i_reading, false);
}

std::optional<QorDateTime> storedZoneReadingAt(const std::string& i_tzid, const QorDateTime& i_local)
{
    // By the offset at the moment itself: a reading of the zone's clock may name two moments, or
    // none (the hour its spring switch skips), and so cannot tell the offset of a moment.
    QorDateTime reading = i_local;
    reading.toUtcByZoneRule();
    const std::optional<int> offset = knownSystemZoneOffset(i_tzid, reading, true);
    if (!offset)
        return std::nullopt;
    reading.addMins(*offset);
    return reading;
}

std::optional<QorDateTime> localMomentOfStoredZoneReading(const std::string& i_tzid, const QorDateTime& i_reading)
{
    const std::optional<int> offset = storedZoneOffsetAt(i_tzid, i_reading);
    if (!offset)
        return std::nullopt;
    QorDateTime local = i_reading;
    local.subMins(*offset);
    local.toLocalByZoneRule();
    return local;
}

bool doesStoredZoneKeepOneOffset(const std::string& i_tzid, int i_year)
{
    const std::optional<int> winter = storedZoneOffsetAt(i_tzid, QorDateTime(i_year, 1, 1, 12, 0));
    const std::optional<int> summer = storedZoneOffsetAt(i_tzid, QorDateTime(i_year, 7, 1, 12, 0));
    if (winter && summer)
        return *winter == *summer;
    const int dstClass = getDstClassOfZoneKey(i_tzid);
    return dstClass == DSTCLASS_NONE || dstClass == DSTCLASS_NONE_TURKEY;
}

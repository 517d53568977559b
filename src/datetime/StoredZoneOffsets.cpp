#include "datetime/StoredZoneOffsets.h"

#include "datetime/TzNameTables.h"
#include "datetime/ZoneMapLookup.h"
#include "datetime/ZoneNameMaps.h"
#include "platform/TzProvider.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace {

std::int64_t minuteNumberOf(const QorDateTime& i_reading)
{
    return std::int64_t{i_reading.getDate().getAbsDayNum()} * 1440 + i_reading.getMinutes();
}

}  // namespace

std::string storedZoneSystemName(const std::string& i_tzid)
{
    std::string name = lookupTimeZoneMapValue(i_tzid);
    return name.empty() ? i_tzid : name;
}

std::optional<int> storedZoneOffsetAt(const std::string& i_tzid, const QorDateTime& i_reading)
{
    if (i_tzid.empty())
        return std::nullopt;
    // The display asks for every occurrence of a series each time it is built: each zone and
    // reading is asked of the system once. A test's provider has answers of its own.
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
    Key key{i_tzid, minuteNumberOf(i_reading)};
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const std::optional<int> offset =
        platform::tzProvider().zoneOffsetAtLocalTime(storedZoneSystemName(i_tzid), i_reading.toSystemTime());
    known.emplace(std::move(key), offset);
    return offset;
}

std::optional<QorDateTime> storedZoneReadingAt(const std::string& i_tzid, const QorDateTime& i_local)
{
    QorDateTime utc = i_local;
    utc.toUtcByZoneRule();
    // The offset at the local reading first, then at the zone's reading it gives: near a switch of
    // the zone the two can differ.
    std::optional<int> offset = storedZoneOffsetAt(i_tzid, i_local);
    for (int tries = 0; offset && tries < 2; ++tries) {
        QorDateTime reading = utc;
        reading.addMins(*offset);
        const std::optional<int> there = storedZoneOffsetAt(i_tzid, reading);
        if (!there || *there == *offset)
            return reading;
        offset = there;
    }
    if (!offset)
        return std::nullopt;
    utc.addMins(*offset);
    return utc;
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

/*
 * Looks a key up without inserting it, so a miss leaves the map unchanged.
 */
#include "datetime/ZoneMapLookup.h"

#include "datetime/ZoneNameMaps.h"

std::string lookupTimeZoneMapValue(const std::string& i_key)
{
    const auto found = zoneKeyToNameMap.find(i_key);
    return found != zoneKeyToNameMap.end() ? found->second : std::string();
}

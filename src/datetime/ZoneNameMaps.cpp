/*
 * Fills five shared maps from the Olson and Windows tables and answers lookups from them. A name
 * reaches its offset in two steps: its normalised form gives a key, and the key gives the minutes.
 * The builders must run first, since a lookup in an unfilled map just reports its not-found value.
 */
#include "datetime/ZoneNameMaps.h"

#include "datetime/TzNameTables.h"

#include <climits>
#include <functional>

std::map<std::string, int> zoneKeyToOffsetMap;
std::map<std::string, std::string> zoneNameToKeyMap;
std::map<std::string, std::string> normZoneNameToKeyMap;
std::map<std::string, std::string> zoneKeyToNameMap;
std::map<std::string, int> zoneKeyToDstClassMap;

namespace {

// Calls i_add for every row, the Olson table first; i_isWinRow tells the Windows rows apart.
void forEachZoneRow(const std::function<void(const TzNameEntry& i_row, bool i_isWinRow)>& i_add)
{
    // The builders insert with try_emplace, so this order lets an Olson row win over a Windows row
    // with the same name or key.
    for (const TzNameEntry& row : tzidZoneNameTable)
        i_add(row, false);
    for (const TzNameEntry& row : winZoneNameTable)
        i_add(row, true);
}

// Value is deduced from both the map and i_absent, so their types must match exactly: a plain ""
// would not compile for a string map.
template <typename Value>
Value findOr(const std::map<std::string, Value>& i_map, const std::string& i_from, Value i_absent)
{
    const auto it = i_map.find(i_from);
    return it == i_map.end() ? i_absent : it->second;
}

}  // namespace

void buildZoneKeyToOffsetMap()
{
    forEachZoneRow([](const TzNameEntry& i_row, bool) {
        zoneKeyToOffsetMap.try_emplace(std::string(i_row.key), i_row.utcOffsetMin);
    });
}

void buildZoneNameToKeyMap()
{
    forEachZoneRow([](const TzNameEntry& i_row, bool) {
        zoneNameToKeyMap.try_emplace(std::string(i_row.name), i_row.key);
    });
}

void buildNormZoneNameToKeyMap()
{
    forEachZoneRow([](const TzNameEntry& i_row, bool i_isWinRow) {
        // A Windows row "W. Europe Standard Time" is stored as "WEuropeStandardTime", the form
        // getZoneKeyOfAnyName makes of its argument before searching.
        std::string name(i_row.name);
        if (i_isWinRow)
            stripSpacesAndDots(name);
        normZoneNameToKeyMap.try_emplace(name, i_row.key);
    });
}

void buildZoneKeyToNameMap()
{
    forEachZoneRow([](const TzNameEntry& i_row, bool) {
        zoneKeyToNameMap.try_emplace(std::string(i_row.key), i_row.name);
    });
}

void buildZoneKeyToDstClassMap()
{
    forEachZoneRow([](const TzNameEntry& i_row, bool) {
        zoneKeyToDstClassMap.try_emplace(std::string(i_row.key), i_row.dstClass);
    });
}

void stripSpacesAndDots(std::string& io_text)
{
    std::erase(io_text, ' ');
    std::erase(io_text, '.');
}

void stripDotsUnlessAbbreviated(std::string& io_text)
{
    // One abbreviation anywhere keeps all dots: "St. W. Time" stays whole, while "St. Time"
    // becomes "St Time".
    for (const char* abbreviation : {"E.", "W.", "N.", "Cen."}) {
        if (io_text.find(abbreviation) != std::string::npos)
            return;
    }
    std::erase(io_text, '.');
}

std::string getZoneKeyOfName(const std::string& i_name)
{
    return findOr(zoneNameToKeyMap, i_name, std::string());
}

std::string getZoneKeyOfNormName(const std::string& i_normName)
{
    return findOr(normZoneNameToKeyMap, i_normName, std::string());
}

std::string getZoneKeyOfAnyName(const std::string& i_name)
{
    std::string normName = i_name;
    stripSpacesAndDots(normName);
    return getZoneKeyOfNormName(normName);
}

int getUtcOffsetOfZoneKey(const std::string& i_key)
{
    // INT_MAX marks a miss because 0 and negative minutes are real offsets.
    return findOr(zoneKeyToOffsetMap, i_key, INT_MAX);
}

int getUtcOffsetOfZoneName(const std::string& i_name)
{
    const std::string key = getZoneKeyOfAnyName(i_name);
    return key.empty() ? INT_MAX : getUtcOffsetOfZoneKey(key);
}

int getDstClassOfZoneKey(const std::string& i_key)
{
    return findOr(zoneKeyToDstClassMap, i_key, static_cast<int>(DSTCLASS_UNKNOWN));
}

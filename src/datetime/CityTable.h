#pragma once

#include "datetime/CityEntry.h"

#include <array>
#include <string>

// The built-in table of German cities that the location for sunrise and sunset can be taken from.
// Its order (alphabetical, an umlaut sorted as the vowel followed by e) is the order of the city
// combo box and of every search: the first match wins.
inline constexpr int cityTableSize = 56;
using CityTableArray = std::array<CityEntry, cityTableSize>;

// Builds the table; it is built once before main and never changed.
CityTableArray initCityTable();
extern const CityTableArray CityTable;

int getCityCount();
void getCityNames(std::array<std::string, cityTableSize>& o_names);

// Exact matches only (same bytes, case matters).
int findCityIndex(const std::string& i_name);
// A copy of the city; the default city "Frankfurt am Main" when the name is not in the table.
CityEntry findCityByName(const std::string& i_name);

// The last name found by getCityNameOfLocation, or empty.
extern std::string cityNameOfLocationCache;

// The name of the first city within 0.02 degrees of the configured latitude and longitude, or
// empty. A found name is cached and returned again, even after the coordinates changed, until a
// call with i_forceRecompute; an empty result is never cached.
std::string getCityNameOfLocation(bool i_forceRecompute);

bool isValidLatitude(float i_value);
bool isValidLongitude(float i_value);

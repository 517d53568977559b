/*
 * Holds the built-in cities as constant rows, copies them into CityTable during static
 * initialisation and searches that table from the front for every lookup. A name leads to
 * coordinates through findCityIndex and findCityByName. The configured coordinates lead back to a
 * name through getCityNameOfLocation, which keeps its last hit in cityNameOfLocationCache. Static
 * initialisers in other source files cannot rely on CityTable being filled yet.
 */
#include "datetime/CityTable.h"

#include "foundation/Cp1252.h"
#include "settings/CfgVars.h"

#include <cmath>
#include <string_view>

namespace {

// A string_view keeps the rows constexpr, so the static_assert below can read a name while
// compiling.
struct CityData {
    std::string_view name;
    float latitude;
    float longitude;
};

// A row's position is the index that findCityIndex returns. Adding a row means raising
// cityTableSize too: surplus rows do not compile, but missing ones would become cities with an
// empty name at 0/0.
constexpr std::array<CityData, cityTableSize> cityData{{
    {"Aachen", 50.77f, 6.09f},
    {"Augsburg", 48.37f, 10.89f},
    {"Berchtesgaden", 47.63f, 13.00f},
    {"Berlin", 52.52f, 13.37f},
    {"Bochum", 51.48f, 7.22f},
    {"Bonn", 50.73f, 7.10f},
    {"Braunschweig", 52.25f, 10.54f},
    {"Bremen", 53.08f, 8.81f},
    {"Chemnitz", 50.84f, 12.93f},
    {"Cuxhaven", 53.86f, 8.70f},
    {"Dortmund", 51.52f, 7.46f},
    {"Dresden", 51.04f, 13.73f},
    {"Düsseldorf"_w1252, 51.22f, 6.79f},
    {"Duisburg", 51.43f, 6.78f},
    {"Erfurt", 50.97f, 11.04f},
    {"Essen", 51.45f, 7.01f},
    {"Flensburg", 54.77f, 9.44f},
    {"Frankfurt (Oder)", 52.34f, 14.55f},
    {"Frankfurt am Main", 50.10f, 8.66f},
    {"Freiburg", 48.00f, 7.84f},
    {"Garmisch-P.", 47.49f, 11.10f},
    {"Görlitz"_w1252, 51.15f, 14.98f},
    {"Göttingen"_w1252, 51.54f, 9.93f},
    {"Greifswald", 54.09f, 13.37f},
    {"Halle (Saale)", 51.48f, 11.99f},
    {"Hamburg", 53.55f, 10.01f},
    {"Hannover", 52.38f, 9.74f},
    {"Heidelberg", 49.40f, 8.68f},
    {"Karlsruhe", 49.00f, 8.40f},
    {"Kassel", 51.32f, 9.49f},
    {"Kiel", 54.32f, 10.13f},
    {"Köln"_w1252, 50.94f, 6.96f},
    {"Konstanz", 47.66f, 9.18f},
    {"Leipzig", 51.35f, 12.38f},
    {"Magdeburg", 52.13f, 11.63f},
    {"Mainz", 50.00f, 8.26f},
    {"Mannheim", 49.48f, 8.47f},
    {"München"_w1252, 48.14f, 11.56f},
    {"Münster"_w1252, 51.96f, 7.64f},
    {"Nürnberg"_w1252, 49.45f, 11.08f},
    {"Oberstdorf", 47.41f, 10.28f},
    {"Oldenburg", 53.14f, 8.22f},
    {"Passau", 48.57f, 13.45f},
    {"Potsdam", 52.39f, 13.07f},
    {"Regensburg", 49.01f, 12.10f},
    {"Rostock", 54.08f, 12.13f},
    {"Saarbrücken"_w1252, 49.24f, 6.99f},
    {"Schwerin", 53.64f, 11.41f},
    {"Siegen", 50.88f, 8.02f},
    {"Stuttgart", 48.79f, 9.18f},
    {"Weil a. R.", 47.59f, 7.61f},
    {"Weimar", 50.99f, 11.33f},
    {"Wiesbaden", 50.07f, 8.24f},
    {"Wilhelmshaven", 53.52f, 8.12f},
    {"Würzburg"_w1252, 49.80f, 9.94f},
    {"Wuppertal", 51.25f, 7.15f},
}};

// The city of the start-up location; it also stands in for a name that is not in the table.
constexpr int defaultCityIndex = 18;
// Stops the build when a row added or removed further up moves the default city away from index
// 18.
static_assert(cityData[defaultCityIndex].name == "Frankfurt am Main");

// How far the configured coordinates may lie from a city's and still count as that city.
constexpr float cityMatchTolerance = 0.02f;

}  // namespace

CityTableArray initCityTable()
{
    CityTableArray table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {std::string(cityData[i].name), cityData[i].latitude, cityData[i].longitude};
    return table;
}

const CityTableArray CityTable = initCityTable();

std::string cityNameOfLocationCache;

int getCityCount()
{
    return cityTableSize;
}

void getCityNames(std::array<std::string, cityTableSize>& o_names)
{
    for (std::size_t i = 0; i < o_names.size(); ++i)
        o_names[i] = CityTable[i].name;
}

int findCityIndex(const std::string& i_name)
{
    for (int i = 0; i < cityTableSize; ++i) {
        if (CityTable[static_cast<std::size_t>(i)].name == i_name)
            return i;
    }
    return -1;
}

CityEntry findCityByName(const std::string& i_name)
{
    const int index = findCityIndex(i_name);
    // The -1 of a failed search must be replaced before the cast, which would turn it into a huge
    // index.
    return CityTable[static_cast<std::size_t>(index >= 0 ? index : defaultCityIndex)];
}

std::string getCityNameOfLocation(bool i_forceRecompute)
{
    // An empty cache means nothing was found yet, so a location without a matching city scans the
    // table on each call.
    if (!cityNameOfLocationCache.empty() && !i_forceRecompute)
        return cityNameOfLocationCache;

    // Cleared first so that a forced search without a match returns empty, not the previous name.
    cityNameOfLocationCache.clear();
    for (const CityEntry& city : CityTable) {
        // Each axis is tested by itself, so the match area is a box: 52.53/13.36 is 0.01 off
        // Berlin on both axes and matches, while 0.03 off on one axis fails.
        if (std::fabs(city.latitude - CfgVars::latitude) <= cityMatchTolerance &&
            std::fabs(city.longitude - CfgVars::longitude) <= cityMatchTolerance) {
            cityNameOfLocationCache = city.name;
            break;
        }
    }
    return cityNameOfLocationCache;
}

bool isValidLatitude(float i_value)
{
    // Both limits are valid values; NaN fails the comparisons and is refused.
    return i_value >= -90.0f && i_value <= 90.0f;
}

bool isValidLongitude(float i_value)
{
    return i_value >= -180.0f && i_value <= 180.0f;
}

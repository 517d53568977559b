/*
 * Checks the table of cities and the lookups by name and by coordinates. Names match exactly, and
 * an unknown one leads to Frankfurt am Main; coordinates match within a small distance, and a miss
 * gives an empty name. The lookup by coordinates reads CfgVars and keeps its last hit in a global
 * cache, so the order of calls within a test matters.
 */
#include "datetime/CityTable.h"

#include "datetime/LocationGuard.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class CityTableTest : public ::testing::Test {
protected:
    // Only the settings change here; the cached name stays until a forced lookup.
    void placeAt(float i_latitude, float i_longitude)
    {
        CfgVars::latitude = i_latitude;
        CfgVars::longitude = i_longitude;
    }

    LocationGuard location;
};

}  // namespace

TEST_F(CityTableTest, NamesInTableOrder)
{
    std::array<std::string, cityTableSize> names;
    getCityNames(names);
    EXPECT_EQ(getCityCount(), 56);
    EXPECT_EQ(names.front(), "Aachen");
    EXPECT_EQ(names[12], "Düsseldorf"_w1252);
    EXPECT_EQ(names[13], "Duisburg");
    EXPECT_EQ(names[18], "Frankfurt am Main");
    EXPECT_EQ(names[54], "Würzburg"_w1252);
    EXPECT_EQ(names.back(), "Wuppertal");
}

// Each city is found back by its name and by its own coordinates: the table has no two cities
// that the coordinate lookup could mistake for each other.
TEST_F(CityTableTest, EveryCityIsFoundByNameAndCoordinates)
{
    for (int i = 0; i < cityTableSize; ++i) {
        const CityEntry& city = CityTable[static_cast<std::size_t>(i)];
        EXPECT_EQ(findCityIndex(city.name), i);
        placeAt(city.latitude, city.longitude);
        // Forced, because otherwise the first city found would stick for the rest of the loop.
        EXPECT_EQ(getCityNameOfLocation(true), city.name);
    }
}

TEST_F(CityTableTest, LookupByName)
{
    struct Case {
        std::string name;
        int index;
        std::string foundName;
        float latitude;
        float longitude;
    };
    // Names are held in Windows-1252, so the expected text needs the same encoding.
    const std::string koeln("Köln"_w1252);
    const Case cases[] = {
        {koeln, 31, koeln, 50.94f, 6.96f},
        {"Weil a. R.", 50, "Weil a. R.", 47.59f, 7.61f},
        {std::string("köln"_w1252), -1, "Frankfurt am Main", 50.1f, 8.66f},
        {"", -1, "Frankfurt am Main", 50.1f, 8.66f},
        {"Paris", -1, "Frankfurt am Main", 50.1f, 8.66f},
        {"Berlin ", -1, "Frankfurt am Main", 50.1f, 8.66f},
    };
    // Upper and lower case and a trailing blank count. The index tells a miss by -1, while
    // findCityByName hides it behind the default city.
    for (const Case& c : cases) {
        EXPECT_EQ(findCityIndex(c.name), c.index) << c.name;
        const CityEntry city = findCityByName(c.name);
        EXPECT_EQ(city.name, c.foundName) << c.name;
        EXPECT_EQ(city.latitude, c.latitude) << c.name;
        EXPECT_EQ(city.longitude, c.longitude) << c.name;
    }
}

TEST_F(CityTableTest, CityAtTheConfiguredCoordinates)
{
    // Berlin stands at 52.52 and 13.37: 0.01 off in both still finds it, 0.03 off in latitude does
    // not.
    placeAt(52.53f, 13.36f);
    EXPECT_EQ(getCityNameOfLocation(true), "Berlin");
    placeAt(52.55f, 13.36f);
    EXPECT_EQ(getCityNameOfLocation(true), "");
    EXPECT_EQ(cityNameOfLocationCache, "");

    // A found name sticks until the next forced lookup; an empty result is never kept.
    placeAt(52.52f, 13.37f);
    EXPECT_EQ(getCityNameOfLocation(false), "Berlin");
    placeAt(53.55f, 10.01f);
    EXPECT_EQ(getCityNameOfLocation(false), "Berlin");
    EXPECT_EQ(getCityNameOfLocation(true), "Hamburg");
    // A forced lookup that finds nothing also drops the kept name, which is why the unforced call
    // below searches again and finds Hamburg.
    placeAt(0.0f, 0.0f);
    EXPECT_EQ(getCityNameOfLocation(true), "");
    placeAt(53.55f, 10.01f);
    EXPECT_EQ(getCityNameOfLocation(false), "Hamburg");
}

TEST(CityTable, CoordinateRanges)
{
    EXPECT_TRUE(isValidLatitude(90.0f));
    EXPECT_TRUE(isValidLatitude(-90.0f));
    EXPECT_FALSE(isValidLatitude(90.01f));
    // Every ordered comparison with NaN is false, so a check written as "not below and not above"
    // would let it through.
    EXPECT_FALSE(isValidLatitude(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(isValidLongitude(-180.0f));
    EXPECT_FALSE(isValidLongitude(-180.5f));
}

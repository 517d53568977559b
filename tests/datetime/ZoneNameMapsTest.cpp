/*
 * Checks the tables of zone names and the lookup maps built from them, which lead from a name to a
 * key and from a key to an offset, a display name and a summer-time class. The table tests read
 * the rows directly and need no maps; the map tests share one build made before the first of them
 * runs. A failed lookup is told by its result: INT_MAX for an offset, an empty key or the unknown
 * class. The last test covers the functions that normalise names.
 */
#include "datetime/ZoneNameMaps.h"

#include "datetime/TzNameTables.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

class ZoneNameMaps : public ::testing::Test {
protected:
    // Runs once for the whole suite, which is enough because the maps are global and the tests
    // only read them, apart from the one that rebuilds them.
    static void SetUpTestSuite() { buildAll(); }

    static void buildAll()
    {
        buildZoneKeyToOffsetMap();
        buildZoneNameToKeyMap();
        buildZoneKeyToNameMap();
        buildZoneKeyToDstClassMap();
        buildNormZoneNameToKeyMap();
    }
};

const std::string cetLongName{"Mitteleuropäische Zeit"_w1252};

}  // namespace

TEST(TzNameTables, KeysAndClassesAreWellFormed)
{
    // Generic, so that both tables can be passed even if their types differ in length.
    const auto check = [](const auto& i_table) {
        for (const TzNameEntry& row : i_table) {
            EXPECT_FALSE(row.name.empty());
            EXPECT_TRUE(!row.key.empty() && row.key.size() <= 14) << row.key;
            for (const char c : row.key)
                EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') << row.key;
            // Compares by the order of the enumerators, so a new class has to lie between these
            // two to pass.
            EXPECT_TRUE(row.dstClass >= DSTCLASS_EUROPE_CET && row.dstClass <= DSTCLASS_NONE_TURKEY) << row.name;
            // Allows half and quarter hours, such as 330 for India or -210 for St. John's.
            EXPECT_EQ(row.utcOffsetMin % 15, 0) << row.name;
        }
    };
    check(tzidZoneNameTable);
    check(winZoneNameTable);
}

// Repeats are few and known; anything else would be a slip in the tables.
TEST(TzNameTables, OnlyTheKnownNamesAndKeysRepeat)
{
    // Names and keys of both tables go into the same multisets, so a repeat is found within one
    // table as well as across the two.
    std::multiset<std::string_view> names;
    std::multiset<std::string_view> keys;
    for (const TzNameEntry& row : tzidZoneNameTable) {
        names.insert(row.name);
        keys.insert(row.key);
    }
    for (const TzNameEntry& row : winZoneNameTable) {
        names.insert(row.name);
        keys.insert(row.key);
    }
    // Plain sets list a repeated name once, however many rows carry it.
    std::set<std::string_view> repeatedNames;
    std::set<std::string_view> repeatedKeys;
    for (const std::string_view name : names) {
        if (names.count(name) > 1)
            repeatedNames.insert(name);
    }
    for (const std::string_view key : keys) {
        if (keys.count(key) > 1)
            repeatedKeys.insert(key);
    }
    // The names of UTC take the keys of their Etc names and keep the keys that calendars stored for
    // them; London's zone keeps the key GMT and the key GMTSTD of a while.
    EXPECT_EQ(repeatedNames, (std::set<std::string_view>{"CET", "EET", "GMT Standard Time", "GMT-", "GMT0", "Greenwich",
                                                          "UCT", "UTC", "Universal"}));
    EXPECT_EQ(repeatedKeys, (std::set<std::string_view>{"CET", "EET", "ETCGMT", "ETCGMT-", "ETCGMT0", "ETCGREENW",
                                                         "ETCUCT", "ETCUNIV", "ETCUTC", "WCAFRISTD"}));
}

TEST_F(ZoneNameMaps, LookUpNamesKeysOffsetsAndClasses)
{
    EXPECT_EQ(getUtcOffsetOfZoneName("Europe/Berlin"), 60);
    EXPECT_EQ(getUtcOffsetOfZoneName("W. Europe Standard Time"), 60);
    // The spelling without spaces and dots is not the exact name, so it has to be found by its
    // normalised form.
    EXPECT_EQ(getUtcOffsetOfZoneName("WEuropeStandardTime"), 60);
    EXPECT_EQ(getUtcOffsetOfZoneName("Mars/Olympus_Mons"), INT_MAX);
    EXPECT_EQ(getUtcOffsetOfZoneName("Indian Standard Time"), 330);
    EXPECT_EQ(getUtcOffsetOfZoneName("Asia/Kolkata"), 330);
    EXPECT_EQ(getUtcOffsetOfZoneName("America/St_Johns"), -210);

    // The same text leads to two keys: the exact name gives USAEASTSTD, while the lookup for any
    // name gives USEASTSTD, as does the normalised form.
    EXPECT_EQ(getZoneKeyOfName("U.S. Eastern Standard Time"), "USAEASTSTD");
    EXPECT_EQ(getZoneKeyOfAnyName("U.S. Eastern Standard Time"), "USEASTSTD");
    // Upper and lower case matter, for names as well as for keys.
    EXPECT_EQ(getZoneKeyOfName("europe/berlin"), "");
    EXPECT_EQ(getZoneKeyOfNormName("USEasternStandardTime"), "USEASTSTD");
    // This lookup does not normalise its argument; a caller has to strip the spaces and dots
    // first.
    EXPECT_EQ(getZoneKeyOfNormName("US Eastern Standard Time"), "");

    EXPECT_EQ(getDstClassOfZoneKey("NEWYORK"), DSTCLASS_OTHER_RULE);
    EXPECT_EQ(getDstClassOfZoneKey("TOKYO"), DSTCLASS_NONE);
    EXPECT_EQ(getDstClassOfZoneKey("LONDON"), DSTCLASS_EUROPE_OTHER);
    EXPECT_EQ(getDstClassOfZoneKey("TURKEYSTD"), DSTCLASS_NONE_TURKEY);
    EXPECT_EQ(getDstClassOfZoneKey("NOSUCHKEY"), DSTCLASS_UNKNOWN);

    EXPECT_EQ(getUtcOffsetOfZoneKey("MOSCOW"), 180);
    EXPECT_EQ(getUtcOffsetOfZoneKey("moscow"), INT_MAX);
    EXPECT_EQ(zoneKeyToNameMap.at("GMT"), "GMT Standard Time");
    EXPECT_EQ(zoneKeyToNameMap.at("WCAFRISTD"), "W. Central Africa Standard Time");
    EXPECT_EQ(zoneKeyToNameMap.at("UTC"), "UTC");
}

// The normalised map holds Olson names as they are, so the German name keeps its blank there.
TEST_F(ZoneNameMaps, GermanNameIsFoundOnlyByItsExactSpelling)
{
    EXPECT_EQ(getZoneKeyOfName(cetLongName), "MEUT");
    // Having a key does not mean having an offset: the name is found above, but the offset lookup
    // still fails.
    EXPECT_EQ(getUtcOffsetOfZoneName(cetLongName), INT_MAX);
    EXPECT_EQ(getZoneKeyOfNormName(cetLongName), "MEUT");
}

TEST_F(ZoneNameMaps, RebuildingChangesNothing)
{
    // Copies, not references; otherwise the maps would be compared with themselves after the
    // rebuild.
    const auto offsets = zoneKeyToOffsetMap;
    const auto names = zoneNameToKeyMap;
    const auto normNames = normZoneNameToKeyMap;
    const auto keyNames = zoneKeyToNameMap;
    const auto classes = zoneKeyToDstClassMap;
    buildAll();
    EXPECT_EQ(zoneKeyToOffsetMap, offsets);
    EXPECT_EQ(zoneNameToKeyMap, names);
    EXPECT_EQ(normZoneNameToKeyMap, normNames);
    EXPECT_EQ(zoneKeyToNameMap, keyNames);
    EXPECT_EQ(zoneKeyToDstClassMap, classes);
    // One entry for each distinct name, 280 by this sum. The number has to be adjusted when a
    // table gains or loses a name.
    EXPECT_EQ(zoneNameToKeyMap.size(), 178u + 105u - 3u);
}

TEST(ZoneNameStrip, SpacesAndDots)
{
    struct Case {
        const char* text;
        const char* stripped;
        const char* dotsUnlessAbbreviated;
    };
    // In the last column a name with a single dot, such as "W. Europe", keeps it, while those with
    // several, such as "U.S." or "A.U.S.", lose them all. Spaces stay there, and an empty text
    // stays empty.
    const Case cases[] = {
        {"U.S. Eastern Standard Time", "USEasternStandardTime", "US Eastern Standard Time"},
        {"W. Europe Standard Time", "WEuropeStandardTime", "W. Europe Standard Time"},
        {"E.South America Standard Time", "ESouthAmericaStandardTime", "E.South America Standard Time"},
        {"Cen. Australia Standard Time", "CenAustraliaStandardTime", "Cen. Australia Standard Time"},
        {"A.U.S. Eastern Standard Time", "AUSEasternStandardTime", "AUS Eastern Standard Time"},
        {"Europe/Berlin", "Europe/Berlin", "Europe/Berlin"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both functions change the string in place, so each gets a fresh copy of the text.
        std::string stripped = c.text;
        stripSpacesAndDots(stripped);
        EXPECT_EQ(stripped, c.stripped);
        std::string dots = c.text;
        stripDotsUnlessAbbreviated(dots);
        EXPECT_EQ(dots, c.dotsUnlessAbbreviated);
    }
}

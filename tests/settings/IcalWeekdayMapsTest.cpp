/*
 * Checks two maps from two-letter weekday codes to numbers, at run time and while compiling. They
 * share their keys and differ in one value: "SU" is 0 in one and 7 in the other. A lookup needs
 * the exact code and gives an empty optional otherwise.
 */
#include "settings/IcalWeekdayMaps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(IcalWeekdayMaps, LookupsDifferOnlyInSunday)
{
    struct Case {
        const char* code;
        std::optional<int> num;
        std::optional<int> isoNum;
    };
    const Case cases[] = {
        {"SU", 0, 7}, {"MO", 1, 1}, {"TU", 2, 2}, {"WE", 3, 3}, {"TH", 4, 4}, {"FR", 5, 5}, {"SA", 6, 6},
        // Not found: unknown, lower case, longer, shorter, empty.
        {"XX", std::nullopt, std::nullopt},
        {"su", std::nullopt, std::nullopt},
        {"SUN", std::nullopt, std::nullopt},
        {"S", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(icalWeekdayNumMap.find(c.code), c.num) << c.code;
        EXPECT_EQ(icalWeekdayIsoNumMap.find(c.code), c.isoNum) << c.code;
    }
}

TEST(IcalWeekdayMaps, IterateInKeyOrder)
{
    // Ordered by the text of the code, not by the day of the week, so "FR" comes first.
    const std::vector<std::string> sortedCodes{"FR", "MO", "SA", "SU", "TH", "TU", "WE"};
    for (const auto* map : {&icalWeekdayNumMap, &icalWeekdayIsoNumMap}) {
        ASSERT_EQ(map->size(), 7u);
        std::vector<std::string> codes;
        for (const TextIntEntry& entry : *map)
            codes.emplace_back(entry.key);
        EXPECT_EQ(codes, sortedCodes);
    }
}

// Lookups work while compiling, and the map sorts entries given in any order.
static_assert(icalWeekdayIsoNumMap.find("SU") == 7);
// Given as c, a, b: the lookup must still find "a", and iteration must start there.
static_assert(TextIntMap<3>{{{{"c", 3}, {"a", 1}, {"b", 2}}}}.find("a") == 1);
static_assert(TextIntMap<3>{{{{"c", 3}, {"a", 1}, {"b", 2}}}}.begin()->key == "a");
// An empty map is valid and finds nothing.
static_assert(!TextIntMap<0>{{}}.find("a").has_value());

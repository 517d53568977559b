/*
 * Checks that the link lines of tzdata.zi are turned into groups of names for the same zone, which
 * can be looked up from any name in the group.
 */
#include "platform/TzdataLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TzdataLinks, OtherNamesOfAZone)
{
    // Lines as tzdata.zi holds them: zones, rules, comments and links, some with extra blanks.
    const platform::TzdataLinks links("# version 2025b\n"
                                      "Z Asia/Kolkata 5:53:28 - LMT 1854 Jun 28\n"
                                      "R E 1981 ma - Mar lastSu 1u 1 S\n"
                                      "L Asia/Kolkata Asia/Calcutta\n"
                                      "L Europe/Kyiv Europe/Kiev\r\n"
                                      "L\tEurope/Kyiv   Europe/Zaporozhye\n"
                                      "L Europe/Kyiv Europe/Uzhgorod\n"
                                      "L Europe/Berlin Europe/Kiev\n"  // a second target is ignored
                                      "L Europe/Oslo Europe/Oslo\n"
                                      "L Broken\n"
                                      "L America/Nuuk America/Godthab");
    // The order counts, as the vectors are compared element by element. Europe/Zaporozhye gives
    // its target Europe/Kyiv first, then the target's other links in file order, without itself. A
    // link to itself or without a second name adds nothing, and the last line counts although no
    // newline ends it.
    const struct {
        const char* zoneId;
        std::vector<std::string> otherNames;
    } cases[] = {
        {"Asia/Kolkata", {"Asia/Calcutta"}},
        {"Asia/Calcutta", {"Asia/Kolkata"}},
        {"Europe/Kyiv", {"Europe/Kiev", "Europe/Zaporozhye", "Europe/Uzhgorod"}},
        {"Europe/Zaporozhye", {"Europe/Kyiv", "Europe/Kiev", "Europe/Uzhgorod"}},
        {"Europe/Berlin", {}},
        {"Europe/Oslo", {}},
        {"Broken", {}},
        {"America/Nuuk", {"America/Godthab"}},
        {"Atlantis/Capital", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(links.otherNamesOf(c.zoneId), c.otherNames) << c.zoneId;

    // Without any text there are no links, and a lookup gives an empty list.
    EXPECT_TRUE(platform::TzdataLinks().otherNamesOf("Asia/Kolkata").empty());
}

/*
 * Checks that setIndentWidth limits the width to 1 to 32 and rebuilds the blank string to match:
 * -5 gives one blank, 40 gives 32.
 */
#include "settings/EventSpacing.h"

#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(EventSpacing, IndentWidthIsLimited)
{
    const int saved = CfgVars::spacesBetweenEvts;
    for (const auto& [asked, kept] : {std::pair{0, 1}, {-5, 1}, {1, 1}, {7, 7}, {32, 32}, {40, 32}}) {
        setIndentWidth(asked);
        EXPECT_EQ(CfgVars::spacesBetweenEvts, kept) << asked;
        EXPECT_EQ(eventSpacingStr, std::string(static_cast<std::size_t>(kept), ' ')) << asked;
    }
    EXPECT_EQ(threeBlanksStr, "   ");
    EXPECT_EQ(twoBlanksStr, "  ");
    // Going through the setter restores number and string together.
    setIndentWidth(saved);
}

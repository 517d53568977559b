/*
 * Checks that a scroll code, a thumb position and the current position lead to a target kept
 * between 0 and the maximum.
 */
#include "views/ScrollTarget.h"

#include "views/FwViewIfc.h"

#include <gtest/gtest.h>

namespace {

// Steps past an end stop there: a line up from 5 gives 0, not -5, and a page down from 950 gives
// 1000, not 1050. The code 8 leaves 500 unchanged.
TEST(ScrollTarget, CodesLeadToPositionsWithinTheRange)
{
    struct Case {
        int code;
        int pos;
        int current;
        int target;
    };
    // Lines of 10, pages of 100, positions 0..1000.
    const Case cases[] = {
        {SB_LINEUP, 0, 500, 490},          {SB_LINEDOWN, 0, 500, 510},      {SB_PAGEUP, 0, 500, 400},
        {SB_PAGEDOWN, 0, 500, 600},        {SB_THUMBPOSITION, 733, 500, 733}, {SB_THUMBTRACK, 12, 500, 12},
        {SB_TOP, 0, 500, 0},               {SB_BOTTOM, 0, 500, 1000},       {SB_LINEUP, 0, 5, 0},
        {SB_PAGEDOWN, 0, 950, 1000},       {SB_THUMBPOSITION, -3, 500, 0},  {SB_THUMBPOSITION, 5000, 0, 1000},
        {8, 0, 500, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scrollTargetOf(c.code, c.pos, c.current, 10, 100, 1000), c.target)
            << "code " << c.code << " from " << c.current;
    // Content shorter than the view leaves nothing to scroll.
    EXPECT_EQ(scrollTargetOf(SB_BOTTOM, 0, 0, 10, 100, -20), 0);
}

}  // namespace

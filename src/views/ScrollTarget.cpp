/*
 * Works out a scroll target in two stages: the raw position that a code asks for, then one clamp
 * that brings every result into range.
 */
#include "views/ScrollTarget.h"

#include "views/FwViewIfc.h"

#include <algorithm>

namespace {

int unclampedTarget(int i_code, int i_pos, int i_current, int i_lineStep, int i_pageStep, int i_max)
{
    switch (i_code) {
    case SB_LINEUP:
        return i_current - i_lineStep;
    case SB_LINEDOWN:
        return i_current + i_lineStep;
    case SB_PAGEUP:
        return i_current - i_pageStep;
    case SB_PAGEDOWN:
        return i_current + i_pageStep;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return i_pos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return i_max;
    default:
        return i_current;
    }
}

}  // namespace

int scrollTargetOf(int i_code, int i_pos, int i_current, int i_lineStep, int i_pageStep, int i_max)
{
    // The upper bound is raised to 0 because std::clamp needs its low bound not above the high
    // one; an i_max of -5 gives 0.
    return std::clamp(unclampedTarget(i_code, i_pos, i_current, i_lineStep, i_pageStep, i_max), 0,
                      std::max(i_max, 0));
}

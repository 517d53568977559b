/*
 * Keeps the blank strings between events in step with the setting for their width.
 */
#include "settings/EventSpacing.h"

#include "settings/CfgVars.h"

#include <algorithm>

std::string eventSpacingStr = "   ";
std::string threeBlanksStr = "   ";
std::string twoBlanksStr = "  ";

void setIndentWidth(int i_count)
{
    // 0 or a negative count becomes 1, and 40 becomes 32.
    const int count = std::clamp(i_count, 1, 32);
    CfgVars::spacesBetweenEvts = count;
    eventSpacingStr.assign(static_cast<std::size_t>(count), ' ');
    // These two keep their fixed widths whatever the count.
    threeBlanksStr = "   ";
    twoBlanksStr = "  ";
}

/*
 * Finds the cloud list entry under a click: a drawing resets the records and notes its lines, and
 * findCloudListEntryAt() searches them later.
 */
#include "cloud/CloudListHitRects.h"

#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"

std::vector<CloudListHitRect> cloudListHitRects;

void resetCloudListHitRects(std::size_t i_entryCount)
{
    cloudListHitRects.assign(i_entryCount, CloudListHitRect{});
}

void recordCloudListLine(std::size_t i_index, const std::string& i_entryName, int i_leftX, int i_rightX, int i_topY)
{
    if (i_index >= cloudListHitRects.size())
        return;
    CloudListHitRect& record = cloudListHitRects[i_index];
    record.entryName = i_entryName;
    record.leftX = i_leftX;
    record.rightX = i_rightX;
    record.topY = i_topY;
}

int findCloudListEntryAt(int i_x, int i_y)
{
    for (std::size_t i = 0; i < cloudListHitRects.size(); ++i) {
        const CloudListHitRect& record = cloudListHitRects[i];
        if (!record.isDrawn() || i_x < record.leftX || i_x > record.rightX)
            continue;
        // Both bounds are inclusive: topY 100, rowDiffRest 2 and font height 16 cover 98 to 118.
        // Where rows overlap, the lower index wins.
        if (i_y >= record.topY - CfgVars::rowDiffRest && i_y <= record.topY + CfgVars::rowDiffRest + displayFontHeight)
            return static_cast<int>(i);
    }
    return -1;
}

/*
 * Row hit test for laid-out records; both band edges count.
 */
#include "event/EventLayoutPos.h"

#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"

bool EventLayoutPos::isNearY(int i_y) const
{
    return y - CfgVars::rowDiffRest <= i_y && i_y <= y + displayFontHeight;
}

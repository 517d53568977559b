#include "event/EventLayoutPos.h"

#include "settings/CfgVars.h"

bool EventLayoutPos::isNearY(int i_y, int i_lineHeight) const
{
    return y - CfgVars::rowDiffRest <= i_y && i_y <= y + i_lineHeight;
}

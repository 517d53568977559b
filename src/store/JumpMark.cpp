/*
 * Keeps one marked day and its switch; clearing leaves the date, which therefore counts only while
 * isJumpMarkOn is set.
 */
#include "store/JumpMark.h"

#include "settings/CfgVars.h"

bool isJumpMarkOn = false;
CDate jumpMarkDate{nullDate};

void setJumpMark(const CDate& i_date)
{
    isJumpMarkOn = true;
    jumpMarkDate = i_date;
}

void clearJumpMark()
{
    isJumpMarkOn = false;
}

bool isInvertedGoToLine(const CDate& i_date)
{
    return isJumpMarkOn && CfgVars::doInvertCompleteGoToLine && jumpMarkDate == i_date;
}

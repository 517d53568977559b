/*
 * Keeps one shared go-to date and tells whether a row draws inverted.
 */
#include "navigation/GoToLine.h"

#include "settings/CfgVars.h"

CDate goToLineDate{nullDate};
bool goToLineActive = false;

bool isInvertedGoToLine(const CDate& i_date)
{
    return goToLineActive && CfgVars::doInvertCompleteGoToLine && goToLineDate == i_date;
}

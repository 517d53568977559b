#include "navigation/DateHistory.h"

#include "datetime/CDate.h"
#include "settings/SettingsDates.h"
#include "views/ViewBase.h"

#include <cstdlib>

CDate lastJumpDate{nullDate};

void storeDateAsHistoryEnd(const CDate& i_date, ViewBase* i_owner, bool i_nearbyRule)
{
    if (i_owner == nullptr || i_date.isNullDate())
        return;
    // The rows the view shows stand for the window's height less its bars.
    const int threshold = i_nearbyRule ? i_owner->getNavigation().getVisibleRowCount() * 3 / 4 : 1;
    const CDate& reference = dateHistoryLast.isNullDate() ? dateHistoryFirst : dateHistoryLast;
    if (!reference.isNullDate() && std::abs(i_date.getAbsDayNum() - reference.getAbsDayNum()) < threshold)
        return;
    if (!dateHistoryLast.isNullDate())
        dateHistoryFirst = dateHistoryLast;
    dateHistoryLast = i_date;
}

#include "fileformats/IcalMonthEnd.h"

#include "fileformats/IcalTimeZones.h"
#include "settings/CfgVars.h"

std::string icalMonthEndDayParts(int i_startDay)
{
    // Without the placing on the last day the program skips those months, as a plain rule does.
    if (!CfgVars::doPlaceMonthlySerEvtOnLastOfMon)
        return {};
    switch (i_startDay) {
    case 29:
        return "BYMONTHDAY=28,29;BYSETPOS=-1";
    case 30:
        return "BYMONTHDAY=28,29,30;BYSETPOS=-1";
    case 31:
        return "BYMONTHDAY=-1";
    default:
        return {};
    }
}

bool hasIcalMonthEndDayParts(std::string_view i_rrule, int i_startDay)
{
    const std::string parts = icalMonthEndDayParts(i_startDay);
    return !parts.empty() && getRRulePartValue(parts, "BYMONTHDAY") == getRRulePartValue(i_rrule, "BYMONTHDAY") &&
           getRRulePartValue(parts, "BYSETPOS") == getRRulePartValue(i_rrule, "BYSETPOS");
}

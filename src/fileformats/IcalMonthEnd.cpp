#include "fileformats/IcalMonthEnd.h"

#include "datetime/CDate.h"
#include "fileformats/IcalTimeZones.h"
#include "settings/CfgVars.h"

namespace {

// The rule's BYMONTHDAY and BYSETPOS are those of i_parts; never for empty parts.
bool hasDayParts(std::string_view i_rrule, const std::string& i_parts)
{
    return !i_parts.empty() && getRRulePartValue(i_parts, "BYMONTHDAY") == getRRulePartValue(i_rrule, "BYMONTHDAY") &&
           getRRulePartValue(i_parts, "BYSETPOS") == getRRulePartValue(i_rrule, "BYSETPOS");
}

}  // namespace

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
    return hasDayParts(i_rrule, icalMonthEndDayParts(i_startDay));
}

std::string icalFeb29YearlyParts(const CDate& i_start)
{
    // Other readers skip the common years under a plain yearly rule from 29 February.
    return i_start.getDay() == 29 && i_start.getMonth() == 2 ? "BYMONTH=2;BYMONTHDAY=-1" : "";
}

bool hasIcalFeb29YearlyParts(std::string_view i_rrule, const CDate& i_start)
{
    return hasDayParts(i_rrule, icalFeb29YearlyParts(i_start));
}

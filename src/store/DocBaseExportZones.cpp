#include "store/DocBase.h"

#include "datetime/ZoneMapLookup.h"
#include "datetime/ZoneRuleTexts.h"
#include "event/Event.h"
#include "store/EventStoreState.h"
#include "store/ExportTimeZones.h"

std::map<std::string, TimeZoneRule> exportTimeZones;
int exportTimeZoneSource = 0;

namespace {

void collectZoneOf(const Event& i_event)
{
    if (i_event.tzid.empty() || i_event.tzData.empty() || exportTimeZones.contains(i_event.tzid))
        return;
    const std::string displayName = lookupTimeZoneMapValue(i_event.tzid);
    TimeZoneRule rule;
    rule.setFromRuleStr(displayName.empty() ? i_event.tzid : displayName, i_event.tzData,
                        getRuleStrYear(i_event.tzData));
    // The rule text carries no summer-time flag: a zone with a switch and an offset of its own has
    // summer time, and its VTIMEZONE needs the DAYLIGHT part.
    rule.hasTimeZoneSummerTime = rule.rruleDl.wMonth != 0 && rule.dlTzOffsetMin != rule.stdTzOffsetMin;
    exportTimeZones.emplace(i_event.tzid, rule);
}

}  // namespace

void DocBase::collectTimeZonesForExport()
{
    if (exportTimeZoneSource != 0 && exportTimeZoneSource != 1)
        return;
    exportTimeZones.clear();
    if (exportTimeZoneSource == 1) {
        for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
            if (dispEvtArray[i].isSelected)
                collectZoneOf(dispEvtArray[i]);
        }
        return;
    }
    for (int i = 0; normEvtArray.exists() && i <= lastNormEvtIdx; ++i)
        collectZoneOf(normEvtArray[i]);
    for (int i = 0; serEvtArray.exists() && i <= lastSerEvtIdx; ++i)
        collectZoneOf(serEvtArray[i]);
}

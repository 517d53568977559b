#include "datetime/SystemZoneBlocks.h"

#include "datetime/QorDateTime.h"
#include "datetime/SysZoneInfo.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneRuleTexts.h"
#include "platform/TzProvider.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// One change of offset at a reading of the zone's clock before it.
struct OffsetChange {
    QorDateTime reading;
    int before = 0;
    int after = 0;

    bool operator==(const OffsetChange& i_other) const
    {
        return std::tie(reading, before, after) == std::tie(i_other.reading, i_other.before, i_other.after);
    }
};

OffsetChange changeOf(const platform::ZoneOffsetChange& i_change)
{
    const SysTime& at = i_change.readingBefore;
    return {QorDateTime(at.wYear, at.wMonth, at.wDay, at.wHour, at.wMinute), i_change.offsetBeforeMin,
            i_change.offsetAfterMin};
}

// The changes the rule makes in the year, in their order.
std::vector<OffsetChange> ruleChangesIn(const TimeZoneRule& i_rule, int i_year)
{
    if (!i_rule.hasTimeZoneSummerTime)
        return {};
    std::vector<OffsetChange> changes{{i_rule.getDlStartInYear(i_year), i_rule.stdTzOffsetMin, i_rule.dlTzOffsetMin},
                                      {i_rule.getStdStartInYear(i_year), i_rule.dlTzOffsetMin, i_rule.stdTzOffsetMin}};
    if (changes[1].reading < changes[0].reading)
        std::swap(changes[0], changes[1]);
    return changes;
}

}  // namespace

std::optional<std::string> systemZoneVTimezoneText(const std::string& i_zoneName, const std::string& i_tzid,
                                                   int i_firstYear, int i_lastYear)
{
    const ZoneTziLookup system = readRegTimeZoneTzi(i_zoneName);
    const int firstYear = i_firstYear - 1;
    const QorDateTime firstReading(firstYear, 1, 1, 0, 0);
    const std::optional<int> firstOffset =
        platform::tzProvider().zoneOffsetAtLocalTime(i_zoneName, firstReading.toSystemTime());
    if (!system.found || !firstOffset)
        return std::nullopt;
    TimeZoneRule rule;
    rule.setFromZoneRuleInfo(system.tzi, i_tzid);
    const std::vector<platform::ZoneOffsetChange> changes =
        platform::tzProvider().zoneOffsetChanges(i_zoneName, firstYear, std::max(firstYear, i_lastYear));
    // The rule holds from the year after the last one whose changes it does not make (a zone's
    // older rules; a switch that the rule's weekday form moves into the next month).
    int ruleYear = firstYear;
    for (int year = firstYear; year <= i_lastYear; ++year) {
        std::vector<OffsetChange> inYear;
        for (const platform::ZoneOffsetChange& change : changes) {
            if (change.readingBefore.wYear == year)
                inYear.push_back(changeOf(change));
        }
        if (inYear != ruleChangesIn(rule, year))
            ruleYear = year + 1;
    }
    if (ruleYear == firstYear)
        return rule.getVTimezoneStrAfter("", ruleYear);
    // Readers take no offset before a block's first part: the first year begins with one.
    std::string parts = icalZonePartStr(false, firstReading, "", *firstOffset, *firstOffset);
    for (const platform::ZoneOffsetChange& change : changes) {
        if (change.readingBefore.wYear < ruleYear)
            parts += icalZonePartStr(change.isDaylightAfter, changeOf(change).reading, "", change.offsetBeforeMin,
                                     change.offsetAfterMin);
    }
    return rule.getVTimezoneStrAfter(parts, ruleYear);
}

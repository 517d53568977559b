#include "fileformats/IcalLocalClockZone.h"

#include "datetime/DateTexts.h"
#include "datetime/DateTimeTexts.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/TzNameTables.h"
#include "datetime/ZoneClockAgreement.h"
#include "fileformats/IcalProperties.h"
#include "platform/TzProvider.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace {

// The zone files list switches up to 2037 at most; after that every zone repeats the switches of
// a year by its rule.
constexpr int lastListedSwitchYear = 2037;

// The longest a step of the frequency can take, in days; a step within a day counts a day.
long long longestStepDays(const std::string& i_freq)
{
    if (i_freq == "YEARLY")
        return 366;
    if (i_freq == "MONTHLY")
        return 31;
    return i_freq == "WEEKLY" ? 7 : 1;
}

long long positiveNumberOf(const std::string& i_text, long long i_default)
{
    long long number = 0;
    const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), number);
    return error == std::errc() && end == i_text.data() + i_text.size() && number > 0 ? number : i_default;
}

// The last day on which an occurrence starts, by the RRULE's UNTIL or COUNT; i_open without either.
CDate lastStartDay(const std::string& i_rrule, const CDate& i_start, const CDate& i_open)
{
    const std::string until = getRRulePartValue(i_rrule, "UNTIL");
    if (until.size() >= 8 && isCompactDateStr(until.substr(0, 8))) {
        int year = 0;
        int month = 0;
        int day = 0;
        splitCompactDateStr(until.substr(0, 8), year, month, day);
        return std::clamp(CDate(day, month, year), i_start, i_open);
    }
    const long long count = positiveNumberOf(getRRulePartValue(i_rrule, "COUNT"), 0);
    if (count == 0)
        return i_open;
    const long long interval = positiveNumberOf(getRRulePartValue(i_rrule, "INTERVAL"), 1);
    const long long maxDays = i_open.getAbsDayNum() - i_start.getAbsDayNum();
    const long long steps = std::min(count - 1, maxDays);
    CDate last = i_start;
    last.addDays(static_cast<int>(std::min(steps * std::min(interval, maxDays) *
                                               longestStepDays(getRRulePartValue(i_rrule, "FREQ")),
                                           maxDays)));
    return last;
}

// The rule of the zone tables: a zone of the local standard offset keeps the local clock only when
// both have summer time or neither has (a series of Lagos moves beside Berlin's summer time).
bool doesTableZoneKeepLocalClock(const IcalZoneFacts& i_zone)
{
    const bool sameStdOffset = !i_zone.isDefined || i_zone.stdOffsetMin == localStdUtcOffsetMin;
    const bool isEuropean =
        i_zone.tableDstClass == DSTCLASS_EUROPE_CET || i_zone.tableDstClass == DSTCLASS_EUROPE_OTHER;
    const bool hasNone = i_zone.tableDstClass == DSTCLASS_NONE || i_zone.tableDstClass == DSTCLASS_NONE_TURKEY;
    const bool hasLocalSummerTime = activeZoneRule.hasTimeZoneSummerTime ? isEuropean : hasNone;
    return i_zone.tableUtcOffsetMin == localStdUtcOffsetMin && sameStdOffset &&
           (i_zone.isDefined || hasLocalSummerTime);
}

// The zone that the file defines as i_tzid, read by its observances; nothing when it defines none.
std::optional<NamedZone> fileZoneOf(const std::string& i_tzid)
{
    const auto observances = icalZoneObservances.find(i_tzid);
    if (observances == icalZoneObservances.end())
        return std::nullopt;
    // Named apart from the system's zones and from the same name in another file.
    const IcalZoneObservances& zone = observances->second;
    return NamedZone{"file " + std::to_string(icalZonesGeneration.load()) + " " + i_tzid,
                     [&zone](const QorDateTime& i_reading) { return zone.offsetAtLocal(i_reading); }};
}

// The comparison of doesIcalZoneKeepLocalClock, made anew.
bool doesZoneKeepLocalClock(const std::string& i_tzid, const IcalZoneFacts& i_zone, const IcalZoneSpan& i_span)
{
    // The tables know a zone by its standard offset and a class of summer time, not by the dates
    // on which its clocks switch: Cairo's summer time is no Johannesburg time, Athens' no Cairo time.
    const NamedZone localZone{localClockZoneName(), {}};
    std::optional<bool> alike;
    if (!i_zone.isDefined) {
        alike = doZonesReadAlike({i_tzid, {}}, localZone, i_span.first, i_span.last);
    } else if (const std::optional<NamedZone> fileZone = fileZoneOf(i_tzid)) {
        alike = doZonesReadAlike(*fileZone, localZone, i_span.first, i_span.last);
    }
    return alike ? *alike : doesTableZoneKeepLocalClock(i_zone);
}

// The answer of i_compare for the zone of the TZID, defined by the file or not, beside the zone
// i_other over the span. The events of a file name a few zones over and over, with like spans:
// each zone and span is compared once.
bool knownComparison(const std::string& i_tzid, bool i_isDefined, const std::string& i_other,
                     const IcalZoneSpan& i_span, const std::function<bool()>& i_compare)
{
    using Key = std::tuple<std::string, bool, std::string, int, int>;
    thread_local std::map<Key, bool> known;
    thread_local std::pair<unsigned, unsigned> knownOf{0, 0};
    constexpr std::size_t maxKnown = 5000;
    const std::pair<unsigned, unsigned> now{platform::tzProviderChangeCount(), icalZonesGeneration.load()};
    if (knownOf != now || known.size() >= maxKnown) {
        known.clear();
        knownOf = now;
    }
    Key key{i_tzid, i_isDefined, i_other, i_span.first.getMonthIndex(), i_span.last.getMonthIndex()};
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const bool answer = i_compare();
    known.emplace(std::move(key), answer);
    return answer;
}

}  // namespace

IcalZoneSpan icalZoneSpanOf(const IcalComponent& i_vevent, const CDate& i_start, const CDate& i_end)
{
    const CDate open(31, 12, std::max(i_start.getYear() + 1, lastListedSwitchYear + 1));
    std::string rrule;
    getIcalPropValue(i_vevent, "RRULE", rrule);
    CDate last = rrule.empty() ? i_start : lastStartDay(rrule, i_start, open);
    last.addDays(std::max(i_end.getAbsDayNum() - i_start.getAbsDayNum(), 0) + 1);
    return {.first = i_start.getPrevDay(), .last = std::min(last, open)};
}

bool doesIcalZoneKeepLocalClock(const std::string& i_tzid, const IcalZoneFacts& i_zone, const IcalZoneSpan& i_span)
{
    // The local zone stands in the key by its key name.
    return knownComparison(i_tzid, i_zone.isDefined, activeZoneRule.tzidStr, i_span,
                           [&] { return doesZoneKeepLocalClock(i_tzid, i_zone, i_span); });
}

bool doesIcalZoneReadAsSystemZone(const std::string& i_tzid, const std::string& i_systemName,
                                  const IcalZoneSpan& i_span)
{
    return knownComparison(i_tzid, true, "system " + i_systemName, i_span, [&] {
        const std::optional<NamedZone> fileZone = fileZoneOf(i_tzid);
        return fileZone && doZonesReadAlike(*fileZone, {i_systemName, {}}, i_span.first, i_span.last) == true;
    });
}

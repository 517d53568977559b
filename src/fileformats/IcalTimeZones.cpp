#include "fileformats/IcalTimeZones.h"

#include "datetime/CDate.h"
#include "datetime/DateTimeTexts.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/TzNameTables.h"
#include "datetime/ZoneConversions.h"
#include "datetime/ZoneNameMaps.h"
#include "fileformats/IcalReadEffects.h"
#include "datetime/ZoneRuleTexts.h"
#include "fileformats/CalendarFileShape.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"
#include "platform/TzProvider.h"
#include "settings/IcalWeekdayMaps.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <iostream>
#include <optional>

std::map<std::string, TimeZoneRule> icalTimeZoneMap;
std::map<std::string, IcalZoneObservances> icalZoneObservances;
std::atomic<unsigned> icalZonesGeneration{0};
bool icalUsesTzid = false;
bool icalFileHasVTimezone = false;
bool icalVTimezoneRulesOk = true;
std::set<std::string> icalUsedTzids;
std::vector<std::string> icalUnsupportedZoneEvents;
std::vector<std::string> icalUndefinedZoneEvents;
int icalZoneErrorCount = 0;

namespace {

// What the event reader asks of the zones that a file defined, found once per zone rather than
// for each event that takes one.
std::map<std::string, IcalZoneFacts> icalZoneFactsMap;

std::string_view propertyValue(const IcalComponent& i_component, std::string_view i_name)
{
    const IcalContentLine* line = i_component.findProperty(i_name);
    return line == nullptr ? std::string_view() : line->value;
}

bool hasOffsetTooLargeToRead(const IcalComponent& i_zone)
{
    return std::any_of(i_zone.subComponents.begin(), i_zone.subComponents.end(), [](const IcalComponent& i_part) {
        return holdsNumberTooLargeToRead(propertyValue(i_part, "TZOFFSETFROM")) ||
               holdsNumberTooLargeToRead(propertyValue(i_part, "TZOFFSETTO"));
    });
}

// A switch rule that goes on for ever: the part is in force from its DTSTART on.
bool hasOpenEndedRRule(const IcalComponent& i_part)
{
    const std::string_view rrule = propertyValue(i_part, "RRULE");
    return !rrule.empty() && getRRulePartValue(rrule, "UNTIL").empty() && getRRulePartValue(rrule, "COUNT").empty();
}

bool isStandardPart(const IcalComponent& i_part)
{
    return equalsIgnoringAsciiCase(i_part.name, "STANDARD");
}

// The DTSTART texts are YYYYMMDDTHHMMSS, so the later start compares greater as text.
const IcalComponent* latestPart(const IcalComponent& i_zone, bool (*i_accept)(const IcalComponent&))
{
    const IcalComponent* latest = nullptr;
    for (const IcalComponent& part : i_zone.subComponents) {
        if (i_accept(part) && (latest == nullptr || propertyValue(part, "DTSTART") >= propertyValue(*latest, "DTSTART")))
            latest = &part;
    }
    return latest;
}

void readPartStart(const IcalComponent& i_part, QorDateTime& o_start)
{
    const std::string_view start = propertyValue(i_part, "DTSTART");
    if (start.empty())
        return;
    try {
        o_start.setFromIcalStr(std::string(start));
    } catch (const UsrError&) {
        // A start that is no date-time leaves the default: no switch date.
    }
}

void readPartOffset(const IcalComponent& i_part, int& o_offset)
{
    if (const std::optional<int> offset = readIcalUtcOffset(propertyValue(i_part, "TZOFFSETTO")))
        o_offset = *offset;
}

// The part's RRULE into o_rule, with the Windows form's hour and minute taken from the offset.
void readPartRRule(const IcalComponent& i_part, int i_offset, const QorDateTime& i_start, SysTime& o_rule)
{
    const std::string_view rrule = propertyValue(i_part, "RRULE");
    if (rrule.empty())
        return;
    icalVTimezoneRulesOk = parseVTimezoneRRule(rrule, o_rule) && icalVTimezoneRulesOk;
    // A rule without BYMONTH switches in the month of its start.
    if (o_rule.wMonth == 0)
        o_rule.wMonth = i_start.getDate().getMonth();
    o_rule.wHour = i_offset / 60;
    o_rule.wMinute = i_offset % 60;
}

// The yearly switch of a zone's dated switch: its month, its weekday and which of the month's such
// weekdays it is (5: the last); hour and minute from the offset, as readPartRRule takes them.
SysTime yearlySwitchOf(const IcalZoneObservances::DatedSwitch& i_switch)
{
    const CDate date = i_switch.onset.getDate();
    SysTime rule;
    rule.wMonth = date.getMonth();
    rule.wDay = weekdayOccurrenceOf(date);
    rule.wDayOfWeek = getWeekdayOf(date.getDay(), rule.wMonth, date.getYear()) % 7;
    rule.wHour = i_switch.offsetTo / 60;
    rule.wMinute = i_switch.offsetTo % 60;
    return rule;
}

// The rule of a zone that lists its changes by date: the yearly switches of its latest ones, so
// that other readers get the same clock times from the zone written back.
void takeDatedSwitches(const IcalZoneObservances::DatedSwitches& i_switches, TimeZoneRule& io_rule)
{
    io_rule.stdDtStart = i_switches.standard.onset;
    io_rule.dlDtStart = i_switches.daylight.onset;
    io_rule.stdTzOffsetMin = i_switches.standard.offsetTo;
    io_rule.dlTzOffsetMin = i_switches.daylight.offsetTo;
    io_rule.rruleStd = yearlySwitchOf(i_switches.standard);
    io_rule.rruleDl = yearlySwitchOf(i_switches.daylight);
    io_rule.hasTimeZoneSummerTime = true;
}

// The minutes to subtract from i_moment, a time in the zone the file defines as i_tzid, to get
// local time; 0 with o_zoneError when the file does not define it.
int icalZoneOffsetToLocal(const QorDateTime& i_moment, const std::string& i_tzid, bool& o_zoneError)
{
    if (const auto it = icalTimeZoneMap.find(i_tzid); it != icalTimeZoneMap.end())
        return convertZoneDateTimeToLocal(i_moment, convLocalZoneRule, it->second, "", ZONENAME_KIND_RULE, false,
                                          true);
    o_zoneError = true;
    return 0;
}

// The offset east of UTC of a zone the file names without defining it, at a time in that zone;
// nothing when neither the system nor the program's tables know the name.
std::optional<int> namedZoneOffsetAt(const QorDateTime& i_moment, const std::string& i_tzid)
{
    // The system's zone data follow the rules as the world changes them, which a table in the
    // program cannot: the table serves only names the system does not know ("PST").
    if (const std::optional<int> offset = platform::tzProvider().zoneOffsetAtLocalTime(i_tzid, i_moment.toSystemTime()))
        return offset;
    const int offset = getZoneNameOffsetAt(i_moment, i_tzid);
    return offset == INT_MAX ? std::nullopt : std::optional<int>(offset);
}

// The offset east of UTC of a zone of the file at a time in that zone, by its observances.
std::optional<int> fileZoneOffsetAt(const QorDateTime& i_moment, const std::string& i_tzid)
{
    // Only addVTimezoneToZoneMap adds observances, and with them the zone's rule.
    if (i_tzid.empty())
        return std::nullopt;
    const auto observances = icalZoneObservances.find(i_tzid);
    return observances == icalZoneObservances.end() ? std::nullopt : observances->second.offsetAtLocal(i_moment);
}

IcalZoneFacts zoneFactsOf(const std::string& i_tzid)
{
    IcalZoneFacts facts;
    facts.isDefined = isIcalZoneDefined(i_tzid);
    if (facts.isDefined) {
        facts.stdOffsetMin = getIcalZoneStdOffsetMin(i_tzid);
        facts.ruleText = icalTimeZoneMap.at(i_tzid).getRuleStr();
    }
    const std::string tableKey = getZoneKeyOfAnyName(i_tzid);
    facts.tableUtcOffsetMin = tableKey.empty() ? INT_MAX : getUtcOffsetOfZoneKey(tableKey);
    facts.zoneKey = getZoneKeyOfName(i_tzid);
    facts.tableDstClass = getDstClassOfZoneKey(tableKey);
    return facts;
}

// The date, and its time where that can be read, at the start of a value that is no date-time as
// it stands ("20131009T170000T"); empty when not even the date can be read.
std::string_view readableDateTimePrefix(std::string_view i_value)
{
    if (i_value.size() < 8 || !isCompactDateStr(i_value.substr(0, 8)))
        return {};
    const bool hasTimeMark = i_value.size() > 8 && i_value[8] == 'T';
    std::size_t numTimeDigits = 0;
    while (hasTimeMark && numTimeDigits < 6 && 9 + numTimeDigits < i_value.size() &&
           isDecDigit(i_value[9 + numTimeDigits]))
        ++numTimeDigits;
    if (numTimeDigits < 4)
        return i_value.substr(0, 8);
    return i_value.substr(0, 9 + (numTimeDigits == 6 ? 6 : 4));
}

}  // namespace

std::string normalizeIcalTzid(std::string_view i_tzid)
{
    std::string tzid(i_tzid);
    std::erase(tzid, '"');
    // Blanks around the name (TZID=" Africa/Cairo") are no part of it, for the system's zones as for the tables.
    tzid = trimBlanks(tzid);
    if (!tzid.empty() && tzid.front() == '/')
        tzid.erase(0, 1);
    return tzid;
}

std::string extractIcalTzid(std::string_view i_params)
{
    return normalizeIcalTzid(getIcalParamValue(i_params, "TZID"));
}

std::string getRRulePartValue(std::string_view i_rrule, std::string_view i_name)
{
    std::size_t start = 0;
    while (start < i_rrule.size()) {
        std::size_t end = i_rrule.find(';', start);
        if (end == std::string_view::npos)
            end = i_rrule.size();
        const std::string_view part = i_rrule.substr(start, end - start);
        if (part.size() > i_name.size() && part.starts_with(i_name) && part[i_name.size()] == '=')
            return std::string(part.substr(i_name.size() + 1));
        start = end + 1;
    }
    return {};
}

bool parseVTimezoneRRule(std::string_view i_rrule, SysTime& o_rule)
{
    o_rule = SysTime();
    if (getRRulePartValue(i_rrule, "FREQ") != "YEARLY")
        return false;
    const std::string byDay = getRRulePartValue(i_rrule, "BYDAY");
    if (byDay.empty())
        return false;
    const auto setWeekday = [&o_rule](std::string_view i_code) {
        const std::optional<int> weekday = icalWeekdayNumMap.find(i_code);
        if (weekday)
            o_rule.wDayOfWeek = *weekday;
        return weekday.has_value();
    };
    if (byDay.size() >= 3 && byDay.starts_with("-1")) {
        o_rule.wDay = 5;
        if (!setWeekday(std::string_view(byDay).substr(2, 2)))
            return false;
    } else if (byDay.size() == 3 && isDecDigit(byDay[0]) && !isDecDigit(byDay[1])) {
        o_rule.wDay = byDay[0] - '0';
        if (!setWeekday(std::string_view(byDay).substr(1, 2)))
            return false;
    } else if (byDay.size() >= 5 && byDay.find(',') != std::string::npos) {
        if (!setWeekday(std::string_view(byDay).substr(0, 2)))
            return false;
    } else if (byDay.size() > 2) {
        return false;
    }
    const std::string byMonth = getRRulePartValue(i_rrule, "BYMONTH");
    if (!byMonth.empty())
        o_rule.wMonth = atoiStr(byMonth);
    return true;
}

TimeZoneRule parseVTimezone(const IcalComponent& i_zone)
{
    TimeZoneRule rule;
    rule.tzidStr = normalizeIcalTzid(propertyValue(i_zone, "TZID"));
    const IcalComponent* standard = latestPart(i_zone, [](const IcalComponent& i_part) {
        return isStandardPart(i_part) && hasOpenEndedRRule(i_part);
    });
    const IcalComponent* daylight = latestPart(i_zone, [](const IcalComponent& i_part) {
        return !isStandardPart(i_part) && hasOpenEndedRRule(i_part);
    });
    if (standard == nullptr || daylight == nullptr) {
        if (const std::optional<IcalZoneObservances::DatedSwitches> switches =
                IcalZoneObservances(i_zone).latestDatedSwitches()) {
            takeDatedSwitches(*switches, rule);
            return rule;
        }
        // No switches in force: the latest part alone gives the zone's one offset.
        const IcalComponent* latest = latestPart(i_zone, [](const IcalComponent&) { return true; });
        if (latest == nullptr)
            return rule;
        standard = isStandardPart(*latest) ? latest : nullptr;
        daylight = standard == nullptr ? latest : nullptr;
    }
    if (standard != nullptr) {
        readPartStart(*standard, rule.stdDtStart);
        readPartOffset(*standard, rule.stdTzOffsetMin);
    }
    if (daylight != nullptr) {
        readPartStart(*daylight, rule.dlDtStart);
        readPartOffset(*daylight, rule.dlTzOffsetMin);
    }
    // One part alone: its offset holds all year.
    if (daylight == nullptr) {
        rule.dlTzOffsetMin = rule.stdTzOffsetMin;
        return rule;
    }
    if (standard == nullptr) {
        rule.stdTzOffsetMin = rule.dlTzOffsetMin;
        return rule;
    }
    rule.hasTimeZoneSummerTime = true;
    readPartRRule(*standard, rule.stdTzOffsetMin, rule.stdDtStart, rule.rruleStd);
    readPartRRule(*daylight, rule.dlTzOffsetMin, rule.dlDtStart, rule.rruleDl);
    return rule;
}

void clearIcalTimeZones()
{
    ++icalZonesGeneration;
    icalTimeZoneMap.clear();
    icalZoneObservances.clear();
    icalZoneFactsMap.clear();
}

void addVTimezoneToZoneMap(const IcalComponent& i_zone)
{
    // Such a zone would shift its events by what the first digits say: it is left undefined, and
    // its events are told as zone errors.
    if (hasOffsetTooLargeToRead(i_zone))
        return;
    TimeZoneRule rule = parseVTimezone(i_zone);
    const std::string tzid = rule.tzidStr;
    const auto [added, isNew] = icalTimeZoneMap.try_emplace(tzid, std::move(rule));
    if (isNew) {
        ++icalZonesGeneration;
        icalZoneObservances.insert_or_assign(tzid, IcalZoneObservances(i_zone));
        icalZoneFactsMap.insert_or_assign(tzid, zoneFactsOf(tzid));
    }
}

bool isIcalZoneDefined(const std::string& i_tzid)
{
    return icalTimeZoneMap.contains(i_tzid);
}

int getIcalZoneStdOffsetMin(const std::string& i_tzid)
{
    const auto it = icalTimeZoneMap.find(i_tzid);
    return it == icalTimeZoneMap.end() ? TimeZoneRule().stdTzOffsetMin : it->second.stdTzOffsetMin;
}

const IcalZoneFacts& findIcalZoneFacts(const std::string& i_tzid, IcalZoneFacts& o_found)
{
    if (const auto known = icalZoneFactsMap.find(i_tzid); known != icalZoneFactsMap.end())
        return known->second;
    o_found = zoneFactsOf(i_tzid);
    return o_found;
}

void addUsedTzid(const std::string& i_tzid)
{
    applyOrHoldIcalReadEffect([i_tzid] { icalUsedTzids.insert(i_tzid); });
}

IcalDateTimeText splitIcalDateTimeText(std::string_view i_text)
{
    IcalDateTimeText text;
    std::string_view params;
    splitIcalParamsAndValue(i_text, params, text.value);
    text.tzidParam = getIcalParamValue(params, "TZID");
    text.isDateType = equalsIgnoringAsciiCase(getIcalParamValue(params, "VALUE"), "DATE");
    return text;
}

bool parseIcalDateTimeValue(std::string_view i_text, QorDateTime& o_dt, int i_mode, bool i_keepOnShort,
                            bool& o_zoneError, std::string& o_tzid)
{
    return parseIcalDateTimeText(splitIcalDateTimeText(i_text), o_dt, i_mode, i_keepOnShort, o_zoneError, o_tzid);
}

bool parseIcalDateTimeText(const IcalDateTimeText& i_text, QorDateTime& o_dt, int i_mode, bool i_keepOnShort,
                           bool& o_zoneError, std::string& o_tzid)
{
    o_tzid.clear();
    std::string_view value = i_text.value;
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    if (value.size() < 8) {
        if (!i_keepOnShort)
            o_dt = QorDateTime(nullDate, QorTime(0), false);
        return false;
    }
    o_tzid = normalizeIcalTzid(i_text.tzidParam);
    if (!icalUsesTzid && !i_text.tzidParam.empty())
        applyOrHoldIcalReadEffect([] { icalUsesTzid = true; });
    bool isUtc = value.back() == 'Z';
    std::string_view dt = isUtc ? value.substr(0, value.size() - 1) : value;
    int isLocal = 1;
    if (dt.size() > 8 ? !isIcalDateTimeStr(dt, isLocal) : !isCompactDateStr(dt)) {
        // Today or the moment of reading in place of a value that is no date-time would put the
        // event on a day its sender never wrote: the date written is read where it can be.
        dt = readableDateTimePrefix(value);
        if (dt.empty()) {
            o_dt = QorDateTime(nullDate, QorTime(0), false);
            return true;
        }
        isUtc = value.size() > dt.size() && value[dt.size()] == 'Z';
    }
    if (i_text.isDateType && dt.size() > 8 && dt[8] == 'T')
        dt = dt.substr(0, 8);
    const bool hasTime = dt.size() > 8;
    // The digits are checked above.
    const auto number = [dt](std::size_t i_pos, std::size_t i_len) {
        return static_cast<int>(decStrToUint(dt.substr(i_pos, i_len)));
    };
    const int seconds = dt.size() >= 15 ? number(13, 2) : 0;
    const CDate date(number(6, 2), number(4, 2), number(0, 4));
    const int hour = hasTime ? number(9, 2) : 0;
    const int minute = hasTime ? number(11, 2) : 0;
    // 30 February or 25:00 is no moment: taken as it stands it would become a broken event, and
    // today in its place would hide that the file is wrong.
    if (!isValidCalendarDate(date) || hour > 23 || minute > 59 || seconds > 60) {
        o_dt = QorDateTime(nullDate, QorTime(0), false);
        return true;
    }
    o_dt = QorDateTime(date, QorTime(hour * 60 + minute), hasTime);
    if (!hasTime)
        return false;
    if (isUtc) {
        o_dt.seconds = seconds;
        if (i_mode == 1)
            o_dt.toLocalByZoneRule();
        return false;
    }
    std::optional<int> zoneOffset = fileZoneOffsetAt(o_dt, o_tzid);
    if (!zoneOffset && !o_tzid.empty() && !isIcalZoneDefined(o_tzid))
        zoneOffset = namedZoneOffsetAt(o_dt, o_tzid);
    if (zoneOffset) {
        // The moment in UTC, then as every UTC value.
        o_dt.subMins(*zoneOffset);
        if (i_mode == 1)
            o_dt.toLocalByZoneRule();
        return false;
    }
    if (!o_tzid.empty()) {
        const int offset = icalZoneOffsetToLocal(o_dt, o_tzid, o_zoneError);
        if (offset != 0)
            o_dt.subMins(offset);
    }
    if (i_mode == 0)
        o_dt.toUtcByZoneRule();
    else
        o_dt = getClockReadingOf(o_dt);  // a reading the clock skips is kept as the clock shows its moment
    return false;
}

bool doesIcalZoneRuleFit(const std::string& i_tzid, const QorDateTime& i_zoneTime)
{
    const auto rule = icalTimeZoneMap.find(i_tzid);
    const std::optional<int> offset = fileZoneOffsetAt(i_zoneTime, i_tzid);
    if (rule == icalTimeZoneMap.end() || !offset)
        return true;
    if (!rule->second.hasTimeZoneSummerTime)
        return rule->second.stdTzOffsetMin == *offset;
    // The rule as the event keeps it, read back from its text: a file's part may start its rule in
    // another month than the rule names (DTSTART 1601-01-01 with BYMONTH=4).
    TimeZoneRule kept;
    kept.setFromRuleStr(i_tzid, rule->second.getRuleStr(), i_zoneTime.getDate().getYear());
    return kept.getUtcOffsetAt(i_zoneTime) == *offset;
}

bool isKnownIcalTzid(const std::string& i_tzid)
{
    std::string normName = i_tzid;
    stripSpacesAndDots(normName);
    const std::string key = getZoneKeyOfNormName(normName);
    if (!key.empty()) {
        const int dstClass = getDstClassOfZoneKey(key);
        if (dstClass != DSTCLASS_OTHER_RULE && dstClass != DSTCLASS_UNKNOWN)
            return true;
    }
    SysTime probe;
    probe.wYear = 2000;
    probe.wMonth = 1;
    probe.wDay = 1;
    return platform::tzProvider().zoneOffsetAtLocalTime(i_tzid, probe).has_value();
}

void showIcalFileTimeZonesKeys()
{
    std::cout << "showIcalFileTimeZonesKeys(): Showing keys of " << icalTimeZoneMap.size() << " elements:\n";
    int number = 0;
    for (const auto& [key, rule] : icalTimeZoneMap)
        std::cout << "Element no " << ++number << ": Key = " << key << ", tzIdStr = " << rule.tzidStr << "\n";
}

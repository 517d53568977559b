#include "datetime/SystemZoneBlocks.h"

#include "datetime/CDate.h"
#include "datetime/QorDateTime.h"
#include "datetime/SysZoneInfo.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneRuleTexts.h"
#include "foundation/NumConv.h"
#include "platform/TzProvider.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Weekdays and leap years repeat every 28 years (from 1901 to 2099).
constexpr int yearsOfWeekdayCycle = 28;
// The last year up to which some readers take a yearly rule.
constexpr int lastYearOfShortReaders = 2038;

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

// The system's changes of the year, in their order.
std::vector<OffsetChange> listedChangesIn(const std::vector<platform::ZoneOffsetChange>& i_changes, int i_year)
{
    std::vector<OffsetChange> inYear;
    for (const platform::ZoneOffsetChange& change : i_changes) {
        if (change.readingBefore.wYear == i_year)
            inYear.push_back(changeOf(change));
    }
    return inYear;
}

// One yearly part of a zone's present rule as the system's data make it: the change falls on the
// weekday among the month's days. A POSIX rule's switch at 24:00 (Cairo's after the last Thursday
// of October, Santiago's after the first Saturday) is a day's move that the weekday form of the
// Windows rule cannot name: the days say it exactly, in two parts where it crosses into the next
// month.
struct YearlyPart {
    bool isDaylight = false;
    int month = 0;
    int weekday = 0;  // 0 Sunday .. 6 Saturday
    std::vector<int> days;
    int hour = 0;
    int minute = 0;
    int before = 0;
    int after = 0;

    // The same kind of change in the same month, whatever the days.
    bool operator==(const YearlyPart& i_other) const
    {
        return std::tie(isDaylight, month, weekday, hour, minute, before, after) ==
               std::tie(i_other.isDaylight, i_other.month, i_other.weekday, i_other.hour, i_other.minute,
                        i_other.before, i_other.after);
    }

    std::optional<OffsetChange> changeIn(int i_year) const
    {
        for (const int day : days) {
            if (day <= getNumDaysInMonthOf(month, i_year) && getWeekdayOf(day, month, i_year) % 7 == weekday)
                return OffsetChange{QorDateTime(i_year, month, day, hour, minute), before, after};
        }
        return std::nullopt;
    }

    // Whether the days lie within the month's last seven, whatever the year.
    bool isInLastWeek() const { return month != 2 && days.front() > getNumDaysInMonthOf(month, 2001) - 7; }

    // In the Windows form where the days lie within one occurrence of the weekday (the last one
    // by -1), so that a reader of that form alone (this program's) takes the part near enough;
    // the month's days then pick the switch's own among them, as RFC 5545 reads them.
    std::string rruleLine() const
    {
        const int first = days.front();
        const int last = days.back();
        std::string occurrence;
        if (isInLastWeek())
            occurrence = "-1";
        else if ((first - 1) / 7 == (last - 1) / 7)
            occurrence = intToStr((first - 1) / 7 + 1);
        std::string line = "RRULE:FREQ=YEARLY;BYDAY=" + occurrence +
                           std::string(icalWeekdayCodes[static_cast<std::size_t>(weekday)]) +
                           ";BYMONTH=" + intToStr(month);
        if (occurrence.empty() || days.size() < 7) {
            line += ";BYMONTHDAY=";
            for (const int day : days)
                line += intToStr(day) + (day == days.back() ? "" : ",");
        }
        return line + "\n";
    }
};

std::vector<OffsetChange> partChangesIn(const std::vector<YearlyPart>& i_parts, int i_year)
{
    std::vector<OffsetChange> changes;
    for (const YearlyPart& part : i_parts) {
        if (const std::optional<OffsetChange> change = part.changeIn(i_year))
            changes.push_back(*change);
    }
    std::sort(changes.begin(), changes.end(),
              [](const OffsetChange& i_a, const OffsetChange& i_b) { return i_a.reading < i_b.reading; });
    return changes;
}

// The parts of the yearly rule that makes the changes of i_cycle (the years from i_firstYear
// on, a whole cycle of weekdays and leap years), each part the changes of one kind in one month;
// nothing when the changes of some year are not the parts'.
std::optional<std::vector<YearlyPart>> yearlyPartsOf(const std::vector<platform::ZoneOffsetChange>& i_cycle,
                                                     int i_firstYear)
{
    std::vector<YearlyPart> parts;
    for (const platform::ZoneOffsetChange& change : i_cycle) {
        const SysTime& at = change.readingBefore;
        const YearlyPart kind{change.isDaylightAfter, at.wMonth,  at.wDayOfWeek,          {},
                              at.wHour,               at.wMinute, change.offsetBeforeMin, change.offsetAfterMin};
        auto part = std::ranges::find(parts, kind);
        if (part == parts.end())
            part = parts.insert(parts.end(), kind);
        if (std::ranges::find(part->days, at.wDay) == part->days.end())
            part->days.push_back(at.wDay);
    }
    // Days in two weeks of the month (Santiago's 2nd to 8th) go into a part for each week, each in
    // the Windows form.
    std::vector<YearlyPart> weekParts;
    for (YearlyPart& part : parts) {
        std::ranges::sort(part.days);
        if (part.isInLastWeek()) {
            weekParts.push_back(part);
            continue;
        }
        for (const int day : part.days) {
            if (weekParts.empty() || !(weekParts.back() == part) ||
                (weekParts.back().days.back() - 1) / 7 != (day - 1) / 7) {
                weekParts.push_back(part);
                weekParts.back().days.clear();
            }
            weekParts.back().days.push_back(day);
        }
    }
    parts = std::move(weekParts);
    for (int year = i_firstYear; year < i_firstYear + yearsOfWeekdayCycle; ++year) {
        if (partChangesIn(parts, year) != listedChangesIn(i_cycle, year))
            return std::nullopt;
    }
    return parts;
}

// The first change of each part of the yearly rule, which begins in i_ruleYear. A reader that
// keeps one part of each kind takes the one that starts last: the part of most days of its kind
// does, from its first change in or after i_ruleYear; a part of fewer days (Cairo's switch on
// 1 November) starts at its last change among the listed ones, i_listed, where it has one.
std::vector<OffsetChange> partStarts(const std::vector<YearlyPart>& i_parts, int i_ruleYear,
                                     const std::vector<platform::ZoneOffsetChange>& i_listed)
{
    std::vector<OffsetChange> starts;
    for (const YearlyPart& part : i_parts) {
        const bool isMain = std::ranges::none_of(i_parts, [&part](const YearlyPart& i_other) {
            return i_other.isDaylight == part.isDaylight && i_other.days.size() > part.days.size();
        });
        std::optional<OffsetChange> start;
        for (int year = i_ruleYear - 1; !isMain && !start && year >= i_ruleYear - yearsOfWeekdayCycle; --year) {
            const std::optional<OffsetChange> change = part.changeIn(year);
            const std::vector<OffsetChange> listed = listedChangesIn(i_listed, year);
            if (change && std::ranges::find(listed, *change) != listed.end())
                start = change;
        }
        for (int year = i_ruleYear; !start && year < i_ruleYear + yearsOfWeekdayCycle; ++year)
            start = part.changeIn(year);
        starts.push_back(start.value_or(OffsetChange{}));
    }
    return starts;
}

std::string yearlyPartsText(const std::vector<YearlyPart>& i_parts, const std::vector<OffsetChange>& i_starts)
{
    std::string text;
    for (std::size_t i = 0; i < i_parts.size(); ++i)
        text += icalZonePartStr(i_parts[i].isDaylight, i_starts[i].reading, i_parts[i].rruleLine(), i_parts[i].before,
                                i_parts[i].after);
    return text;
}

}  // namespace

std::optional<std::string> systemZoneVTimezoneText(const std::string& i_zoneName, const std::string& i_tzid,
                                                   int i_firstYear, int i_lastYear)
{
    const ZoneTziLookup system = readRegTimeZoneTzi(i_zoneName);
    const int firstYear = i_firstYear - 1;
    const QorDateTime firstReading(firstYear, 1, 1, 0, 0);
    const platform::TzProvider& provider = platform::tzProvider();
    const std::optional<int> firstOffset = provider.zoneOffsetAtLocalTime(i_zoneName, firstReading.toSystemTime());
    if (!system.found || !firstOffset)
        return std::nullopt;
    TimeZoneRule rule;
    rule.setFromZoneRuleInfo(system.tzi, i_tzid);
    const int lastYear = std::max(firstYear, i_lastYear);
    const std::vector<platform::ZoneOffsetChange> changes = provider.zoneOffsetChanges(i_zoneName, firstYear, lastYear);
    // A block that reaches past the years of short readers is one of a series without end, whose
    // later meetings the rule names: the present rule as the changes after the last year show it,
    // in its Windows form where that names them, else by its days. Up to then the Windows form
    // holds where it names the year's changes, and the program's own reader takes it.
    const bool isRuleReadLater = lastYear > lastYearOfShortReaders;
    const std::vector<platform::ZoneOffsetChange> cycle =
        isRuleReadLater ? provider.zoneOffsetChanges(i_zoneName, lastYear + 1, lastYear + yearsOfWeekdayCycle)
                        : std::vector<platform::ZoneOffsetChange>();
    bool isWindowsFormExact = true;
    for (int year = lastYear + 1; isRuleReadLater && year <= lastYear + yearsOfWeekdayCycle; ++year)
        isWindowsFormExact = isWindowsFormExact && listedChangesIn(cycle, year) == ruleChangesIn(rule, year);
    const std::optional<std::vector<YearlyPart>> exactParts =
        isWindowsFormExact ? std::nullopt : yearlyPartsOf(cycle, lastYear + 1);
    const auto ruleChanges = [&](int i_year) {
        return exactParts ? partChangesIn(*exactParts, i_year) : ruleChangesIn(rule, i_year);
    };
    // The rule holds from the year after the last one whose changes it does not make (a zone's
    // older rules; a switch that the rule's weekday form moves into the next month).
    int ruleYear = firstYear;
    for (int year = firstYear; year <= lastYear; ++year) {
        if (listedChangesIn(changes, year) != ruleChanges(year))
            ruleYear = year + 1;
    }
    // Readers that take a yearly rule only up to 2038, as pytz does (python's icalendar), read the
    // years after it by the changes listed one by one: a zone that switches lists all of its years.
    if (isRuleReadLater && !ruleChanges(lastYear).empty())
        ruleYear = lastYear + 1;
    // Readers take no offset before a block's first part: the first year begins with one.
    const std::vector<OffsetChange> starts = exactParts ? partStarts(*exactParts, ruleYear, changes)
                                                        : std::vector<OffsetChange>();
    std::string parts;
    if (ruleYear != firstYear) {
        parts = icalZonePartStr(false, firstReading, "", *firstOffset, *firstOffset);
        for (const platform::ZoneOffsetChange& change : changes) {
            // A change that starts a part of the rule is written there.
            if (change.readingBefore.wYear < ruleYear && std::ranges::find(starts, changeOf(change)) == starts.end())
                parts += icalZonePartStr(change.isDaylightAfter, changeOf(change).reading, "", change.offsetBeforeMin,
                                         change.offsetAfterMin);
        }
    }
    if (exactParts)
        return "BEGIN:VTIMEZONE\nTZID:" + i_tzid + "\n" + parts + yearlyPartsText(*exactParts, starts) +
               "END:VTIMEZONE\n";
    return rule.getVTimezoneStrAfter(parts, ruleYear);
}

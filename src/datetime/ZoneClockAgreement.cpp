#include "datetime/ZoneClockAgreement.h"

#include "datetime/DayMinutes.h"
#include "datetime/LocalTimeZone.h"
#include "platform/TzProvider.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

// The clock of a zone through one month: its offset at the start of every day and of the day after
// the month, and the reading from which each day with a switch has its new offset.
struct MonthClock {
    std::vector<int> dayStartOffsets;
    // Day of the month * minutesPerDay + minute of the switch.
    std::vector<int> switchReadings;
    bool operator==(const MonthClock&) const = default;
};

// The first minute of the day (1..1440) at which the zone has i_offset, which it has at the start
// of the next day and not at the start of this one.
int switchMinuteOf(const ZoneOffsetReader& i_zone, const CDate& i_day, int i_offset)
{
    int before = 0;
    int after = minutesPerDay;
    while (after - before > 1) {
        const int middle = (before + after) / 2;
        const std::optional<int> offset = i_zone(QorDateTime(i_day, QorTime(middle), true));
        (offset == i_offset ? after : before) = middle;
    }
    return after;
}

std::optional<MonthClock> monthClockOf(const ZoneOffsetReader& i_zone, int i_year, int i_month)
{
    MonthClock clock;
    CDate day(1, i_month, i_year);
    const int numDays = day.getNumDaysInMonth();
    for (int i = 0; i <= numDays; ++i, day.addDays(1)) {
        const std::optional<int> offset = i_zone(QorDateTime(day, QorTime(0), true));
        if (!offset)
            return std::nullopt;
        clock.dayStartOffsets.push_back(*offset);
    }
    day = CDate(1, i_month, i_year);
    for (int i = 0; i < numDays; ++i, day.addDays(1)) {
        const int next = clock.dayStartOffsets[static_cast<std::size_t>(i) + 1];
        if (next != clock.dayStartOffsets[static_cast<std::size_t>(i)])
            clock.switchReadings.push_back(i * minutesPerDay + switchMinuteOf(i_zone, day, next));
    }
    return clock;
}

ZoneOffsetReader systemZoneReader(const std::string& i_zoneName)
{
    return [i_zoneName](const QorDateTime& i_reading) {
        return platform::tzProvider().zoneOffsetAtLocalTime(i_zoneName, i_reading.toSystemTime());
    };
}

// The month clocks of the zones, each found once by its name: the events of a file name a few
// zones over and over, with spans of many years. A test's provider has answers of its own.
std::optional<MonthClock> knownMonthClock(const std::string& i_name, const ZoneOffsetReader& i_zone, int i_year,
                                          int i_month)
{
    thread_local std::map<std::pair<std::string, int>, std::optional<MonthClock>> known;
    thread_local unsigned knownOfProvider = 0;
    constexpr std::size_t maxKnown = 5000;
    if (knownOfProvider != platform::tzProviderChangeCount() || known.size() >= maxKnown) {
        known.clear();
        knownOfProvider = platform::tzProviderChangeCount();
    }
    auto [it, isNew] = known.try_emplace({i_name, i_year * 12 + i_month});
    if (isNew)
        it->second = monthClockOf(i_zone, i_year, i_month);
    return it->second;
}

}  // namespace

std::optional<bool> doZonesReadAlike(const NamedZone& i_zoneA, const NamedZone& i_zoneB, const CDate& i_first,
                                     const CDate& i_last)
{
    if (i_zoneA.name == i_zoneB.name)
        return true;
    const ZoneOffsetReader readerA = i_zoneA.offsetAt ? i_zoneA.offsetAt : systemZoneReader(i_zoneA.name);
    const ZoneOffsetReader readerB = i_zoneB.offsetAt ? i_zoneB.offsetAt : systemZoneReader(i_zoneB.name);
    for (int month = i_first.getMonthIndex(); month <= i_last.getMonthIndex(); ++month) {
        const int year = (month - 1) / 12;
        const std::optional<MonthClock> a = knownMonthClock(i_zoneA.name, readerA, year, month - 12 * year);
        const std::optional<MonthClock> b = a ? knownMonthClock(i_zoneB.name, readerB, year, month - 12 * year)
                                              : std::nullopt;
        if (!b)
            return std::nullopt;
        if (*a != *b)
            return false;
    }
    return true;
}

std::string localClockZoneName()
{
    const platform::TzProvider& provider = platform::tzProvider();
    return activeZoneRule.tzidStr == computerZoneRule.tzidStr ? provider.computerZoneName()
                                                                : provider.zoneNameOf(activeZoneRule.tzidStr);
}

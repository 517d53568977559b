#include "datetime/ZoneClockAgreement.h"

#include "datetime/LocalTimeZone.h"
#include "platform/TzProvider.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int minutesPerDay = 1440;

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

// Month by month from i_first's to i_last's; nothing as soon as a month cannot be told.
template <typename CompareMonth>
std::optional<bool> everyMonthAlike(const CDate& i_first, const CDate& i_last, const CompareMonth& i_compare)
{
    for (int month = i_first.getMonthIndex(); month <= i_last.getMonthIndex(); ++month) {
        const int year = (month - 1) / 12;
        const std::optional<bool> alike = i_compare(year, month - 12 * year);
        if (!alike || !*alike)
            return alike;
    }
    return true;
}

ZoneOffsetReader systemZoneReader(const std::string& i_zoneName)
{
    return [i_zoneName](const QorDateTime& i_reading) {
        return platform::tzProvider().zoneOffsetAtLocalTime(i_zoneName, i_reading.toSystemTime());
    };
}

// The month clocks of the system's zones, each asked of the system once: the events of a file name
// a few zones over and over, with spans of many years. A test's provider has answers of its own.
const std::optional<MonthClock>& systemMonthClock(const std::string& i_zoneName, int i_year, int i_month)
{
    thread_local std::map<std::pair<std::string, int>, std::optional<MonthClock>> known;
    thread_local unsigned knownOfProvider = 0;
    constexpr std::size_t maxKnown = 5000;
    if (knownOfProvider != platform::tzProviderChangeCount() || known.size() >= maxKnown) {
        known.clear();
        knownOfProvider = platform::tzProviderChangeCount();
    }
    auto [it, isNew] = known.try_emplace({i_zoneName, i_year * 12 + i_month});
    if (isNew)
        it->second = monthClockOf(systemZoneReader(i_zoneName), i_year, i_month);
    return it->second;
}

// Whether a month's clock is the system zone's in that month; nothing when either cannot be told.
// The clock is a copy: asking for the system zone's may empty the store it came from.
std::optional<bool> matchesSystemMonth(std::optional<MonthClock> i_clock, const std::string& i_systemZone,
                                       int i_year, int i_month)
{
    if (!i_clock)
        return std::nullopt;
    const std::optional<MonthClock>& other = systemMonthClock(i_systemZone, i_year, i_month);
    return other ? std::optional<bool>(*i_clock == *other) : std::nullopt;
}

}  // namespace

std::optional<bool> doesZoneReadAsSystemZone(const ZoneOffsetReader& i_zone, const std::string& i_systemZone,
                                             const CDate& i_first, const CDate& i_last)
{
    return everyMonthAlike(i_first, i_last, [&](int i_year, int i_month) {
        return matchesSystemMonth(monthClockOf(i_zone, i_year, i_month), i_systemZone, i_year, i_month);
    });
}

std::optional<bool> doSystemZonesReadAlike(const std::string& i_zoneA, const std::string& i_zoneB,
                                           const CDate& i_first, const CDate& i_last)
{
    if (i_zoneA == i_zoneB)
        return true;
    return everyMonthAlike(i_first, i_last, [&](int i_year, int i_month) {
        return matchesSystemMonth(systemMonthClock(i_zoneA, i_year, i_month), i_zoneB, i_year, i_month);
    });
}

std::string localClockZoneName()
{
    const platform::TzProvider& provider = platform::tzProvider();
    return activeZoneRule.tzidStr == computerZoneRule.tzidStr ? provider.computerZoneName()
                                                                : provider.zoneNameOf(activeZoneRule.tzidStr);
}

#include "datetime/ZoneClockAgreement.h"

#include "datetime/DayMinutes.h"
#include "datetime/LocalTimeZone.h"
#include "platform/SysTime.h"
#include "platform/TzProvider.h"

#include <algorithm>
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

// The month clocks of the zones, each found once by its name. A test's provider has answers of its own.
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

// The offset changes of a system zone, each at its moment in minutes (UTC) with the offsets around it.
struct OffsetStep {
    long long atMinute = 0;
    int offsetBefore = 0;
    int offsetAfter = 0;
    bool operator==(const OffsetStep&) const = default;
};

struct ZoneSteps {
    int firstYear = 0;
    int lastYear = -1;
    std::vector<OffsetStep> steps;
};

long long minuteOfDay(const CDate& i_day)
{
    return static_cast<long long>(i_day.getAbsDayNum()) * minutesPerDay;
}

std::vector<OffsetStep> systemZoneSteps(const std::string& i_name, int i_firstYear, int i_lastYear)
{
    std::vector<OffsetStep> steps;
    for (const platform::ZoneOffsetChange& change :
         platform::tzProvider().zoneOffsetChanges(i_name, i_firstYear, i_lastYear)) {
        const SysTime& reading = change.readingBefore;
        steps.push_back({minuteOfDay(CDate(reading.wDay, reading.wMonth, reading.wYear)) + reading.wHour * 60 +
                             reading.wMinute - change.offsetBeforeMin,
                         change.offsetBeforeMin, change.offsetAfterMin});
    }
    return steps;
}

// How a month reads in two zones. Both read alike through it; same: moreover their offsets agree at
// every moment from some days before the month to some days after it.
enum class MonthAgreement : std::uint8_t { notYet, cannotTell, differ, alike, same };

// The months of a pair of zones, from firstMonth on, as far as they were compared.
struct PairMonths {
    int firstMonth = 0;
    std::vector<MonthAgreement> months;

    // Makes room for the months from i_first to i_last, keeping what is known.
    void cover(int i_first, int i_last)
    {
        if (months.empty())
            firstMonth = i_first;
        const int first = std::min(firstMonth, i_first);
        const int last = std::max(firstMonth + static_cast<int>(months.size()) - 1, i_last);
        months.insert(months.begin(), static_cast<std::size_t>(firstMonth - first), MonthAgreement::notYet);
        months.resize(static_cast<std::size_t>(last - first + 1), MonthAgreement::notYet);
        firstMonth = first;
    }
    MonthAgreement& at(int i_month) { return months[static_cast<std::size_t>(i_month - firstMonth)]; }
};

// What the comparisons found, for the provider in use: the events of a file name a few zones over
// and over, with spans that differ by their start. Each month of a pair is compared once, so that a
// file costs the same per event however many zones it names and in whatever order.
struct AgreementMemo {
    unsigned ofProvider = 0;
    std::map<std::string, ZoneSteps> zoneSteps;
    std::map<std::pair<std::string, std::string>, PairMonths> pairs;

    void forgetWhenStale()
    {
        constexpr std::size_t maxZones = 1000;
        if (ofProvider != platform::tzProviderChangeCount() || zoneSteps.size() > maxZones ||
            pairs.size() > maxZones) {
            zoneSteps.clear();
            pairs.clear();
            ofProvider = platform::tzProviderChangeCount();
        }
    }

    // The system zone's steps through the years, fetched once for a range around them.
    const std::vector<OffsetStep>& stepsOf(const std::string& i_name, int i_firstYear, int i_lastYear)
    {
        ZoneSteps& known = zoneSteps[i_name];
        if (known.firstYear > i_firstYear || known.lastYear < i_lastYear) {
            const bool isEmpty = known.lastYear < known.firstYear;
            known.firstYear = isEmpty ? i_firstYear : std::min(known.firstYear, i_firstYear);
            known.lastYear = isEmpty ? i_lastYear : std::max(known.lastYear, i_lastYear);
            known.steps = systemZoneSteps(i_name, known.firstYear, known.lastYear);
        }
        return known.steps;
    }
};

AgreementMemo& agreementMemo()
{
    thread_local AgreementMemo memo;
    return memo;
}

// The steps within [i_from, i_to).
std::pair<std::vector<OffsetStep>::const_iterator, std::vector<OffsetStep>::const_iterator>
stepsWithin(const std::vector<OffsetStep>& i_steps, long long i_from, long long i_to)
{
    const auto byMoment = [](const OffsetStep& i_step, long long i_minute) { return i_step.atMinute < i_minute; };
    return {std::lower_bound(i_steps.begin(), i_steps.end(), i_from, byMoment),
            std::lower_bound(i_steps.begin(), i_steps.end(), i_to, byMoment)};
}

// The comparison of two zones month by month, with the system zones' steps at hand.
class ZonePairComparison {
public:
    ZonePairComparison(const NamedZone& i_zoneA, const NamedZone& i_zoneB, int i_firstYear, int i_lastYear)
        : zoneA(i_zoneA), zoneB(i_zoneB),
          readerA(i_zoneA.offsetAt ? i_zoneA.offsetAt : systemZoneReader(i_zoneA.name)),
          readerB(i_zoneB.offsetAt ? i_zoneB.offsetAt : systemZoneReader(i_zoneB.name))
    {
        if (!i_zoneA.offsetAt && !i_zoneB.offsetAt) {
            // A year more on either side holds the days around the span's first and last month.
            stepsA = &agreementMemo().stepsOf(i_zoneA.name, i_firstYear - 1, i_lastYear + 1);
            stepsB = &agreementMemo().stepsOf(i_zoneB.name, i_firstYear - 1, i_lastYear + 1);
        }
    }

    // A month after one with the same offsets at every moment needs no reading of the clocks when
    // both zones step alike around it; otherwise both months' clocks are read and compared.
    MonthAgreement agreementOf(int i_year, int i_month, MonthAgreement i_monthBefore) const
    {
        const bool stepAlike = doStepAlikeAround(i_year, i_month);
        if (stepAlike && i_monthBefore == MonthAgreement::same)
            return MonthAgreement::same;
        const std::optional<MonthClock> a = knownMonthClock(zoneA.name, readerA, i_year, i_month);
        const std::optional<MonthClock> b = a ? knownMonthClock(zoneB.name, readerB, i_year, i_month) : std::nullopt;
        if (!b)
            return MonthAgreement::cannotTell;
        if (*a != *b)
            return MonthAgreement::differ;
        // Clocks alike with no step or the same steps around the month: the same offset before the
        // first of them, so the same offset all through.
        return stepAlike ? MonthAgreement::same : MonthAgreement::alike;
    }

private:
    // Whether both zones are system zones that step alike from some days before the month to
    // some days after it, further than a reading of their clocks looks.
    bool doStepAlikeAround(int i_year, int i_month) const
    {
        if (!stepsA || !stepsB)
            return false;
        constexpr long long margin = 3LL * minutesPerDay;
        const long long from = minuteOfDay(CDate(1, i_month, i_year)) - margin;
        const long long to = minuteOfDay(CDate(1, i_month % 12 + 1, i_year + i_month / 12)) + margin;
        const auto [firstA, endA] = stepsWithin(*stepsA, from, to);
        const auto [firstB, endB] = stepsWithin(*stepsB, from, to);
        return std::equal(firstA, endA, firstB, endB);
    }

    const NamedZone& zoneA;
    const NamedZone& zoneB;
    const ZoneOffsetReader readerA;
    const ZoneOffsetReader readerB;
    const std::vector<OffsetStep>* stepsA = nullptr;
    const std::vector<OffsetStep>* stepsB = nullptr;
};

}  // namespace

std::optional<bool> doZonesReadAlike(const NamedZone& i_zoneA, const NamedZone& i_zoneB, const CDate& i_first,
                                     const CDate& i_last)
{
    if (i_zoneA.name == i_zoneB.name)
        return true;
    const int firstMonth = i_first.getMonthIndex();
    const int lastMonth = i_last.getMonthIndex();
    if (lastMonth < firstMonth)
        return true;
    AgreementMemo& memo = agreementMemo();
    memo.forgetWhenStale();
    PairMonths& pair = memo.pairs[{i_zoneA.name, i_zoneB.name}];
    pair.cover(firstMonth, lastMonth);
    const ZonePairComparison comparison(i_zoneA, i_zoneB, i_first.getYear(), i_last.getYear());
    for (int month = firstMonth; month <= lastMonth; ++month) {
        MonthAgreement& agreement = pair.at(month);
        if (agreement == MonthAgreement::notYet) {
            const int year = (month - 1) / 12;
            const MonthAgreement before = month > pair.firstMonth ? pair.at(month - 1) : MonthAgreement::notYet;
            agreement = comparison.agreementOf(year, month - 12 * year, before);
        }
        if (agreement == MonthAgreement::cannotTell)
            return std::nullopt;
        if (agreement == MonthAgreement::differ)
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

#pragma once

#include "datetime/QorDateTime.h"
#include "fileformats/IcalContent.h"

#include <atomic>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

// The observances of one VTIMEZONE (its STANDARD and DAYLIGHT parts) as readers of iCal files
// apply them: at a local time the offset of the observance whose latest onset lies at or before
// it, over all parts with their DTSTART, RDATEs and yearly RRULEs. The switch dates of a yearly
// rule come from its BYMONTH and BYDAY (or BYMONTHDAY), not from DTSTART's month and day, so a
// placeholder start such as 16010101T030000 does no harm.
class IcalZoneObservances {
public:
    IcalZoneObservances() = default;
    explicit IcalZoneObservances(const IcalComponent& i_zone);

    // The offset east of UTC in minutes in force at i_local (before every onset, the offset the
    // first one leaves; in the readings an onset skips, the offset before it); none when the zone
    // has no observance.
    std::optional<int> offsetAtLocal(const QorDateTime& i_local) const;

    // A switch of a zone that lists its changes by date: its latest onset of one kind, as a local
    // time before the switch, and the offsets on either side.
    struct DatedSwitch {
        QorDateTime onset{nullDate};
        int offsetFrom = 0;
        int offsetTo = 0;
    };
    struct DatedSwitches {
        DatedSwitch standard;
        DatedSwitch daylight;
    };
    // Of a zone whose parts list their changes by date only (DTSTART and RDATE, no RRULE): its latest
    // standard and daylight switches, when they lie less than a year apart between two offsets, so
    // that the zone still switched yearly when its list ends (and, where the system knows the zone,
    // went on switching after it). Feeds list only the changes of a few
    // years; times before and after them take the yearly switches of these two.
    const std::optional<DatedSwitches>& latestDatedSwitches() const { return datedSwitches; }

private:
    // A yearly switch: in its month, on the n-th (from the end when negative) weekday, or on the
    // first of its month days that is that weekday, or on that month day.
    struct YearlyRule {
        int month = 0;
        int nth = 0;
        int weekday = 0;  // 1 Monday .. 7 Sunday; 0: none
        std::vector<int> monthDays;
        int minuteOfDay = 0;
        int lastYear = INT_MAX;
        long long untilKey = LLONG_MAX;
        // Onsets from outsideFrom to outsideTo are not the rule's: the zone dates its changes there.
        long long outsideFrom = LLONG_MAX;
        long long outsideTo = LLONG_MIN;
        // The onsets of the years from firstKnownYear on as they are first asked for: a file's
        // times lie in a few years, and the events are read on several threads. Copies of the
        // rule share them.
        std::shared_ptr<std::atomic<long long>[]> knownOnsets;
    };
    struct Observance {
        bool isStandard = false;
        // The part has an RRULE, readable or not.
        bool hasRRule = false;
        int offsetFrom = 0;
        int offsetTo = 0;
        long long startKey = 0;
        // DTSTART and the RDATEs, as minute keys of local time.
        std::vector<long long> onsets;
        std::optional<YearlyRule> rule;
    };

    static std::optional<Observance> readObservance(const IcalComponent& i_part);
    static std::optional<YearlyRule> readYearlyRule(std::string_view i_rrule, const QorDateTime& i_start,
                                                    int i_offsetFrom);
    // The latest onset of the observance at or before i_key, a moment in the year i_year; none when
    // there is none.
    static std::optional<long long> latestOnset(const Observance& i_observance, long long i_key, int i_year);
    static std::optional<long long> ruleOnsetInYear(const YearlyRule& i_rule, int i_year);
    // The same, worked out once for each year of the known years.
    static std::optional<long long> knownRuleOnsetInYear(const YearlyRule& i_rule, int i_year);

    // The latest standard and daylight switches of a zone dated throughout, and their yearly
    // observances before the first and after the last dated onset; none for a zone the system
    // knows to have stopped switching after the list.
    void addYearlySwitchesAroundDatedOnsets(const IcalComponent& i_zone);
    static Observance yearlyObservance(const DatedSwitch& i_switch, bool i_isStandard, long long i_firstKey,
                                       long long i_lastKey);

    std::vector<Observance> observances;
    std::optional<DatedSwitches> datedSwitches;
};

// A local moment as minutes since the start of year 1; the seconds are left out.
long long icalMinuteKey(const QorDateTime& i_moment);
// Which of its month's days of that weekday the date is: 1 to 4, or 5 for the last one.
int weekdayOccurrenceOf(const CDate& i_date);

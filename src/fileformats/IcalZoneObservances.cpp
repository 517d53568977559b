/*
 * Reads the STANDARD and DAYLIGHT parts of a VTIMEZONE and tells which UTC offset holds at a local
 * time. The constructor turns each readable part into an observance with dated onsets and perhaps
 * a yearly rule; if no part has an RRULE, it may derive yearly rules from the latest dated
 * switches. offsetAtLocal then asks latestOnset for the last onset of each observance and takes
 * the latest of them all. Moments are compared as minute keys in the local time before the onset.
 * Rule onsets read from the file are remembered by year in atomics, which several threads may fill
 * at once.
 */
#include "fileformats/IcalZoneObservances.h"

#include "datetime/CDate.h"
#include "datetime/DateTimeTexts.h"
#include "datetime/DayMinutes.h"
#include "datetime/ZoneRuleTexts.h"
#include "fileformats/IcalTimeZones.h"
#include "foundation/NumConv.h"
#include "platform/TzProvider.h"
#include "settings/IcalWeekdayMaps.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int maxWeekOfMonth = 5;
// The remembered years run from 1900 to 2199; other years are worked out anew at each call.
constexpr int firstKnownYear = 1900;
constexpr int numKnownYears = 300;
// A year of the known onsets not yet worked out, and a year without onset.
constexpr long long unknownOnset = LLONG_MIN;
// Both marks lie far below any key that an int day number times 1440 can give, so no real onset is
// mistaken for one.
constexpr long long noOnset = LLONG_MIN + 1;

// A DATE or DATE-TIME value of a zone part ("19701025T030000", "19701025T030000Z", "19701025");
// o_isUtc tells a final "Z". None for a value that is no moment.
std::optional<QorDateTime> readMoment(std::string_view i_value, bool& o_isUtc)
{
    o_isUtc = !i_value.empty() && i_value.back() == 'Z';
    const std::string_view body = o_isUtc ? i_value.substr(0, i_value.size() - 1) : i_value;
    int isLocal = 1;
    const bool hasTime = body.size() > 8;
    if (hasTime ? !isIcalDateTimeStr(body, isLocal) : !isCompactDateStr(body))
        return std::nullopt;
    // Reads fixed positions: year at 0 with four digits, month at 4, day at 6, hour at 9 and
    // minute at 11, after the "T" at 8. "19701025T030000" gives 25.10.1970 and minute 180; the
    // seconds are not used.
    const auto number = [body](std::size_t i_pos) { return atoiStr(body.substr(i_pos, i_pos == 0 ? 4 : 2)); };
    const CDate date(number(6), number(4), number(0));
    const int minutes = hasTime ? number(9) * 60 + number(11) : 0;
    // The format test comes first because the positions above need it; this one refuses days the
    // calendar does not have and an hour of 24 or more.
    if (!isValidCalendarDate(date) || minutes >= minutesPerDay)
        return std::nullopt;
    return QorDateTime(date, QorTime(minutes), hasTime);
}

// The minute key of a part's moment in the local time before its onset: a UTC value moves by
// the offset it switches from.
std::optional<long long> readOnsetKey(std::string_view i_value, int i_offsetFrom)
{
    bool isUtc = false;
    const std::optional<QorDateTime> moment = readMoment(i_value, isUtc);
    if (!moment)
        return std::nullopt;
    // Offsets are in minutes. "19701025T010000Z" with an offset of 120 before the switch becomes
    // the key of 03:00 local time.
    return icalMinuteKey(*moment) + (isUtc ? i_offsetFrom : 0);
}

// Empty items are dropped, so "a,,b" gives two. The items are views into i_text, whose characters
// must outlive them; callers keep the text in a named string for that.
std::vector<std::string_view> splitList(std::string_view i_text)
{
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (start <= i_text.size()) {
        const std::size_t comma = std::min(i_text.find(',', start), i_text.size());
        if (comma > start)
            items.push_back(i_text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

// A signed whole number, "+1", "-1" or "2"; none for anything else.
std::optional<int> readSignedNumber(std::string_view i_text)
{
    const bool isNegative = i_text.starts_with('-');
    if (isNegative || i_text.starts_with('+'))
        i_text.remove_prefix(1);
    // One sign at most has been removed, so "+-1" fails here, as does a sign alone. The limit of
    // two digits covers month days and week numbers and keeps the number small.
    if (i_text.empty() || i_text.size() > 2 || !std::all_of(i_text.begin(), i_text.end(), isDecDigit))
        return std::nullopt;
    const int number = atoiStr(i_text);
    return isNegative ? -number : number;
}

// A missing or unreadable offset counts as 0, the offset of UTC.
int offsetOf(const IcalComponent& i_part, std::string_view i_name)
{
    const IcalContentLine* line = i_part.findProperty(i_name);
    const std::optional<int> offset = line == nullptr ? std::nullopt : readIcalUtcOffset(line->value);
    return offset.value_or(0);
}

// The day of the month of the i_nth weekday, counted from the end when negative; 0 when the month
// has no such day.
int nthWeekdayOfMonth(int i_year, int i_month, int i_nth, int i_weekday)
{
    if (i_nth > 0) {
        const int day = getNthWeekdayDayOfMonth(i_year, i_month, std::min(i_nth, maxWeekOfMonth), i_weekday);
        return i_nth < maxWeekOfMonth || day > 3 * 7 ? day : 0;
    }
    // Counts back in weeks from the last such weekday. With the last on the 25th, -1 gives 25 and
    // -4 gives 4; -5 would give -3, so the result is 0.
    const int last = getNthWeekdayDayOfMonth(i_year, i_month, maxWeekOfMonth, i_weekday);
    const int day = last - 7 * (-i_nth - 1);
    return day >= 1 ? day : 0;
}

int yearOfKey(long long i_key)
{
    CDate date;
    date.setFromAbsDayNum(static_cast<int>(i_key / minutesPerDay));
    return date.getYear();
}

// Whether the system knows the zone of the TZID and it changes its offset no more in the two years
// after i_lastYear: a block built from its data lists every change, so its last one ended the
// switching (China's summer time of 1986 to 1991), however a feed's few dated years look.
bool hasSystemZoneStoppedSwitching(const IcalComponent& i_zone, int i_lastYear)
{
    const IcalContentLine* tzidLine = i_zone.findProperty("TZID");
    if (tzidLine == nullptr)
        return false;
    const std::string tzid = normalizeIcalTzid(tzidLine->value);
    const platform::TzProvider& provider = platform::tzProvider();
    const QorDateTime yearAfter(i_lastYear + 1, 1, 1, 0, 0);
    // The first test is needed because a zone the system cannot answer for must not pass as one
    // without changes.
    return provider.zoneOffsetAtLocalTime(tzid, yearAfter.toSystemTime()).has_value() &&
           provider.zoneOffsetChanges(tzid, i_lastYear + 1, i_lastYear + 2).empty();
}

}  // namespace

long long icalMinuteKey(const QorDateTime& i_moment)
{
    // The cast comes before the multiplication, so the product is worked out in long long. Later
    // moments have larger keys, and the difference of two keys is the minutes between them.
    return static_cast<long long>(i_moment.getDate().getAbsDayNum()) * minutesPerDay + i_moment.getTime().getMinutes();
}

int weekdayOccurrenceOf(const CDate& i_date)
{
    // In a month of 31 days the 25th counts as the last (5), since 32 is past the end, while the
    // 24th is the fourth: 23 / 7 + 1. A fourth weekday that is also the last is thus reported as
    // 5.
    const int day = i_date.getDay();
    // The last when a week later lies in the next month.
    return day + 7 > getNumDaysInMonthOf(i_date.getMonth(), i_date.getYear()) ? maxWeekOfMonth : (day - 1) / 7 + 1;
}

IcalZoneObservances::IcalZoneObservances(const IcalComponent& i_zone)
{
    // Parts without a readable DTSTART are left out. The others keep the order of the file, which
    // decides between equal onsets in offsetAtLocal.
    for (const IcalComponent& part : i_zone.subComponents) {
        if (std::optional<Observance> observance = readObservance(part))
            observances.push_back(std::move(*observance));
    }
    // Must follow the loop, because it judges all parts together and appends to the same vector.
    addYearlySwitchesAroundDatedOnsets(i_zone);
}

void IcalZoneObservances::addYearlySwitchesAroundDatedOnsets(const IcalComponent& i_zone)
{
    // One RRULE in any part is enough to stop here, even one that readYearlyRule could not use,
    // since hasRRule tells only that the line exists.
    if (std::any_of(observances.begin(), observances.end(), [](const Observance& i_part) { return i_part.hasRRule; }))
        return;
    struct Latest {
        const Observance* part = nullptr;
        long long key = 0;
    };
    // The latest onset of each kind serves as the pattern for the yearly rules; firstKey and
    // lastKey span the dated onsets of both kinds.
    Latest standard;
    Latest daylight;
    long long firstKey = LLONG_MAX;
    long long lastKey = LLONG_MIN;
    for (const Observance& part : observances) {
        Latest& latest = part.isStandard ? standard : daylight;
        for (const long long key : part.onsets) {
            firstKey = std::min(firstKey, key);
            lastKey = std::max(lastKey, key);
            if (latest.part == nullptr || key > latest.key)
                latest = {&part, key};
        }
    }
    constexpr long long yearMinutes = 365LL * minutesPerDay;
    // Onsets of 30.03.2025 and 26.10.2025 are 210 days apart and pass as one year's pair; a year
    // or more between them shows no yearly rhythm. The zone is asked last: only when both kinds
    // have an onset is lastKey a real key that yearOfKey can turn into a year.
    if (standard.part == nullptr || daylight.part == nullptr || std::abs(standard.key - daylight.key) >= yearMinutes ||
        standard.part->offsetTo == daylight.part->offsetTo || hasSystemZoneStoppedSwitching(i_zone, yearOfKey(lastKey)))
        return;
    const auto switchOf = [](const Latest& i_latest) {
        CDate date;
        date.setFromAbsDayNum(static_cast<int>(i_latest.key / minutesPerDay));
        return DatedSwitch{QorDateTime(date, QorTime(static_cast<int>(i_latest.key % minutesPerDay)), 0),
                           i_latest.part->offsetFrom, i_latest.part->offsetTo};
    };
    // The values are copied out before the push_backs below: these may move the vector's elements,
    // and the part pointers in standard and daylight would then point nowhere.
    datedSwitches = DatedSwitches{switchOf(standard), switchOf(daylight)};
    observances.push_back(yearlyObservance(datedSwitches->standard, true, firstKey, lastKey));
    observances.push_back(yearlyObservance(datedSwitches->daylight, false, firstKey, lastKey));
}

IcalZoneObservances::Observance IcalZoneObservances::yearlyObservance(const DatedSwitch& i_switch, bool i_isStandard,
                                                                      long long i_firstKey, long long i_lastKey)
{
    const CDate date = i_switch.onset.getDate();
    YearlyRule rule;
    rule.month = date.getMonth();
    rule.weekday = getWeekdayOf(date.getDay(), rule.month, date.getYear());
    const int occurrence = weekdayOccurrenceOf(date);
    // The last weekday becomes -1, so that it stays the last in months where it is the fourth. A
    // Sunday on 30 March gives -1, one on 8 March gives 2.
    rule.nth = occurrence == maxWeekOfMonth ? -1 : occurrence;
    rule.minuteOfDay = i_switch.onset.getMinutes();
    // Between the first and the last dated onset the file's own dates count, and latestOnset
    // passes over the rule's onsets there. Without this range the rule could add switches that the
    // file does not have.
    rule.outsideFrom = i_firstKey;
    rule.outsideTo = i_lastKey;
    Observance observance;
    observance.isStandard = i_isStandard;
    observance.offsetFrom = i_switch.offsetFrom;
    observance.offsetTo = i_switch.offsetTo;
    observance.rule = std::move(rule);
    return observance;
}

std::optional<IcalZoneObservances::Observance> IcalZoneObservances::readObservance(const IcalComponent& i_part)
{
    const IcalContentLine* startLine = i_part.findProperty("DTSTART");
    bool isUtc = false;
    const std::optional<QorDateTime> start =
        startLine == nullptr ? std::nullopt : readMoment(startLine->value, isUtc);
    // Without a start there is neither an onset nor a time of day for a rule, so the whole part is
    // given up.
    if (!start)
        return std::nullopt;
    // Read before the keys are made, because UTC values are moved by it.
    const int offsetFrom = offsetOf(i_part, "TZOFFSETFROM");
    Observance observance;
    observance.isStandard = equalsIgnoringAsciiCase(i_part.name, "STANDARD");
    observance.offsetFrom = offsetFrom;
    observance.offsetTo = offsetOf(i_part, "TZOFFSETTO");
    observance.startKey = icalMinuteKey(*start) + (isUtc ? offsetFrom : 0);
    // DTSTART is an onset itself, also when a rule follows. An RDATE item that cannot be read is
    // skipped without losing the others.
    observance.onsets.push_back(observance.startKey);
    for (const IcalContentLine& line : i_part.properties) {
        if (!equalsIgnoringAsciiCase(line.name, "RDATE"))
            continue;
        for (const std::string_view item : splitList(line.value)) {
            // A PERIOD begins at its onset.
            if (const std::optional<long long> key = readOnsetKey(item.substr(0, item.find('/')), offsetFrom))
                observance.onsets.push_back(*key);
        }
    }
    const IcalContentLine* rrule = i_part.findProperty("RRULE");
    // Set even when the rule turns out unreadable; the part then has its dated onsets only.
    observance.hasRRule = rrule != nullptr;
    if (rrule != nullptr)
        observance.rule = readYearlyRule(rrule->value, *start, offsetFrom);
    if (observance.rule) {
        // The years of a COUNT begin with the first onset at or after DTSTART.
        const std::string count = getRRulePartValue(rrule->value, "COUNT");
        // Four digits at most keep the sum of year and count within int. With COUNT=3 and a first
        // onset in 1996 the last year is 1998; if the rule's onset of 1996 lies before DTSTART, it
        // is 1999. The smaller of this and the year of an UNTIL holds.
        if (!count.empty() && std::all_of(count.begin(), count.end(), isDecDigit) && count.size() < 5) {
            const int startYear = start->getDate().getYear();
            const std::optional<long long> first = ruleOnsetInYear(*observance.rule, startYear);
            const int firstYear = first && *first >= observance.startKey ? startYear : startYear + 1;
            observance.rule->lastYear = std::min(observance.rule->lastYear, firstYear + atoiStr(count) - 1);
        }
    }
    return observance;
}

std::optional<IcalZoneObservances::YearlyRule> IcalZoneObservances::readYearlyRule(std::string_view i_rrule,
                                                                                   const QorDateTime& i_start,
                                                                                   int i_offsetFrom)
{
    // For other frequencies there is no rule, and the part keeps its DTSTART and RDATE onsets.
    if (getRRulePartValue(i_rrule, "FREQ") != "YEARLY")
        return std::nullopt;
    YearlyRule rule;
    rule.minuteOfDay = i_start.getTime().getMinutes();
    const std::string month = getRRulePartValue(i_rrule, "BYMONTH");
    rule.month = month.empty() ? i_start.getDate().getMonth() : atoiStr(month);
    if (rule.month < 1 || rule.month > 12)
        return std::nullopt;
    const std::string monthDays = getRRulePartValue(i_rrule, "BYMONTHDAY");
    for (const std::string_view item : splitList(monthDays)) {
        const std::optional<int> day = readSignedNumber(item);
        // One unreadable day gives up the whole rule, rather than letting it switch on the
        // remaining days.
        if (!day || *day == 0)
            return std::nullopt;
        rule.monthDays.push_back(*day);
    }
    const std::string byDay = getRRulePartValue(i_rrule, "BYDAY");
    const std::vector<std::string_view> days = splitList(byDay);
    if (!days.empty()) {
        // Only the first weekday of the list is used.
        const std::string_view day = days.front();
        if (day.size() < 2)
            return std::nullopt;
        const std::optional<int> weekday = icalWeekdayIsoNumMap.find(day.substr(day.size() - 2));
        // "SU" alone gives 0, any Sunday that the month days allow; "-1SU" gives -1, the last one.
        const std::optional<int> nth =
            day.size() == 2 ? std::optional<int>(0) : readSignedNumber(day.substr(0, day.size() - 2));
        if (!weekday || !nth || *nth > maxWeekOfMonth || *nth < -maxWeekOfMonth)
            return std::nullopt;
        rule.weekday = *weekday;
        rule.nth = *nth;
    }
    // With neither BYDAY nor BYMONTHDAY the rule repeats the day of DTSTART. Weekday 0 stands for
    // none.
    if (rule.weekday == 0 && rule.monthDays.empty())
        rule.monthDays.push_back(i_start.getDate().getDay());
    rule.knownOnsets.reset(new std::atomic<long long>[numKnownYears]);
    // Each year must be marked before the first question: any other value, 0 included, would be
    // taken for an onset already worked out.
    for (int i = 0; i < numKnownYears; ++i)
        rule.knownOnsets[i].store(unknownOnset, std::memory_order_relaxed);
    const std::string until = getRRulePartValue(i_rrule, "UNTIL");
    if (!until.empty()) {
        const std::optional<long long> key = readOnsetKey(until, i_offsetFrom);
        // An UNTIL that cannot be read gives up the rule, which would otherwise run on without an
        // end.
        if (!key)
            return std::nullopt;
        // A date alone ends with its day.
        rule.untilKey = until.size() == 8 ? *key + minutesPerDay - 1 : *key;
        rule.lastYear = yearOfKey(rule.untilKey);
    }
    return rule;
}

std::optional<long long> IcalZoneObservances::ruleOnsetInYear(const YearlyRule& i_rule, int i_year)
{
    if (!isValidYear(i_year))
        return std::nullopt;
    const int numDays = getNumDaysInMonthOf(i_rule.month, i_year);
    int day = 0;
    // A numbered weekday settles the day alone; month days given beside it are not looked at.
    if (i_rule.weekday != 0 && i_rule.nth != 0) {
        day = nthWeekdayOfMonth(i_year, i_rule.month, i_rule.nth, i_rule.weekday);
    } else {
        std::vector<int> candidates;
        for (const int monthDay : i_rule.monthDays) {
            // Negative days count from the end: in a month of 31 days, -1 gives 31 + 1 - 1 = 31.
            // Days the month lacks, such as 31 in April, drop out.
            const int resolved = monthDay > 0 ? monthDay : numDays + 1 + monthDay;
            if (resolved >= 1 && resolved <= numDays)
                candidates.push_back(resolved);
        }
        // Tests the rule's list and not the candidates: when all given days fall outside the month
        // there is no onset, instead of a search through the whole month.
        if (i_rule.monthDays.empty()) {
            for (int d = 1; d <= numDays; ++d)
                candidates.push_back(d);
        }
        // The file may list the days in any order and mix signs; sorted, the first match is the
        // earliest. Days 8 to 14 with a Sunday give the second Sunday.
        std::sort(candidates.begin(), candidates.end());
        const auto match = std::find_if(candidates.begin(), candidates.end(), [&](int i_day) {
            return i_rule.weekday == 0 || getWeekdayOf(i_day, i_rule.month, i_year) == i_rule.weekday;
        });
        day = match == candidates.end() ? 0 : *match;
    }
    if (day < 1)
        return std::nullopt;
    return static_cast<long long>(CDate(day, i_rule.month, i_year).getAbsDayNum()) * minutesPerDay +
           i_rule.minuteOfDay;
}

std::optional<long long> IcalZoneObservances::knownRuleOnsetInYear(const YearlyRule& i_rule, int i_year)
{
    const int index = i_year - firstKnownYear;
    // Rules derived from dated switches have no store of known onsets and take this way too.
    if (!i_rule.knownOnsets || index < 0 || index >= numKnownYears)
        return ruleOnsetInYear(i_rule, i_year);
    // Threads that ask at once work out the same onset: whichever stores it, it is right.
    std::atomic<long long>& known = i_rule.knownOnsets[index];
    // Relaxed order is enough, since the number is complete in itself and no other data is
    // published with it. Start, end and dated range are not part of the stored value; latestOnset
    // tests them each time.
    long long onset = known.load(std::memory_order_relaxed);
    if (onset == unknownOnset) {
        onset = ruleOnsetInYear(i_rule, i_year).value_or(noOnset);
        known.store(onset, std::memory_order_relaxed);
    }
    return onset == noOnset ? std::nullopt : std::optional<long long>(onset);
}

std::optional<long long> IcalZoneObservances::latestOnset(const Observance& i_observance, long long i_key, int i_year)
{
    std::optional<long long> latest;
    for (const long long onset : i_observance.onsets) {
        if (onset <= i_key && (!latest || onset > *latest))
            latest = onset;
    }
    if (!i_observance.rule)
        return latest;
    const YearlyRule& rule = *i_observance.rule;
    const int lastYear = std::min(i_year, rule.lastYear);
    // A rule has at most one onset a year, so two years are enough: in January 2025 the October
    // onset of 2025 is still to come and that of 2024 holds. After the rule's last year the search
    // starts from that year.
    for (const int year : {lastYear, lastYear - 1}) {
        const std::optional<long long> onset = knownRuleOnsetInYear(rule, year);
        const bool isDatedThen = onset && *onset >= rule.outsideFrom && *onset <= rule.outsideTo;
        if (onset && !isDatedThen && *onset >= i_observance.startKey && *onset <= rule.untilKey && *onset <= i_key &&
            (!latest || *onset > *latest))
            latest = onset;
    }
    return latest;
}

std::optional<int> IcalZoneObservances::offsetAtLocal(const QorDateTime& i_local) const
{
    const long long key = icalMinuteKey(i_local);
    const int year = i_local.getDate().getYear();
    const Observance* inForce = nullptr;
    long long inForceOnset = 0;
    for (const Observance& observance : observances) {
        const std::optional<long long> onset = latestOnset(observance, key, year);
        // With equal onsets the later part in the vector wins, because of >=.
        if (onset && (inForce == nullptr || *onset >= inForceOnset)) {
            inForce = &observance;
            inForceOnset = *onset;
        }
    }
    if (inForce != nullptr) {
        // A reading skipped by the onset's jump forward has the offset before it, as firstSummerReading.
        const long long skippedUpTo = inForceOnset + (inForce->offsetTo - inForce->offsetFrom);
        return key < skippedUpTo ? inForce->offsetFrom : inForce->offsetTo;
    }
    // Before every onset: the offset that the first switch leaves.
    const auto first = std::min_element(observances.begin(), observances.end(),
                                        [](const Observance& i_a, const Observance& i_b) { return i_a.startKey < i_b.startKey; });
    // No part could be read, so there is no offset to give, and the caller must handle the empty
    // result.
    if (first == observances.end())
        return std::nullopt;
    return first->offsetFrom;
}

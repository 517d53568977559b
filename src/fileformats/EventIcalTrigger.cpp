// The reminder's lead time from an iCal TRIGGER (Event::parseIcalTrigger and its conversions).

#include "event/Event.h"

#include "fileformats/IcalDuration.h"
#include "fileformats/IcalImportNotices.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/Utf8Conv.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace {

// Turns the text of an iCal TRIGGER into a reminder lead time, held as alarmPrespan plus
// prespanUnit, and reports each conversion, rounding or limit as an import notice in German.
// parseIcalTrigger picks the path by the sign and form of the text: after or at the start, a
// single time unit, a compound duration, or an unreadable text that gets the default. Compound
// durations go through convertIcalDuration, where countUnits decides which units matter and
// whether one is over its limit. The outcome is then a unit taken as it stands, a limited one, or
// two units merged by convertTwoUnits.
constexpr ImportNoticeKind leadTimeKind = ImportNoticeKind::leadTimeConverted;

// A unit's limit: a count above overValue is over the limit; then every unit above limitValue is
// limited, the notice names limitText and limitWord, and the lead time becomes lead in leadUnit.
struct UnitLimit {
    // Compared only with units that countUnits counts; passing it is what sends a single unit to
    // the limiting branch.
    long long overValue;
    // Compared with every unit once that branch is entered. For weeks and days it is one lower
    // than overValue, so 53 weeks pass untouched while 54 become 52.
    long long limitValue;
    std::string_view unitWord;
    // Fixed text, not built from the constant in lead: a changed maximum does not reach the notice
    // by itself.
    std::string_view limitText;
    std::string_view limitWord;
    // May differ from the row's own unit: a lead time has no unit of years, so that row ends in
    // months.
    PRESPAN_UNIT leadUnit;
    int lead;
};

// Years, months, weeks, days, hours, minutes, seconds. A single count of 53 weeks or 366 days is
// taken as it stands, one more is limited to 52 and 365.
constexpr std::array<UnitLimit, 7> unitLimits{{
    {1, 1, " Jahre ", "1", " Jahr ", PRESPAN_UNIT_MONTH, maxPrespanMonths},
    {maxPrespanMonths, maxPrespanMonths, " Monate ", "12", " Monate ", PRESPAN_UNIT_MONTH, maxPrespanMonths},
    {maxPrespanWeeks + 1, maxPrespanWeeks, " Wochen ", "52", " Wochen ", PRESPAN_UNIT_WEEK, maxPrespanWeeks},
    {maxPrespanDays + 1, maxPrespanDays, " Tage ", "365", " Tage ", PRESPAN_UNIT_DAY, maxPrespanDays},
    {maxPrespanHours, maxPrespanHours, " Stunden ", "8760", " Stunden ", PRESPAN_UNIT_HOUR, maxPrespanHours},
    {maxPrespanMinutes, maxPrespanMinutes, " Minuten ", "525600", " Minuten ", PRESPAN_UNIT_MIN, maxPrespanMinutes},
    {maxPrespanMinutes, maxPrespanMinutes, " Sekunden ", "525600", " Sekunden ", PRESPAN_UNIT_MIN, maxPrespanHours},
}};

// The order of the values is that of the rows of unitLimits and of the flags in countUnits. All
// three are matched by index, so they must change together.
std::array<long long, 7> unitValues(const IcalDurationUnits& i_units)
{
    return {i_units.years, i_units.months, i_units.weeks, i_units.days, i_units.hours, i_units.minutes, i_units.seconds};
}

std::string num(long long i_value)
{
    return std::to_string(i_value);
}

std::string_view pluralWord(long long i_count, std::string_view i_one, std::string_view i_more)
{
    return i_count == 1 ? i_one : i_more;
}

// Minutes of a number of seconds, a remainder of 30 or more rounded up.
long long secondsToMinutes(long long i_seconds)
{
    return i_seconds / 60 + (i_seconds % 60 >= 30 ? 1 : 0);
}

// Which units take part: the highest given and the one directly below it.
struct CountedUnits {
    // Can reach three, since a year never hides the units below it: one year, one day and one hour
    // count as three.
    int count = 0;
    // Set by counted units alone. One month and 400 days is not over the limit, because the days
    // are not counted beside a month.
    bool isOverLimit = false;
};

// Months hide days and everything smaller, weeks hide hours and smaller, days hide minutes and
// seconds, hours hide seconds. For 1 day, 2 hours and 5 minutes the count is two and the minutes
// drop out.
CountedUnits countUnits(const IcalDurationUnits& i_units)
{
    // Binds by position, so the short names are right only while the struct declares its seven
    // members from years down to seconds.
    const auto& [y, m, w, d, h, min, s] = i_units;
    const std::array<bool, 7> counts{y > 0,
                                     m > 0,
                                     w > 0,
                                     m == 0 && d > 0,
                                     m == 0 && w == 0 && h > 0,
                                     m == 0 && w == 0 && d == 0 && min > 0,
                                     m == 0 && w == 0 && d == 0 && h == 0 && s > 0};
    const std::array<long long, 7> values = unitValues(i_units);
    CountedUnits counted;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (!counts[i])
            continue;
        ++counted.count;
        counted.isOverLimit = counted.isOverLimit || values[i] > unitLimits[i].overValue;
    }
    return counted;
}

// The words of step counts in the notices of two units.
std::string weeksText(long long i_n)
{
    return num(i_n) + std::string(pluralWord(i_n, " Woche", " Wochen"));
}
std::string daysText(long long i_n)
{
    return num(i_n) + std::string(pluralWord(i_n, " Tag", " Tage"));
}
std::string hoursText(long long i_n)
{
    return num(i_n) + std::string(pluralWord(i_n, " Stunde", " Stunden"));
}
std::string minutesText(long long i_n)
{
    return num(i_n) + std::string(pluralWord(i_n, " Minute", " Minuten"));
}

// A lead time and the message that tells how it came about.
struct Conversion {
    // Kept wide because the sums of two units may exceed an int; convertIcalDuration cuts it when
    // it stores the result.
    long long lead = 0;
    PRESPAN_UNIT unit = PRESPAN_UNIT_MIN;
    std::string message;
};

// Four weeks count as a month and a started group of four counts in full: 2 months and 5 weeks
// give 2 + (5 + 3) / 4 = 4 months.
Conversion convertMonthsAndWeeks(long long i_months, long long i_weeks)
{
    const long long lead = i_months + (i_weeks + 3) / 4;
    return {lead, PRESPAN_UNIT_MONTH,
            num(i_months) + " Monate + " + weeksText(i_weeks) +
                (i_weeks % 4 != 0 ? " wurden aufgerundet " : " wurden umgerechnet ") + "zu " + num(lead) + " Monaten."};
}

// Stays in weeks only if the days make whole weeks: 1 week and 14 days give 3 weeks, 1 week and 3
// days give 10 days. Nothing is rounded either way.
Conversion convertWeeksAndDays(long long i_weeks, long long i_days)
{
    const std::string message = weeksText(i_weeks) + " + " + daysText(i_days) + " wurden umgerechnet ";
    if (i_days % 7 == 0) {
        const long long lead = i_weeks + i_days / 7;
        return {lead, PRESPAN_UNIT_WEEK, message + "zu " + num(lead) + " Wochen."};
    }
    const long long lead = 7 * i_weeks + i_days;
    return {lead, PRESPAN_UNIT_DAY, message + "zu " + num(lead) + " Tagen."};
}

// Two neighbouring units, days and hours or hours and minutes: a sum below `limit` of the smaller
// unit that is no whole number of the larger stays in the smaller unit; else it becomes the larger,
// a remainder of half of it or more rounded up.
struct NeighbourUnits {
    int smallerPerLarger;
    // Counted in the smaller unit and exclusive: a total equal to it already goes to the larger
    // unit.
    long long limit;
    PRESPAN_UNIT larger;
    PRESPAN_UNIT smaller;
    std::string_view smallerWord;
    std::string_view largerOne;
    std::string_view largerMore;
};

// The limit of 744 hours is 31 days.
constexpr NeighbourUnits daysAndHours{24, 744, PRESPAN_UNIT_DAY, PRESPAN_UNIT_HOUR, " Stunden.", " Tagen.", " Tagen."};
// The limit of 1440 minutes is one day.
constexpr NeighbourUnits hoursAndMinutes{60, 1440, PRESPAN_UNIT_HOUR, PRESPAN_UNIT_MIN, " Minuten.", " Stunde.", " Stunden."};

// The message comes in with both amounts already named and is completed here. 1 day and 12 hours
// give 36 hours; 31 days and 12 hours are 756 hours, over the limit, and give 32 days.
Conversion convertNeighbourUnits(long long i_larger, long long i_smaller, std::string i_message, const NeighbourUnits& i_units)
{
    i_message += " wurden umgerechnet ";
    const long long total = i_units.smallerPerLarger * i_larger + i_smaller;
    // Taking the remainder of the smaller amount alone is enough, as the larger one adds only
    // whole units.
    const long long remainder = i_smaller % i_units.smallerPerLarger;
    if (total < i_units.limit && remainder != 0)
        return {total, i_units.smaller, i_message + "zu " + num(total) + std::string(i_units.smallerWord)};
    // Doubling the remainder tests for half a unit without a fraction: 24 hours and 30 minutes
    // give 25 hours, 24 hours and 29 minutes give 24.
    const long long lead = i_larger + i_smaller / i_units.smallerPerLarger + (2 * remainder >= i_units.smallerPerLarger ? 1 : 0);
    if (remainder != 0)
        i_message += "und gerundet ";
    return {lead, i_units.larger,
            i_message + "zu " + num(lead) + std::string(pluralWord(lead, i_units.largerOne, i_units.largerMore))};
}

// 5 minutes and 90 seconds give 5 + 2 = 7 minutes. The wording tells apart whole minutes, a mere
// rounding below 60 seconds, and both together.
Conversion convertMinutesAndSeconds(long long i_minutes, long long i_seconds)
{
    const long long lead = i_minutes + secondsToMinutes(i_seconds);
    const std::string_view how = i_seconds % 60 == 0 ? " wurden umgerechnet "
                                 : i_seconds < 60    ? " wurden gerundet "
                                                     : " wurden umgerechnet und gerundet ";
    return {lead, PRESPAN_UNIT_MIN,
            minutesText(i_minutes) + " + " + num(i_seconds) + std::string(pluralWord(i_seconds, " ", " Sekunden")) +
                std::string(how) + "zu " + num(lead) + std::string(pluralWord(lead, " Minute.", " Minuten."))};
}

// Two or more units taken (of the units below the years, only two next to each other can be).
Conversion convertTwoUnits(const IcalDurationUnits& i_units)
{
    const auto& [y, m, w, d, h, min, s] = i_units;
    const std::string toTwelveMonths = "12 Monate Alarmvorlaufzeit!";
    // Any year settles the result at the maximum in months; the three cases differ only in their
    // message.
    if (y == 1 && m > 0)
        return Conversion{maxPrespanMonths, PRESPAN_UNIT_MONTH,
                          "1 Jahr + " + num(m) + std::string(pluralWord(m, " Monat ", " Monate ")) +
                              "wurden begrenzt auf 1 Jahr und umgerechnet in " + toTwelveMonths};
    if (y == 1)
        return Conversion{maxPrespanMonths, PRESPAN_UNIT_MONTH,
                          "1 Jahr + weitere kleinere Zeiteinheiten wurden umgerechnet und begrenzt auf " + toTwelveMonths};
    if (y > 1)
        return Conversion{maxPrespanMonths, PRESPAN_UNIT_MONTH,
                          num(y) + " Jahre + weitere kleinere Zeiteinheiten wurden begrenzt auf 1 Jahr und umgerechnet in " +
                              toTwelveMonths};
    // Must come before weeks and days: with months, weeks and days all given, the days are not
    // counted and must not decide.
    if (m > 0 && w > 0)
        return convertMonthsAndWeeks(m, w);
    if (w > 0 && d > 0)
        return convertWeeksAndDays(w, d);
    if (d > 0 && h > 0)
        return convertNeighbourUnits(d, h, daysText(d) + " + " + hoursText(h), daysAndHours);
    if (h > 0 && min > 0)
        return convertNeighbourUnits(h, min, hoursText(h) + " + " + minutesText(min), hoursAndMinutes);
    // Only minutes with seconds are left here: without a year, two counted units are always one of
    // the pairs tested above or this one.
    return convertMinutesAndSeconds(min, s);
}

// A single time unit, "-PT15M": taken as it stands, seconds as minutes; another last letter changes
// nothing. A number that is not decimal stops the import with the reader's message.
void takeSingleTimeUnit(Event& io_event, const std::string& i_duration)
{
    // Needs a text that begins with "-PT" and has at least five characters, which parseIcalTrigger
    // checks before the call.
    const char letter = i_duration.back();
    if (std::string_view("HMS").find(letter) == std::string_view::npos)
        return;
    // Skips the three characters of "-PT" and drops the last letter: "-PT15M" has six characters,
    // so two are taken from position 3, "15".
    const long long number = decStringToUint(i_duration.substr(3, i_duration.size() - 4));
    const bool isSeconds = letter == 'S';
    io_event.prespanUnit = letter == 'H' ? PRESPAN_UNIT_HOUR : PRESPAN_UNIT_MIN;
    // Fits an int, as the caller passes on at most ten characters, which leaves six for the
    // number.
    io_event.alarmPrespan = static_cast<int>(isSeconds ? secondsToMinutes(number) : number);
    // Only seconds change their unit and so need a notice; 90 seconds are reported as rounded to 2
    // minutes.
    if (isSeconds)
        addIcalImportNotice(leadTimeKind, shortIcalNoticeHead(io_event) + num(number) +
                                              std::string(pluralWord(number, " Sekunde wurde", " Sekunden wurden")) +
                                              " umgerechnet " + (number % 60 != 0 ? "und gerundet " : "") + "zu " +
                                              num(io_event.alarmPrespan) + " Minuten.");
}

bool isZeroDuration(std::string_view i_duration)
{
    // An unreadable text does not count as zero, so parseIcalTrigger gives it the notice of a
    // reminder after the start.
    if (!isReadableIcalDuration(i_duration))
        return false;
    const std::array<long long, 7> values = unitValues(readIcalDurationUnits(i_duration));
    return std::all_of(values.begin(), values.end(), [](long long i_value) { return i_value == 0; });
}

// The unit of a lead of zero: that of its first unit letter, seconds as minutes.
PRESPAN_UNIT unitOfZeroLead(std::string_view i_duration)
{
    // The date part is searched on its own because M means months there and minutes in the time
    // part. "P0DT0H" gives days, "PT0H" hours.
    const std::string_view datePart = durationDatePart(i_duration);
    if (const std::size_t pos = datePart.find_first_of("YMWD"); pos != std::string_view::npos)
        return datePart[pos] == 'D' ? PRESPAN_UNIT_DAY : datePart[pos] == 'W' ? PRESPAN_UNIT_WEEK : PRESPAN_UNIT_MONTH;
    const std::string_view timePart = durationTimePart(i_duration);
    const std::size_t pos = timePart.find_first_of("HMS");
    return pos != std::string_view::npos && timePart[pos] == 'H' ? PRESPAN_UNIT_HOUR : PRESPAN_UNIT_MIN;
}

}  // namespace

// The order of the tests matters: "-P" would also match every "-PT" text. "-P1DT2H" holds no "-PT"
// and so reaches the later test.
void Event::parseIcalTrigger(const std::string& i_value)
{
    const std::string_view value = i_value;
    // A duration without a minus lies after the start, one of zero ("PT00M", "P0D") at the start.
    if (value.starts_with("+P") || value.starts_with("P")) {
        // Holds for both cases below; they differ in the unit and in whether a notice is written.
        alarmPrespan = 0;
        if (isZeroDuration(value)) {
            prespanUnit = unitOfZeroLead(value);
            return;
        }
        prespanUnit = PRESPAN_UNIT_MIN;
        addIcalImportNotice(leadTimeKind,
                            shortIcalNoticeHead(*this) +
                                std::string("Erinnerung NACH Beginn des Events nicht unterstützt => direkt auf den Beginn gesetzt"_w1252));
        return;
    }
    if (const std::size_t timePos = value.find("-PT"); timePos != std::string_view::npos) {
        const std::string duration(value.substr(timePos));
        // "-PT1H30M" has two units and is converted to 90 minutes. A text over ten characters goes
        // the same way even with one unit, where the limits apply.
        if (countDurationTimeUnits(value) > 1 || duration.size() > 10)
            convertIcalDuration(duration);
        else if (duration.size() >= 5)
            takeSingleTimeUnit(*this, duration);
        return;
    }
    if (const std::size_t durationPos = value.find("-P"); durationPos != std::string_view::npos) {
        convertIcalDuration(std::string(value.substr(durationPos)));
        return;
    }
    // Reached by a text with neither a leading P or +P nor a "-P" in it, an absolute time for
    // example. The notice quotes it in Windows-1252, like the other notice texts.
    const std::string defaultText = setDefaultLeadTime(*this);
    addIcalImportNotice(leadTimeKind, shortIcalNoticeHead(*this) + "Erinnerungs-Vorlaufzeit \"" + utf8ToCp1252(i_value) +
                                          "\" nicht lesbar => auf " + defaultText + " gesetzt");
}

void Event::convertIcalDuration(const std::string& i_duration)
{
    const std::string head = shortIcalNoticeHead(*this);
    const IcalDurationUnits units = readIcalDurationUnits(i_duration);
    const CountedUnits counted = countUnits(units);
    const auto& [y, m, w, d, h, min, s] = units;
    // A sum beyond what an int holds is held at the largest, as the calendar file's reader holds it.
    const auto take = [this](long long i_lead, PRESPAN_UNIT i_unit) {
        alarmPrespan = static_cast<int>(std::min<long long>(i_lead, std::numeric_limits<int>::max()));
        prespanUnit = i_unit;
    };
    // At most one unit counts here, so a branch need only look for the units that countUnits hid
    // from it: beside months, weeks are known to be zero, but days may have been given.
    if (counted.count <= 1 && !counted.isOverLimit) {
        if (y == 1) {
            take(maxPrespanMonths, PRESPAN_UNIT_MONTH);
            addIcalImportNotice(leadTimeKind, head + "1 Jahr wurde umgerechnet in 12 Monate Alarmvorlaufzeit!");
        } else if (m > 0) {
            take(m, PRESPAN_UNIT_MONTH);
            if (d > 0 || h > 0 || min > 0 || s > 0)
                noteSmallerUnitsIgnored();
        } else if (w > 0) {
            take(w, PRESPAN_UNIT_WEEK);
            if (h > 0 || min > 0 || s > 0)
                noteSmallerUnitsIgnored();
        } else if (d > 0) {
            take(d, PRESPAN_UNIT_DAY);
            if (min > 0 || s > 0)
                noteSmallerUnitsIgnored();
        } else if (h > 0) {
            take(h, PRESPAN_UNIT_HOUR);
            if (s > 0)
                noteSmallerUnitsIgnored();
        } else if (min > 0) {
            take(min, PRESPAN_UNIT_MIN);
        } else if (s > 0) {
            const long long lead = secondsToMinutes(s);
            take(lead, PRESPAN_UNIT_MIN);
            // Whole minutes times 60 give the seconds back, so a difference shows that rounding
            // took place: 90 seconds become 2 minutes, which is 120.
            addIcalImportNotice(leadTimeKind, head + num(s) + " Sekunde(n) " + " wurden umgerechnet " +
                                                  (lead * 60 != s ? "und gerundet " : "") + "zu " + num(lead) +
                                                  " Minute(n)");
        }
        return;
    }
    // One counted unit over its limit. The loop still looks at every unit, hidden ones included.
    if (counted.count == 1) {
        std::string message;
        int numLimited = 0;
        const std::array<long long, 7> values = unitValues(units);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const UnitLimit& limit = unitLimits[i];
            if (values[i] <= limit.limitValue)
                continue;
            ++numLimited;
            message += num(values[i]) + std::string(limit.unitWord) + "wurden begrenzt auf " +
                       std::string(limit.limitText) + std::string(limit.limitWord) + "Alarmvorlaufzeit!";
            // Each further limited unit overwrites the one before, so the smallest of them sets
            // the lead time, while the message names them all.
            take(limit.lead, limit.leadUnit);
        }
        addIcalImportNotice(leadTimeKind, head + message, numLimited);
        return;
    }
    // Two or more units are merged without the limits of unitLimits; apart from years, only the
    // cut to an int in take bounds the result.
    const Conversion conversion = convertTwoUnits(units);
    take(conversion.lead, conversion.unit);
    addIcalImportNotice(leadTimeKind, head + conversion.message);
}

// Only adds the notice; the lead time taken by the caller stays as it is.
void Event::noteSmallerUnitsIgnored() const
{
    addIcalImportNotice(
        leadTimeKind,
        shortIcalNoticeHead(*this) +
            std::string("Kleinere Zeiteinheiten unterhalb der höchsten angegebenen und der direkt darunter wurden ignoriert."_w1252));
}

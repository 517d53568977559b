// The recurrence of an imported iCal event (Event::parseIcalRRule).

#include "event/Event.h"

#include "fileformats/IcalMonthEnd.h"
#include "fileformats/IcalTimeZones.h"
#include "foundation/NumConv.h"
#include "settings/IcalWeekdayMaps.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

// The parts the event model holds in full; every other part is named as not taken, unless it
// repeats what the start date gives anyway (BYDAY=MO for a weekly series starting on a Monday).
constexpr std::string_view takenParts[] = {"FREQ", "INTERVAL", "COUNT", "UNTIL", "WKST"};

std::optional<unsigned> readCount(const std::string& i_text)
{
    if (i_text.empty() || i_text.size() > 9)
        return std::nullopt;
    for (const char c : i_text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return std::nullopt;
    }
    return static_cast<unsigned>(std::stoul(i_text));
}

// A count of the file beyond what an int holds is held at its largest; the calendar's limits take
// it from there. One that is not decimal stops the import with the reader's message.
int readRRuleNumber(const std::string& i_text)
{
    if (isAllDigits(i_text))
        return atoiStr(i_text);
    return static_cast<int>(decStringToUint(i_text));
}

DATE_UNIT unitOfFreq(std::string_view i_freq)
{
    if (i_freq == "DAILY")
        return DATE_UNIT_DAY;
    if (i_freq == "WEEKLY")
        return DATE_UNIT_WEEK;
    if (i_freq == "MONTHLY")
        return DATE_UNIT_MONTH;
    if (i_freq == "YEARLY")
        return DATE_UNIT_YEAR;
    return DATE_UNIT_ONCE;
}

// Whether a BY part only restates the start date under the rule's unit.
bool isImpliedByStart(std::string_view i_name, const std::string& i_value, DATE_UNIT i_unit, const CDate& i_start)
{
    if (i_name == "BYDAY") {
        const std::optional<int> day = icalWeekdayIsoNumMap.find(i_value);
        return i_unit == DATE_UNIT_WEEK && day && *day == i_start.getWeekday();
    }
    const std::optional<unsigned> number = readCount(i_value);
    if (i_name == "BYMONTHDAY")
        return (i_unit == DATE_UNIT_MONTH || i_unit == DATE_UNIT_YEAR) && number && int(*number) == i_start.getDay();
    if (i_name == "BYMONTH")
        return i_unit == DATE_UNIT_YEAR && number && int(*number) == i_start.getMonth();
    return false;
}

// The parts of the rule in their order, as NAME=value texts.
std::vector<std::string_view> splitRRuleParts(std::string_view i_rrule)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start < i_rrule.size()) {
        std::size_t end = i_rrule.find(';', start);
        if (end == std::string_view::npos)
            end = i_rrule.size();
        if (end > start)
            parts.push_back(i_rrule.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::string> Event::parseIcalRRule(const std::string& i_rrule)
{
    std::vector<std::string> notTaken;
    const std::string freq = getRRulePartValue(i_rrule, "FREQ");
    ivalUnit = unitOfFreq(freq);
    if (ivalUnit == DATE_UNIT_ONCE)
        notTaken.push_back("FREQ=" + freq);

    const std::string intervalText = getRRulePartValue(i_rrule, "INTERVAL");
    interval = intervalText.empty() ? 1 : readRRuleNumber(intervalText);

    const std::string until = getRRulePartValue(i_rrule, "UNTIL");
    QorDateTime untilMoment(nullDate, QorTime(0), false);
    bool zoneError = false;
    std::string tzid;
    // An UNTIL that is no date is not taken: the series has no end rather than one made up.
    if (until.empty() || parseIcalDateTimeValue(until, untilMoment, 1, false, zoneError, tzid) ||
        untilMoment.getDate().isNullDate()) {
        repType = WITHOUT_END;
        if (!until.empty())
            notTaken.push_back("UNTIL=" + until);
    } else {
        untilDate = untilMoment.getDate();
        lastSubEventStart = untilDate;
        repType = WITH_END_UNTIL_DATE;
    }

    const std::string countText = getRRulePartValue(i_rrule, "COUNT");
    times = 1;
    if (!countText.empty()) {
        times = readRRuleNumber(countText);
        repType = WITH_END_NUM_TIMES;
    }

    // The month-end form of a monthly series on day 29 to 31, and the last day of February of a
    // yearly series from 29 February, mean what the program does with them.
    const bool isMonthEndForm =
        (ivalUnit == DATE_UNIT_MONTH && hasIcalMonthEndDayParts(i_rrule, startDate.getDay())) ||
        (ivalUnit == DATE_UNIT_YEAR && hasIcalFeb29YearlyParts(i_rrule, startDate));
    for (const std::string_view part : splitRRuleParts(i_rrule)) {
        const std::string_view name = part.substr(0, part.find('='));
        if (std::find(std::begin(takenParts), std::end(takenParts), name) != std::end(takenParts))
            continue;
        if (isMonthEndForm && (name == "BYMONTHDAY" || name == "BYSETPOS"))
            continue;
        const std::string value = getRRulePartValue(i_rrule, name);
        if (!isImpliedByStart(name, value, ivalUnit, startDate))
            notTaken.emplace_back(part);
    }
    return notTaken;
}

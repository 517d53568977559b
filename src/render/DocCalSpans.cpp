/*
 * Does the day and month arithmetic for events that span several days, and fills the weekday table
 * of a year. Extra rows are counted against the global display period, while the day total is
 * taken from the display array, which must be built first. The weekday table depends on neither
 * and is marked valid once filled.
 */
#include "render/DocCal.h"

#include "datetime/DateNames.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"

#include <algorithm>

namespace {

// The distance excludes the first day, so the same day gives 0 and callers add 1 for a count of
// days.
int dayDistance(const CDate& i_from, const CDate& i_to)
{
    return i_to.getAbsDayNum() - i_from.getAbsDayNum();
}

// The event's days: those of its series definition for an occurrence.
int spanDayDistance(const Event& i_event)
{
    const Event& def = i_event.serAppType == SER_APP_ELEM && i_event.serDef != nullptr ? *i_event.serDef : i_event;
    return dayDistance(def.startDate, def.endDate);
}

}  // namespace

bool endsAtMidnight(const Event& i_event)
{
    return CfgVars::doUseRealSpanDurationMethods && i_event.hasTime && i_event.endTime.getMinutes() == 0;
}

int DocCal::getExtraRowsInSpan(const Event& i_event, bool i_count29Feb) const
{
    CDate end = i_event.endDate;
    // An end at midnight does not occupy its end date, so the last day is the one before: an end
    // on 1 March counts as the last day of February.
    if (endsAtMidnight(i_event))
        end.subDays(1);
    end = std::min(end, displayPeriodEnd);
    const CDate& start = i_event.startDate;

    // The month difference goes negative across a year change, which the 12 added below corrects:
    // 15 November to 10 February gives 2 - 11 + 12 = 3.
    int rows = end.getMonth() - start.getMonth();
    // An end at midnight on 1 January was already moved back to December of the old year, so
    // adding 12 months would count a year too many.
    const bool endsOnNewYearMidnight =
        endsAtMidnight(i_event) && i_event.endDate.getDay() == 1 && i_event.endDate.getMonth() == 1;
    const bool addsYear = displayPeriodStart.getYear() != displayPeriodEnd.getYear() &&
                          start.getYear() < i_event.endDate.getYear() && !endsOnNewYearMidnight;
    if (addsYear)
        rows += 12;

    if (i_count29Feb && CfgVars::doAlwaysShow29Feb && !isLeapYear(start.getYear())) {
        const CDate startYearFeb28(28, 2, start.getYear());
        const CDate endYearFeb28(28, 2, i_event.endDate.getYear());
        // In a common year the additional 29 February row counts only if the span crosses it: 20
        // February to 5 March gets one month row plus this one, while an end on 28 February adds
        // nothing.
        if (start <= startYearFeb28) {
            if (end > startYearFeb28)
                ++rows;
        } else if (addsYear && end.getYear() == i_event.endDate.getYear() && end > endYearFeb28) {
            ++rows;
        }
    }
    return rows;
}

int DocCal::countSpanDays(int i_year) const
{
    // Returns -1 rather than 0, so that an array not yet built can be told from a year without
    // spans.
    if (!isDispEvtArrayBuilt || !dispEvtArray.exists())
        return -1;
    const CDate yearStart(1, 1, i_year);
    const CDate yearEnd(31, 12, i_year);
    const int yearLength = yearStart.getNumDaysInYear();
    int days = 0;
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        const Event& event = dispEvtArray[i];
        if (!event.isDrawnAsSpan())
            continue;
        const bool startsInYear = event.startDate.getYear() == i_year;
        const bool endsInYear = event.endDate.getYear() == i_year;
        if (startsInYear && endsInYear)
            days += 1 + spanDayDistance(event);
        else if (startsInYear)
            days += 1 + dayDistance(event.startDate, yearEnd);
        else if (event.startDate < yearStart && event.endDate > yearEnd)
            days += yearLength;
    }
    return days;
}

void DocCal::buildWeekdayTable(const CDate& i_start)
{
    const int year = i_start.getYear();
    weekdays.year = year;
    // Entries 0 and 1 both take the given start date; from 2 on, the index is the day of the year.
    for (int index = 0; index < 2; ++index) {
        weekdays.dayNumber[index] = i_start.getDay();
        weekdays.weekday[index] = i_start.getWeekday();
        weekdays.weekdayName[index] = getWeekdayShortStrOf(weekdays.weekday[index], 0);
    }
    const int lastDay = isLeapYear(year) ? 366 : 365;
    CDate date(1, 1, year);
    for (int day = 1; day <= lastDay; ++day) {
        if (day >= 2) {
            weekdays.dayNumber[day] = day;
            weekdays.weekday[day] = getWeekdayOf(date.getDay(), date.getMonth(), date.getYear());
            weekdays.weekdayName[day] = getWeekdayShortStrOf(weekdays.weekday[day], 0);
        }
        // The date advances on day 1 too, although that entry is not written here, so that date
        // and index stay in step.
        date = date.getNextDay();
    }
    weekdays.valid = true;
}

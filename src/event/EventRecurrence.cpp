#include "event/Event.h"
#include "event/ShownOccurrences.h"

#include "datetime/DisplayPeriod.h"
#include "foundation/InternalError.h"
#include "settings/CfgVars.h"

#include <algorithm>
#include <climits>

// Date arithmetic of series: a series is stored once, as its definition, and its occurrences
// are computed from the first one by the interval. Moves by months keep the day even where the
// month lacks it (31.4.); where the month-end setting asks for it, the next occurrence is placed
// on the month's last day instead. A yearly series from 29 February stays on 29 February.

namespace {

using Int64 = long long;

// Moves are limited far beyond the calendar's range, so that wild counts from a damaged file
// cannot overflow and still leave the range.
constexpr Int64 maxDayMove = 4'000'000;
constexpr Int64 maxMonthMove = 130'000;
constexpr Int64 maxYearMove = 11'000;

const CDate firstCalendarDate{1, 1, 1601};

int limitMove(Int64 i_count, Int64 i_limit)
{
    return static_cast<int>(std::clamp(i_count, -i_limit, i_limit));
}

CDate movedByDays(CDate i_date, Int64 i_days)
{
    i_date.addDays(limitMove(i_days, maxDayMove));
    return i_date;
}

CDate movedByMonths(CDate i_date, Int64 i_months)
{
    i_date.addMonths(limitMove(i_months, maxMonthMove));
    return i_date;
}

CDate movedByYears(CDate i_date, Int64 i_years)
{
    i_date.addYears(limitMove(i_years, maxYearMove));
    return i_date;
}

// Divisions rounded towards minus and plus infinity; the divisor is positive.
Int64 floorDiv(Int64 i_value, Int64 i_divisor)
{
    return i_value >= 0 ? i_value / i_divisor : -((-i_value + i_divisor - 1) / i_divisor);
}

Int64 ceilDiv(Int64 i_value, Int64 i_divisor)
{
    return -floorDiv(-i_value, i_divisor);
}

Int64 monthIndexOf(const CDate& i_date)
{
    return static_cast<Int64>(i_date.getYear()) * 12 + i_date.getMonth() - 1;
}

Int64 daysFromTo(const CDate& i_from, const CDate& i_to)
{
    return static_cast<Int64>(i_to.getAbsDayNum()) - i_from.getAbsDayNum();
}

}  // namespace

// --- the stepping unit -------------------------------------------------------------------------

DATE_UNIT Event::getSteppingUnit() const
{
    switch (ivalUnit) {
    case DATE_UNIT_ONCE:
        return DATE_UNIT_ONCE;
    case DATE_UNIT_DAY:
    case DATE_UNIT_WEEK:
    case DATE_UNIT_MONTH:
    case DATE_UNIT_YEAR:
        if (interval >= 1)
            return ivalUnit;
        // An interval below 1 would never move on: the series counts as a single event.
        reportInternalError("interval >= 1", __FILE__, __LINE__);
        return DATE_UNIT_ONCE;
    default:
        // Also DATE_UNIT_WEEKDAY_IN_MONTH, which no stepping supports.
        reportInternalError("0", __FILE__, __LINE__);
        return DATE_UNIT_ONCE;
    }
}

CDate Event::placeMonthlyDate(const CDate& i_date) const
{
    if (ivalUnit != DATE_UNIT_MONTH || !CfgVars::doPlaceMonthlySerEvtOnLastOfMon)
        return i_date;
    const int daysInMonth = i_date.getNumDaysInMonth();
    if (i_date.getDay() <= 28 || i_date.getDay() <= daysInMonth)
        return i_date;
    return {daysInMonth, i_date.getMonth(), i_date.getYear()};
}

CDate Event::skipEmptyMonthSlots(CDate i_slot, int i_direction) const
{
    if (ivalUnit != DATE_UNIT_MONTH || CfgVars::doPlaceMonthlySerEvtOnLastOfMon)
        return i_slot;
    // The months repeat after twelve steps, and the series' first slot holds its first occurrence.
    for (int step = 0; step < 12 && i_slot.getDay() > i_slot.getNumDaysInMonth(); ++step)
        i_slot = movedByMonths(i_slot, static_cast<Int64>(i_direction) * interval);
    return i_slot;
}

CDate Event::getOccurrenceDateFrom(const CDate& i_date, int i_count) const
{
    switch (getSteppingUnit()) {
    case DATE_UNIT_DAY:
        return movedByDays(i_date, static_cast<Int64>(i_count) * interval);
    case DATE_UNIT_WEEK:
        return movedByDays(i_date, static_cast<Int64>(i_count) * 7 * interval);
    case DATE_UNIT_MONTH: {
        CDate moved = movedByMonths(i_date, static_cast<Int64>(i_count) * interval);
        // A date placed on a month's last day steps on from the series' own day.
        const int seriesDay = (serStartDate.isNullDate() ? startDate : serStartDate).getDay();
        if (i_date.getDay() == i_date.getNumDaysInMonth() && seriesDay > i_date.getDay())
            moved.set(seriesDay, moved.getMonth(), moved.getYear());
        return placeMonthlyDate(skipEmptyMonthSlots(moved, i_count < 0 ? -1 : 1));
    }
    case DATE_UNIT_YEAR:
        return movedByYears(i_date, static_cast<Int64>(i_count) * interval);
    default:
        return i_date;
    }
}

int Event::getIntervalDays() const
{
    Int64 days = 0;
    switch (ivalUnit) {
    case DATE_UNIT_DAY:
        days = interval;
        break;
    case DATE_UNIT_WEEK:
        days = 7LL * interval;
        break;
    case DATE_UNIT_MONTH:
        days = 30LL * interval;
        break;
    case DATE_UNIT_YEAR:
        days = 365LL * interval;
        break;
    default:
        break;
    }
    return static_cast<int>(std::clamp(days, static_cast<Int64>(INT_MIN), static_cast<Int64>(INT_MAX)));
}

void Event::stepForwardOneInterval()
{
    switch (getSteppingUnit()) {
    case DATE_UNIT_DAY:
        startDate = movedByDays(startDate, interval);
        break;
    case DATE_UNIT_WEEK:
        startDate = movedByDays(startDate, 7LL * interval);
        break;
    case DATE_UNIT_MONTH:
        startDate = movedByMonths(startDate, interval);
        break;
    case DATE_UNIT_YEAR:
        startDate = movedByYears(startDate, interval);
        break;
    default:
        break;
    }
}

void Event::stepBackOneInterval()
{
    switch (getSteppingUnit()) {
    case DATE_UNIT_DAY:
        startDate = movedByDays(startDate, -static_cast<Int64>(interval));
        break;
    case DATE_UNIT_WEEK:
        startDate = movedByDays(startDate, -7LL * interval);
        break;
    case DATE_UNIT_MONTH:
        startDate = movedByMonths(startDate, -static_cast<Int64>(interval));
        break;
    case DATE_UNIT_YEAR:
        startDate = movedByYears(startDate, -static_cast<Int64>(interval));
        break;
    default:
        break;
    }
}

// --- the last occurrence -----------------------------------------------------------------------

CDate Event::getLastDayUpToUntil() const
{
    const int year = untilDate.getYear();
    const int month = untilDate.getMonth();
    if (untilDate.getDay() < 1)
        return untilDate;
    if (month < 1)
        return {31, 12, year - 1};
    if (month > 12)
        return {31, 12, year};
    return {std::min(untilDate.getDay(), getNumDaysInMonthOf(month, year)), month, year};
}

CDate Event::getLastSubEventDate() const
{
    if (repType == WITHOUT_END)
        return maxDate;
    const DATE_UNIT unit = getSteppingUnit();
    if (unit == DATE_UNIT_ONCE)
        return serStartDate;
    if (repType != WITH_END_NUM_TIMES && repType != WITH_END_UNTIL_DATE)
        return nullDate;

    const CDate& first = serStartDate;
    const Int64 lastCount = static_cast<Int64>(times) - 1;
    const bool byTimes = repType == WITH_END_NUM_TIMES;
    switch (unit) {
    case DATE_UNIT_DAY:
    case DATE_UNIT_WEEK: {
        const Int64 step = unit == DATE_UNIT_DAY ? interval : 7LL * interval;
        if (byTimes)
            return movedByDays(first, step * lastCount);
        const Int64 days = daysFromTo(first, getLastDayUpToUntil());
        // Stepping from the first date up to the until date and one step back.
        return movedByDays(first, days < 0 ? -step : step * (days / step));
    }
    case DATE_UNIT_MONTH: {
        if (byTimes)
            return skipEmptyMonthSlots(movedByMonths(first, lastCount * interval), -1);
        if (placeMonthlyDate(first) > untilDate)
            return movedByMonths(first, -static_cast<Int64>(interval));
        const Int64 months = monthIndexOf(getLastDayUpToUntil()) - monthIndexOf(first);
        CDate last = movedByMonths(first, months / interval * interval);
        // An occurrence placed on its month's last day counts on that day.
        if (placeMonthlyDate(last) > untilDate)
            last = movedByMonths(last, -static_cast<Int64>(interval));
        return skipEmptyMonthSlots(last, -1);
    }
    default: {
        if (byTimes)
            return movedByYears(first, lastCount * interval);
        if (first > untilDate)
            return movedByYears(first, -static_cast<Int64>(interval));
        CDate last = movedByYears(first, (untilDate.getYear() - first.getYear()) / interval * interval);
        if (last > untilDate)
            last = movedByYears(last, -static_cast<Int64>(interval));
        return last;
    }
    }
}

bool Event::isLastSubEventDate(const CDate& i_date) const
{
    return i_date == getLastSubEventDate();
}

CDate Event::getLastSubEventDateUpToYear(int i_year, int i_which) const
{
    const DATE_UNIT unit = getSteppingUnit();
    const bool byTimes = repType == WITH_END_NUM_TIMES;

    CDate base;
    if (i_which == 1) {
        base = endDate;
        if (i_year >= startDate.getYear() && i_year < endDate.getYear())
            base = CDate(31, 12, i_year);
    } else {
        base = byTimes ? serStartDate : startDate;
        // The true start of an occurrence whose start was clipped to a year's first day.
        if (!byTimes && i_year < startDate.getYear() && i_year >= serStartDate.getYear() && recSpansSeveralDays())
            base = movedByDays(endDate, -static_cast<Int64>(getSpanDays()));
        if (i_year < base.getYear() && i_year < serStartDate.getYear())
            return nullDate;
    }

    const CDate yearEnd(31, 12, i_year);
    const bool untilRules = repType == WITH_END_UNTIL_DATE && !untilDate.isNullDate() && i_year >= untilDate.getYear();
    const CDate limit = untilRules ? untilDate : yearEnd;
    const CDate lastDay = untilRules ? getLastDayUpToUntil() : yearEnd;
    const Int64 lastCount = static_cast<Int64>(times) - 1;

    switch (unit) {
    case DATE_UNIT_DAY:
    case DATE_UNIT_WEEK: {
        const Int64 step = unit == DATE_UNIT_DAY ? interval : 7LL * interval;
        CDate bound = lastDay;
        if (byTimes) {
            const CDate lastCounted = movedByDays(base, step * lastCount);
            if (lastCounted <= yearEnd)
                bound = lastCounted;
        }
        // Counted down to the bound, never past it: a move beyond the calendar is cut short and
        // a step back from there would miss the occurrences.
        CDate last = movedByDays(base, step * floorDiv(daysFromTo(base, bound), step));
        while (last > limit)
            last = movedByDays(last, -step);
        if (last.isNullDate() || last < firstCalendarDate)
            return base;
        return last;
    }
    case DATE_UNIT_MONTH: {
        CDate bound = lastDay;
        if (byTimes)
            bound = std::min(movedByMonths(base, lastCount * interval), yearEnd);
        CDate last = movedByMonths(base, interval * floorDiv(monthIndexOf(bound) - monthIndexOf(base), interval));
        // Starts are compared where they are placed; ends keep their day.
        while ((i_which == 0 ? placeMonthlyDate(last) : last) > limit)
            last = movedByMonths(last, -static_cast<Int64>(interval));
        return skipEmptyMonthSlots(last, -1);
    }
    case DATE_UNIT_YEAR: {
        Int64 lastYear = untilRules ? untilDate.getYear() : i_year;
        if (byTimes)
            lastYear = std::min(static_cast<Int64>(i_year), base.getYear() + interval * lastCount);
        CDate last = movedByYears(base, interval * floorDiv(lastYear - base.getYear(), interval));
        while (last > limit)
            last = movedByYears(last, -static_cast<Int64>(interval));
        return last;
    }
    default:
        return base;
    }
}

// --- the next occurrence -----------------------------------------------------------------------

// What one search for the next occurrence asks, and the candidate start it has found (next).
struct Event::NextSearch {
    CDate from;
    // The last occurrence where it falls: a monthly one on the month's last day if so placed.
    CDate limit;
    bool futureOnly;
    CDate next;

    bool reachesOnOrAfterFrom(const CDate& i_date) const { return futureOnly ? i_date > from : i_date >= from; }
};

void Event::findNextByDays(NextSearch& io_search) const
{
    const Int64 step = interval;
    io_search.next = movedByDays(startDate, step * ceilDiv(daysFromTo(startDate, io_search.from), step));
    if (io_search.futureOnly && io_search.next == io_search.from)
        io_search.next = movedByDays(io_search.next, step);
}

void Event::findNextByWeeks(NextSearch& io_search) const
{
    const CDate& from = io_search.from;
    const Int64 step = 7LL * interval;
    CDate next = movedByDays(startDate, step * floorDiv(daysFromTo(startDate, from), step));
    while (next < from && next < io_search.limit)
        next = movedByDays(next, step);
    if (io_search.futureOnly && next == from)
        next = movedByDays(next, step);
    io_search.next = next;
}

void Event::findNextByMonths(NextSearch& io_search) const
{
    const CDate& from = io_search.from;
    const Int64 months = monthIndexOf(from) - monthIndexOf(startDate);
    Int64 count = months / interval;
    if (months % interval > 0 || from.getDay() > startDate.getDay())
        ++count;
    CDate unplaced = skipEmptyMonthSlots(movedByMonths(startDate, count * interval), 1);
    io_search.next = placeMonthlyDate(unplaced);
    if (io_search.futureOnly && io_search.next == from) {
        // On from the series' own day, so that a placed date does not shift the ones after it.
        unplaced = skipEmptyMonthSlots(movedByMonths(unplaced, interval), 1);
        io_search.next = placeMonthlyDate(unplaced);
    }
}

void Event::findNextByYears(NextSearch& io_search) const
{
    const CDate& from = io_search.from;
    const Int64 years = from.getYear() - startDate.getYear();
    Int64 count = years / interval;
    if (years % interval > 0 || from.isDayMonthLaterThan(startDate))
        ++count;
    io_search.next = movedByYears(startDate, count * interval);
    if (io_search.futureOnly && io_search.next == from)
        io_search.next = movedByYears(io_search.next, interval);
}

bool Event::isRunningOnFrom(const NextSearch& i_search) const
{
    const CDate before = getSubEventStartBefore(i_search.from);
    return !before.isNullDate() && before <= i_search.limit &&
           i_search.reachesOnOrAfterFrom(movedByDays(before, getSpanDays()));
}

CDate Event::getNextSubEventDate(const CDate& i_from, NEXT_EVT_TYPE i_nextType, PERIOD_LIMIT_TYPE i_limitType) const
{
    NextSearch search{
        .from = i_from,
        .limit =
            placeMonthlyDate(i_limitType == PLT_NO_LIMIT_TO_ACT_PERIOD ? getLastSubEventDate() : lastSubEventStart),
        .futureOnly = i_nextType == NEXT_IN_FUTURE_ONLY,
        .next = startDate,
    };

    // Asked from the period's first day, an occurrence that began before it and still runs on it
    // is answered with that day, whatever day of the year the period starts on.
    if (i_from == displayPeriodStart && defSpansSeveralDays() && isRunningOnFrom(search))
        return i_from;
    if (search.futureOnly ? search.limit <= i_from : search.limit < i_from)
        return nullDate;
    if (startDate > i_from)
        return startDate;

    switch (getSteppingUnit()) {
    case DATE_UNIT_ONCE: return startDate == i_from ? startDate : nullDate;
    case DATE_UNIT_DAY: findNextByDays(search); break;
    case DATE_UNIT_WEEK: findNextByWeeks(search); break;
    case DATE_UNIT_MONTH: findNextByMonths(search); break;
    case DATE_UNIT_YEAR: findNextByYears(search); break;
    default: break;
    }
    if (search.next > search.limit && i_limitType == PLT_LIMIT_TO_ACT_PERIOD)
        return nullDate;
    return search.next;
}

// --- the previous occurrence -------------------------------------------------------------------

CDate Event::getPrevSubEventDate(const CDate& i_from, PREV_EVT_TYPE i_prevType) const
{
    const bool pastOnly = i_prevType == PREV_IN_PAST_ONLY;
    if (i_from < serStartDate || (i_from == serStartDate && pastOnly))
        return nullDate;
    if (!pastOnly) {
        if (i_from == startDate)
            return startDate;
        if (i_from == serStartDate)
            return serStartDate;
    }

    const bool withEnd = repType != WITHOUT_END;
    CDate last = lastSubEventStart;
    if (withEnd) {
        if (last.isNullDate())
            last = getLastSubEventDateUpToYear(i_from.getYear(), 0);
        if (last < i_from)
            return placeMonthlyDate(last);
    }

    CDate next = getNextSubEventDate(i_from, NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD);
    if (!pastOnly && next == i_from)
        return i_from;
    if (next.isNullDate()) {
        if (last < i_from)
            return placeMonthlyDate(last);
        if (startDate < i_from)
            return startDate;
        next = startDate;
    }
    if (getSteppingUnit() == DATE_UNIT_ONCE)
        return startDate;
    return getOccurrenceDateFrom(next, -1);
}

CDate Event::getSubEventStartBefore(const CDate& i_date) const
{
    if (i_date < serStartDate)
        return nullDate;
    // A series with an end that ends before the date: its last occurrence. A series without end
    // is stepped up to the date.
    if (repType != WITHOUT_END) {
        const CDate seriesEnd = getSeriesEndDate(1);
        if (seriesEnd < i_date)
            return placeMonthlyDate(seriesEnd);
    }

    const DATE_UNIT unit = getSteppingUnit();
    // A single event does not step: it began before the date unless it begins on it.
    if (unit == DATE_UNIT_ONCE)
        return serStartDate < i_date ? serStartDate : nullDate;

    Event stepper(StepperOf{}, *this);
    stepper.startDate = serStartDate;
    // Straight to a few intervals before the date; the steps from there are the same as from the
    // first occurrence.
    Int64 jump = 0;
    if (unit == DATE_UNIT_DAY || unit == DATE_UNIT_WEEK) {
        const Int64 step = unit == DATE_UNIT_DAY ? interval : 7LL * interval;
        jump = std::max<Int64>(0, daysFromTo(serStartDate, i_date) / step - 1);
        stepper.startDate = movedByDays(serStartDate, jump * step);
    } else if (unit == DATE_UNIT_MONTH) {
        jump = std::max<Int64>(0, (monthIndexOf(i_date) - monthIndexOf(serStartDate)) / interval - 1);
        stepper.startDate = movedByMonths(serStartDate, jump * interval);
    } else {
        jump = std::max<Int64>(0, (i_date.getYear() - serStartDate.getYear()) / interval - 1);
        stepper.startDate = movedByYears(serStartDate, jump * interval);
    }
    while (stepper.startDate < i_date)
        stepper.stepForwardOneInterval();
    if (stepper.startDate >= i_date && stepper.startDate > serStartDate) {
        stepper.stepBackOneInterval();
        return placeMonthlyDate(skipEmptyMonthSlots(stepper.startDate, -1));
    }
    return nullDate;
}

bool Event::hasSubEventOn(const CDate& i_date) const
{
    if (i_date < serStartDate)
        return false;
    if (repType != WITHOUT_END && i_date > placeMonthlyDate(getLastSubEventDate()))
        return false;
    switch (getSteppingUnit()) {
    case DATE_UNIT_DAY:
        return daysFromTo(serStartDate, i_date) % interval == 0;
    case DATE_UNIT_WEEK:
        return daysFromTo(serStartDate, i_date) % (7LL * interval) == 0;
    case DATE_UNIT_MONTH:
        return (monthIndexOf(i_date) - monthIndexOf(serStartDate)) % interval == 0 &&
               i_date == placeMonthlyDate(CDate(serStartDate.getDay(), i_date.getMonth(), i_date.getYear()));
    case DATE_UNIT_YEAR:
        return (i_date.getYear() - serStartDate.getYear()) % interval == 0 &&
               i_date.getMonth() == serStartDate.getMonth() && i_date.getDay() == serStartDate.getDay();
    default:
        return i_date == serStartDate;
    }
}

// --- the selected occurrence -------------------------------------------------------------------

CDate Event::getSelSubEventDate() const
{
    if (getDef().startDate == selSubEventDate)
        return selSubEventDate;
    // On the period's first day the selected occurrence may have begun before the period.
    if (selSubEventDate == displayPeriodStart && !hasSubEventOn(selSubEventDate))
        return getSubEventStartBefore(selSubEventDate);
    return selSubEventDate;
}

void Event::getSelSubEventSpan(CDate& o_start, CDate& o_end) const
{
    const Event& def = getDef();
    if (evType == SERIAL_ETYPE && def.startDate == selSubEventDate) {
        o_start = def.startDate;
        o_end = def.endDate;
        return;
    }
    o_start = getSelSubEventDate();
    if (const Event* series = zoneSeriesOf()) {
        // The days the calendar shows it on: a zone moves an occurrence's start and end.
        ShownOccurrences shown(*series);
        const ZoneOccurrenceMoves::Times times = shown.ofStepDay(shown.stepDayOf(o_start, ownStartTimeOn(o_start)));
        o_start = times.startDate;
        o_end = times.endDate;
        return;
    }
    o_end = movedByDays(o_start, getSpanDays());
}

void Event::placeOnExistingDays(CDate& io_start, CDate& io_end) const
{
    const CDate existingStart = withinItsMonth(io_start);
    if (existingStart == io_start)
        return;
    io_start = existingStart;
    io_end = movedByDays(existingStart, getSpanDays());
}

void Event::getSelSubEventSpanOnExistingDays(CDate& o_start, CDate& o_end) const
{
    getSelSubEventSpan(o_start, o_end);
    placeOnExistingDays(o_start, o_end);
}

int Event::occurrenceNumberOn(const CDate& i_date, int i_year) const
{
    Int64 number = 0;
    switch (getSteppingUnit()) {
    case DATE_UNIT_DAY:
        number = daysFromTo(serStartDate, i_date) / interval;
        break;
    case DATE_UNIT_WEEK:
        number = daysFromTo(serStartDate, i_date) / (7LL * interval);
        break;
    case DATE_UNIT_MONTH:
        number = (monthIndexOf(i_date) - monthIndexOf(serStartDate)) / interval;
        break;
    case DATE_UNIT_YEAR:
        number = (i_year - serStartDate.getYear()) / interval;
        break;
    default:
        break;
    }
    return static_cast<int>(number + 1);
}

int Event::getSelSubEventNumber() const
{
    const CDate selected = getSelSubEventDate();
    const Event* series = zoneSeriesOf();
    if (series == nullptr)
        return occurrenceNumberOn(selected, startDate.getYear());
    // Counted on the days the series steps on: its zone's.
    ShownOccurrences shown(*series);
    const CDate stepDay = shown.stepDayOf(selected, ownStartTimeOn(selected));
    return shown.stepper().occurrenceNumberOn(stepDay, stepDay.getYear());
}

CDate Event::neighbourOccurrence(const CDate& i_date, int i_count) const
{
    if (getSteppingUnit() == DATE_UNIT_ONCE || (i_count < 0 && i_date == serStartDate))
        return nullDate;
    const CDate seriesEnd = getSeriesEndDate(0);
    if (i_count > 0 && !seriesEnd.isNullDate() && i_date == placeMonthlyDate(seriesEnd))
        return nullDate;
    return getOccurrenceDateFrom(i_date, i_count);
}

CDate Event::getSelNeighbour(int i_count) const
{
    const CDate selected = getSelSubEventDate();
    const Event* series = zoneSeriesOf();
    if (series == nullptr)
        return neighbourOccurrence(selected, i_count);
    // Stepped on its zone's days, named by the day the calendar shows it on.
    ShownOccurrences shown(*series);
    const CDate stepDay = shown.stepDayOf(selected, ownStartTimeOn(selected));
    const CDate neighbour = shown.stepper().neighbourOccurrence(stepDay, i_count);
    return neighbour.isNullDate() ? neighbour : shown.ofStepDay(neighbour).startDate;
}

CDate Event::getPrevSubEventOfSel() const
{
    return getSelNeighbour(-1);
}

CDate Event::getNextSubEventOfSel() const
{
    return getSelNeighbour(1);
}

CDate Event::getSeriesEndDate(int i_mode) const
{
    switch (repType) {
    case WITH_END_NUM_TIMES:
        return getLastSubEventDateUpToYear(9999, 0);
    case WITH_END_UNTIL_DATE:
        return getLastSubEventDateUpToYear(untilDate.getYear(), 0);
    case WITHOUT_END:
        if (i_mode == 0)
            return nullDate;
        if (i_mode == 1)
            return getLastSubEventDateUpToYear(displayPeriodEnd.getYear() - 1, 0);
        return getCachedToday();
    default:
        return nullDate;
    }
}

// --- counting and the year boundary ------------------------------------------------------------

int Event::getNumSubEvents(const CDate& i_startDate, const CDate& i_endDate) const
{
    // A period that ends before it starts holds nothing.
    if (i_endDate < i_startDate || startDate > i_endDate || lastSubEventStart.isNullDate())
        return 0;
    CDate first = i_startDate;
    CDate last = i_endDate;
    if (repType != WITHOUT_END) {
        if (first > lastSubEventStart)
            return 0;
        last = std::min(last, lastSubEventStart);
    }
    first = std::max(first, startDate);

    const DATE_UNIT unit = getSteppingUnit();
    switch (unit) {
    case DATE_UNIT_ONCE:
        return 1;
    case DATE_UNIT_DAY:
    case DATE_UNIT_WEEK: {
        const CDate next = getNextSubEventDate(first, NEXT_ON_SAME_DAY_TOO, PLT_LIMIT_TO_ACT_PERIOD);
        if (next.isNullDate() || next > last)
            return 0;
        const Int64 step = unit == DATE_UNIT_DAY ? interval : 7LL * interval;
        return static_cast<int>(daysFromTo(next, last) / step + 1);
    }
    case DATE_UNIT_MONTH: {
        // Occurrence k lies in the month k intervals after the start month, on the placed day.
        const auto occurrence = [&](Int64 i_k) { return placeMonthlyDate(movedByMonths(startDate, i_k * interval)); };
        Int64 firstK = std::max<Int64>(0, ceilDiv(monthIndexOf(first) - monthIndexOf(startDate), interval));
        if (occurrence(firstK) < first)
            ++firstK;
        Int64 lastK = floorDiv(monthIndexOf(last) - monthIndexOf(startDate), interval);
        if (lastK >= 0 && occurrence(lastK) > last)
            --lastK;
        return static_cast<int>(std::max<Int64>(0, lastK - firstK + 1));
    }
    default: {
        const auto occurrence = [&](Int64 i_k) { return movedByYears(startDate, i_k * interval); };
        Int64 firstK = std::max<Int64>(0, ceilDiv(first.getYear() - startDate.getYear(), interval));
        if (occurrence(firstK) < first)
            ++firstK;
        Int64 lastK = floorDiv(last.getYear() - startDate.getYear(), interval);
        if (lastK >= 0 && occurrence(lastK) > last)
            --lastK;
        return static_cast<int>(std::max<Int64>(0, lastK - firstK + 1));
    }
    }
}

void Event::clipStartToYear(const CDate& i_periodStart)
{
    // An occurrence that began before the period already starts on its first day, but is shorter
    // than its series' span.
    const bool isCutPiece = startDate == i_periodStart && getSpanDays() > startDate.getDayDiffToDate(endDate);
    if (startDate >= i_periodStart && !isCutPiece) {
        if (startDate.getYear() == i_periodStart.getYear() && endDate.getYear() > i_periodStart.getYear())
            yearSpanMark = 1;
        return;
    }
    startDate = i_periodStart;
    yearSpanMark = endDate.getYear() <= i_periodStart.getYear() ? 3 : 2;
}

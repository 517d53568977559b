/*
 * Computes how long a record lasts, how many days it covers, and when an occurrence starts and
 * ends. Durations and day spans work on stored dates and times, while occurrence questions ask
 * zoneSeriesOf() whether the series is kept in a time zone. If it is, ShownOccurrences maps
 * between shown dates and the days the series steps on; otherwise the date is placed on an
 * existing day and keeps the record's own time. The free functions at the end give lead-time
 * limits and convert a start or end into the record's original zone.
 */
#include "event/Event.h"
#include "datetime/DayMinutes.h"
#include "event/EventTimes.h"
#include "event/ShownOccurrences.h"

#include "datetime/ExportScanDates.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/TimeRange.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "settings/CfgVars.h"

#include <climits>
#include <cstdlib>

namespace {

// A duration one more than a day: the record is no timed one-day record.
constexpr int noDayDuration = 1441;

// Whether the moment (date, minute) is at or after the clock change T.
bool isAtOrAfter(const CDate& i_date, int i_minutes, const QorDateTime& i_change)
{
    if (i_date != i_change.date)
        return i_date > i_change.date;
    if (!i_change.hasTime)
        return false;
    // Seconds of the change make a moment in its minute count as before it.
    return i_minutes > i_change.time.getMinutes() ||
           (i_minutes == i_change.time.getMinutes() && i_change.seconds == 0);
}

// Strict counterpart of isAtOrAfter(): a moment in the same minute as the change is not after it,
// whatever the seconds say.
bool isAfter(const CDate& i_date, int i_minutes, const QorDateTime& i_change)
{
    if (i_date != i_change.date)
        return i_date > i_change.date;
    return i_change.hasTime && i_minutes > i_change.time.getMinutes();
}

// The start must lie before the change and the end after it. With a change at 2:00, a record from
// 1:00 to 2:00 does not contain it, but one from 1:00 to 2:01 does.
bool rangeContains(const Event& i_event, const QorDateTime& i_change)
{
    return !isAtOrAfter(i_event.startDate, i_event.startTime.getMinutes(), i_change) &&
           isAfter(i_event.endDate, i_event.endTime.getMinutes(), i_change);
}

}  // namespace

int Event::getDayDurationMinutes(bool i_strict, bool i_corrected) const
{
    // In strict mode 1441 marks a record that is untimed, has no end or spans more than a day. It
    // is a marker greater than any one-day length, not a duration to add up.
    if (i_strict && (!hasTime || !hasEnd || getSpanDays() > 1))
        return noDayDuration;

    // The correction turns clock minutes into elapsed ones. With a difference of 60, a record from
    // 1:00 to 4:00 lasts 240 minutes if summer time ends within it and 120 if it starts within it.
    int correction = 0;
    if (i_corrected) {
        if (spansDstEndNight())
            correction = getSummerTimeDiffMin();
        else if (spansDstStartNight())
            correction = -getSummerTimeDiffMin();
    }

    const int start = startTime.getMinutes();
    const int end = endTime.getMinutes();
    const bool endsOnLaterDate = endDate > startDate;
    // An end of 0:00 is read as the end of the day, so 22:00 to 0:00 gives 1440 - 1320 = 120. It
    // has to be handled before the comparison below, where 0 would look earlier than the start.
    if (end == 0)
        return minutesPerDay - start + correction;
    // An end on a later date that is also later on the clock means more than 24 hours, hence the
    // marker: 10:00 to 11:00 on the next day gives 1441.
    if (end + correction > start)
        return endsOnLaterDate ? noDayDuration : end - start + correction;
    // Across midnight, 22:00 to 1:00 gives 1440 + 60 - 1320 = 180. Equal clock times on the next
    // day give a full 1440 when no correction applies.
    return endsOnLaterDate ? minutesPerDay + end - start + correction : end - start + correction;
}

bool Event::spansDstStartNight() const
{
    return rangeContains(*this, getSummerTimeStartOfYear(startDate.getYear()));
}

bool Event::spansDstEndNight() const
{
    return rangeContains(*this, getSummerTimeEndOfYear(startDate.getYear()));
}

// Counts plain clock minutes over the whole record, without the clock change correction that
// getDayDurationMinutes() offers.
int Event::getTotalDurationMinutes() const
{
    const bool endsBeforeStartTime = endTime < startTime;
    // On a single date, an end before the start is taken to fall after midnight: 22:00 to 1:00
    // gives 60 - 1320 + 1440 = 180.
    const int r = endTime.getMinutes() - startTime.getMinutes() + (endsBeforeStartTime ? minutesPerDay : 0);
    if (startDate == endDate)
        return r;
    const int days = startDate.getDayDiffToDate(endDate);
    // The day added to r is taken off again, since the date difference already contains it: 22:00
    // to 1:00 on the next day is 1440 + 180 - 1440 = 180.
    return days * minutesPerDay + r - (endsBeforeStartTime ? minutesPerDay : 0);
}

// Moves io_date back by the distance between this occurrence and the start of its series. The
// returned distance is in days for daily and weekly series, in months or years otherwise: two
// weeks after the series start it is 14, not 2. For another unit the date stays as it is and the
// result is 0.
int Event::subtractSerOffset(CDate& io_date) const
{
    int distance = 0;
    switch (ivalUnit) {
    case DATE_UNIT_DAY:
    case DATE_UNIT_WEEK:
        distance = serStartDate.getDayDiffToDate(startDate);
        io_date.subDays(distance);
        break;
    case DATE_UNIT_MONTH:
        distance = getMonthDiff(serStartDate, startDate);
        io_date.subMonths(distance);
        break;
    case DATE_UNIT_YEAR:
        distance = startDate.getYear() - serStartDate.getYear();
        io_date.addYears(-distance);
        break;
    default:
        break;
    }
    return distance;
}

int Event::getMinIntervalDays() const
{
    switch (ivalUnit) {
    case DATE_UNIT_DAY:
        return interval;
    case DATE_UNIT_WEEK:
        return 7 * interval;
    case DATE_UNIT_MONTH:
        // One month counts as a 28-day February, twelve as a year of 365 days; other counts are
        // estimated, so 2 months give 58 days.
        if (interval <= 1)
            return 28;
        return interval == 12 ? 365 : 30 * interval - 2;
    case DATE_UNIT_YEAR:
        return 365 * interval;
    default:
        return 0;
    }
}

// Compares the new style with the current one and does not store it, so it must be called before
// style is overwritten. Going from 0 to 1 needs no new layout, going from 1 to 2 does.
void Event::setStyleChangeFlag(int i_newStyle)
{
    // Normal and greyed text, and the two bold styles, take the same width.
    const auto isPair = [&](int i_a, int i_b) {
        return (i_newStyle == i_a && style == i_b) || (i_newStyle == i_b && style == i_a);
    };
    styleNeedsRelayout = !(i_newStyle == style || isPair(0, 1) || isPair(2, 3));
}

void Event::setTimesFromParsed(const TimeRange& i_parsed)
{
    startTime = i_parsed.hasStart ? i_parsed.start : QorTime(0);
    // Relies on startTime having been set just above: without a parsed end, the record ends when
    // it starts. An end without a start leaves the record untimed, starting at 0:00.
    endTime = i_parsed.hasEnd ? i_parsed.end : startTime;
    hasTime = i_parsed.hasStart;
    hasEnd = i_parsed.hasEnd;
}

bool Event::hasOtherSubEvents() const
{
    // A record past the series start has at least the first occurrence before it; only at the
    // start itself must a later one be looked for.
    if (startDate != serStartDate)
        return true;
    const CDate next = getNextSubEventOfSel();
    return !(next.isNullDate() || next > untilDate);
}

void Event::setStartDateTime(const QorDateTime& i_dt)
{
    startDate = i_dt.getDate();
    startTime = i_dt.getTime();
    hasTime = i_dt.getHasTime();
}

// Unlike setStartDateTime(), this leaves hasTime alone, and it does not touch hasEnd either.
void Event::setEndDateTime(const QorDateTime& i_dt)
{
    endDate = i_dt.getDate();
    endTime = i_dt.getTime();
}

CDate Event::getOrigStartDate() const
{
    if (isElemCopy == 0)
        return startDate;
    CDate wholeStart = startDate;
    if (recSpansSeveralDays()) {
        // The whole start is counted back from the end, not read from startDate: an end on 5 May
        // with 3 span days gives 2 May.
        wholeStart = endDate;
        wholeStart.subDays(getSpanDays());
    }
    // The earlier start is returned only for a copy that is not its own series definition and
    // whose span crosses the start of the export period.
    if (serDef != this && wholeStart < exportPeriodStart && endDate >= exportPeriodStart)
        return wholeStart;
    return startDate;
}

CDate Event::getSpanStartDate() const
{
    CDate start = endDate;
    start.subDays(getSpanDays());
    return start;
}

QorTime Event::getShownStartTime() const
{
    return getShownStartTimeOn(startDate);
}

QorTime Event::getShownEndTime() const
{
    return getShownEndTimeOn(endDate);
}

// The date matters because a clock change affects the reading on its own day only. The moment is
// built as timed even for an untimed record.
QorTime Event::getShownStartTimeOn(const CDate& i_date) const
{
    return getClockReadingOf(QorDateTime(i_date, startTime, true)).getTime();
}

QorTime Event::getShownEndTimeOn(const CDate& i_date) const
{
    return getClockReadingOf(QorDateTime(i_date, endTime, true)).getTime();
}

// Returns the series whose zone decides the shown times, or null if the record's own times apply.
// The pointer is either this record or its serDef, and the caller does not own it.
const Event* Event::zoneSeriesOf() const
{
    if (tzid.empty() || !hasTime || evType != SERIAL_ETYPE)
        return nullptr;
    if (serAppType != SER_APP_ELEM)
        return this;
    // An occurrence that has lost its series keeps its own times.
    return serDef != nullptr && serDef != this ? serDef : nullptr;
}

// An element asked about its own date already holds that occurrence's times, so the start and end
// lookups must not convert them through the series again.
bool Event::isOwnOccurrence(const CDate& i_date) const
{
    return serAppType == SER_APP_ELEM && i_date == startDate;
}

namespace {

ZoneOccurrenceMoves::Times shownOccurrenceOn(const Event& i_series, const CDate& i_date)
{
    // The given date is a shown one and must be turned into the series' step day first, because
    // ofStepDay() takes step days.
    ShownOccurrences shown(i_series);
    return shown.ofStepDay(shown.stepDayOf(i_date));
}

}  // namespace

QorDateTime Event::getOccurrenceStart(const CDate& i_date) const
{
    const Event* series = isOwnOccurrence(i_date) ? nullptr : zoneSeriesOf();
    if (series == nullptr) {
        // Reminders, their stored moments and the dialog's lines count from the day every text
        // names: a 29 February birthday of a common year starts on 28 February.
        CDate start = i_date;
        CDate end = i_date;
        placeOnExistingDays(start, end);
        return QorDateTime(start, startTime, hasTime);
    }
    const ZoneOccurrenceMoves::Times times = shownOccurrenceOn(*series, i_date);
    return QorDateTime(times.startDate, times.startTime, hasTime);
}

QorDateTime Event::getOccurrenceEnd(const CDate& i_date, const CDate& i_endDate) const
{
    const Event* series = isOwnOccurrence(i_date) ? nullptr : zoneSeriesOf();
    if (series == nullptr) {
        CDate start = i_date;
        CDate end = i_endDate;
        placeOnExistingDays(start, end);
        return QorDateTime(end, endTime, hasTime);
    }
    // Here the end comes from the series alone; i_endDate counts only on the path without a zone.
    const ZoneOccurrenceMoves::Times times = shownOccurrenceOn(*series, i_date);
    return QorDateTime(times.endDate, times.endTime, hasTime);
}

void Event::getSelOccurrenceOnClock(QorDateTime& o_start, QorDateTime& o_end) const
{
    CDate first;
    CDate last;
    getSelSubEventSpanOnExistingDays(first, last);
    o_start = getClockReadingOf(getOccurrenceStart(first));
    // Both calls get the first day, since that identifies the occurrence; the last day only
    // supplies the end date where no zone series is involved.
    o_end = getClockReadingOf(getOccurrenceEnd(first, last));
}

std::optional<QorTime> Event::ownStartTimeOn(const CDate& i_date) const
{
    return isOwnOccurrence(i_date) ? std::optional<QorTime>(startTime) : std::nullopt;
}

// Returns nothing when no further occurrence is found. The search may signal that with a null date
// or by giving back the day it started from, and both are checked on either path.
std::optional<QorDateTime> Event::getNextOccurrenceStart(const CDate& i_date, PERIOD_LIMIT_TYPE i_limitType) const
{
    const Event* series = zoneSeriesOf();
    if (series == nullptr) {
        const CDate next = getNextSubEventDate(i_date, NEXT_IN_FUTURE_ONLY, i_limitType);
        if (next.isNullDate() || next == i_date)
            return std::nullopt;
        return getOccurrenceStart(next);
    }
    ShownOccurrences shown(*series);
    // An element's own date is passed along with its own start time. Stepping then happens in step
    // days, so the comparison below must use stepDay and not the shown i_date.
    const CDate stepDay = shown.stepDayOf(i_date, ownStartTimeOn(i_date));
    const CDate next = shown.stepper().getNextSubEventDate(stepDay, NEXT_IN_FUTURE_ONLY, i_limitType);
    if (next.isNullDate() || next == stepDay)
        return std::nullopt;
    const ZoneOccurrenceMoves::Times times = shown.ofStepDay(next);
    return QorDateTime(times.startDate, times.startTime, hasTime);
}

QorDateTime Event::getLastOccurrenceStart() const
{
    // An open-ended series skips the stepper, but getOccurrenceStart() may still convert its date
    // through the zone.
    const Event* series = zoneSeriesOf();
    if (series == nullptr || repType == WITHOUT_END)
        return getOccurrenceStart(getLastSubEventDate());
    ShownOccurrences shown(*series);
    const ZoneOccurrenceMoves::Times times = shown.ofStepDay(shown.stepper().getLastSubEventDate());
    return QorDateTime(times.startDate, times.startTime, hasTime);
}

bool Event::isShownTimeSpanOnOneDay() const
{
    // Compares the readings on the clock, so two stored times that read alike count as no span.
    return startDate == endDate && getShownStartTime() != getShownEndTime();
}

bool Event::spansSeveralDays() const
{
    // A nonzero yearSpanMark makes even equal start and end dates count as several days.
    if (startDate == endDate && yearSpanMark == 0)
        return false;
    // Ending at 0:00 on the next day still counts as one day; ending at 0:00 two days later does
    // not.
    const bool endsAtNextMidnight =
        hasTime && endTime.getMinutes() == 0 && endDate.getAbsDayNum() - startDate.getAbsDayNum() == 1;
    return !endsAtNextMidnight;
}

int Event::getNumDaysSpanned() const
{
    const int days = std::abs(endDate.getAbsDayNum() - startDate.getAbsDayNum());
    // The day that only begins at the final midnight is not counted: 1 May 10:00 to 3 May 0:00
    // gives 1. Requiring days > 0 keeps a record on a single date at 0 instead of -1.
    const bool endsAtMidnight = hasTime && endTime.getMinutes() == 0 && days > 0;
    return endsAtMidnight ? days - 1 : days;
}

bool Event::endsAtMidnightNextDay() const
{
    return hasTime && endTime.getMinutes() == 0 && (endDate != startDate || yearSpanMark != 0) &&
           startDate.getNextDay() == endDate;
}

int Event::getRealSpanDays() const
{
    // The dates come from the series definition, while hasTime and the end time are this record's
    // own. serDef must be set.
    const Event& def = *serDef;
    const int days = std::abs(def.endDate.getAbsDayNum() - def.startDate.getAbsDayNum());
    return hasTime && endTime.getMinutes() == 0 ? days - 1 : days;
}

bool Event::isDrawnAsSpan() const
{
    return CfgVars::doUseRealSpanDurationMethods ? spansSeveralDays() : recSpansSeveralDays();
}

int getMaxPrespanValue(int i_prespanUnit)
{
    switch (i_prespanUnit) {
    case PRESPAN_UNIT_MIN:
        return maxPrespanMinutes;
    case PRESPAN_UNIT_HOUR:
        return maxPrespanHours;
    case PRESPAN_UNIT_DAY:
        return maxPrespanDays;
    case PRESPAN_UNIT_WEEK:
        return maxPrespanWeeks;
    case PRESPAN_UNIT_MONTH:
        return maxPrespanMonths;
    default:
        return 0;
    }
}

namespace {

// The minute of day of the local moment in the zone of the event's rule text, and the day shift
// that takes it there (-1, 0, +1); INT_MAX without a rule text.
int minuteInOrigZone(const Event& i_event, const QorDateTime& i_local, int& o_dayShift)
{
    o_dayShift = 0;
    // INT_MAX cannot be a minute of the day, so the caller can tell it from a real result.
    if (i_event.tzData.empty())
        return INT_MAX;
    const TimeZoneRule& localRule = CfgVars::doAlwaysUseHomeTimeZone ? homeZoneRule : computerZoneRule;
    TimeZoneRule eventRule;
    eventRule.setFromRuleStr(i_event.tzid, i_event.tzData, i_event.startDate.getYear());
    const int localOffset = localRule.getUtcOffsetAt(i_local);
    // Subtracting the local offset gives UTC, and adding the zone's offset at that moment gives
    // its clock. The same two steps are done on the bare minute below, which may therefore leave
    // the day.
    QorDateTime utc = i_local;
    utc.subMins(localOffset);
    // The zone's offset at the same moment, not at the local clock's reading: within the hours between
    // the two zones' readings of a switch, the event would move by an hour.
    int minute = i_local.getTime().getMinutes() - localOffset + zoneOffsetAtUtc(eventRule, utc);
    // Midnight at the end of the day is 0:00 of the next one: no time of day, nor an iCal time, reads 24:00.
    if (minute >= minutesPerDay) {
        // Local 23:00 at offset 60 in a zone at offset 120 gives 1380 - 60 + 120 = 1440, which
        // becomes 0:00 with a shift of +1.
        minute -= minutesPerDay;
        o_dayShift = 1;
    } else if (minute < 0) {
        // Local 0:30 at offset 60 in a zone at offset 0 gives 30 - 60 + 0 = -30, which becomes
        // 1410, or 23:30, with a shift of -1.
        minute += minutesPerDay;
        o_dayShift = -1;
    }
    return minute;
}

}  // namespace

// Converts one end of the record. A rule text takes precedence; without one the system's zone data
// is asked, then the tables. A record without any zone gets its stored values back, and a failed
// conversion gives a null date, which callers must check for.
QorDateTime getDateTimeInOrigZone(const Event& i_event, bool i_ofEnd)
{
    CDate date = i_ofEnd ? i_event.endDate : i_event.startDate;
    const QorTime time = i_ofEnd ? i_event.endTime : i_event.startTime;
    if (i_event.tzid.empty() && i_event.tzData.empty())
        return QorDateTime(date, time, i_event.hasTime);

    // Each end by the offsets at its own moment: its own date, and the other side of a switch.
    int dayShift = 0;
    const QorDateTime local(date, time, true);
    // A zone without a rule text of its own was read in by the system's zone data where the system
    // knows it; the tables serve only the zones it does not know.
    if (i_event.tzData.empty())
        if (const std::optional<QorDateTime> reading = storedZoneReadingAt(i_event.tzid, local))
            return QorDateTime(reading->getDate(), reading->getTime(), 0);
    const int minute = i_event.tzData.empty()
                           ? ::getStartEndMinsInLocalZone(local, time, i_event.tzid, dayShift).first
                           : minuteInOrigZone(i_event, local, dayShift);
    // Must come before the minute is used as a time, as the marker is not a valid one.
    if (minute == INT_MAX)
        return QorDateTime(nullDate, QorTime(0), true);
    // The minute alone has lost the change of day, so the shift has to be applied to the date
    // here.
    date.addDays(dayShift);
    return QorDateTime(date, QorTime(minute), 0);
}

#include "event/Event.h"
#include "datetime/DayMinutes.h"
#include "event/DayOnExistingDays.h"
#include "event/EventReminders.h"
#include "event/ReminderScanGuard.h"

#include "datetime/DateNames.h"
#include "datetime/SummerTimeRule.h"
#include "datetime/ZoneConversions.h"
#include "foundation/Cp1252.h"
#include "foundation/TextCase.h"
#include "settings/CfgVars.h"

#include <functional>

namespace {

constexpr int hoursPerDay = 24;

bool isSet(const QorDateTime& i_moment)
{
    return !i_moment.date.isNullDate();
}

// Moves io_moment back by a lead of minutes or hours in real time, so that a lead across the switch
// of summer time neither ends in the hour the clock skips nor counts the repeated one. The lead gives
// the moment a time, except that exactly one day before an untimed record stays untimed: it reminds
// on the previous day.
void subtractTimedLead(QorDateTime& io_moment, const std::function<void(QorDateTime&)>& i_subtract, bool i_isWholeDay)
{
    if (!io_moment.hasTime && i_isWholeDay) {
        i_subtract(io_moment);
        return;
    }
    io_moment.hasTime = true;
    addInRealTime(io_moment, i_subtract);
}

// Moves i_moment back by the lead time.
void subtractLeadTime(QorDateTime& io_moment, int i_leadTime, PRESPAN_UNIT i_unit)
{
    if (i_leadTime == 0)
        return;
    switch (i_unit) {
    case PRESPAN_UNIT_MIN:
        // In real time, where the clock would subtract: a lead ending in the skipped hour reminded
        // only after the jump, an hour late.
        subtractTimedLead(io_moment, [i_leadTime](QorDateTime& io_time) { io_time.subMins(i_leadTime); },
                          i_leadTime == minutesPerDay);
        break;
    case PRESPAN_UNIT_HOUR:
        subtractTimedLead(io_moment, [i_leadTime](QorDateTime& io_time) { io_time.subHours(i_leadTime); },
                          i_leadTime == hoursPerDay);
        break;
    case PRESPAN_UNIT_DAY:
        io_moment.date.subDays(i_leadTime);
        break;
    case PRESPAN_UNIT_WEEK:
        io_moment.date.subDays(7 * i_leadTime);
        break;
    case PRESPAN_UNIT_MONTH:
        // The day of the month is kept, as every move by months does.
        io_moment.date.subMonths(i_leadTime);
        break;
    default:
        break;
    }
}

}  // namespace

QorDateTime getAlarmDateTimeFor(int i_leadTime, PRESPAN_UNIT i_unit, const CDate& i_date, const QorTime& i_time)
{
    QorDateTime moment(i_date, i_time, true);
    subtractLeadTime(moment, i_leadTime, i_unit);
    return moment;
}

QorDateTime Event::getAlarmDateTime(const CDate& i_date, bool i_useOwnStart) const
{
    CDate day = startDate;
    if (!i_useOwnStart) {
        if (!i_date.isNullDate())
            day = i_date;
        else if (!selSubEventDate.isNullDate())
            day = selSubEventDate;
    }
    // The occurrence's start as the calendar shows it, also for a series kept in another zone.
    QorDateTime moment = i_useOwnStart ? QorDateTime(day, startTime, hasTime) : getOccurrenceStart(day);
    subtractLeadTime(moment, alarmPrespan, prespanUnit);
    return moment;
}

QorDateTime Event::getLastAlarmDateTime() const
{
    if (repType == WITHOUT_END)
        return QorDateTime(maxDate);
    QorDateTime moment = getLastOccurrenceStart();
    subtractLeadTime(moment, alarmPrespan, prespanUnit);
    return moment;
}

bool Event::isNextOccurrencesAlarmAhead(const CDate& i_date, const QorDateTime& i_now) const
{
    const std::optional<QorDateTime> next = getNextOccurrenceStart(i_date, PLT_NO_LIMIT_TO_ACT_PERIOD);
    return next && getAlarmDateTimeFor(alarmPrespan, prespanUnit, next->getDate(), next->getTime()) > i_now;
}

bool Event::checkAlarmDue(const QorDateTime& i_now, int& o_kind) const
{
    o_kind = 0;
    // A reminder moment that the clock skips comes at the reading after the jump, not at the jump.
    const QorDateTime alarm = getClockReadingOf(getAlarmDateTime(startDate, false));
    const bool hasNextAlarm = isSet(nextAlarmDT);

    // A record created or changed in this run after its reminder moment: a stored "at next start"
    // moment from before that change no longer counts.
    bool isNextAlarmStale = false;
    if (hasNextAlarm) {
        const QorDateTime alarmUtc = alarm.utcByRegionRule();
        const QorDateTime& progStartUtc = getProgStartDateTimeUtc();
        const bool createdAfter = createdDT >= progStartUtc && createdDT >= alarmUtc;
        const bool changedAfter = lastModDT >= progStartUtc && lastModDT >= alarmUtc;
        if (createdAfter || changedAfter) {
            const QorDateTime& changed = isSet(lastModDT) ? lastModDT : createdDT;
            isNextAlarmStale = !(nextAlarmDT.utcByRegionRule() > changed);
        }
    }

    const bool reached = !(alarm > i_now);
    const bool nextReached = hasNextAlarm && alarmAgain && !remindersAborted && !(nextAlarmDT > i_now);
    if (!reached && !nextReached)
        return false;

    if (evType != SERIAL_ETYPE) {
        if (nextReached && !isNextAlarmStale) {
            o_kind = 2;
            return true;
        }
        if (reached && alarmShowState != 0) {
            o_kind = 1;
            return true;
        }
        return false;
    }

    // A series reminds of its current occurrence only: the one whose successor's reminder is still
    // ahead, or its last one.
    const bool nextOccurrenceAhead = isNextOccurrencesAlarmAhead(startDate, i_now);
    if (nextReached) {
        if (reached && alarmShowState == 2) {
            o_kind = 1;
            return true;
        }
        const bool lastReached = !(getLastAlarmDateTime() > i_now);
        const bool qualifies = (nextOccurrenceAhead || lastReached) && (reached || startDate == serStartDate);
        if (nextAlarmDT < getProgStartDateTime() && qualifies) {
            o_kind = 2;
            return true;
        }
    }
    const bool isCurrent = nextOccurrenceAhead || startDate == getLastSubEventDate();
    const bool isUnshown =
        !isSet(lastAlarmDT) || lastAlarmDT < alarm || (alarmShowState == 2 && !remindersAborted);
    if (reached && isCurrent && isUnshown) {
        o_kind = 1;
        return true;
    }
    return false;
}

bool Event::isAlarmOpenForSubEvent(const CDate& i_date, const QorDateTime& i_now) const
{
    if (evType == NORMAL_ETYPE)
        return true;
    QorDateTime alarm = getAlarmDateTime(i_date, false);
    alarm.hasTime = hasTime;
    if (!isSet(nextAlarmDT) && (!isSet(lastAlarmDT) || lastAlarmDT < alarm))
        return true;

    const bool nextOccurrenceAhead = isNextOccurrencesAlarmAhead(i_date, i_now);
    const bool isLastOccurrence = repType != WITHOUT_END && isLastSubEventDate(i_date);
    const bool isCurrent =
        CfgVars::doShowAlarmForLastEvtInThePast && alarm < i_now && (nextOccurrenceAhead || isLastOccurrence);
    const bool isPending = !(alarm < i_now) || (isSet(getDef().lastAlarmDT) && !(lastAlarmDT > alarm)) ||
                           (isSet(nextAlarmDT) && !(nextAlarmDT > alarm));
    const bool isShown =
        isSet(lastAlarmDT) && !(lastAlarmDT < alarm) && (!isSet(nextAlarmDT) || nextAlarmDT > lastAlarmDT);
    return (isCurrent || isPending) && !isShown;
}

std::string Event::getNextAlarmText(bool i_withStartTime, bool i_relToSelected, bool i_relativeDay, bool i_withUhr,
                                    bool i_doubleAmpersand) const
{
    if (!doShowAlarm)
        return {};
    QorDateTime alarm;
    if (i_withStartTime) {
        alarm = getAlarmDateTime(selSubEventDate, false);
    } else {
        Event fromMidnight(*this);
        fromMidnight.startTime.setMinutes(0);
        // A day without its time keeps no zone's clock.
        fromMidnight.tzid.clear();
        alarm = fromMidnight.getAlarmDateTime(selSubEventDate, false);
    }
    const CDate reference = i_relToSelected ? selSubEventDate : startDate;
    QorDateTime now;
    now.setToNow();
    const CDate today = now.getDate();
    const bool isFuture = alarm.date > today ||
                          (alarm.date == today && alarm.hasTime &&
                           (alarm.getMinutes() > now.getMinutes() ||
                            (alarm.getMinutes() == now.getMinutes() && alarm.seconds > 0)));

    // The day word follows the direction from today, so that a moment yesterday is not "morgen".
    const int daysFromToday = today.getDayDiffToDate(alarm.date);
    const int fromToday = std::abs(daysFromToday);
    const int fromReference = std::abs(dayOnExistingDays(*this, reference).getDayDiffToDate(alarm.date));
    std::string text = "*";
    if (fromToday == 0 && fromReference == 0) {
        if (i_relativeDay)
            text += " um";
    } else if (i_relativeDay && fromToday <= 2) {
        text += " " + toLowerStr(getRelDayWordStr(daysFromToday)) + " um";
    } else if (i_relativeDay || fromReference != 0) {
        text += " " + alarm.date.getWeekdayShortStr() + ", " + alarm.date.getDateStr(4);
        if (i_relativeDay)
            text += " um";
    }
    const bool shortLead = alarmPrespan != 0 && (prespanUnit == PRESPAN_UNIT_MIN || prespanUnit == PRESPAN_UNIT_HOUR);
    if (hasTime || i_relativeDay || fromReference == 0 || shortLead) {
        text += " " + alarm.time.getTimeStr();
        if (i_withUhr)
            text += " Uhr";
    }

    const bool isOverForOccurrence = evType == SERIAL_ETYPE && !isAlarmOpenForSubEvent(reference, now);
    if (isOverForOccurrence)
        return std::string("* nicht mehr für diesen Teiltermin"_w1252);
    const std::string atNextStart("* beim nächsten Start"_w1252);
    if (!isSet(nextAlarmDT))
        return isNormalAppointment() && !isFuture ? atNextStart : text;
    if (!isFuture)
        return atNextStart;
    return text + (i_doubleAmpersand ? " && nextStart" : " & nextStart");
}

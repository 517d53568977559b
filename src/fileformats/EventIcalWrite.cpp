// The VEVENT block of an iCal export (Event::writeIcalVEvent).

#include "event/Event.h"

#include "datetime/QorDateTime.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/SysZoneInfo.h"
#include "datetime/ZoneConversions.h"
#include "event/EventExportTexts.h"
#include "event/EventTimes.h"
#include "event/UidStr.h"
#include "fileformats/ExportState.h"
#include "fileformats/IcalExportContext.h"
#include "fileformats/IcalImportNotices.h"
#include "fileformats/IcalMonthEnd.h"
#include "fileformats/IcalTextValues.h"
#include "fileformats/ImportNotices.h"
#include "foundation/NumConv.h"
#include "foundation/TextCase.h"
#include "foundation/Utf8Conv.h"
#include "platform/TzProvider.h"
#include "settings/CfgVars.h"
#include "store/ExportTimeZones.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>

namespace {

// How a timed event's DTSTART and DTEND are written.
struct IcalTimeForm {
    enum Kind { floating, utc, zone } kind = utc;
    // The TZID of the zone form.
    std::string zoneName;
};

// The start and end of a timed event as the program holds them (local times), the end moved on
// by the added end time when the settings ask for it.
struct LocalSpan {
    QorDateTime start;
    QorDateTime end;
    // The end of an added end time in UTC, where the clock's reading of it names no single moment
    // (the hour repeated in autumn); the end above is then the clock's.
    std::optional<QorDateTime> utcEnd;
};

bool isWrittenAllDay(const Event& i_event)
{
    if (i_event.isAllDay)
        return true;
    return !i_event.hasTime && CfgVars::doExportEvtsWithoutTimeAsWholeDay &&
           i_event.text.find("Sonnenaufgang") == std::string::npos &&
           i_event.text.find("Sonnenuntergang") == std::string::npos;
}

std::string subjectOf(const Event& i_event)
{
    if (isMaskedOnExport(i_event))
        return std::string(maskedExportSubject(i_event));
    std::string subject = i_event.text;
    if (i_event.mainType == BIRTH_MTYPE)
        i_event.appendBirthdayAgeText(subject);
    return subject;
}

// The record's own uid; a record without one gets a UID made from its start and subject, as a
// VEVENT must have one.
std::string ownUidOf(const Event& i_event)
{
    if (!i_event.uid.empty())
        return formatAsUuidStr(i_event.uid);
    return formatAsUuidStr(icalDigestUid("event|" + i_event.startDate.getCompactDateStr() + "|" + i_event.text));
}

// The extUid on the option, else the own uid, each followed by i_suffix. A UID the file holds
// already (an imported id that a copy of the event still carries) gives way to the record's own
// uid, which the next import of the file meets again.
std::string uniqueUidOf(const Event& i_event, const std::string& i_suffix, const IcalExportContext& i_context)
{
    const bool takesExtUid = !i_event.extUid.empty() && CfgVars::doIcalExportExtUidAsUid;
    std::string uid = (takesExtUid ? i_event.extUid : ownUidOf(i_event)) + i_suffix;
    if (i_context.writtenUids.insert(toLowerStr(uid)).second)
        return uid;
    const std::string own = ownUidOf(i_event) + i_suffix;
    uid = own;
    for (int n = 2; !i_context.writtenUids.insert(toLowerStr(uid)).second; ++n)
        uid = own + "-" + intToStr(n);
    return uid;
}

std::string weekdayCode(const CDate& i_date)
{
    std::string code = i_date.getWeekdayShortStr(1);
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

// The RRULE's UNTIL: of DTSTART's value type, the whole until-day included.
std::string untilValue(const CDate& i_until, bool i_allDay, const IcalTimeForm& i_form)
{
    if (i_allDay)
        return i_until.getCompactDateStr();
    if (i_form.kind == IcalTimeForm::floating)
        return i_until.getCompactDateStr() + "T235900";
    QorDateTime end(i_until, QorTime(23 * 60 + 59), true);
    end.toUtcByZoneRule();
    return end.getIcalDateTimeNoSecStr() + "00Z";
}

// The value of the series' RRULE; empty for a unit that has none. Weekday and day of the month
// are those of the written start (i_start), whose zone's days the series repeats on.
std::string rruleValue(const Event& i_event, const CDate& i_start, bool i_allDay, const IcalTimeForm& i_form)
{
    const std::string n = intToStr(i_event.interval);
    std::string rule;
    switch (i_event.ivalUnit) {
    case DATE_UNIT_DAY:
        rule = "DAILY;INTERVAL=" + n;
        break;
    case DATE_UNIT_WEEK:
        rule = "WEEKLY;BYDAY=" + weekdayCode(i_start);
        if (i_event.interval > 1)
            rule += ";INTERVAL=" + n;
        break;
    case DATE_UNIT_MONTH:
        rule = "MONTHLY;INTERVAL=" + n;
        if (const std::string monthEnd = icalMonthEndDayParts(i_start.getDay()); !monthEnd.empty())
            rule += ";" + monthEnd;
        break;
    case DATE_UNIT_YEAR:
        rule = "YEARLY;INTERVAL=" + n;
        if (const std::string lastOfFebruary = icalFeb29YearlyParts(i_start); !lastOfFebruary.empty())
            rule += ";" + lastOfFebruary;
        break;
    default:
        // A unit without repetition gets no rule: "WEEKLY" would repeat it in every other calendar.
        return {};
    }
    if (i_event.repType == WITH_END_NUM_TIMES)
        rule += ";COUNT=" + intToStr(i_event.times);
    else if (i_event.repType == WITH_END_UNTIL_DATE && !i_event.untilDate.isNullDate())
        // An end date that names no day (31.02.) goes out as the last day it lets the series reach.
        rule += ";UNTIL=" + untilValue(i_event.getLastDayUpToUntil(), i_allDay, i_form);
    return "FREQ=" + rule;
}

void writeAllDayDates(std::ostream& o_out, const Event& i_event, int i_seriesMode)
{
    CDate start = i_event.startDate;
    CDate end = i_event.endDate;
    if (i_event.mainType == BIRTH_MTYPE && i_seriesMode == 2 && i_event.serDef != nullptr)
        start = end = i_event.serDef->startDate;
    else if (i_event.mainType == APP_MTYPE && i_seriesMode == 1)
        start = i_event.getOrigStartDate();
    start = withinItsMonth(start);
    end = end.isNullDate() ? start : withinItsMonth(end);
    if (end < start)
        end = start;
    // The end of an all-day value is the day after the last day.
    end.addDays(1);
    writeIcalLine(o_out, "DTSTART;VALUE=DATE:" + start.getCompactDateStr());
    writeIcalLine(o_out, "DTEND;VALUE=DATE:" + end.getCompactDateStr());
}

// Moves the end by the added end time: minutes, hours (also any unknown unit), days, weeks, months.
// Gives the end in UTC where the clock cannot name it.
std::optional<QorDateTime> addEndTime(QorDateTime& io_end)
{
    // A number far beyond the calendar's years is cut, so that the date steps below stay within int.
    constexpr int maxEndTimeNum = 100'000'000;
    const int num = std::min(CfgVars::addEndTimeNum, maxEndTimeNum);
    CDate date = io_end.getDate();
    switch (CfgVars::addEndTimeUnit) {
    case 0:
        return addInRealTime(io_end, [num](QorDateTime& io_time) { io_time.addMins(num); });
    case 2:
        date.addDays(num);
        break;
    case 3:
        date.addDays(7 * num);
        break;
    case 4:
        date.addMonths(num);
        break;
    default:
        return addInRealTime(io_end, [num](QorDateTime& io_time) { io_time.addHours(num); });
    }
    io_end = QorDateTime(date, io_end.getTime(), true);
    return std::nullopt;
}

LocalSpan localSpanOf(const Event& i_event, int i_seriesMode)
{
    LocalSpan span;
    const CDate startDate = i_event.mainType == APP_MTYPE && i_seriesMode == 1 ? i_event.getOrigStartDate()
                                                                               : i_event.startDate;
    const CDate endDate = i_event.endDate.isNullDate() ? i_event.startDate : i_event.endDate;
    span.start = QorDateTime(startDate, i_event.startTime, true);
    span.end = QorDateTime(endDate, i_event.endTime, true);
    if (CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport && i_event.hasTime &&
        i_event.endTime.getMinutes() == i_event.startTime.getMinutes() && i_event.endDate == i_event.startDate)
        span.utcEnd = addEndTime(span.end);
    return span;
}

// The span in the zone the event was imported from; false when the event has no zone whose
// VTIMEZONE the file holds, or when its times cannot be converted.
bool convertToOwnZone(const Event& i_event, LocalSpan& io_span, const IcalExportContext& i_context,
                      std::string& o_zoneName)
{
    if (i_event.tzid.empty())
        return false;
    const auto rule = exportTimeZones.find(i_event.tzid);
    if (rule == exportTimeZones.end() || !i_context.zoneBlockNames.contains(rule->second.tzidStr))
        return false;
    Event work;
    work.setStartDateTime(io_span.start);
    work.setEndDateTime(io_span.end);
    work.tzid = i_event.tzid;
    work.tzData = i_event.tzData;
    const QorDateTime start = getDateTimeInOrigZone(work, false);
    const QorDateTime end = getDateTimeInOrigZone(work, true);
    if (start.getDate().isNullDate() || end.getDate().isNullDate())
        return false;
    io_span.start = start;
    io_span.end = end;
    o_zoneName = rule->second.tzidStr;
    return true;
}

// The last year of the event's times: a series without end is given fifty years, after which the
// zone's present rule carries on. A year more for the zone's clock, which may read the next day.
int lastYearOf(const Event& i_event, bool i_asSeries, const QorDateTime& i_end)
{
    constexpr int endlessYears = 50;
    if (!i_asSeries)
        return i_end.getDate().getYear();
    const CDate last = i_event.serDef->getLastSubEventDate();
    if (last.isNullDate() || last == maxDate)
        return i_end.getDate().getYear() + endlessYears;
    return std::max(last.getYear() + 1, i_end.getDate().getYear());
}

// The span in the zone the system knows that the event keeps without a rule text of its own (a
// zone the file named without defining it), other than UTC; false otherwise. The file takes the
// zone's block for the years of the event, under its system name. A zone without summer time
// too: in UTC a monthly series would repeat on UTC's days, not on the zone's.
bool convertToSystemZone(const Event& i_event, bool i_asSeries, LocalSpan& io_span, const IcalExportContext& i_context,
                         std::string& o_zoneName)
{
    if (i_event.tzid.empty() || !i_event.tzData.empty())
        return false;
    const std::optional<QorDateTime> start = storedZoneReadingAt(i_event.tzid, io_span.start);
    const std::optional<QorDateTime> end = storedZoneReadingAt(i_event.tzid, io_span.end);
    if (!start || !end)
        return false;
    const std::string systemName = storedZoneSystemName(i_event.tzid);
    const std::string tzid = platform::tzProvider().zoneNameOf(systemName);
    const int firstYear = start->getDate().getYear();
    const int lastYear = lastYearOf(i_event, i_asSeries, *end);
    // UTC's clock is written as UTC; a TZID of a block the header wrote names that block's zone.
    const bool keepsUtc = storedZoneOffsetAt(i_event.tzid, *start) == 0 &&
                          platform::tzProvider().zoneOffsetChanges(systemName, firstYear, lastYear).empty();
    if (keepsUtc || i_context.zoneBlockNames.contains(tzid) || !readRegTimeZoneTzi(systemName).found)
        return false;
    SystemZoneYears& years =
        i_context.systemZones.try_emplace(tzid, SystemZoneYears{systemName, firstYear, lastYear}).first->second;
    years.firstYear = std::min(years.firstYear, firstYear);
    years.lastYear = std::max(years.lastYear, lastYear);
    io_span.start = *start;
    io_span.end = *end;
    // A series started in the hour its zone skips is written at the time its file named: other
    // programs put the first meeting after the gap and keep that time on the later days.
    if (const std::optional<QorTime> wallTime = i_event.getTzWallTime(); wallTime && i_asSeries)
        io_span.start.time = *wallTime;
    o_zoneName = tzid;
    return true;
}

// A zone the event keeps without a rule text of its own (UTC, a zone the file named without
// defining it) that has no summer time.
bool keepsOneOffsetWithoutRule(const Event& i_event)
{
    return !i_event.tzid.empty() && i_event.tzData.empty() &&
           doesStoredZoneKeepOneOffset(i_event.tzid, i_event.startDate.getYear());
}

// The time form of a timed event, its span converted to it. A series keeps its local time across
// the summer-time switches and its weekday only in a zone: it is written in its own zone (that of
// its rule text, else the system's of its name), else in the local one, in every time form but
// the floating one (in UTC only where the file takes no block of the local zone).
IcalTimeForm timeFormOf(const Event& i_event, bool i_asSeries, LocalSpan& io_span, const IcalExportContext& i_context)
{
    IcalTimeForm form;
    const int format = i_context.timeFormat;
    const bool inZone = format == 3 || (i_asSeries && format != 0);
    if (format == 0) {
        form.kind = IcalTimeForm::floating;
    } else if ((format == 2 || inZone) && (convertToOwnZone(i_event, io_span, i_context, form.zoneName) ||
                                           convertToSystemZone(i_event, i_asSeries, io_span, i_context, form.zoneName))) {
        form.kind = IcalTimeForm::zone;
    } else if (i_asSeries && keepsOneOffsetWithoutRule(i_event)) {
        // Such a series keeps its moment in UTC: written in the local zone it would take the
        // local clock's switches.
        io_span.start.toUtcByZoneRule();
        io_span.end.toUtcByZoneRule();
    } else if (format == 3 || (inZone && i_context.writesSeriesInLocalZone)) {
        form.kind = IcalTimeForm::zone;
        form.zoneName = i_context.localZone.tzidStr;
        i_context.hasNamedLocalZone = true;
    } else {
        io_span.start.toUtcByZoneRule();
        io_span.end.toUtcByZoneRule();
    }
    return form;
}

std::string dateTimeLine(const char* i_name, const QorDateTime& i_value, const IcalTimeForm& i_form)
{
    std::string line = i_name;
    if (i_form.kind == IcalTimeForm::zone)
        line += ";TZID=" + icalParamValue(cp1252ToUtf8Plain(i_form.zoneName));
    line += ":" + i_value.getIcalDateTimeNoSecStr() + "00";
    if (i_form.kind == IcalTimeForm::utc)
        line += "Z";
    return line;
}

// An end the clock cannot name goes out in UTC, the same moment for every reader; a floating
// start takes a floating end.
std::string dtendLine(const LocalSpan& i_span, const IcalTimeForm& i_form)
{
    if (i_span.utcEnd && i_form.kind != IcalTimeForm::floating)
        return dateTimeLine("DTEND", *i_span.utcEnd, IcalTimeForm{});
    return dateTimeLine("DTEND", i_span.end, i_form);
}

// The lead time after "-P"; a month lead time is noted in the export's collector.
std::string triggerDuration(const Event& i_event)
{
    const std::string n = intToStr(i_event.alarmPrespan);
    switch (i_event.prespanUnit) {
    case PRESPAN_UNIT_MIN:
        return "T" + n + "M";
    case PRESPAN_UNIT_HOUR:
        return "T" + n + "H";
    case PRESPAN_UNIT_DAY:
        return n + "D";
    case PRESPAN_UNIT_WEEK:
        return intToStr(7 * i_event.alarmPrespan) + "D";
    case PRESPAN_UNIT_MONTH: {
        const std::string days = intToStr(30 * i_event.alarmPrespan);
        ++getImportNotices(ImportNoticeKind::exportNotice).count;
        appendExportNotice(shortIcalNoticeHead(i_event) + "Zeiteinheit n \"Monate\" wurde in n * 30 Tage umgewandelt.",
                           "");
        return days + "D";
    }
    default:
        return "T30M";
    }
}

void writeAlarm(std::ostream& o_out, const Event& i_event)
{
    writeIcalLine(o_out, "BEGIN:VALARM");
    writeIcalLine(o_out, "TRIGGER:-P" + triggerDuration(i_event));
    writeIcalLine(o_out, "ACTION:DISPLAY");
    writeIcalLine(o_out, "DESCRIPTION:Reminder");
    writeIcalLine(o_out, "END:VALARM");
}

}  // namespace

bool Event::writeIcalVEvent(std::ostream& o_out, int i_seriesMode, const IcalExportContext& i_context) const
{
    const bool asSeries = i_seriesMode == 2 && evType == SERIAL_ETYPE && serDef != nullptr;
    if (asSeries && serDef->isWrittenToFile)
        return false;

    writeIcalLine(o_out, "BEGIN:VEVENT");
    writeIcalLine(o_out, isHidden ? "CLASS:PRIVATE" : "CLASS:PUBLIC");
    const std::string nowNoSec = i_context.nowUtcNoSec + "00Z";
    const std::string created = createdDT.getDate().getDay() != 0 ? createdDT.getIcalDateTimeStr() + "Z" : nowNoSec;
    const std::string modified =
        lastModDT.getDate().getDay() != 0 ? lastModDT.getIcalDateTimeNoSecStr() + "00Z" : nowNoSec;
    writeIcalLine(o_out, "CREATED:" + created);
    // Cut to its minute the change stamp of an event never changed fell before its creation; both
    // stamps have one form, so the later text is the later moment.
    writeIcalLine(o_out, "LAST-MODIFIED:" + std::max(created, modified));
    writeIcalLine(o_out, "DTSTAMP:" + i_context.nowUtcNoSec + i_context.nowUtcSeconds + "Z");
    // An occurrence of a series written on its own is an event of its own: with the series' UID it
    // would share one with its siblings, which other calendars merge into one.
    const std::string occurrenceSuffix = evType == SERIAL_ETYPE && !asSeries ? "-" + startDate.getCompactDateStr() : "";
    writeIcalLine(o_out, "UID:" + icalTextValue(uniqueUidOf(*this, occurrenceSuffix, i_context)));

    // Texts go out escaped: a bare comma or semicolon cuts the value short in other readers.
    writeIcalLine(o_out, "SUMMARY;CHARSET=UTF-8:" + icalTextValue(subjectOf(*this)));
    if (!isMaskedOnExport(*this)) {
        writeIcalLine(o_out, "LOCATION;CHARSET=UTF-8:" + icalTextValue(location));
        if (!note.empty())
            writeIcalLine(o_out, "DESCRIPTION;CHARSET=UTF-8:" + icalTextValue(note));
    }

    const bool allDay = isWrittenAllDay(*this);
    LocalSpan span;
    IcalTimeForm form;
    if (!allDay) {
        span = localSpanOf(*this, i_seriesMode);
        form = timeFormOf(*this, asSeries, span, i_context);
    }
    if (asSeries) {
        const std::string rule = rruleValue(*this, allDay ? startDate : span.start.getDate(), allDay, form);
        if (!rule.empty())
            writeIcalLine(o_out, "RRULE:" + rule);
        serDef->isWrittenToFile = true;
    }
    if (allDay) {
        writeAllDayDates(o_out, *this, i_seriesMode);
    } else {
        writeIcalLine(o_out, dateTimeLine("DTSTART", span.start, form));
        writeIcalLine(o_out, dtendLine(span, form));
    }

    if (doShowAlarm && !(exportFileDialogOpen && doNotExportReminders))
        writeAlarm(o_out, *this);
    writeIcalLine(o_out, "END:VEVENT");
    return true;
}

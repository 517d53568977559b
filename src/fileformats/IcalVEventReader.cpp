#include "fileformats/IcalVEventReader.h"

#include "datetime/DateTexts.h"
#include "datetime/StoredZoneOffsets.h"
#include "datetime/ZoneConversions.h"
#include "event/StoredEventLimits.h"
#include "event/UidStr.h"
#include "fileformats/EventFile.h"
#include "fileformats/IcalBirthdays.h"
#include "fileformats/IcalDuration.h"
#include "fileformats/IcalImportNotices.h"
#include "fileformats/IcalLocalClockZone.h"
#include "fileformats/IcalMonthEnd.h"
#include "fileformats/IcalProperties.h"
#include "fileformats/IcalReadEffects.h"
#include "fileformats/IcalTextValues.h"
#include "fileformats/IcalTimeZones.h"
#include "fileformats/ImportUi.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "foundation/TextSearch.h"
#include "foundation/Utf8Conv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace {

constexpr std::string_view unknownZoneText = "   UNBEKANNTE ZEITZONE \"";
constexpr std::string_view notConvertedText = "\": Zeit wurde NICHT in die lokale Zeitzone umgewandelt!";
constexpr int maxSubjectLength = storedLimits::maxSubjectLen;
constexpr int maxLocationLength = storedLimits::maxLocationLen;
constexpr int maxNoteLength = storedLimits::maxNoteLen;
constexpr std::size_t maxExtUidLength = storedLimits::maxExtUidLen;
constexpr std::size_t ownUidLength = 32;
// The zone key of UTC, without summer time.
constexpr std::string_view utcZoneKey = "ETCUTC";

// One time of the event as the file gives it: its property value, the moment read and its zone.
struct IcalEventTime {
    // A view into the event's component.
    std::string_view value;
    QorDateTime moment{nullDate, QorTime(0), false};
    std::string tzid;
    // With a TZID: the time as written, in that zone.
    QorDateTime zoneTime{nullDate, QorTime(0), false};
    bool isZoneUnresolved = false;
    // VALUE=DATE, or a date read without a time: a whole day.
    bool isDate = false;
    // No date can be read from the value ("xxxxxxxx"), or its date or time cannot be ("20240230T1000").
    bool isImpossible = false;
};

// A property of the event that cannot be read: the event is taken without it.
struct DroppedField {
    int lineNumber = 0;
    std::string reason;
};
using DroppedFields = std::vector<DroppedField>;

// The line of the event's property, else of its BEGIN line.
int lineOf(const IcalComponent& i_vevent, std::string_view i_name)
{
    const IcalContentLine* line = i_vevent.findProperty(i_name);
    return line != nullptr ? line->lineNumber : i_vevent.beginLine;
}

// "Ende (DTEND) ist kein gültiges Datum: 20260229": the reason for a time that is no moment, its
// value without parameters, or the whole text when a parameter swallowed the value.
std::string noDateReason(std::string_view i_what, std::string_view i_propertyText)
{
    std::string_view params;
    std::string_view value;
    splitIcalParamsAndValue(i_propertyText, params, value);
    return std::string(i_what) + std::string(" ist kein gültiges Datum: "_w1252) +
           utf8ToCp1252Plain(value.empty() ? i_propertyText : value);
}

// "Dauer (DURATION) ist keine gültige Dauer: PT1X": the reason for a duration that cannot be read.
std::string noDurationReason(std::string_view i_what, std::string_view i_value)
{
    return std::string(i_what) + std::string(" ist keine gültige Dauer: "_w1252) + utf8ToCp1252Plain(i_value);
}

IcalEventTime readEventTime(const IcalComponent& i_vevent, std::string_view i_name)
{
    IcalEventTime time;
    time.value = getIcalPropView(i_vevent, i_name);
    const IcalDateTimeText text = splitIcalDateTimeText(time.value);
    time.isImpossible = parseIcalDateTimeText(text, time.moment, 1, false, time.isZoneUnresolved, time.tzid);
    if (!time.tzid.empty()) {
        IcalDateTimeText asWritten = text;
        asWritten.tzidParam = {};
        bool ignored = false;
        std::string noTzid;
        parseIcalDateTimeText(asWritten, time.zoneTime, 1, false, ignored, noTzid);
    }
    // A date without a time that could be read is a whole day, as eight digits are.
    time.isDate = text.isDateType || (time.moment.getDate().getDay() != 0 && !time.moment.getHasTime());
    return time;
}

// The DTSTART or DTEND line of a zone-error entry.
std::string zoneErrorDetailLine(std::string_view i_name, const IcalEventTime& i_time, std::string_view i_indent)
{
    std::string line(i_name);
    if (!i_time.tzid.empty())
        line += ";";
    line += i_time.value;
    if (i_time.isZoneUnresolved)
        line += std::string(i_indent) + std::string(unknownZoneText) + utf8ToCp1252Plain(i_time.tzid) +
                std::string(notConvertedText);
    return line + "\n";
}

void fileZoneError(const Event& i_event, const IcalEventTime& i_start, const IcalEventTime& i_end)
{
    const std::string& zone = i_start.isZoneUnresolved ? i_start.tzid : i_end.tzid;
    std::string entry = "Zeitzone \"" + utf8ToCp1252Plain(zone) + "\" in Event: " + i_event.getDateRangeText(1, 4) + ": " +
                        i_event.text + std::string(icalZoneDetailsMark) + "\n" +
                        zoneErrorDetailLine("DTSTART", i_start, "");
    if (!i_end.value.empty())
        entry += zoneErrorDetailLine("DTEND", i_end, "  ");
    const bool isUnsupported = icalTimeZoneMap.contains(i_start.tzid);
    applyOrHoldIcalReadEffect([isUnsupported, entry] {
        (isUnsupported ? icalUnsupportedZoneEvents : icalUndefinedZoneEvents).push_back(entry);
        ++icalZoneErrorCount;
    });
}

// A start in the hour its zone's spring switch skips stands after the gap (RFC 5545 3.3.5), the
// time the stored moment reads as; the series keeps the time the file names on its later days.
// Kept only where the gap leaves the date alone, so that the time alone tells the wall clock;
// taken from the digits as written: zoneTime, read as a local time, leaves the local clock's gap.
void takeSkippedWallTime(const IcalEventTime& i_start, Event& io_event)
{
    if (io_event.tzid.empty() || !io_event.tzData.empty())
        return;
    const std::string_view written = splitIcalDateTimeText(i_start.value).value.substr(0, 13);
    const std::optional<QorDateTime> reading =
        storedZoneReadingAt(io_event.tzid, QorDateTime(io_event.startDate, io_event.startTime, true));
    if (!reading || written.size() != 13 || written[8] != 'T')
        return;
    const std::string readingText = reading->getIcalDateTimeNoSecStr();
    if (written.substr(0, 8) == std::string_view(readingText).substr(0, 8) && written != readingText)
        io_event.setTzWallTime(std::string(written.substr(9)));
}

// The start's zone: the zone's key as tzid when it is not the local clock all through the event's
// span, and the rule text of the file's definition of the zone unless that definition reads as the
// system's zone of the name all through the span. The system's data follow the zone's rules year by
// year, where a rule text keeps one (a zone whose rules changed, as the blocks of this program's
// export list them), and a series on them steps on its zone's days as one the file only named.
void takeStartZone(const IcalEventTime& i_start, const IcalZoneSpan& i_span, Event& io_event)
{
    if (i_start.tzid.empty())
        return;
    IcalZoneFacts found;
    const IcalZoneFacts& zone = findIcalZoneFacts(i_start.tzid, found);
    const bool differs = !doesIcalZoneKeepLocalClock(i_start.tzid, zone, i_span);
    const std::string tzid = zone.zoneKey.empty() ? utf8ToCp1252Plain(i_start.tzid) : zone.zoneKey;
    const bool isOwnRule = zone.isDefined && differs &&
                           !doesIcalZoneReadAsSystemZone(i_start.tzid, storedZoneSystemName(tzid), i_span);
    // A rule that gives the event another offset than the file did would shift it when it is
    // written back in its zone (a summer event under a fixed standard offset): it stays in local time.
    if (isOwnRule && icalVTimezoneRulesOk && !doesIcalZoneRuleFit(i_start.tzid, i_start.zoneTime))
        return;
    if (!zone.isDefined)
        addUsedTzid(i_start.tzid);
    else if (isOwnRule)
        io_event.setTzData(zone.ruleText);
    if (!i_start.isZoneUnresolved && differs)
        io_event.setTzid(tzid);
    takeSkippedWallTime(i_start, io_event);
}

// The start's clock reading i_days later, read as the start was: on the clock of its zone, in UTC
// for a UTC value, on the local clock for a floating one; as a local time (i_mode 1) or in UTC (0).
// Days in a duration are days of the calendar, 23 or 25 hours long across a switch of summer time.
QorDateTime daysLaterOnItsClock(const IcalEventTime& i_start, int i_days, int i_mode)
{
    if (i_days == 0 && i_mode == 1)
        return i_start.moment;
    IcalDateTimeText text = splitIcalDateTimeText(i_start.value);
    // The start was read, so its value begins with its date.
    int year = 0;
    int month = 0;
    int day = 0;
    splitCompactDateStr(text.value.substr(0, 8), year, month, day);
    CDate date(day, month, year);
    date.addDays(i_days);
    const std::string value = date.getCompactDateStr() + std::string(text.value.substr(8));
    text.value = value;
    QorDateTime moment;
    bool ignoredZoneError = false;
    std::string ignoredTzid;
    parseIcalDateTimeText(text, moment, i_mode, false, ignoredZoneError, ignoredTzid);
    return moment;
}

// The end given as a DURATION in place of DTEND: for a whole day the days it spans (the end
// is exclusive, as DTEND's), else the moment after the start: weeks and days on the start's clock,
// hours, minutes and seconds in real time. An end in the hour repeated in autumn, which the
// calendar's local times cannot name, is kept as the clock reads it then. A DURATION that is no
// length of time is dropped.
bool takeDurationEnd(const IcalComponent& i_vevent, const IcalEventTime& i_start, IcalEventTime& io_end,
                     DroppedFields& io_dropped)
{
    std::string duration;
    getIcalPropValue(i_vevent, "DURATION", duration);
    if (duration.empty())
        return false;
    if (duration.front() == '-' || !isReadableIcalDuration(duration)) {
        io_dropped.push_back({lineOf(i_vevent, "DURATION"), noDurationReason("Dauer (DURATION)", duration)});
        return false;
    }
    constexpr long long maxDays = 3660;
    const IcalDurationUnits units = readIcalDurationUnits(duration);
    const int days = static_cast<int>(std::min(7 * units.weeks + units.days, maxDays));
    io_end.isDate = i_start.isDate;
    if (i_start.isDate) {
        CDate endDate = i_start.moment.getDate();
        endDate.addDays(days);
        io_end.moment = QorDateTime(endDate, QorTime(0), false);
        return true;
    }
    io_end.moment = daysLaterOnItsClock(i_start, days, 1);
    if (io_end.moment.getDate().getDay() == 0)
        return true;
    const long long seconds = units.hours * 3600 + units.minutes * 60 + units.seconds;
    const int minutes = static_cast<int>(std::min(seconds / 60, maxDays * 1440));
    addInRealTime(io_end.moment, [minutes](QorDateTime& io_time) { io_time.addMins(minutes); });
    return true;
}

// The start and the end; false when the start is missing or names no date. An end that is no
// date is dropped, and the event keeps its start alone.
bool readTimes(const IcalComponent& i_vevent, Event& io_event, IcalEventTime& o_start, IcalEventTime& o_end,
               DroppedFields& io_dropped)
{
    o_start = readEventTime(i_vevent, "DTSTART");
    // The moment of reading or today in place of a start would put the event on a day its sender
    // never wrote: the event is left out and named instead.
    if (o_start.moment.getDate().getDay() == 0)
        return false;
    io_event.startDate = o_start.moment.getDate();
    io_event.serStartDate = io_event.startDate;
    io_event.startTime = o_start.moment.getTime();

    o_end = readEventTime(i_vevent, "DTEND");
    const bool hasEndValue = !o_end.value.empty();
    if (o_end.isImpossible) {
        io_dropped.push_back({lineOf(i_vevent, "DTEND"), noDateReason("Ende (DTEND)", o_end.value)});
        o_end = IcalEventTime();
        o_end.moment = QorDateTime(nullDate, QorTime(0), false);
    }
    const bool hasDuration = !hasEndValue && takeDurationEnd(i_vevent, o_start, o_end, io_dropped);
    // An end before the start is none: the calendar file would not read back with it.
    const CDate& endDate = o_end.moment.getDate();
    if (endDate.getDay() == 0 || endDate < io_event.startDate ||
        (endDate == io_event.startDate && o_end.moment.getTime() < io_event.startTime)) {
        io_event.endDate = io_event.startDate;
        io_event.endTime = io_event.startTime;
        io_event.hasEnd = false;
    } else {
        io_event.endDate = o_end.moment.getDate();
        io_event.endTime = o_end.moment.getTime();
        io_event.hasEnd = io_event.endTime != io_event.startTime || io_event.endDate != io_event.startDate;
    }
    takeStartZone(o_start, icalZoneSpanOf(i_vevent, io_event.startDate, io_event.endDate), io_event);
    if (!o_end.tzid.empty() && !isIcalZoneDefined(o_end.tzid))
        addUsedTzid(o_end.tzid);

    const std::string_view uid = getIcalPropView(i_vevent, "UID");
    const bool isOwnUidForm = uid.size() == ownUidLength && isHexDigitsStr(uid);
    if (o_start.isDate && (o_end.value.empty() || o_end.isDate || hasDuration)) {
        io_event.isAllDay = true;
        io_event.hasTime = false;
        if (io_event.endDate > io_event.serStartDate)
            io_event.endDate.addDays(-1);
        return true;
    }
    io_event.isAllDay = false;
    io_event.hasTime = !(io_event.startTime.getMinutes() == 0 && io_event.endTime.getMinutes() == 0 &&
                         io_event.endDate == io_event.startDate && isOwnUidForm);
    return true;
}

// A missing stamp is the moment of the import in UTC. One that is no moment is today's date
// without a time, so that a sync counts it as no later than a namesake changed today; so is one too
// short for a date, whose null date the calendar file cannot hold (it would become the moment of
// the import).
void readStamp(const IcalComponent& i_vevent, std::string_view i_name, QorDateTime& o_stamp)
{
    const std::string_view value = getIcalPropView(i_vevent, i_name);
    if (value.empty()) {
        o_stamp = QorDateTime();
        o_stamp.toUtcByRegionRule();
        return;
    }
    bool zoneError = false;
    std::string tzid;
    if (parseIcalDateTimeValue(value, o_stamp, 0, false, zoneError, tzid) || o_stamp.getDate().isNullDate())
        o_stamp = QorDateTime(QorDateTime().getDate());
}

// A TEXT property in Windows-1252 with line breaks as the line-break mark, cut to i_maxLen; true
// when it was cut. The escapes are undone here, once.
bool readText(const IcalComponent& i_vevent, std::string_view i_name, std::string_view i_newline, int i_maxLen,
              std::string& o_text)
{
    // Room for the converted text, kept for the next one read on this thread.
    thread_local std::string converted;
    // Converted first, so that the close forms of quotes are held like every other quote.
    cleanIcalTextValue(utf8ToCp1252Nearest(getIcalPropView(i_vevent, i_name), converted), i_newline, o_text);
    return limitEventTextLength(o_text, i_maxLen);
}

// "U+041D": a character as Unicode numbers it.
std::string codePointName(char32_t i_codePoint)
{
    std::array<char, 8> digits{};
    char* const end =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<unsigned>(i_codePoint), 16).ptr;
    std::string hex(digits.data(), end);
    for (char& digit : hex) {
        if (digit >= 'a')
            digit = static_cast<char>(digit - 'a' + 'A');
    }
    return "U+" + std::string(hex.size() < 4 ? 4 - hex.size() : 0, '0') + hex;
}

// The file's UID in Windows-1252, the escapes of its backslashes, semicolons and commas undone as
// the export writes them. A character that Windows-1252 lacks becomes "?" followed by its Unicode
// number, so that two UIDs that differ only in such characters stay two events when an import
// meets the stored events by their UIDs.
std::string uidInCp1252(std::string_view i_uid, std::u32string& o_lost)
{
    std::string text;
    for (std::size_t pos = 0; pos < i_uid.size();) {
        const bool isEscape = i_uid[pos] == '\\' && pos + 1 < i_uid.size() &&
                              std::string_view("\\;,").find(i_uid[pos + 1]) != std::string_view::npos;
        if (isEscape) {
            text += i_uid[pos + 1];
            pos += 2;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(i_uid, pos, codePoint);
        const int byte = length == 0 ? static_cast<unsigned char>(i_uid[pos]) : cp1252::fromUnicode(codePoint);
        if (byte >= 0) {
            text += static_cast<char>(byte);
        } else {
            o_lost += codePoint;
            text += "?" + codePointName(codePoint);
        }
        pos += std::max<std::size_t>(length, 1);
    }
    return text;
}

void readUid(const IcalComponent& i_vevent, Event& io_event, NewUidBlock& io_newUids, std::u32string& o_lost)
{
    io_newUids.takeNextUidStr(io_event.uid);
    const std::string_view uid = getIcalPropView(i_vevent, "UID");
    if (uid.empty() || uid.size() > maxExtUidLength)
        return;
    std::string extUid = uidInCp1252(uid, o_lost);
    // A UID whose numbered characters pass the calendar file's limit would be cut there and could
    // meet another one.
    if (extUid.size() > maxExtUidLength)
        return;
    // An override of one occurrence (RECURRENCE-ID) becomes an event of its own: with the series'
    // UID it would share it with the series in an export. The occurrence it replaces makes its UID
    // its own, the same again at the next import of the file.
    if (const std::string_view occurrence = getIcalPropView(i_vevent, "RECURRENCE-ID"); !occurrence.empty()) {
        extUid += "-" + std::string(splitIcalDateTimeText(occurrence).value);
        if (extUid.size() > maxExtUidLength)
            extUid = icalDigestUid(extUid);
    }
    io_event.extUid = std::move(extUid);
    // A calendar file from the cloud list keeps its identity without path separators and umlauts.
    const ImportUi& ui = importUi();
    if (ui.isCloudListShown && ui.isCloudListShown()) {
        slashesToDashes(io_event.extUid);
        replaceUmlautsByAscii(io_event.extUid);
    }
}

// "U+041D U+043E", the first few characters of the file that became "?".
std::string codePointList(const std::u32string& i_lost)
{
    constexpr std::size_t maxListed = 8;
    std::string list;
    for (std::size_t i = 0; i < std::min(i_lost.size(), maxListed); ++i)
        list += (i == 0 ? "" : " ") + codePointName(i_lost[i]);
    return i_lost.size() > maxListed ? list + " ..." : list;
}

// One notice per event whose UID holds characters that Windows-1252 lacks.
void noteUidCharactersNumbered(int i_lineNumber, const Event& i_event, const std::u32string& i_uidLost)
{
    addIcalImportNotice(ImportNoticeKind::charactersReplaced,
                        icalLineNoticeHead(i_lineNumber, i_event.text) + "UID (" + codePointList(i_uidLost) + ")");
}

// The texts, and the UID's characters that Windows-1252 lacks (i_uidLost).
void readTexts(const IcalComponent& i_vevent, Event& io_event, const std::u32string& i_uidLost)
{
    bool isLimited = readText(i_vevent, "SUMMARY", "\\n", maxSubjectLength, io_event.text);
    if (io_event.text.empty())
        io_event.text = icalNoSubjectText;
    isLimited = readText(i_vevent, "LOCATION", lineBreakMarkStr, maxLocationLength, io_event.location) || isLimited;
    isLimited = readText(i_vevent, "DESCRIPTION", lineBreakMarkStr, maxNoteLength, io_event.note) || isLimited;
    if (isLimited)
        applyOrHoldIcalReadEffect([] { ++numIcalEventsTextLimited; });
    if (!i_uidLost.empty())
        noteUidCharactersNumbered(i_vevent.beginLine, io_event, i_uidLost);
}

bool hasProperty(const IcalComponent& i_component, std::string_view i_name)
{
    return i_component.findProperty(i_name) != nullptr;
}

// One notice per event naming what its recurrence lost.
void noteRecurrenceNotTaken(const Event& i_event, const std::vector<std::string>& i_notTaken)
{
    std::string list;
    for (const std::string& part : i_notTaken)
        list += (list.empty() ? "" : ", ") + utf8ToCp1252(part);
    addIcalImportNotice(ImportNoticeKind::recurrenceIncomplete,
                        shortIcalNoticeHead(i_event) +
                            std::string("Wiederholungsregeln konnten nicht vollständig übernommen werden: "_w1252) + list);
}

// A monthly series on a day that some months lack repeats here on the last day of the shorter
// month; a rule without the month-end form skips those months.
void noteDaysMissingInSomeMonths(const Event& i_event, const std::string& i_rrule, std::vector<std::string>& io_notTaken)
{
    const CDate& start = i_event.startDate;
    if (i_event.evType == SERIAL_ETYPE && i_event.ivalUnit == DATE_UNIT_MONTH && start.getDay() > 28 &&
        !hasIcalMonthEndDayParts(i_rrule, start.getDay()))
        io_notTaken.push_back("Monatstag " + std::to_string(start.getDay()) + std::string(" (in kürzeren Monaten am Monatsende)"_w1252));
}

// A COUNT beyond the calendar's limit is cut to it here, where its line and its digits are known:
// the event holds no more than what an int holds of it.
std::string cutCountToLimit(const IcalComponent& i_vevent, const std::string& i_rrule, Event& io_event)
{
    if (io_event.repType != WITH_END_NUM_TIMES || io_event.times <= storedLimits::maxTimes)
        return {};
    io_event.times = storedLimits::maxTimes;
    const std::string count = getRRulePartValue(i_rrule, "COUNT");
    return icalLineNoticeHead(lineOf(i_vevent, "RRULE"), io_event.text) + countCutText(withoutLeadingZeros(count));
}

// An INTERVAL beyond the calendar's limits leaves the event out, named as a COUNT beyond them is:
// as the file writes it, on the line of its RRULE.
bool refuseIntervalBeyondLimit(const IcalComponent& i_vevent, const std::string& i_rrule, const Event& i_event)
{
    if (isStorableInterval(i_event.interval))
        return false;
    const std::string interval = getRRulePartValue(i_rrule, "INTERVAL");
    noteIcalEventLeftOut(lineOf(i_vevent, "RRULE"), i_event.text, intervalRefusalText(withoutLeadingZeros(interval)));
    return true;
}

// A series whose start the file gives in UTC keeps that moment each time (RFC 5545), not its first
// local clock time: its zone is UTC.
void keepUtcStartOfSeries(const IcalEventTime& i_start, Event& io_event)
{
    if (i_start.isDate || !i_start.tzid.empty() || !io_event.tzid.empty())
        return;
    std::string_view value = splitIcalDateTimeText(i_start.value).value;
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    if (!value.empty() && value.back() == 'Z')
        io_event.setTzid(std::string(utcZoneKey));
}

// The series ends with the last day whose occurrence starts no later than the moment UNTIL names:
// UNTIL's local date alone would add an occurrence after that moment. Moments are compared in UTC:
// the readings of the hour repeated in autumn name two moments each, and an occurrence there is
// the first of them, as RFC 5545 has it.
void endSeriesAtUntilMoment(const std::string& i_rrule, const IcalEventTime& i_start, Event& io_event)
{
    if (io_event.repType != WITH_END_UNTIL_DATE || i_start.isDate)
        return;
    QorDateTime until;
    bool zoneError = false;
    std::string tzid;
    if (parseIcalDateTimeValue(getRRulePartValue(i_rrule, "UNTIL"), until, 0, false, zoneError, tzid) ||
        !until.getHasTime())
        return;
    // An occurrence that its zone moves back across midnight may start on the day before UNTIL's.
    int days = io_event.untilDate.getAbsDayNum() - io_event.startDate.getAbsDayNum() + 1;
    while (days > 0 && daysLaterOnItsClock(i_start, days, 0) > until)
        --days;
    io_event.untilDate = io_event.startDate;
    io_event.untilDate.addDays(std::max(days, 0));
    io_event.lastSubEventStart = io_event.untilDate;
}

// A number part of the rule as written in plain digits; 0 when it is absent or not plain.
int plainRRuleNumber(const std::string& i_rrule, std::string_view i_name, int i_absent)
{
    const std::string text = getRRulePartValue(i_rrule, i_name);
    if (text.empty())
        return i_absent;
    return isAllDigits(text) && text.size() <= 9 ? atoiStr(text) : 0;
}

// A monthly series on the 29th to 31st meets only in the months that have its day (RFC 5545), and
// its COUNT counts those meetings; the calendar counts month slots and, without the month-end
// setting, leaves the slots of shorter months empty. The COUNT becomes an UNTIL at the start of the
// last meeting the file means, on the start's own clock.
std::string countAsUntilOfLastMeeting(const std::string& i_rrule, const IcalEventTime& i_start)
{
    const IcalDateTimeText text = splitIcalDateTimeText(i_start.value);
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.value.size() >= 8)
        splitCompactDateStr(text.value.substr(0, 8), year, month, day);
    const std::size_t countAt = i_rrule.find("COUNT=");
    if (getRRulePartValue(i_rrule, "FREQ") != "MONTHLY" || !getRRulePartValue(i_rrule, "UNTIL").empty() ||
        countAt == std::string::npos || year < 1 || month < 1 || month > 12 || day <= 28 ||
        hasIcalMonthEndDayParts(i_rrule, day))
        return i_rrule;
    const int count = plainRRuleNumber(i_rrule, "COUNT", 0);
    const int interval = plainRRuleNumber(i_rrule, "INTERVAL", 1);
    if (count < 2 || count > storedLimits::maxTimes || interval < 1 || interval > 12)
        return i_rrule;
    const CDate first(day, month, year);
    // Where the computer's clock puts the start on the day before its own, the UNTIL written back
    // at export ends a day early and would cut the last meeting: such a series keeps its COUNT.
    if (!i_start.isDate && i_start.moment.getDate() < first)
        return i_rrule;
    int monthIndex = year * 12 + month - 1;
    CDate last = first;
    for (int met = 1; met < count;) {
        monthIndex += interval;
        const int slotMonth = monthIndex % 12 + 1;
        const int slotYear = monthIndex / 12;
        if (day <= getNumDaysInMonthOf(slotMonth, slotYear)) {
            last = CDate(day, slotMonth, slotYear);
            ++met;
        }
    }
    const int days = first.getDayDiffToDate(last);
    const std::string until = i_start.isDate ? last.getCompactDateStr()
                                             : daysLaterOnItsClock(i_start, days, 0).getIcalDateTimeStr() + "Z";
    std::string rrule = i_rrule;
    const std::size_t end = rrule.find(';', countAt);
    rrule.replace(countAt, end == std::string::npos ? std::string::npos : end - countAt, "UNTIL=" + until);
    return rrule;
}

IcalVEventRead readRecurrence(const IcalComponent& i_vevent, const IcalEventTime& i_start, Event& io_event)
{
    std::string rrule;
    getIcalPropValue(i_vevent, "RRULE", rrule);
    rrule = countAsUntilOfLastMeeting(rrule, i_start);
    std::vector<std::string> notTaken;
    IcalVEventRead read;
    if (rrule.empty()) {
        io_event.makeSingleAppointment();
    } else {
        io_event.evType = SERIAL_ETYPE;
        notTaken = io_event.parseIcalRRule(rrule);
        endSeriesAtUntilMoment(rrule, i_start, io_event);
        keepUtcStartOfSeries(i_start, io_event);
        const bool isYearly = getRRulePartValue(rrule, "FREQ") == "YEARLY";
        if (io_event.text.find("Geburtstag") != std::string::npos && isYearly)
            applyIcalBirthdayRules(io_event);
        else
            io_event.mainType = APP_MTYPE;
        read.countCutNotice = cutCountToLimit(i_vevent, rrule, io_event);
        if (refuseIntervalBeyondLimit(i_vevent, rrule, io_event))
            return {.isRefused = true, .countCutNotice = {}};
        noteDaysMissingInSomeMonths(io_event, rrule, notTaken);
    }
    for (const std::string_view name : {"EXDATE", "RDATE", "RECURRENCE-ID"}) {
        if (hasProperty(i_vevent, name))
            notTaken.emplace_back(name);
    }
    if (!notTaken.empty())
        noteRecurrenceNotTaken(io_event, notTaken);
    return read;
}

bool isActiveAlarm(const IcalComponent& i_component)
{
    if (!equalsIgnoringAsciiCase(i_component.name, "VALARM"))
        return false;
    const IcalContentLine* action = i_component.findProperty("ACTION");
    return action == nullptr || !equalsIgnoringAsciiCase(action->value, "NONE");
}

void addReminderNotice(ImportNoticeKind i_kind, const Event& i_event, const std::string& i_message)
{
    addIcalImportNotice(i_kind, icalNoticeHead(i_event) + i_message);
}

// The first reminder that does something: ACTION:NONE is a placeholder that common clients write.
// A TRIGGER with a number too large to read is dropped, as a VALARM without TRIGGER reminds of
// nothing.
void readReminder(const IcalComponent& i_vevent, Event& io_event, DroppedFields& io_dropped)
{
    std::vector<const IcalComponent*> alarms;
    for (const IcalComponent& sub : i_vevent.subComponents) {
        if (isActiveAlarm(sub))
            alarms.push_back(&sub);
    }
    if (alarms.empty())
        return;
    if (alarms.size() > 1)
        addReminderNotice(ImportNoticeKind::firstReminderOnly, io_event,
                          "Nur die erste Erinnerung konnte dem importierten Event zugeordnet werden!");
    const IcalComponent& alarm = *alarms.front();
    const IcalContentLine* trigger = findIcalProperty(alarm, "TRIGGER");
    if (trigger != nullptr && equalsIgnoringAsciiCase(getIcalParamValue(trigger->params(), "VALUE"), "DATE-TIME")) {
        io_event.doShowAlarm = true;
        const std::string defaultText = setDefaultLeadTime(io_event);
        addReminderNotice(ImportNoticeKind::absoluteReminder, io_event,
                          std::string("Absolute Erinnerungs-Zeiten derzeit nicht unterstützt => auf "_w1252) +
                              defaultText + " gesetzt");
    } else if (trigger != nullptr && holdsDurationNumberTooLarge(trigger->value)) {
        io_dropped.push_back({trigger->lineNumber, noDurationReason("Erinnerung (TRIGGER)", trigger->value)});
    } else if (trigger != nullptr && !trigger->value.empty() && trigger->value != "Unknown value") {
        io_event.parseIcalTrigger(std::string(trigger->value));
        io_event.doShowAlarm = true;
    }
    // An e-mail reminder is known by its action and recipient, wherever its TRIGGER line stands.
    const IcalContentLine* action = alarm.findProperty("ACTION");
    if (action != nullptr && equalsIgnoringAsciiCase(action->value, "EMAIL") && hasProperty(alarm, "ATTENDEE")) {
        addIcalImportNotice(ImportNoticeKind::emailReminder,
                            shortIcalNoticeHead(io_event) +
                                "Die Aktion \"Erinnerung per E-Mail\" wurde in eine normale Erinnerung umgewandelt.");
    }
}

// The subject of an event that is left out, for its notice.
std::string subjectOfLeftOut(const IcalComponent& i_vevent)
{
    std::string summary;
    const std::string text = utf8ToCp1252Plain(cleanIcalTextValue(getIcalPropValue(i_vevent, "SUMMARY", summary)));
    return text.empty() ? std::string(icalNoSubjectText) : text;
}

// One notice per event kept without the properties that could not be read, under its subject as
// read, before the birthday rules shorten it.
void noteDroppedFields(std::string_view i_subject, const DroppedFields& i_dropped)
{
    if (i_dropped.empty())
        return;
    std::string reasons;
    for (const DroppedField& field : i_dropped)
        reasons += (reasons.empty() ? "" : "; ") + field.reason;
    addIcalImportNotice(ImportNoticeKind::fieldDropped,
                        icalLineNoticeHead(i_dropped.front().lineNumber, i_subject) + reasons);
}

IcalVEventRead readIcalVEventAsWritten(const IcalComponent& i_vevent, Event& o_event, NewUidBlock& io_newUids)
{
    IcalEventTime start;
    IcalEventTime end;
    DroppedFields dropped;
    if (!readTimes(i_vevent, o_event, start, end, dropped)) {
        noteIcalEventLeftOut(lineOf(i_vevent, "DTSTART"), subjectOfLeftOut(i_vevent),
                             start.value.empty() ? std::string("Beginn (DTSTART) fehlt")
                                                 : noDateReason("Beginn", start.value));
        return {.isRefused = true, .countCutNotice = {}};
    }
    readStamp(i_vevent, "CREATED", o_event.createdDT);
    readStamp(i_vevent, "LAST-MODIFIED", o_event.lastModDT);
    std::u32string uidLost;
    readUid(i_vevent, o_event, io_newUids, uidLost);
    readTexts(i_vevent, o_event, std::move(uidLost));
    const std::string subject = o_event.text;
    o_event.isHidden = getIcalPropView(i_vevent, "CLASS") == "PRIVATE";
    const IcalVEventRead read = readRecurrence(i_vevent, start, o_event);
    if (read.isRefused)
        return read;
    readReminder(i_vevent, o_event, dropped);
    noteDroppedFields(subject, dropped);
    if (start.isZoneUnresolved || end.isZoneUnresolved)
        fileZoneError(o_event, start, end);
    return read;
}

// The date of an iCal date or date-time value moved by a day on its own clock; the value as it
// is where it names no date.
std::string oneDayLater(std::string_view i_value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (i_value.size() < 8 || !isAllDigits(i_value.substr(0, 8)))
        return std::string(i_value);
    splitCompactDateStr(i_value.substr(0, 8), year, month, day);
    CDate date(day, month, year);
    if (!isValidCalendarDate(date))
        return std::string(i_value);
    date.addDays(1);
    return date.getCompactDateStr() + std::string(i_value.substr(8));
}

// A yearly rule on the last day of February from 28 February of a leap year: its first meeting
// is the 29th, as other readers have it (RFC 5545 leaves a start off the rule's days open).
bool startsTheDayBeforeItsLeapDay(const IcalComponent& i_vevent)
{
    const IcalContentLine* start = i_vevent.findProperty("DTSTART");
    const IcalContentLine* rule = i_vevent.findProperty("RRULE");
    if (start == nullptr || rule == nullptr || start->value.size() < 8)
        return false;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!isAllDigits(start->value.substr(0, 8)))
        return false;
    splitCompactDateStr(start->value.substr(0, 8), year, month, day);
    const std::string rrule(rule->value);
    return month == 2 && day == 28 && year >= 1 && getNumDaysInMonthOf(2, year) == 29 &&
           getRRulePartValue(rrule, "FREQ") == "YEARLY" && getRRulePartValue(rrule, "BYMONTH") == "2" &&
           hasIcalFeb29YearlyParts(rrule, CDate(29, 2, year));
}

}  // namespace

IcalVEventRead readIcalVEvent(const IcalComponent& i_vevent, Event& o_event, NewUidBlock& io_newUids)
{
    if (!startsTheDayBeforeItsLeapDay(i_vevent))
        return readIcalVEventAsWritten(i_vevent, o_event, io_newUids);
    // Read as the series the program holds: from 29 February, start and end a day later.
    std::vector<IcalContentLine> properties(i_vevent.properties.begin(), i_vevent.properties.end());
    std::vector<std::string> movedLines;
    movedLines.reserve(properties.size());
    for (IcalContentLine& line : properties) {
        if (equalsIgnoringAsciiCase(line.name, "DTSTART") || equalsIgnoringAsciiCase(line.name, "DTEND")) {
            // The name, parameters and value stand together, as a line of the file does.
            const std::string_view params = line.params();
            const std::string value = oneDayLater(line.value);
            std::string& text = movedLines.emplace_back(std::string(line.name) +
                                                        (params.empty() ? "" : ";" + std::string(params)) + ":");
            const std::size_t valueAt = text.size();
            text += value + (line.hasDroppedQuote ? "\"" : "");
            line.name = std::string_view(text).substr(0, line.name.size());
            line.value = std::string_view(text).substr(valueAt, value.size());
        }
    }
    IcalComponent moved = i_vevent;
    moved.properties = properties;
    return readIcalVEventAsWritten(moved, o_event, io_newUids);
}

IcalVEventRead readIcalVEvent(const IcalComponent& i_vevent, Event& o_event)
{
    NewUidBlock newUid(1);
    return readIcalVEvent(i_vevent, o_event, newUid);
}

#include "fileformats/EventJsonEntry.h"

#include "datetime/DateTexts.h"
#include "datetime/DateTimeTexts.h"
#include "event/Event.h"
#include "event/EventReminders.h"
#include "event/EventTypes.h"
#include "event/EventUnitWords.h"
#include "event/ReminderAlarm.h"
#include "event/StoredEventLimits.h"
#include "fileformats/EntryLineFields.h"
#include "fileformats/EventFile.h"
#include "fileformats/ImportMode.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/DemoEventTexts.h"
#include "store/EventStoreState.h"

#include <charconv>
#include <limits>
#include <optional>

int numEvents24hConverted = 0;
int numAlarmLimitNotices = 0;
int numVeryOldReminders = 0;
int oldReminderYearLimit = 0;
bool isImportRunning = false;
bool keepOverlongEventTexts = false;

namespace {

constexpr int limitNoticeTitleTextNum = 357;
constexpr int limitNoticeTextNums[] = {358, 359, 360, 361};
constexpr int moreLimitNoticesTextNums[] = {371, 372, 373};
constexpr int maxAlarmLimitNotices = 3;

using storedLimits::maxExtUidLen;
using storedLimits::maxLocationLen;
using storedLimits::maxNoteLen;
using storedLimits::maxSubjectLen;
using storedLimits::maxZoneTextLen;
constexpr std::size_t uidHexDigits = 32;
// Data format 1.0 named two keys differently.
constexpr int oldKeyNamesDataFmt = 10;

const char* textOf(int i_num)
{
    return theStringMgr().getStr(i_num);
}

// --- reminders overdue for a very long time ------------------------------------------------------

constexpr int maxVeryOldRemindersShown = 7;

// The reminder moment of a record that lies furthest back, and the start of the occurrence it
// reminds of: its own for a single appointment, that of the last occurrence of a series that
// ended before last year and has not reminded of it.
struct VeryOldReminder {
    QorDateTime moment{CDate(31, 12, 9999), QorTime(0), false};
    QorDateTime start{nullDate};
};

VeryOldReminder getVeryOldReminder(const Event& i_event)
{
    VeryOldReminder reminder;
    if (i_event.evType == NORMAL_ETYPE && i_event.mainType == APP_MTYPE) {
        reminder.start = QorDateTime(i_event.startDate, i_event.startTime, true);
        reminder.moment = i_event.alarmPrespan == 0
                              ? QorDateTime(i_event.startDate, i_event.startTime, i_event.hasTime)
                              : getAlarmDateTimeFor(i_event.alarmPrespan, i_event.prespanUnit, i_event.startDate,
                                                    i_event.startTime);
    } else if (i_event.repType != WITHOUT_END) {
        const CDate last = i_event.getLastSubEventDate();
        if (last < CDate(1, 1, oldReminderYearLimit) && i_event.lastAlarmDT < reminder.moment) {
            // The last occurrence as the calendar shows it: a series kept in another zone moves on the clock.
            const QorDateTime lastStart = i_event.getLastOccurrenceStart();
            reminder.start = QorDateTime(lastStart.getDate(), lastStart.getTime(), true);
            reminder.moment = getAlarmDateTimeFor(i_event.alarmPrespan, i_event.prespanUnit, lastStart.getDate(),
                                                  lastStart.getTime());
        }
    }
    return reminder;
}

bool isVeryOldReminder(const VeryOldReminder& i_reminder)
{
    return i_reminder.moment.getDate().getYear() < oldReminderYearLimit;
}

// Reminders due before last year are shown while the file is read, the first seven of them; at
// the eighth the user is told that the rest waits for the next start. The record's reminder is one of them.
void showVeryOldReminder(Event& io_event)
{
    if (numVeryOldReminders < maxVeryOldRemindersShown) {
        const VeryOldReminder reminder = getVeryOldReminder(io_event);
        QorDateTime now;
        now.setToNow();
        // These cannot be put off: they are looked for only while a calendar file is read.
        bool edited = false;
        showReminderAlarm(reminder.start, reminder.moment, now, io_event, 0, 1, false, &edited);
        markEventDataModified();
    } else if (numVeryOldReminders == maxVeryOldRemindersShown) {
        showMsgBoxDialog(
            "   Anzeige weiterer, überfälliger Erinnerungen wird abgebrochen"_w1252,
            "Die Anzeige weiterer, schon sehr lange überfälliger Erinnerungen wird zunächst abgebrochen!\n\n"
            "Für solche Events, deren Erinnerungen schon im vorletzen Kalenderjahr oder noch länger zurück fällig "
            "waren, werden die Erinnerungen nur beim Programmstart überprüft und angezeigt.\n\n"
            "Im Gegensatz zu den normalen d.h. nicht so lange überfälligen Erinnerungen kann die Anzeige dieser "
            "Erinnerungen auch nicht über eine Checkbox links unten oder über die ESC-Taste abgebrochen werden.\n\n"
            "Um ggf. noch weitere vorliegende Events mit sehr lange überfälligen Erinnerungen anzuzeigen, starten Sie "
            "Zandrel bitte erneut!\n\n\n"
            "HINWEIS: Solche lange überfälligen Erinnerungen können nur auftreten, wenn Zandrel für sehr lange Zeit "
            "nicht benutzt wurde oder die Systemzeit verstellt ist.\n\n"_w1252,
            800, 600, false, true, NORMAL_MBKIND);
    }
    ++numVeryOldReminders;
}

// --- reading ---------------------------------------------------------------------------------

struct DateTimeParts {
    CDate date{nullDate};
    int minutes = 0;
    int seconds = 0;
    bool isLocal = false;
    bool wasHour24 = false;
};

// A value in the iCal date-time form; the hour 24 becomes 0:00 of the next day.
bool readDateTimeParts(std::string_view i_text, DateTimeParts& o_parts)
{
    int isLocal = 0;
    if (!isIcalDateTimeStr(i_text, isLocal))
        return false;
    // Every character but the T is a digit now.
    const auto numberAt = [i_text](std::size_t i_pos, std::size_t i_len) {
        int value = 0;
        for (const char digit : i_text.substr(i_pos, i_len))
            value = 10 * value + (digit - '0');
        return value;
    };
    int year = numberAt(0, 4);
    int month = numberAt(4, 2);
    int day = numberAt(6, 2);
    int hour = numberAt(9, 2);
    const int minute = numberAt(11, 2);
    const int second = i_text.size() >= 15 ? numberAt(13, 2) : 0;
    o_parts.isLocal = isLocal == 1;
    o_parts.seconds = second;
    if (hour == 24) {
        o_parts.wasHour24 = true;
        hour = 0;
        if (++day > getNumDaysInMonthOf(month, year)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    o_parts.date = CDate(day, month, year);
    o_parts.minutes = hour * 60 + minute;
    return true;
}

// CREATED and LASTMOD: held in UTC; a value without a final Z is local.
QorDateTime readUtcStamp(std::string_view i_text)
{
    DateTimeParts parts;
    QorDateTime value{nullDate};
    if (!readDateTimeParts(i_text, parts)) {
        value.setToNowUtc();
        return value;
    }
    value = QorDateTime(parts.date, QorTime(parts.minutes), parts.seconds);
    if (parts.isLocal)
        value.toUtcByRegionRule();
    return value;
}

QorDateTime readLocalStamp(std::string_view i_text)
{
    DateTimeParts parts;
    if (!readDateTimeParts(i_text, parts))
        return QorDateTime{nullDate};
    return QorDateTime(parts.date, QorTime(parts.minutes), parts.seconds);
}

bool isUidText(std::string_view i_text)
{
    return i_text.size() == uidHexDigits && isHexDigitsStr(i_text);
}

// A text of digits (at most 12, as the tokenizer lets through) as a number, saturated at the
// largest int.
int digitsToInt(std::string_view i_digits)
{
    long long value = 0;
    std::from_chars(i_digits.data(), i_digits.data() + i_digits.size(), value);
    return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

void showLeadTimeLimitNotice(const Event& i_event, const std::string& i_notice)
{
    if (numAlarmLimitNotices < maxAlarmLimitNotices) {
        const std::string text = std::string(textOf(limitNoticeTitleTextNum)) + ":\n" +
                                 i_event.startDate.getDateStr(4) + ": " + i_event.text + "\n\n" + i_notice;
        showMsgBoxDialog(textOf(programNameTextNum), text, 640, 450, false, true, NORMAL_MBKIND);
    } else if (numAlarmLimitNotices == maxAlarmLimitNotices) {
        std::string text;
        for (const int num : moreLimitNoticesTextNums)
            text += textOf(num);
        showMsgBoxDialog(textOf(programNameTextNum), text, 640, 450, false, true, NORMAL_MBKIND);
    }
    ++numAlarmLimitNotices;
}

}  // namespace

void resetEventReadCounters()
{
    numEvents24hConverted = 0;
    numAlarmLimitNotices = 0;
    numVeryOldReminders = 0;
    oldReminderYearLimit = CDate().getYear() - 1;
}

bool isBoolDigitStr(std::string_view i_text)
{
    return i_text == "0" || i_text == "1";
}

std::string boolToDigitStr(bool i_value)
{
    return i_value ? "1" : "0";
}

BoundedUint parseBoundedUint(std::string_view i_text, int i_limit)
{
    if (!isAllDigits(i_text))
        return {0, true};
    if (i_text.empty())
        return {0, false};
    const int value = digitsToInt(i_text);
    if (value >= i_limit)
        return {0, true};
    return {value, false};
}

// --- reading, one block of fields at a time ---------------------------------------------------

namespace {

// One line of the calendar file, the faulty fields found in it and what its read leaves to be done
// afterwards. A value is looked at where it stands in the line; only the texts the record keeps
// are copied.
struct EntryReader {
    const EntryLineFields& fields;
    // The names of the faulty fields, each followed by a blank, in the order read.
    std::string errors;
    EntryReadFollowUp followUp;

    // The key's value; none when the line lacks the key.
    std::optional<std::string_view> find(EntryKey i_key) const { return fields.find(i_key); }
    // The key's value; empty when the line lacks the key.
    std::string_view value(EntryKey i_key) const { return find(i_key).value_or(std::string_view()); }

    void addError(std::string_view i_name)
    {
        errors += i_name;
        errors += ' ';
    }

    // A 0/1 field; false when the line lacks it, leaving o_flag as it is.
    bool readFlag(EntryKey i_key, std::string_view i_name, bool& o_flag)
    {
        const std::optional<std::string_view> text = find(i_key);
        if (!text)
            return false;
        o_flag = *text == "1";
        if (!isBoolDigitStr(*text))
            addError(i_name);
        return true;
    }

    // A number below i_limit; 0 when the line lacks it or it is faulty.
    int readNumber(EntryKey i_key, std::string_view i_name, int i_limit)
    {
        const std::optional<std::string_view> text = find(i_key);
        if (!text)
            return 0;
        const BoundedUint parsed = parseBoundedUint(*text, i_limit);
        if (parsed.failed)
            addError(i_name);
        return parsed.value;
    }
};

// Takes a text value into a record's text, cut to its limit; true when it was cut.
bool takeLimitedText(std::string& o_target, std::string_view i_value, int i_maxLen)
{
    o_target.assign(i_value);
    return limitEventTextLength(o_target, i_maxLen);
}

// DTSTART and DTEND; an hour 24 in either marks the record as converted.
void readStartAndEnd(EntryReader& io_reader, Event& io_event)
{
    DateTimeParts parts;
    if (readDateTimeParts(io_reader.value(EntryKey::start), parts)) {
        io_event.startDate = parts.date;
        io_event.startTime = QorTime(parts.minutes);
        io_reader.followUp.wasHour24Converted = parts.wasHour24;
    } else {
        io_event.startDate = CDate();
        io_event.startTime.setToNow();
        io_reader.addError("DTSTART");
    }
    io_event.serStartDate = io_event.startDate;
    const std::optional<std::string_view> end = io_reader.find(EntryKey::end);
    if (!end) {
        io_event.endDate = io_event.startDate;
        io_event.endTime = io_event.startTime;
    } else if (DateTimeParts endParts; readDateTimeParts(*end, endParts)) {
        io_event.endDate = endParts.date;
        io_event.endTime = QorTime(endParts.minutes);
        if (endParts.wasHour24)
            io_reader.followUp.wasHour24Converted = true;
    } else {
        io_event.endDate = CDate();
        io_event.endTime.setToNow();
        io_reader.addError("DTEND");
    }
}

void readStamps(const EntryReader& i_reader, Event& io_event)
{
    io_event.createdDT = readUtcStamp(i_reader.value(EntryKey::created));
    const std::optional<std::string_view> lastMod = i_reader.find(EntryKey::lastModified);
    io_event.lastModDT = lastMod ? readUtcStamp(*lastMod) : io_event.createdDT;
    io_event.hasEnd = io_event.endDiffersFromStart();
}

// UID and EXTUID. The load of the calendar file keeps a valid UID; an import that matches events
// by identity keeps the file's; every other record gets a new one, so that no two records share
// an identity (drawn afterwards). The marked UID of an old demo event lives on as its external one.
void readIdentity(EntryReader& io_reader, Event& io_event, bool i_importMark)
{
    const bool isOldFormat = jsonDataFmtVersDataFile <= lastOldDataFmtNumber;
    const std::string_view uidValue = io_reader.value(EntryKey::uid);
    std::string_view keptDemoUid;
    if (!i_importMark && isUidText(uidValue)) {
        io_event.uid.assign(uidValue);
    } else {
        if (isOldFormat && uidValue.find(demoEventMarkerStr) != std::string_view::npos)
            keptDemoUid = uidValue;
        if (i_importMark && importMode != ADD_IMODE && !uidValue.empty())
            io_event.uid.assign(uidValue);
        else
            io_reader.followUp.needsNewUid = true;
    }
    io_event.extUid.assign(io_reader.value(EntryKey::extUid).substr(0, maxExtUidLen));
    if (io_event.extUid.empty() && !keptDemoUid.empty())
        io_event.extUid.assign(keptDemoUid);
}

// MTYPE (MAINTYPE in data format 1.0), HASTIME, ALLDAY and ALARM.
void readKindAndFlags(EntryReader& io_reader, Event& io_event, bool i_isOldKeyNames)
{
    const EntryKey mainTypeKey = i_isOldKeyNames ? EntryKey::oldMainType : EntryKey::mainType;
    if (const std::optional<std::string_view> mainType = io_reader.find(mainTypeKey)) {
        const BoundedUint parsed = parseBoundedUint(*mainType, NUM_MTYPES);
        io_event.mainType = static_cast<MAIN_TYPE>(parsed.value);
        if (parsed.failed)
            io_reader.addError(i_isOldKeyNames ? "MAINTYPE" : "MTYPE");
        if (io_event.mainType == BIRTH_MTYPE)
            io_event.isAllDay = true;
    } else {
        io_event.mainType = APP_MTYPE;
    }
    io_reader.readFlag(EntryKey::hasTime, "HASTIME", io_event.hasTime);
    if (!io_reader.readFlag(EntryKey::allDay, "ALLDAY", io_event.isAllDay))
        io_event.isAllDay =
            (io_event.endDate > io_event.startDate && !io_event.hasTime) || io_event.mainType == BIRTH_MTYPE;
    io_reader.readFlag(EntryKey::alarm, "ALARM", io_event.doShowAlarm);
}

// The entry dialog stores up to a year's minutes in every unit (typing keeps each unit's own
// maximum): what it stores is read without a notice, also 60 weeks or 9000 hours.
bool isLeadTimeBeyondLimit(const Event& i_event)
{
    return i_event.alarmPrespan > maxPrespanMinutes;
}

// The notice on a lead time beyond what the dialog stores, which the record keeps.
std::string leadTimeLimitNotice(const Event& i_event)
{
    const int maxValue = maxPrespanMinutes;
    return std::string(textOf(limitNoticeTextNums[0])) + intToStr(i_event.alarmPrespan) + " " +
           getPrespanUnitText(i_event.prespanUnit, i_event.alarmPrespan, true) + textOf(limitNoticeTextNums[1]) +
           textOf(limitNoticeTextNums[2]) + intToStr(maxValue) + " " +
           getPrespanUnitText(i_event.prespanUnit, maxValue, false) + ".\n\n" + textOf(limitNoticeTextNums[3]);
}

// PSUNIT, ALPRESPAN, LASTAL, NEXTAL and, while importing, SALS and NALS.
void readReminder(EntryReader& io_reader, Event& io_event)
{
    if (const std::optional<std::string_view> unit = io_reader.find(EntryKey::leadTimeUnit)) {
        const BoundedUint parsed = parseBoundedUint(*unit, PRESPAN_UNIT_NUM_ELEM);
        io_event.prespanUnit = static_cast<PRESPAN_UNIT>(parsed.value);
        if (parsed.failed)
            io_reader.addError("PSUNIT");
    }
    if (const std::optional<std::string_view> prespan = io_reader.find(EntryKey::leadTime)) {
        if (isAllDigits(*prespan)) {
            io_event.alarmPrespan = digitsToInt(*prespan);
            io_reader.followUp.isLeadTimeBeyondLimit = isLeadTimeBeyondLimit(io_event);
        } else {
            io_event.alarmPrespan = 0;
            io_reader.addError("ALPRESPAN");
        }
    }
    io_event.lastAlarmDT = readLocalStamp(io_reader.value(EntryKey::lastAlarm));
    io_event.nextAlarmDT = readLocalStamp(io_reader.value(EntryKey::nextAlarm));
    if (isImportRunning) {
        const std::string_view showState = io_reader.value(EntryKey::alarmShowState);
        io_event.alarmShowState = isBoolDigitStr(showState) ? digitsToInt(showState) : 1;
        const std::string_view again = io_reader.value(EntryKey::alarmAgain);
        io_event.alarmAgain = isBoolDigitStr(again) ? again == "1" : true;
    }
}

void readStyleAndHidden(EntryReader& io_reader, Event& io_event)
{
    if (const std::optional<std::string_view> style = io_reader.find(EntryKey::style)) {
        const BoundedUint parsed = parseBoundedUint(*style, 4);
        io_event.style = parsed.value;
        if (parsed.failed)
            io_reader.addError("STYLE");
    }
    io_reader.readFlag(EntryKey::hidden, "HIDDEN", io_event.isHidden);
}

bool isOverlongText(const std::string& i_text, int i_maxLen)
{
    if (i_text.size() <= static_cast<std::size_t>(i_maxLen))
        return false;
    std::string cut = i_text;
    return limitEventTextLength(cut, i_maxLen);
}

bool hasOverlongTextField(const Event& i_event)
{
    return isOverlongText(i_event.text, maxSubjectLen) || isOverlongText(i_event.location, maxLocationLen) ||
           isOverlongText(i_event.note, maxNoteLen);
}

// TEXT, LOC and NOTE, each cut to its limit unless the calendar's own load keeps them whole (an
// over-long record is counted either way); a record without a subject gets a standard one and
// counts as changed now.
void readTexts(EntryReader& io_reader, Event& io_event)
{
    io_event.text.assign(io_reader.value(EntryKey::text));
    if (io_event.text.empty()) {
        io_event.text = "Kein Betreff eingegeben";
        io_event.createdDT.setToNowUtc();
        io_event.lastModDT = io_event.createdDT;
        io_reader.followUp.hadNoSubject = true;
    }
    io_event.location.assign(io_reader.value(EntryKey::location));
    io_event.note.assign(io_reader.value(EntryKey::note));
    io_reader.followUp.wasTextLimited =
        keepOverlongEventTexts ? hasOverlongTextField(io_event) : limitEventTextFields(io_event);
}

// UNTIL: YYYYMMDD split into year, month and day and taken as they stand, unchecked, so that the
// next save writes the value back as it was read. A date that names no day (31.02., month 13)
// limits the series by comparison of year, month and day: it gains no occurrence. A missing or
// empty value, or day 0, leaves the series without an end date.
void readUntilDate(const EntryReader& i_reader, Event& io_event)
{
    const std::string_view text = i_reader.value(EntryKey::until);
    if (text.empty())
        return;
    int year = 0;
    int month = 0;
    int day = 0;
    splitCompactDateStr(text, year, month, day);
    io_event.untilDate = CDate(day, month, year);
}

// IVAL, IVUNIT (IVALUNIT in data format 1.0), TIMES, REPTYPE and UNTIL. Values that the
// recurrence cannot step (an interval below 1, the unused unit 3) are faulty fields as well. A record without them is a single event.
void readRecurrence(EntryReader& io_reader, Event& io_event, bool i_isOldKeyNames)
{
    const std::optional<std::string_view> interval = io_reader.find(EntryKey::interval);
    if (!interval) {
        io_event.interval = 1;
        io_event.ivalUnit = DATE_UNIT_ONCE;
        io_event.times = 1;
        io_event.repType = WITH_END_NUM_TIMES;
        return;
    }
    const EntryKey unitKey = i_isOldKeyNames ? EntryKey::oldIntervalUnit : EntryKey::intervalUnit;
    const std::string_view unitName = i_isOldKeyNames ? "IVALUNIT" : "IVUNIT";
    const BoundedUint parsedInterval = parseBoundedUint(*interval, storedLimits::maxInterval + 1);
    io_event.interval = parsedInterval.value;
    if (parsedInterval.failed || io_event.interval < 1)
        io_reader.addError("IVAL");
    io_event.ivalUnit = static_cast<DATE_UNIT>(io_reader.readNumber(unitKey, unitName, DATE_UNIT_NUM_ELEM));
    if (io_event.ivalUnit == DATE_UNIT_WEEKDAY_IN_MONTH)
        io_reader.addError(unitName);
    // A count end without a count has no occurrence; the recurrence steps it as it stands.
    io_event.times = io_reader.readNumber(EntryKey::times, "TIMES", storedLimits::maxTimes + 1);
    io_event.repType = static_cast<REP_TYPE>(io_reader.readNumber(EntryKey::repetitionType, "REPTYPE", NUM_REP_TYPES));
    if (io_event.repType == WITH_END_UNTIL_DATE)
        readUntilDate(io_reader, io_event);
}

void setSeriesKind(Event& io_event)
{
    if (io_event.ivalUnit != DATE_UNIT_ONCE) {
        io_event.evType = SERIAL_ETYPE;
        io_event.serAppType = SER_APP_DEF;
    } else {
        io_event.evType = NORMAL_ETYPE;
        io_event.serAppType = NO_SER_APP;
    }
}

void readZone(const EntryReader& i_reader, Event& io_event)
{
    takeLimitedText(io_event.tzid, i_reader.value(EntryKey::zoneId), maxZoneTextLen);
    takeLimitedText(io_event.tzData, i_reader.value(EntryKey::zoneData), maxZoneTextLen);
    takeLimitedText(io_event.tzWallTime, i_reader.value(EntryKey::zoneWallTime), maxZoneTextLen);
}

}  // namespace

EntryReadFollowUp readEntryLineFields(Event& io_event, std::string_view i_line, bool i_importMark)
{
    try {
        const EntryLineFields fields(i_line);
        EntryReader reader{fields, {}, {}};
        const bool isOldKeyNames = jsonDataFmtVersDataFile == oldKeyNamesDataFmt;
        readStartAndEnd(reader, io_event);
        readStamps(reader, io_event);
        readIdentity(reader, io_event, i_importMark);
        readKindAndFlags(reader, io_event, isOldKeyNames);
        readReminder(reader, io_event);
        readStyleAndHidden(reader, io_event);
        readTexts(reader, io_event);
        readRecurrence(reader, io_event, isOldKeyNames);
        setSeriesKind(io_event);
        readZone(reader, io_event);
        reader.followUp.isVeryOldReminder = io_event.doShowAlarm && isVeryOldReminder(getVeryOldReminder(io_event));
        if (!reader.errors.empty()) {
            reader.followUp.error =
                std::make_exception_ptr(UsrError("Invalid data value(s) in field(s) " + reader.errors, 0, 1));
        }
        return reader.followUp;
    } catch (...) {
        EntryReadFollowUp unreadable;
        unreadable.error = std::current_exception();
        unreadable.isUnreadable = true;
        return unreadable;
    }
}

void finishEntryRead(Event& io_event, const EntryReadFollowUp& i_followUp)
{
    if (i_followUp.isUnreadable)
        std::rethrow_exception(i_followUp.error);
    if (i_followUp.wasHour24Converted)
        ++numEvents24hConverted;
    if (i_followUp.wasTextLimited)
        ++numJsonEventsTextLimited;
    if (i_followUp.hadNoSubject)
        markEventDataModified();
    if (i_followUp.needsNewUid)
        io_event.makeUniqueUid();
    if (i_followUp.isVeryOldReminder)
        showVeryOldReminder(io_event);
    if (i_followUp.isLeadTimeBeyondLimit)
        showLeadTimeLimitNotice(io_event, leadTimeLimitNotice(io_event));
    if (i_followUp.error)
        std::rethrow_exception(i_followUp.error);
}

void Event::readFromJsonLine(std::string_view i_line, bool i_importMark)
{
    finishEntryRead(*this, readEntryLineFields(*this, i_line, i_importMark));
}

bool limitEventTextFields(Event& io_event)
{
    bool wasCut = limitEventTextLength(io_event.text, maxSubjectLen);
    wasCut = limitEventTextLength(io_event.location, maxLocationLen) || wasCut;
    return limitEventTextLength(io_event.note, maxNoteLen) || wasCut;
}

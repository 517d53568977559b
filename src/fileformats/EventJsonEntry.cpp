#include "fileformats/EventJsonEntry.h"

#include "datetime/DateTexts.h"
#include "datetime/DateTimeTexts.h"
#include "event/Event.h"
#include "event/EventReminders.h"
#include "event/EventTimes.h"
#include "event/EventUnitWords.h"
#include "event/ReminderAlarm.h"
#include "fileformats/EventFile.h"
#include "fileformats/ImportMode.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/DemoEventTexts.h"
#include "settings/OptionValueTexts.h"
#include "store/EventStoreState.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <ostream>

int numEvents24hConverted = 0;
int numAlarmLimitNotices = 0;
int numVeryOldReminders = 0;
int oldReminderYearLimit = 0;
bool isImportRunning = false;

namespace {

constexpr int limitNoticeTitleTextNum = 357;
constexpr int limitNoticeTextNums[] = {358, 359, 360, 361};
constexpr int moreLimitNoticesTextNums[] = {371, 372, 373};
constexpr int maxAlarmLimitNotices = 3;

constexpr int maxSubjectLen = 1000;
constexpr int maxLocationLen = 1000;
constexpr int maxNoteLen = 4000;
constexpr int maxZoneTextLen = 1000;
constexpr std::size_t maxExtUidLen = 256;
constexpr std::size_t uidHexDigits = 32;
// Data format 1.0 named two keys differently.
constexpr int oldKeyNamesDataFmt = 10;

const char* textOf(int i_num)
{
    return theStringMgr().getStr(i_num);
}

// --- reminders overdue for a very long time ------------------------------------------------------

constexpr int maxVeryOldRemindersShown = 7;

// The reminder moment of a record that lies furthest back: its own for a single appointment, that
// of the last occurrence of a series that ended before last year and has not reminded of it.
QorDateTime getVeryOldReminderMoment(const Event& i_event)
{
    QorDateTime moment(CDate(31, 12, 9999), QorTime(0), false);
    if (i_event.evType == NORMAL_ETYPE && i_event.mainType == APP_MTYPE) {
        moment = i_event.alarmPrespan == 0 ? QorDateTime(i_event.startDate, i_event.startTime, i_event.hasTime)
                                           : getAlarmDateTimeFor(i_event.alarmPrespan, i_event.prespanUnit,
                                                                 i_event.startDate, i_event.startTime);
    } else if (i_event.repType != WITHOUT_END) {
        const CDate last = i_event.getLastSubEventDate();
        if (last < CDate(1, 1, oldReminderYearLimit) && i_event.lastAlarmDT < moment)
            moment = getAlarmDateTimeFor(i_event.alarmPrespan, i_event.prespanUnit, last, i_event.startTime);
    }
    return moment;
}

// Reminders due before last year are shown while the file is read, the first seven of them; at
// the eighth the user is told that the rest waits for the next start.
void showVeryOldReminder(Event& io_event)
{
    const QorDateTime moment = getVeryOldReminderMoment(io_event);
    if (moment.getDate().getYear() >= oldReminderYearLimit)
        return;
    if (numVeryOldReminders < maxVeryOldRemindersShown) {
        QorDateTime now;
        now.setToNow();
        showReminderAlarm(moment, now, io_event);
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

// --- writing ---------------------------------------------------------------------------------

// Stored texts hold a line break as the line-break mark and a double quote with a backslash
// before it. A text that does not keep to this would break its line or its quotes and lose
// every field after it, so it is brought into that form on the way out.
std::string toEntryText(std::string_view i_text)
{
    std::string out;
    out.reserve(i_text.size());
    for (std::size_t i = 0; i < i_text.size(); ++i) {
        const char ch = i_text[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < i_text.size() && i_text[i + 1] == '\n')
                ++i;
            out += lineBreakMarkStr;
        } else {
            if (ch == '"' && (out.empty() || out.back() != '\\'))
                out += '\\';
            out += ch;
        }
    }
    return out;
}

void writeQuoted(std::ostream& o_stream, std::string_view i_key, std::string_view i_value)
{
    o_stream << '"' << i_key << "\":\"" << i_value << '"';
}

void writeNumber(std::ostream& o_stream, std::string_view i_key, int i_value)
{
    o_stream << '"' << i_key << "\":" << intToStr(i_value);
}

// Whether LASTMOD differs from CREATED: by the date, or when both have a time by the time.
bool differsInDateOrTime(const QorDateTime& i_a, const QorDateTime& i_b)
{
    if (i_a.getDate() != i_b.getDate())
        return true;
    return i_a.getHasTime() && i_b.getHasTime() &&
           (i_a.getMinutes() != i_b.getMinutes() || i_a.getSeconds() != i_b.getSeconds());
}

// --- reading ---------------------------------------------------------------------------------

std::string valueOf(const std::string& i_line, std::string_view i_key)
{
    std::string value;
    parseJsonFieldValue(i_line, i_key, value);
    return value;
}

bool hasKey(const std::string& i_line, std::string_view i_key)
{
    return i_line.find(i_key) != std::string::npos;
}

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
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    splitBasicDateTimeText(i_text, year, month, day, hour, minute, second);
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
QorDateTime readUtcStamp(const std::string& i_text)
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

QorDateTime readLocalStamp(const std::string& i_text)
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

void splitBasicDateTimeText(std::string_view i_text, int& o_year, int& o_month, int& o_day, int& o_hour,
                            int& o_minute, int& o_second)
{
    const auto numberAt = [i_text](std::size_t i_pos, std::size_t i_len) {
        return i_pos < i_text.size() ? atoiStr(i_text.substr(i_pos, i_len)) : 0;
    };
    o_year = numberAt(0, 4);
    o_month = numberAt(4, 2);
    o_day = numberAt(6, 2);
    o_hour = numberAt(9, 2);
    o_minute = numberAt(11, 2);
    o_second = i_text.size() >= 15 ? numberAt(13, 2) : 0;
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

bool Event::writeJsonLine(std::ostream& o_stream, int i_seriesWriteMode, bool i_writeHiddenInFull) const
{
    const bool isSeriesOnce = i_seriesWriteMode == 2 && evType == SERIAL_ETYPE;
    if (isSeriesOnce && serDef->isWrittenToFile)
        return false;
    const bool writeAll = CfgVars::doWriteAllJsonFields;
    const CDate start = isSeriesOnce ? serDef->startDate : startDate;
    const CDate end = isSeriesOnce ? serDef->endDate : endDate;

    o_stream << "    {";
    writeQuoted(o_stream, "DTSTART", QorDateTime(start, startTime, true).getIcalDateTimeNoSecStr());
    o_stream << ',';
    if (!end.isNullDate() && (end != start || endTime != startTime || writeAll)) {
        writeQuoted(o_stream, "DTEND", QorDateTime(end, endTime, true).getIcalDateTimeNoSecStr());
        o_stream << ',';
    }
    writeQuoted(o_stream, "CREATED", createdDT.getIcalDateTimeStr() + "Z");
    o_stream << ',';
    if (differsInDateOrTime(lastModDT, createdDT)) {
        writeQuoted(o_stream, "LASTMOD", lastModDT.getIcalDateTimeStr() + "Z");
        o_stream << ',';
    }
    writeQuoted(o_stream, "UID", toEntryText(uid));
    o_stream << ',';
    if (!extUid.empty()) {
        writeQuoted(o_stream, "EXTUID", toEntryText(extUid));
        o_stream << ',';
    }
    if (mainType != APP_MTYPE) {
        writeNumber(o_stream, "MTYPE", mainType);
        o_stream << ',';
    }
    if (hasTime)
        o_stream << "\"HASTIME\":1,";
    // A missing ALLDAY reads as true for an untimed record over several days and for a
    // birthday; a record that is not all-day although it looks like one keeps that with a 0.
    const bool isAllDayByDefault = (end > start && !hasTime) || mainType == BIRTH_MTYPE;
    if ((isAllDay && mainType != BIRTH_MTYPE) || isAllDay != isAllDayByDefault)
        o_stream << "\"ALLDAY\":" << boolToDigitStr(isAllDay) << ',';
    if (doShowAlarm || writeAll) {
        o_stream << "\"ALARM\":" << boolToDigitStr(doShowAlarm) << ',';
        if (alarmPrespan != 0) {
            o_stream << "\"ALPRESPAN\":" << intToStrPadded(alarmPrespan, 2, true) << ',';
            writeNumber(o_stream, "PSUNIT", prespanUnit);
            o_stream << ',';
        }
        if (!lastAlarmDT.getDate().isNullDate()) {
            writeQuoted(o_stream, "LASTAL", lastAlarmDT.getIcalDateTimeStr());
            o_stream << ',';
        }
        if (!nextAlarmDT.getDate().isNullDate()) {
            writeQuoted(o_stream, "NEXTAL", nextAlarmDT.getIcalDateTimeStr());
            o_stream << ',';
        }
        if (alarmShowState != 1) {
            writeNumber(o_stream, "SALS", alarmShowState);
            o_stream << ',';
        }
        if (!alarmAgain)
            o_stream << "\"NALS\":0,";
    }
    if (style != 1) {
        writeNumber(o_stream, "STYLE", style);
        o_stream << ',';
    }
    if (isHidden)
        o_stream << "\"HIDDEN\":1,";

    const bool isHiddenForExport = isHidden && !i_writeHiddenInFull;
    std::string subject = text;
    if (isHiddenForExport)
        subject = mainType == BIRTH_MTYPE ? "Privater Geburtstag" : "Privater Termin";
    else if (isElemCopy == 1 && mainType == BIRTH_MTYPE)
        subject += makeBirthdayAgeLabel(CfgVars::birthdayShowTextIdx,
                                        intToStr(std::abs(startDate.getYear() - serStartDate.getYear())));
    if (!subject.empty())
        writeQuoted(o_stream, "TEXT", toEntryText(subject));
    if (!isHiddenForExport && !location.empty()) {
        o_stream << ',';
        writeQuoted(o_stream, "LOC", toEntryText(location));
    }
    if (!isHiddenForExport && !note.empty()) {
        o_stream << ',';
        writeQuoted(o_stream, "NOTE", toEntryText(note));
    }
    if (evType == SERIAL_ETYPE || writeAll) {
        if (i_seriesWriteMode == 2 || !writeAll) {
            o_stream << ",\"IVAL\":" << intToStr(interval) << ",\"IVUNIT\":" << intToStr(ivalUnit)
                     << ",\"TIMES\":" << intToStr(times) << ",\"REPTYPE\":" << intToStr(repType);
            if (!untilDate.isNullDate())
                o_stream << ",\"UNTIL\":\"" << untilDate.getCompactDateStr() << '"';
            else if (writeAll)
                o_stream << ",\"UNTIL\":\"\"";
        } else {
            o_stream << ",\"IVAL\":1,\"IVUNIT\":0,\"TIMES\":1,\"REPTYPE\":1,\"UNTIL\":\"\"";
        }
        if (evType == SERIAL_ETYPE && (i_seriesWriteMode == 2 || (i_seriesWriteMode == 1 && mainType == BIRTH_MTYPE)))
            serDef->isWrittenToFile = true;
    }
    if (!tzid.empty()) {
        o_stream << ',';
        writeQuoted(o_stream, "TZID", toEntryText(tzid));
    }
    if (!tzData.empty()) {
        o_stream << ',';
        writeQuoted(o_stream, "TZDAT", toEntryText(tzData));
    }
    o_stream << '}';
    return true;
}

void Event::readFromJsonLine(const std::string& i_line, bool i_importMark)
{
    std::string errors;
    const auto addError = [&errors](std::string_view i_name) {
        errors += i_name;
        errors += ' ';
    };

    // Start and end.
    DateTimeParts parts;
    bool wasStartConverted = false;
    if (readDateTimeParts(valueOf(i_line, "DTSTART\":"), parts)) {
        startDate = parts.date;
        startTime = QorTime(parts.minutes);
        if (parts.wasHour24) {
            wasStartConverted = true;
            ++numEvents24hConverted;
        }
    } else {
        startDate = CDate();
        startTime.setToNow();
        addError("DTSTART");
    }
    serStartDate = startDate;
    if (!hasKey(i_line, "DTEND\":")) {
        endDate = startDate;
        endTime = startTime;
    } else if (DateTimeParts endParts; readDateTimeParts(valueOf(i_line, "DTEND\":"), endParts)) {
        endDate = endParts.date;
        endTime = QorTime(endParts.minutes);
        if (endParts.wasHour24 && !wasStartConverted)
            ++numEvents24hConverted;
    } else {
        endDate = CDate();
        endTime.setToNow();
        addError("DTEND");
    }

    // Moments of creation and change.
    createdDT = readUtcStamp(valueOf(i_line, "CREATED\":"));
    lastModDT = hasKey(i_line, "LASTMOD\":") ? readUtcStamp(valueOf(i_line, "LASTMOD\":")) : createdDT;
    hasEnd = endDiffersFromStart();

    // Identity.
    const bool isOldFormat = jsonDataFmtVersDataFile <= lastOldDataFmtNumber;
    const std::string uidValue = valueOf(i_line, ",\"UID\":");
    std::string keptDemoUid;
    if (!i_importMark && isUidText(uidValue)) {
        uid = uidValue;
    } else {
        if (isOldFormat && uidValue.find(demoEventMarkerStr) != std::string::npos)
            keptDemoUid = uidValue;
        // An import that matches events by identity keeps the file's; the load of the calendar
        // file and every empty value get a new one, so that no two records share an identity.
        if (i_importMark && importMode != ADD_IMODE && !uidValue.empty())
            uid = uidValue;
        else
            makeUniqueUid();
    }
    extUid = valueOf(i_line, ",\"EXTUID\":");
    if (extUid.size() > maxExtUidLen)
        extUid.resize(maxExtUidLen);
    if (extUid.empty() && !keptDemoUid.empty())
        extUid = keptDemoUid;

    // Kind, flags and reminder.
    const bool isOldKeyNames = jsonDataFmtVersDataFile == oldKeyNamesDataFmt;
    const std::string_view mainTypeKey = isOldKeyNames ? "MAINTYPE\":" : "MTYPE\":";
    if (hasKey(i_line, mainTypeKey)) {
        const BoundedUint parsed = parseBoundedUint(valueOf(i_line, mainTypeKey), NUM_MTYPES);
        mainType = static_cast<MAIN_TYPE>(parsed.value);
        if (parsed.failed)
            addError(isOldKeyNames ? "MAINTYPE" : "MTYPE");
        if (mainType == BIRTH_MTYPE)
            isAllDay = true;
    } else {
        mainType = APP_MTYPE;
    }
    const auto readFlag = [&](std::string_view i_key, std::string_view i_name, bool& o_flag) {
        if (!hasKey(i_line, i_key))
            return false;
        const std::string value = valueOf(i_line, i_key);
        o_flag = value == "1";
        if (!isBoolDigitStr(value))
            addError(i_name);
        return true;
    };
    readFlag("HASTIME\":", "HASTIME", hasTime);
    if (!readFlag("ALLDAY\":", "ALLDAY", isAllDay))
        isAllDay = (endDate > startDate && !hasTime) || mainType == BIRTH_MTYPE;
    readFlag("ALARM\":", "ALARM", doShowAlarm);

    if (hasKey(i_line, "PSUNIT\":")) {
        const BoundedUint parsed = parseBoundedUint(valueOf(i_line, "PSUNIT\":"), PRESPAN_UNIT_NUM_ELEM);
        prespanUnit = static_cast<PRESPAN_UNIT>(parsed.value);
        if (parsed.failed)
            addError("PSUNIT");
    }
    std::string limitNotice;
    if (hasKey(i_line, "ALPRESPAN\":")) {
        const std::string value = valueOf(i_line, "ALPRESPAN\":");
        if (isAllDigits(value)) {
            alarmPrespan = digitsToInt(value);
            const int maxValue = getMaxPrespanValue(prespanUnit);
            if (alarmPrespan > maxValue) {
                limitNotice = std::string(textOf(limitNoticeTextNums[0])) + intToStr(alarmPrespan) + " " +
                              getPrespanUnitText(prespanUnit, alarmPrespan, true) + textOf(limitNoticeTextNums[1]) +
                              textOf(limitNoticeTextNums[2]) + intToStr(maxValue) + " " +
                              getPrespanUnitText(prespanUnit, maxValue, false) + ".\n\n" +
                              textOf(limitNoticeTextNums[3]);
            }
        } else {
            alarmPrespan = 0;
            addError("ALPRESPAN");
        }
    }
    lastAlarmDT = readLocalStamp(valueOf(i_line, "LASTAL\":"));
    nextAlarmDT = readLocalStamp(valueOf(i_line, "NEXTAL\":"));
    if (isImportRunning) {
        const std::string showState = valueOf(i_line, "SALS\":");
        alarmShowState = isBoolDigitStr(showState) ? digitsToInt(showState) : 1;
        const std::string again = valueOf(i_line, "NALS\":");
        alarmAgain = isBoolDigitStr(again) ? again == "1" : true;
    }

    if (hasKey(i_line, "STYLE\":")) {
        const BoundedUint parsed = parseBoundedUint(valueOf(i_line, "STYLE\":"), 4);
        style = parsed.value;
        if (parsed.failed)
            addError("STYLE");
    }
    readFlag("HIDDEN\":", "HIDDEN", isHidden);

    // Texts.
    std::string subject = valueOf(i_line, "TEXT\":");
    bool wasCut = limitEventTextLength(subject, maxSubjectLen);
    if (subject.empty()) {
        text = "Kein Betreff eingegeben";
        createdDT.setToNowUtc();
        lastModDT = createdDT;
        markEventDataModified();
    } else {
        text = subject;
    }
    location = valueOf(i_line, ",\"LOC\":");
    wasCut = limitEventTextLength(location, maxLocationLen) || wasCut;
    note = valueOf(i_line, "NOTE\":");
    wasCut = limitEventTextLength(note, maxNoteLen) || wasCut;
    if (wasCut)
        ++numJsonEventsTextLimited;

    // Series. Values that the recurrence cannot step (an interval below 1, the unused unit 3, a
    // count end without a count) are faulty fields as well.
    if (hasKey(i_line, ",\"IVAL\":")) {
        const auto readNumber = [&](std::string_view i_key, std::string_view i_name, int i_limit) {
            if (!hasKey(i_line, i_key))
                return 0;
            const BoundedUint parsed = parseBoundedUint(valueOf(i_line, i_key), i_limit);
            if (parsed.failed)
                addError(i_name);
            return parsed.value;
        };
        const std::string_view unitKey = isOldKeyNames ? "IVALUNIT\":" : "IVUNIT\":";
        const std::string_view unitName = isOldKeyNames ? "IVALUNIT" : "IVUNIT";
        const BoundedUint parsedInterval = parseBoundedUint(valueOf(i_line, ",\"IVAL\":"), 10000);
        interval = parsedInterval.value;
        if (parsedInterval.failed || interval < 1)
            addError("IVAL");
        ivalUnit = static_cast<DATE_UNIT>(readNumber(unitKey, unitName, DATE_UNIT_NUM_ELEM));
        if (ivalUnit == DATE_UNIT_WEEKDAY_IN_MONTH)
            addError(unitName);
        const std::size_t errorsBeforeTimes = errors.size();
        times = readNumber("TIMES\":", "TIMES", 100000);
        repType = static_cast<REP_TYPE>(readNumber("REPTYPE\":", "REPTYPE", NUM_REP_TYPES));
        if (repType == WITH_END_NUM_TIMES && times < 1 && ivalUnit != DATE_UNIT_ONCE &&
            errors.find("TIMES", errorsBeforeTimes) == std::string::npos)
            errors.insert(errorsBeforeTimes, "TIMES ");
        if (repType == WITH_END_UNTIL_DATE) {
            int year = 0;
            int month = 0;
            int day = 0;
            splitCompactDateStr(valueOf(i_line, "UNTIL\":"), year, month, day);
            untilDate = CDate(day, month, year);
        }
    } else {
        interval = 1;
        ivalUnit = DATE_UNIT_ONCE;
        times = 1;
        repType = WITH_END_NUM_TIMES;
    }
    if (ivalUnit != DATE_UNIT_ONCE) {
        evType = SERIAL_ETYPE;
        serAppType = SER_APP_DEF;
    } else {
        evType = NORMAL_ETYPE;
        serAppType = NO_SER_APP;
    }

    tzid = valueOf(i_line, "TZID\":");
    limitEventTextLength(tzid, maxZoneTextLen);
    tzData = valueOf(i_line, "TZDAT\":");
    limitEventTextLength(tzData, maxZoneTextLen);

    if (doShowAlarm)
        showVeryOldReminder(*this);
    if (!limitNotice.empty())
        showLeadTimeLimitNotice(*this, limitNotice);
    if (!errors.empty())
        throw UsrError("Invalid data value(s) in field(s) " + errors, 0, 1);
}

#include "fileformats/EventJsonEntry.h"

#include "event/Event.h"
#include "event/EventExportTexts.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "settings/CfgVars.h"
#include "settings/OptionValueTexts.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <ostream>

// The entry of one record, appended to the file's text in place: no stream, and no temporary
// text per field. Dates, times and numbers in their usual ranges are written digit by digit;
// anything else goes through the program's text functions, which give the same bytes.

JsonEntryOptions calendarFileEntryOptions()
{
    return {true, CfgVars::doWriteAllJsonFields, CfgVars::birthdayShowTextIdx};
}

namespace {

void appendInt(std::string& io_out, int i_value)
{
    std::array<char, 16> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), i_value).ptr;
    io_out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// A value of 0..99 as exactly two digits.
void appendTwoDigits(std::string& io_out, int i_value)
{
    io_out += static_cast<char>('0' + i_value / 10);
    io_out += static_cast<char>('0' + i_value % 10);
}

bool isInRange(int i_value, int i_max)
{
    return i_value >= 0 && i_value <= i_max;
}

// YYYYMMDD, as CDate::getCompactDateStr.
void appendCompactDate(std::string& io_out, const CDate& i_date)
{
    const int year = i_date.getYear();
    if (!isInRange(i_date.getDay(), 99) || !isInRange(i_date.getMonth(), 99) || !isInRange(year, 9999)) {
        io_out += i_date.getCompactDateStr();
        return;
    }
    appendTwoDigits(io_out, year / 100);
    appendTwoDigits(io_out, year % 100);
    appendTwoDigits(io_out, i_date.getMonth());
    appendTwoDigits(io_out, i_date.getDay());
}

// YYYYMMDDTHHMM, as QorDateTime::getIcalDateTimeNoSecStr.
void appendIcalDateTime(std::string& io_out, const CDate& i_date, const QorTime& i_time)
{
    appendCompactDate(io_out, i_date);
    io_out += 'T';
    const int minutes = i_time.getMinutes();
    if (!isInRange(minutes, 99 * 60 + 59)) {
        io_out += i_time.getCompactTimeStr();
        return;
    }
    appendTwoDigits(io_out, minutes / 60);
    appendTwoDigits(io_out, minutes % 60);
}

// YYYYMMDDTHHMMSS, as QorDateTime::getIcalDateTimeStr.
void appendIcalStamp(std::string& io_out, const QorDateTime& i_stamp)
{
    appendIcalDateTime(io_out, i_stamp.getDate(), i_stamp.getTime());
    if (isInRange(i_stamp.getSeconds(), 99))
        appendTwoDigits(io_out, i_stamp.getSeconds());
    else
        io_out += intToStrPadded(i_stamp.getSeconds(), 2, true);
}

void appendKey(std::string& io_out, std::string_view i_key)
{
    io_out += '"';
    io_out += i_key;
    io_out += "\":";
}

// The characters of a stored text that its entry cannot take as they are.
constexpr std::array<bool, 256> entryTextSpecials = [] {
    std::array<bool, 256> specials{};
    specials[static_cast<unsigned char>('\r')] = true;
    specials[static_cast<unsigned char>('\n')] = true;
    specials[static_cast<unsigned char>('"')] = true;
    return specials;
}();

// Stored texts hold a line break as the line-break mark and a double quote with a backslash
// before it. A text that does not keep to this would break its line or its quotes and lose
// every field after it, so it is brought into that form on the way out. The runs between such
// characters are copied whole.
void appendEntryText(std::string& io_out, std::string_view i_text)
{
    const std::size_t start = io_out.size();
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < i_text.size(); ++i) {
        const char ch = i_text[i];
        if (!entryTextSpecials[static_cast<unsigned char>(ch)])
            continue;
        io_out.append(i_text.data() + runStart, i - runStart);
        if (ch == '"') {
            if (io_out.size() == start || io_out.back() != '\\')
                io_out += '\\';
            io_out += ch;
        } else {
            if (ch == '\r' && i + 1 < i_text.size() && i_text[i + 1] == '\n')
                ++i;
            io_out += lineBreakMarkStr;
        }
        runStart = i + 1;
    }
    io_out.append(i_text.data() + runStart, i_text.size() - runStart);
}

void appendQuotedText(std::string& io_out, std::string_view i_key, std::string_view i_text)
{
    appendKey(io_out, i_key);
    io_out += '"';
    appendEntryText(io_out, i_text);
    io_out += '"';
}

// A text that is left out when empty, unless every key is asked for, and follows another pair.
void appendFurtherText(std::string& io_out, std::string_view i_key, std::string_view i_text, bool i_writeAll = false)
{
    if (i_text.empty() && !i_writeAll)
        return;
    io_out += ',';
    appendQuotedText(io_out, i_key, i_text);
}

void appendQuotedStamp(std::string& io_out, std::string_view i_key, const QorDateTime& i_stamp, bool i_isUtc)
{
    appendKey(io_out, i_key);
    io_out += '"';
    appendIcalStamp(io_out, i_stamp);
    if (i_isUtc)
        io_out += 'Z';
    io_out += "\",";
}

void appendNumber(std::string& io_out, std::string_view i_key, int i_value)
{
    appendKey(io_out, i_key);
    appendInt(io_out, i_value);
}

// Whether LASTMOD differs from CREATED: by the date, or when both have a time by the time.
bool differsInDateOrTime(const QorDateTime& i_a, const QorDateTime& i_b)
{
    if (i_a.getDate() != i_b.getDate())
        return true;
    return i_a.getHasTime() && i_b.getHasTime() &&
           (i_a.getMinutes() != i_b.getMinutes() || i_a.getSeconds() != i_b.getSeconds());
}

// DTSTART and DTEND of the record, or of its series definition when a series is written once.
void appendStartAndEnd(std::string& io_out, const Event& i_event, const CDate& i_start, const CDate& i_end,
                       bool i_writeAll)
{
    io_out += "    {";
    appendKey(io_out, "DTSTART");
    io_out += '"';
    appendIcalDateTime(io_out, i_start, i_event.startTime);
    io_out += "\",";
    if (!i_end.isNullDate() && (i_end != i_start || i_event.endTime != i_event.startTime || i_writeAll)) {
        appendKey(io_out, "DTEND");
        io_out += '"';
        appendIcalDateTime(io_out, i_end, i_event.endTime);
        io_out += "\",";
    }
}

void appendStamps(std::string& io_out, const Event& i_event, bool i_writeAll)
{
    appendQuotedStamp(io_out, "CREATED", i_event.createdDT, true);
    if (i_writeAll || differsInDateOrTime(i_event.lastModDT, i_event.createdDT))
        appendQuotedStamp(io_out, "LASTMOD", i_event.lastModDT, true);
}

void appendIdentity(std::string& io_out, const Event& i_event, bool i_writeAll)
{
    appendQuotedText(io_out, "UID", i_event.uid);
    io_out += ',';
    if (i_writeAll || !i_event.extUid.empty()) {
        appendQuotedText(io_out, "EXTUID", i_event.extUid);
        io_out += ',';
    }
}

void appendKindAndDayFlags(std::string& io_out, const Event& i_event, const CDate& i_start, const CDate& i_end,
                           bool i_writeAll)
{
    if (i_writeAll || i_event.mainType != APP_MTYPE) {
        appendNumber(io_out, "MTYPE", i_event.mainType);
        io_out += ',';
    }
    if (i_writeAll || i_event.hasTime)
        io_out += i_event.hasTime ? "\"HASTIME\":1," : "\"HASTIME\":0,";
    // A missing ALLDAY reads as true for an untimed record over several days and for a
    // birthday; a record that is not all-day although it looks like one keeps that with a 0.
    const bool isAllDayByDefault = (i_end > i_start && !i_event.hasTime) || i_event.mainType == BIRTH_MTYPE;
    if (i_writeAll || (i_event.isAllDay && i_event.mainType != BIRTH_MTYPE) || i_event.isAllDay != isAllDayByDefault)
        io_out += i_event.isAllDay ? "\"ALLDAY\":1," : "\"ALLDAY\":0,";
}

void appendReminder(std::string& io_out, const Event& i_event, bool i_writeAll)
{
    if (!i_event.doShowAlarm && !i_writeAll)
        return;
    io_out += i_event.doShowAlarm ? "\"ALARM\":1," : "\"ALARM\":0,";
    if (i_event.alarmPrespan != 0) {
        appendKey(io_out, "ALPRESPAN");
        if (isInRange(i_event.alarmPrespan, 9))
            io_out += '0';
        if (i_event.alarmPrespan >= 0)
            appendInt(io_out, i_event.alarmPrespan);
        else
            io_out += intToStrPadded(i_event.alarmPrespan, 2, true);
        io_out += ',';
        appendNumber(io_out, "PSUNIT", i_event.prespanUnit);
        io_out += ',';
    }
    if (!i_event.lastAlarmDT.getDate().isNullDate())
        appendQuotedStamp(io_out, "LASTAL", i_event.lastAlarmDT, false);
    if (!i_event.nextAlarmDT.getDate().isNullDate())
        appendQuotedStamp(io_out, "NEXTAL", i_event.nextAlarmDT, false);
    if (i_event.alarmShowState != 1) {
        appendNumber(io_out, "SALS", i_event.alarmShowState);
        io_out += ',';
    }
    if (!i_event.alarmAgain)
        io_out += "\"NALS\":0,";
}

void appendStyleAndHidden(std::string& io_out, const Event& i_event, bool i_writeAll)
{
    if (i_writeAll || i_event.style != 1) {
        appendNumber(io_out, "STYLE", i_event.style);
        io_out += ',';
    }
    if (i_writeAll || i_event.isHidden)
        io_out += i_event.isHidden ? "\"HIDDEN\":1," : "\"HIDDEN\":0,";
}

// TEXT, LOC and NOTE; a hidden record written for others shows a standard subject only.
void appendTexts(std::string& io_out, const Event& i_event, const JsonEntryOptions& i_options)
{
    const bool writeAll = i_options.writeAllFields;
    const bool isHiddenForExport = i_event.isHidden && !i_options.writeHiddenInFull;
    if (isHiddenForExport) {
        appendQuotedText(io_out, "TEXT", maskedExportSubject(i_event));
        return;
    }
    if (i_event.isElemCopy == 1 && i_event.mainType == BIRTH_MTYPE) {
        const int age = std::abs(i_event.startDate.getYear() - i_event.serStartDate.getYear());
        const std::string subject = i_event.text + makeBirthdayAgeLabel(i_options.birthdayLabelIdx, intToStr(age));
        if (writeAll || !subject.empty())
            appendQuotedText(io_out, "TEXT", subject);
    } else if (writeAll || !i_event.text.empty()) {
        appendQuotedText(io_out, "TEXT", i_event.text);
    }
    appendFurtherText(io_out, "LOC", i_event.location, writeAll);
    appendFurtherText(io_out, "NOTE", i_event.note, writeAll);
}

// The recurrence of a series written as a series (and, with every field asked for, the one-off
// values of any other record). A record written as an event of its own carries no recurrence, so
// that an occurrence does not come back as a whole series.
void appendRecurrence(std::string& io_out, const Event& i_event, int i_seriesWriteMode, bool i_writeAll)
{
    if (i_event.evType != SERIAL_ETYPE && !i_writeAll)
        return;
    if (i_seriesWriteMode != 2) {
        if (i_writeAll)
            io_out += ",\"IVAL\":1,\"IVUNIT\":0,\"TIMES\":1,\"REPTYPE\":1,\"UNTIL\":\"\"";
        return;
    }
    io_out += ',';
    appendNumber(io_out, "IVAL", i_event.interval);
    io_out += ',';
    appendNumber(io_out, "IVUNIT", i_event.ivalUnit);
    io_out += ',';
    appendNumber(io_out, "TIMES", i_event.times);
    io_out += ',';
    appendNumber(io_out, "REPTYPE", i_event.repType);
    if (!i_event.untilDate.isNullDate()) {
        io_out += ",\"UNTIL\":\"";
        appendCompactDate(io_out, i_event.untilDate);
        io_out += '"';
    } else if (i_writeAll) {
        io_out += ",\"UNTIL\":\"\"";
    }
}

void appendZone(std::string& io_out, const Event& i_event)
{
    appendFurtherText(io_out, "TZID", i_event.tzid);
    appendFurtherText(io_out, "TZDAT", i_event.tzData);
    // Written only for a series started in a skipped hour: other files stay as they were.
    appendFurtherText(io_out, "TZWALL", i_event.tzWallTime);
}

}  // namespace

void Event::appendJsonEntry(std::string& io_out, int i_seriesWriteMode, const JsonEntryOptions& i_options) const
{
    const bool isSeriesOnce = i_seriesWriteMode == 2 && evType == SERIAL_ETYPE;
    const CDate ownStart = i_options.writeOrigStartOfCutPieces ? getOrigStartDate() : startDate;
    const CDate start = isSeriesOnce ? serDef->startDate : ownStart;
    const CDate end = isSeriesOnce ? serDef->endDate : endDate;

    appendStartAndEnd(io_out, *this, start, end, i_options.writeAllFields);
    appendStamps(io_out, *this, i_options.writeAllFields);
    appendIdentity(io_out, *this, i_options.writeAllFields);
    appendKindAndDayFlags(io_out, *this, start, end, i_options.writeAllFields);
    if (!i_options.leaveOutReminders)
        appendReminder(io_out, *this, i_options.writeAllFields);
    appendStyleAndHidden(io_out, *this, i_options.writeAllFields);
    appendTexts(io_out, *this, i_options);
    appendRecurrence(io_out, *this, i_seriesWriteMode, i_options.writeAllFields);
    appendZone(io_out, *this);
    io_out += '}';
}

bool differInCalendarFileEntry(const Event& i_one, const Event& i_other)
{
    const JsonEntryOptions options = calendarFileEntryOptions();
    std::string one;
    std::string other;
    i_one.appendJsonEntry(one, 2, options);
    i_other.appendJsonEntry(other, 2, options);
    return one != other;
}

bool Event::writeJsonLine(std::ostream& o_stream, int i_seriesWriteMode, const JsonEntryOptions& i_options) const
{
    if (i_seriesWriteMode == 2 && evType == SERIAL_ETYPE && serDef->isWrittenToFile)
        return false;
    std::string entry;
    appendJsonEntry(entry, i_seriesWriteMode, i_options);
    o_stream << entry;
    if (evType == SERIAL_ETYPE && (i_seriesWriteMode == 2 || (i_seriesWriteMode == 1 && mainType == BIRTH_MTYPE)))
        serDef->isWrittenToFile = true;
    return true;
}

/*
 * Converts between QorDateTime and its dotted, iCalendar and ISO texts. The writers build on each
 * other, each longer form adding to a shorter one. The checks judge only the shape of a text,
 * while the readers check only its length and the digits of their fields, skipping the separators
 * unseen. A reader therefore accepts texts that the matching check rejects, and a caller that
 * needs the exact form has to run the check first.
 */
#include "datetime/DateTimeTexts.h"

#include "datetime/QorDateTime.h"
#include "datetime/TextFields.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"

#include <iostream>

namespace {

constexpr std::size_t dateTimeLength = 16;     // DD.MM.YYYY HH:MM
constexpr std::size_t dateTimeSecLength = 19;  // DD.MM.YYYY HH:MM:SS
constexpr std::size_t icalLength = 13;         // YYYYMMDDTHHMM
constexpr std::size_t icalSecLength = 15;      // YYYYMMDDTHHMMSS

// The field at its place, shorter when the text ends inside it; a character other than a digit
// raises the UsrError of decStringToUint.
int fieldValue(const std::string& i_text, std::size_t i_pos, std::size_t i_width)
{
    return static_cast<int>(decStringToUint(cutField(i_text, i_pos, i_width)));
}

// A text that ends before the first character of its last field would be read past its end.
void requireFieldStart(const std::string& i_text, std::size_t i_lastFieldPos, std::string_view i_what,
                       std::string_view i_expected)
{
    // Only the start of the last field is required: with 14 as its position, 14 characters are
    // refused, but 15 pass and give a minute of one digit.
    if (i_text.size() <= i_lastFieldPos)
        throw UsrError(std::string(i_what) + " " + quotedForMsg(i_text) + " (erwartet " + std::string(i_expected) +
                       ").");
}

}  // namespace

// --- writers -------------------------------------------------------------------------------

std::string QorDateTime::getDateTimeStr() const
{
    return date.getDateStr(4) + " " + time.getTimeStr();
}

std::string QorDateTime::getDateTimeSecStr() const
{
    return getDateTimeStr() + ":" + twoDigits(seconds);
}

std::string QorDateTime::getDisplayStr() const
{
    if (!hasTime)
        return date.getDateStr(4);
    // Seconds of 0 are left out, so a moment on the full minute reads the same whether or not its
    // seconds were ever given.
    return seconds != 0 ? getDateTimeSecStr() : getDateTimeStr();
}

std::string QorDateTime::getIcalDateTimeNoSecStr() const
{
    return date.getCompactDateStr() + "T" + time.getCompactTimeStr();
}

std::string QorDateTime::getIcalDateTimeStr() const
{
    return getIcalDateTimeNoSecStr() + twoDigits(seconds);
}

std::string QorDateTime::getIsoDateTimeStr(int i_withSeconds) const
{
    std::string text = date.getIsoDateStr() + "T" + time.getTimeStr();
    if (i_withSeconds > 0)
        text += ":" + twoDigits(seconds);
    return text;
}

// --- checks --------------------------------------------------------------------------------

bool isDateTimeStr(std::string_view i_text)
{
    // Position 16 is reached only in the long form, so one switch below serves both lengths.
    if (i_text.size() != dateTimeLength && i_text.size() != dateTimeSecLength)
        return false;
    // Ranges are not looked at: "99.99.2024 99:99" has the right shape and passes.
    for (std::size_t pos = 0; pos < i_text.size(); ++pos) {
        const char c = i_text[pos];
        bool fits = false;
        switch (pos) {
        case 2:
        case 5:
            fits = c == '.';
            break;
        case 10:
            fits = c == ' ';
            break;
        case 13:
        case 16:
            fits = c == ':';
            break;
        default:
            fits = isDigit(c);
            break;
        }
        if (!fits)
            return false;
    }
    return true;
}

bool isIcalDateTimeStr(std::string_view i_text, int& o_isLocal)
{
    // Only a final "Z" makes the moment UTC; its length alone says nothing.
    const bool isUtc = !i_text.empty() && i_text.back() == 'Z';
    o_isLocal = isUtc ? 0 : 1;
    // Without the "Z" the same two lengths serve local and UTC texts: "20240229T1530Z" has 14
    // characters and leaves a body of 13.
    const std::string_view body = isUtc ? i_text.substr(0, i_text.size() - 1) : i_text;
    if (body.size() != icalLength && body.size() != icalSecLength)
        return false;
    for (std::size_t pos = 0; pos < body.size(); ++pos) {
        // Index 8 is the place right after YYYYMMDD and must hold the "T"; every other place needs
        // a digit.
        if (pos == 8 ? body[pos] != 'T' : !isDigit(body[pos]))
            return false;
    }
    return true;
}

bool isCompactDateStr(std::string_view i_text)
{
    if (i_text.size() != 8)
        return false;
    for (const char c : i_text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// --- readers -------------------------------------------------------------------------------
// Each reader takes its fields by position; all fields are read before any member changes, so a
// field that is no number leaves the value as it was.

void QorDateTime::setFromDateTimeStr(const std::string& i_text)
{
    // 14 is where the minute starts; seconds that follow in the text are ignored and end up as 0.
    requireFieldStart(i_text, 14, "Ungültiger Zeitpunkt"_w1252, "TT.MM.JJJJ HH:MM");
    const CDate readDate(fieldValue(i_text, 0, 2), fieldValue(i_text, 3, 2), fieldValue(i_text, 6, 4));
    const int hour = fieldValue(i_text, 11, 2);
    const int minute = fieldValue(i_text, 14, 2);
    date = readDate;
    time.setHourMin(hour, minute);
    seconds = 0;
    hasTime = true;
}

void QorDateTime::setFromDateTimeSecStr(const std::string& i_text)
{
    requireFieldStart(i_text, 17, "Ungültiger Zeitpunkt"_w1252, "TT.MM.JJJJ HH:MM:SS");
    // Read ahead of the call below, which already changes the members; a bad seconds field then
    // raises its error while the value is still untouched.
    const int readSeconds = fieldValue(i_text, 17, 2);
    setFromDateTimeStr(i_text);
    // Has to follow setFromDateTimeStr, which sets the seconds to 0.
    seconds = readSeconds;
}

void QorDateTime::setFromIcalStr(const std::string& i_text)
{
    // The minute starts at 11, so at least 12 characters are there and the back() further down
    // never meets an empty text.
    requireFieldStart(i_text, 11, "Ungültiger iCalendar-Zeitpunkt"_w1252,
                      "JJJJMMTTTHHMM oder JJJJMMTTTHHMMSS, für UTC mit Z"_w1252);
    // CDate takes day, month, year, the reverse of the order in the text. The character at 8 is
    // skipped without a check for "T".
    const CDate readDate(fieldValue(i_text, 6, 2), fieldValue(i_text, 4, 2), fieldValue(i_text, 0, 4));
    const int hour = fieldValue(i_text, 9, 2);
    const int minute = fieldValue(i_text, 11, 2);
    // The seconds of a UTC text stand before its "Z"; reading them keeps them.
    const bool isUtc = i_text.back() == 'Z';
    const std::size_t bodyLength = i_text.size() - (isUtc ? 1 : 0);
    // Only a body of exactly 15 characters has seconds: "20240229T153045Z" has 16, its body 15,
    // and 45 is read at 13. Any other length gives 0 seconds.
    const int readSeconds = bodyLength == icalSecLength ? fieldValue(i_text, 13, 2) : 0;
    date = readDate;
    time.setHourMin(hour, minute);
    seconds = readSeconds;
    hasTime = true;
}

// --- debug output --------------------------------------------------------------------------

void dumpSystemTime(std::string_view i_prefix, const SysTime& i_systemTime)
{
    // The dot belongs to the prefix, so an empty prefix leaves the bare member names.
    const std::string lead = i_prefix.empty() ? std::string() : std::string(i_prefix) + ".";
    const std::pair<const char*, int> members[] = {
        {"wDayOfWeek = ", i_systemTime.wDayOfWeek}, {"wDay = ", i_systemTime.wDay},
        {"wMonth = ", i_systemTime.wMonth},         {"wYear = ", i_systemTime.wYear},
        {"wHour = ", i_systemTime.wHour},           {"wMinute = ", i_systemTime.wMinute},
        {"wSecond = ", i_systemTime.wSecond},       {"wMilliseconds = ", i_systemTime.wMilliseconds},
    };
    for (const auto& [label, value] : members)
        std::cout << lead << label << intToStr(value) << "\n";
}

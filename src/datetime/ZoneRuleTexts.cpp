#include "datetime/ZoneRuleTexts.h"

#include "datetime/CDate.h"
#include "datetime/LocalTimeZone.h"
#include "foundation/NumConv.h"
#include "settings/IcalWeekdayMaps.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

// Positions of the compact rule text: two sides of 14 characters (standard, then daylight),
// each followed by a ",", then one or two years.
constexpr std::size_t stdSidePos = 0;
constexpr std::size_t dlSidePos = 15;
constexpr std::size_t firstYearPos = 30;
constexpr std::size_t secondYearPos = 34;
constexpr std::size_t shortRuleStrLen = 34;
constexpr std::size_t longRuleStrLen = 38;

constexpr std::string_view lineBreakMark = "#LBRK#";

std::optional<int> readDigits(std::string_view i_text, std::size_t i_pos, std::size_t i_width)
{
    if (i_pos + i_width > i_text.size())
        return std::nullopt;
    const std::string_view field = i_text.substr(i_pos, i_width);
    if (field.empty() || !isAllDigits(field))
        return std::nullopt;
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

// Digits of the field, which the text has been checked to hold.
int digitsAt(std::string_view i_text, std::size_t i_pos, std::size_t i_width)
{
    return readDigits(i_text, i_pos, i_width).value_or(0);
}

bool isInRange(std::optional<int> i_value, int i_min, int i_max)
{
    return i_value && *i_value >= i_min && *i_value <= i_max;
}

// A field of the compact rule text, read as the writer of the text left it: its leading digits
// count, a field that does not begin with a digit (or lies behind the end) reads as 0.
int leadingDigitsAt(std::string_view i_text, std::size_t i_pos, std::size_t i_width)
{
    if (i_pos >= i_text.size())
        return 0;
    int value = 0;
    for (const char c : i_text.substr(i_pos, i_width)) {
        if (!isDecDigit(c))
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The month and the hour of a switch: one out of range is read as the nearest valid value, so that
// the rule written back and exported stays a valid one.
int boundedDigitsAt(std::string_view i_text, std::size_t i_pos, int i_max)
{
    return std::min(leadingDigitsAt(i_text, i_pos, 2), i_max);
}

// Hours and minutes of a field pair, the minutes counting in full ("0199" is 2:39). The sum stays
// within i_maxMinutes (a time of the day, an offset of two-digit hours), so that the text written
// back keeps its widths and the exported switch time stays a valid one.
int hourMinutesAt(std::string_view i_text, std::size_t i_pos, int i_maxHour, int i_maxMinutes)
{
    const int minutes = boundedDigitsAt(i_text, i_pos, i_maxHour) * 60 + leadingDigitsAt(i_text, i_pos + 2, 2);
    return std::min(minutes, i_maxMinutes);
}

std::string_view weekdayCodeAt(std::string_view i_text, std::size_t i_pos)
{
    return i_pos < i_text.size() ? i_text.substr(i_pos, 2) : std::string_view();
}

// Dates a start member in i_year by the switch rule and the weekday code beside it.
void setSwitchDate(const SysTime& i_rule, std::string_view i_code, int i_year, QorDateTime& io_start)
{
    const int weekday = icalWeekdayIsoNumMap.find(i_code).value_or(0);
    io_start.setDate(getNthWeekdayDayOfMonth(i_year, i_rule.wMonth, i_rule.wDay, weekday), i_rule.wMonth, i_year);
}

// Reads one side into the offset, the switch rule and the start member dated in i_year.
void readRuleSide(std::string_view i_text, std::size_t i_pos, int i_year, int& o_offset, SysTime& io_rule,
                  QorDateTime& io_start)
{
    const int offset = hourMinutesAt(i_text, i_pos + 1, 99, 99 * 60 + 59);
    o_offset = i_pos < i_text.size() && i_text[i_pos] == '-' ? -offset : offset;
    const std::string_view code = weekdayCodeAt(i_text, i_pos + 6);
    io_rule.wDay = leadingDigitsAt(i_text, i_pos + 5, 1);
    io_rule.wDayOfWeek = icalWeekdayNumMap.find(code).value_or(0);
    io_rule.wMonth = boundedDigitsAt(i_text, i_pos + 8, 12);
    setSwitchDate(io_rule, code, i_year, io_start);
    io_start.setMinutes(hourMinutesAt(i_text, i_pos + 10, 23, 23 * 60 + 59));
    // The yearly switches are taken from the rule: without the text's time it would switch at midnight.
    io_rule.wHour = io_start.getMinutes() / 60;
    io_rule.wMinute = io_start.getMinutes() % 60;
}

std::string weekdayCode(int i_sysWeekday)
{
    if (i_sysWeekday < 0 || i_sysWeekday >= static_cast<int>(icalWeekdayCodes.size()))
        return {};
    return std::string(icalWeekdayCodes[static_cast<std::size_t>(i_sysWeekday)]);
}

std::string signOf(int i_offset)
{
    return i_offset < 0 ? "-" : "+";
}

std::string ruleSideStr(int i_offset, const SysTime& i_rule, const QorDateTime& i_start)
{
    const int absOffset = std::abs(i_offset);
    return signOf(i_offset) + twoDigits(absOffset / 60) + twoDigits(absOffset % 60) + intToStr(i_rule.wDay) +
           weekdayCode(i_rule.wDayOfWeek) + twoDigits(i_rule.wMonth) + twoDigits(std::abs(i_start.getMinutes() / 60)) +
           twoDigits(i_start.getMin());
}

// "+HHMM" of an offset.
std::string icalOffsetStr(int i_offset)
{
    return signOf(i_offset) + QorTime(std::abs(i_offset)).getCompactTimeStr();
}

std::string icalDtStartLine(const QorDateTime& i_start)
{
    return "DTSTART:" + i_start.getIcalDateTimeNoSecStr() + "00\n";
}

std::string icalRruleLine(const SysTime& i_rule)
{
    const std::string occurrence = i_rule.wDay == 5 ? std::string("-1") : intToStr(i_rule.wDay);
    return "RRULE:FREQ=YEARLY;BYDAY=" + occurrence + weekdayCode(i_rule.wDayOfWeek) +
           ";BYMONTH=" + intToStr(i_rule.wMonth) + "\n";
}

std::string sysSwitchStr(const SysTime& i_rule)
{
    return "month " + intToStr(i_rule.wMonth) + ", occurrence " + intToStr(i_rule.wDay) + ", weekday " +
           intToStr(i_rule.wDayOfWeek) + ", " + twoDigits(i_rule.wHour) + ":" + twoDigits(i_rule.wMinute);
}

// The digits of +HHMM[SS] (sign optional), read as iCalendar writers mean them: hours from the
// first two digits, minutes from the next two; seconds are not kept.
int readCompactUtcOffset(std::string_view i_digits)
{
    const auto number = [&](std::size_t i_pos) {
        if (i_pos >= i_digits.size())
            return 0;
        return digitsAt(i_digits, i_pos, std::min<std::size_t>(2, i_digits.size() - i_pos));
    };
    return number(0) * 60 + number(2);
}

// HH:MM or HH:MM:SS.
std::optional<int> readColonUtcOffset(std::string_view i_text)
{
    if ((i_text.size() != 5 && i_text.size() != 8) || i_text[2] != ':' || (i_text.size() == 8 && i_text[5] != ':'))
        return std::nullopt;
    const std::optional<int> hours = readDigits(i_text, 0, 2);
    const std::optional<int> minutes = readDigits(i_text, 3, 2);
    if (!hours || !isInRange(minutes, 0, 59) || (i_text.size() == 8 && !isInRange(readDigits(i_text, 6, 2), 0, 59)))
        return std::nullopt;
    return *hours * 60 + *minutes;
}

}  // namespace

std::optional<int> readIcalUtcOffset(std::string_view i_value)
{
    if (i_value.empty())
        return std::nullopt;
    const int sign = i_value.front() == '-' ? -1 : 1;
    std::string_view rest = i_value;
    if (rest.front() == '+' || rest.front() == '-')
        rest.remove_prefix(1);
    const std::optional<int> minutes = isSignedIntStr(i_value) ? readCompactUtcOffset(rest) : readColonUtcOffset(rest);
    if (!minutes)
        return std::nullopt;
    return sign * *minutes;
}

std::string TimeZoneRule::getRuleStr() const
{
    const int stdYear = std::abs(stdDtStart.getDate().getYear());
    const int dlYear = std::abs(dlDtStart.getDate().getYear());
    std::string text = ruleSideStr(stdTzOffsetMin, rruleStd, stdDtStart) + "," +
                       ruleSideStr(dlTzOffsetMin, rruleDl, dlDtStart) + "," + intToStrPadded(stdYear, 4, true);
    if (dlYear != stdYear && dlYear != 0)
        text += intToStrPadded(dlYear, 4, true);
    return text;
}

// A text without years is dated in the caller's year; one with them in its own.
void TimeZoneRule::setFromRuleStr(const std::string& i_idStr, std::string_view i_ruleText, int i_year)
{
    if (i_ruleText.empty())
        return;
    tzidStr = i_idStr;
    readRuleSide(i_ruleText, stdSidePos, i_year, stdTzOffsetMin, rruleStd, stdDtStart);
    readRuleSide(i_ruleText, dlSidePos, i_year, dlTzOffsetMin, rruleDl, dlDtStart);
    if (i_ruleText.size() < shortRuleStrLen)
        return;
    const int stdYear = leadingDigitsAt(i_ruleText, firstYearPos, 4);
    const int dlYear = i_ruleText.size() >= longRuleStrLen ? leadingDigitsAt(i_ruleText, secondYearPos, 4) : stdYear;
    setSwitchDate(rruleStd, weekdayCodeAt(i_ruleText, stdSidePos + 6), stdYear, stdDtStart);
    setSwitchDate(rruleDl, weekdayCodeAt(i_ruleText, dlSidePos + 6), dlYear, dlDtStart);
}

std::string TimeZoneRule::getVTimezoneStr(int i_mode) const
{
    if (i_mode == 1)
        return getVTimezoneStrFrom(getFirstRuleYear());
    if (i_mode != 0)
        return {};
    return vTimezoneText(stdDtStart, dlDtStart, "");
}

std::string TimeZoneRule::getVTimezoneStrFrom(int i_firstYear) const
{
    const int stdMonth = rruleStd.wMonth;
    // The home zone's summer time ended a month earlier before 1996 (getUtcOffsetAt): those years
    // get a standard observance of their own.
    if (!hasTimeZoneSummerTime || tzidStr != homeZoneKeyName || i_firstYear >= 1996 || stdMonth <= 1)
        return vTimezoneText(getStdStartInYear(i_firstYear), getDlStartInYear(i_firstYear), "");
    SysTime earlyRule = rruleStd;
    earlyRule.wMonth = stdMonth - 1;
    const int earlyDay = getNthWeekdayDayOfMonth(i_firstYear, earlyRule.wMonth, earlyRule.wDay,
                                                 weekdayFromSystemWeekday(earlyRule.wDayOfWeek));
    const QorDateTime earlyStart(CDate(earlyDay, earlyRule.wMonth, i_firstYear), getStdStartInYear(1996).getTime(), 0);
    std::string earlyEnd = icalRruleLine(earlyRule);
    // A COUNT, as readers that cannot take an UTC UNTIL beside a local DTSTART read it too.
    earlyEnd.insert(earlyEnd.size() - 1, ";COUNT=" + intToStr(1996 - i_firstYear));
    const std::string earlyPart = icalZonePartStr(false, earlyStart, earlyEnd, dlTzOffsetMin, stdTzOffsetMin);
    return vTimezoneText(getStdStartInYear(1996), getDlStartInYear(i_firstYear), earlyPart);
}

std::string TimeZoneRule::getVTimezoneStrAfter(const std::string& i_earlierParts, int i_firstYear) const
{
    if (!hasTimeZoneSummerTime)
        return vTimezoneText(QorDateTime(i_firstYear, 1, 1, 0, 0), QorDateTime(nullDate), i_earlierParts);
    return vTimezoneText(getStdStartInYear(i_firstYear), getDlStartInYear(i_firstYear), i_earlierParts);
}

std::string TimeZoneRule::vTimezoneText(const QorDateTime& i_stdStart, const QorDateTime& i_dlStart,
                                        const std::string& i_earlierParts) const
{
    std::string text = "BEGIN:VTIMEZONE\nTZID:" + tzidStr + "\n" + i_earlierParts +
                       icalZonePartStr(false, i_stdStart, hasTimeZoneSummerTime ? icalRruleLine(rruleStd) : "",
                                       dlTzOffsetMin, stdTzOffsetMin);
    if (hasTimeZoneSummerTime)
        text += icalZonePartStr(true, i_dlStart, icalRruleLine(rruleDl), stdTzOffsetMin, dlTzOffsetMin);
    return text + "END:VTIMEZONE\n";
}

std::string icalZonePartStr(bool i_isDaylight, const QorDateTime& i_start, const std::string& i_rruleLine,
                            int i_fromMin, int i_toMin)
{
    const std::string name = i_isDaylight ? "DAYLIGHT" : "STANDARD";
    return "BEGIN:" + name + "\n" + icalDtStartLine(i_start) + i_rruleLine + "TZOFFSETFROM:" + icalOffsetStr(i_fromMin) +
           "\nTZOFFSETTO:" + icalOffsetStr(i_toMin) + "\nEND:" + name + "\n";
}

std::string TimeZoneRule::getDumpStr() const
{
    return "tzidStr = " + tzidStr + "\n" +
           "stdDtStart = " + stdDtStart.getIcalDateTimeNoSecStr() + "\n" +
           "dlDtStart = " + dlDtStart.getIcalDateTimeNoSecStr() + "\n" +
           "stdTzOffsetMin = " + intToStr(stdTzOffsetMin) + "\n" +
           "dlTzOffsetMin = " + intToStr(dlTzOffsetMin) + "\n";
}

void TimeZoneRule::dumpToDebugOut() const
{
    std::clog << getDumpStr() << "hasTimeZoneSummerTime = " << (hasTimeZoneSummerTime ? "true" : "false") << "\n"
              << "rruleDl = " << sysSwitchStr(rruleDl) << "\n"
              << "rruleStd = " << sysSwitchStr(rruleStd) << "\n"
              << "tzData = " << getRuleStr() << "\n";
}

int getRuleStrYear(std::string_view i_ruleText)
{
    return i_ruleText.size() < shortRuleStrLen ? 0 : leadingDigitsAt(i_ruleText, firstYearPos, 4);
}

std::string getFixedWEuropeVTimezoneStr()
{
    return "BEGIN:VTIMEZONE\n"
           "TZID:W. Europe Standard Time\n"
           "BEGIN:STANDARD\n"
           "DTSTART:19961027T030000\n"
           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
           "TZOFFSETFROM:+0200\n"
           "TZOFFSETTO:+0100\n"
           "END:STANDARD\n"
           "BEGIN:DAYLIGHT\n"
           "DTSTART:19960331T020000\n"
           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\n"
           "TZOFFSETFROM:+0100\n"
           "TZOFFSETTO:+0200\n"
           "END:DAYLIGHT\n"
           "END:VTIMEZONE\n";
}

std::string findIcalPropValueStr(const std::string& i_text, const std::string& i_propName, std::size_t i_startPos)
{
    const std::size_t propPos = i_text.find(i_propName, i_startPos);
    if (propPos == std::string::npos)
        return {};
    const std::size_t valuePos = propPos + i_propName.size();
    const std::size_t endPos = i_text.find(lineBreakMark, valuePos);
    if (endPos == std::string::npos)
        return {};
    std::string value = i_text.substr(valuePos, endPos - valuePos);
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

// An offset written with colons (+01:00) is read as the zone's own; an unreadable one leaves the
// rule as it is instead of putting the computer's offsets in place of the zone's.
void readIcalTzOffsetTo(const std::string& i_text, std::size_t i_startPos, bool i_isStandard, TimeZoneRule& io_rule)
{
    const std::optional<int> offset = readIcalUtcOffset(findIcalPropValueStr(i_text, "TZOFFSETTO:", i_startPos));
    if (!offset)
        return;
    (i_isStandard ? io_rule.stdTzOffsetMin : io_rule.dlTzOffsetMin) = *offset;
}

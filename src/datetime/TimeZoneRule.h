#pragma once

#include "datetime/QorDateTime.h"
#include "platform/SysTime.h"
#include "platform/TzProvider.h"

#include <string>
#include <string_view>

// One time zone: its identifier, its offsets from UTC in standard and in daylight (summer) time,
// and the yearly rules of the two switches.
//
// The SysTime rules read as Windows transition rules: wMonth the month, wDay the occurrence of the
// weekday wDayOfWeek (0 Sunday .. 6 Saturday) in it, 5 meaning the last, wHour:wMinute the local
// time of the switch; wMonth and wDay both 0 describe no switch. The two start members hold either
// a switch descriptor (day = occurrence, month, year 0 for every year, the time of the switch; the
// computer's and the home rule) or the date and time of the switch in one year (rules read from
// texts). Their months always equal the wMonth of the matching rule, so the switch computations
// take month and time of day from the start members and occurrence and weekday from the rules.
class TimeZoneRule {
public:
    bool operator==(const TimeZoneRule& i_other) const;

    // A copy of the home rule when the setting doAlwaysUseHomeTimeZone is on, else of the
    // computer's rule; the first takes the rules as they stand, the second rebuilds them first.
    void setFromActiveRule();
    void setFromRebuiltActiveRule();
    // Takes month, weekday, occurrence, hour and minute of the system's daylight switch into
    // rruleDl (i_daylight true) or of its standard switch into rruleStd.
    void setRrulesFromSystem(bool i_daylight);
    // The rule of a zone as the system describes it, named i_tzid.
    void setFromZoneRuleInfo(const platform::ZoneRuleInfo& i_info, const std::string& i_tzid);

    // Debug text: identifier, the two start members and the two offsets, one line each.
    std::string getDumpStr() const;
    void dumpToDebugOut() const;

    // Both rules switch on the same occurrence, month and year.
    bool haveSameSwitchDates(const TimeZoneRule& i_other) const;

    // The offset in force at a local date-time by this rule's switches in that year; a reading the
    // switch to summer time skips has the offset before it.
    int getUtcOffsetAt(const QorDateTime& i_dt) const;
    // dlDtStart <= i_dt < stdDtStart.
    bool isInDaylightPeriod(const QorDateTime& i_dt) const;

    // The compact rule text that an imported event keeps of its zone, and back. The reader takes
    // the years from the text and refuses, leaving the rule as it is, anything but a well-formed
    // text of 34 or 38 characters.
    std::string getRuleStr() const;
    void setFromRuleStr(const std::string& i_idStr, std::string_view i_ruleText, int i_year);

    // The iCalendar VTIMEZONE block, every line ended by "\n". Mode 0 dates the switches by the
    // start members, mode 1 computes them for the first rule year; other modes give "".
    std::string getVTimezoneStr(int i_mode) const;
    // The block of mode 1 with its first switches in i_firstYear; for the home zone before 1996
    // with the earlier end of summer time that getUtcOffsetAt applies in those years.
    std::string getVTimezoneStrFrom(int i_firstYear) const;
    // The block with i_earlierParts (STANDARD and DAYLIGHT parts of earlier years) before the
    // rule's own parts from i_firstYear on; a rule without summer time from that year's first day.
    std::string getVTimezoneStrAfter(const std::string& i_earlierParts, int i_firstYear) const;
    // 1996 for European zones (and offsets of 0 to 2 hours), else 1601.
    int getFirstRuleYear() const;
    // The switch of the year, with time; 1.1.1601 0:00 for a rule without that switch.
    QorDateTime getStdStartInYear(int i_year) const;
    QorDateTime getDlStartInYear(int i_year) const;

    std::string tzidStr;
    QorDateTime stdDtStart{nullDate};
    QorDateTime dlDtStart{nullDate};
    int stdTzOffsetMin = 0;
    int dlTzOffsetMin = 0;
    bool hasTimeZoneSummerTime = false;
    SysTime rruleDl;
    SysTime rruleStd;

private:
    std::string vTimezoneText(const QorDateTime& i_stdStart, const QorDateTime& i_dlStart,
                              const std::string& i_earlierParts) const;
};

// Two switch rules on the same occurrence of the same weekday in the same month.
bool isSameSwitchDay(const SysTime& i_a, const SysTime& i_b);

// The first clock reading in summer time after the switch at i_switch, whose clock jumps forward by
// i_jumpMin. The readings it skips name the moment with the offset before the jump, as iCalendar
// readers take them (02:30 of the skipped hour is 03:30 summer time), so every conversion of a
// clock reading counts summer time from this reading on.
QorDateTime firstSummerReading(const QorDateTime& i_switch, int i_jumpMin);

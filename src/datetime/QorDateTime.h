#pragma once

#include "datetime/CDate.h"
#include "datetime/QorTime.h"
#include "platform/SysTime.h"

#include <array>
#include <string>

// A date with a time of day and seconds. Without a time (hasTime false, an all-day value) the
// time and seconds take no part in comparisons. The moves carry the day across midnight.
class QorDateTime {
public:
    // The current local date and time. Unlike setToNow it leaves the cached today alone.
    QorDateTime();
    explicit QorDateTime(const CDate& i_date);
    QorDateTime(const CDate& i_date, const QorTime& i_time, bool i_withTime);
    QorDateTime(const CDate& i_date, const QorTime& i_time, int i_seconds);
    // Note the order: year first.
    QorDateTime(int i_year, int i_month, int i_day, int i_hour, int i_minute);
    explicit QorDateTime(const SysTime& i_sysTime);
    // The date with the time, seconds 0, with a time.
    static QorDateTime fromDateAndTime(const CDate& i_date, const QorTime& i_time)
    {
        return QorDateTime(i_date, i_time, true);
    }

    CDate getDate() const { return date; }
    QorTime getTime() const { return time; }
    int getHour() const { return time.getHour(); }
    int getMin() const { return time.getMin(); }
    int getMinutes() const { return time.getMinutes(); }
    int getSeconds() const { return seconds; }
    void setSeconds(int i_seconds) { seconds = i_seconds; }
    bool getHasTime() const { return hasTime; }

    void setDate(int i_day, int i_month, int i_year);
    void setMinutes(int i_minutes);
    void setTime(int i_hour, int i_minute, int i_second);
    // Takes the local clock's date and time and refreshes the cached today.
    void setToNow();
    void fromSystemTime(const SysTime& i_sysTime);
    SysTime toSystemTime() const;

    // Equal dates compare equal when either side has no time.
    bool operator==(const QorDateTime& i_other) const;
    bool operator>(const QorDateTime& i_other) const;
    bool operator>=(const QorDateTime& i_other) const;
    bool operator<(const QorDateTime& i_other) const;

    // Summer time by the built-in rule of the chosen region, judged at the stored time even
    // when the value has no time.
    bool isInSummerTime() const;
    // Local to UTC and back by the region rule and the process's standard offset; a value
    // without a time stays as it is when going to UTC.
    void toUtcByRegionRule();
    void toLocalByRegionRule();
    // A copy of this local value in UTC by the region rule.
    QorDateTime utcByRegionRule() const;
    void setToNowUtc();

    // Summer time by the active zone rule. Without a time the value counts as summer time on the
    // day summer time starts and as standard time on the day it ends.
    bool isInSummerTimeByZoneRule() const;
    bool isInStdTimeByZoneRule() const;
    // Strict comparisons with the switches of the active zone rule in the value's own year.
    bool isBeforeSummerTimeStart() const;
    bool isAfterSummerTimeStart() const;
    bool isBeforeSummerTimeEnd() const;
    bool isAfterSummerTimeEnd() const;
    // Local to UTC and back by the active zone rule.
    void toUtcByZoneRule();
    void toLocalByZoneRule();
    // On a switch day: the minutes by which a span from now to this time differs from its clock
    // reading (-60 across the spring switch, +60 across the autumn switch); else 0.
    int getDstSwitchShiftMin() const;

    // Texts. The time is written whether the value has one or not, except by getDisplayStr.
    // DD.MM.YYYY HH:MM
    std::string getDateTimeStr() const;
    // DD.MM.YYYY HH:MM:SS
    std::string getDateTimeSecStr() const;
    // DD.MM.YYYY without a time; with one, DD.MM.YYYY HH:MM, and :SS when the seconds are not 0.
    std::string getDisplayStr() const;
    // YYYYMMDDTHHMM
    std::string getIcalDateTimeNoSecStr() const;
    // YYYYMMDDTHHMMSS
    std::string getIcalDateTimeStr() const;
    // YYYY-MM-DDTHH:MM, and :SS when i_withSeconds is above 0.
    std::string getIsoDateTimeStr(int i_withSeconds) const;

    // Readers of the texts above; the value gets a time. A text not exactly of the form throws
    // UsrError and leaves the value unchanged; the numbers themselves are not checked
    // (13.13.2024 25:61 is taken as it stands).
    // DD.MM.YYYY HH:MM; a text with :SS is taken too, its seconds left at 0.
    void setFromDateTimeStr(const std::string& i_text);
    // DD.MM.YYYY HH:MM:SS
    void setFromDateTimeSecStr(const std::string& i_text);
    // YYYYMMDDTHHMM[SS][Z]; a final "Z" is not applied here (isIcalDateTimeStr tells it).
    void setFromIcalStr(const std::string& i_text);

    void addHours(int i_num);
    void subHours(int i_num);
    void addMins(int i_num);
    void subMins(int i_num);

    CDate date{nullDate};
    QorTime time;
    int seconds = 0;
    bool hasTime = false;

private:
    // Negative: this is earlier, 0: equal for ordering, positive: this is later.
    int compareTo(const QorDateTime& i_other) const;
};

// Day, month, year, hour, minute and second of the local clock, in that order.
std::array<int, 6> getNowParts();

bool isSameSysDateTime(const SysTime& i_a, const SysTime& i_b);
bool isSameSysDate(const SysTime& i_a, const SysTime& i_b);

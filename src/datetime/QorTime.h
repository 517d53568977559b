#pragma once

#include <string>

// A time of day in minutes since midnight (0..1439 when valid). The moves wrap within the day
// and never report a change of day; QorDateTime carries that.
class QorTime {
public:
    QorTime() = default;
    QorTime(int i_hour, int i_minute) : minutes(i_hour * 60 + i_minute) {}
    explicit QorTime(int i_minutes) : minutes(i_minutes) {}
    // The time of an iCalendar date-time text YYYYMMDDTHHMM...; throws UsrError when the text is
    // shorter than that or hour or minute is not all digits. The values are not range-checked.
    explicit QorTime(const std::string& i_icalDateTime);

    int getHour() const { return minutes / 60; }
    int getMin() const { return minutes % 60; }
    int getMinutes() const { return minutes; }
    void getHourAndMinute(int& o_hour, int& o_minute) const
    {
        o_hour = minutes / 60;
        o_minute = minutes % 60;
    }
    void setMinutes(int i_minutes) { minutes = i_minutes; }
    void setMinutes(const QorTime& i_time) { minutes = i_time.minutes; }
    int setHourMin(int i_hour, int i_minute);
    void setHour(int i_hour);
    void setMin(int i_minute);

    bool operator!=(const QorTime& i_other) const { return minutes != i_other.minutes; }
    bool operator>=(const QorTime& i_other) const { return minutes >= i_other.minutes; }
    bool operator<(const QorTime& i_other) const { return minutes < i_other.minutes; }

    // HH:MM with the hour as it stands (1500 minutes give "25:00"); the separator form puts
    // i_sep in place of ":", the compact form leaves it out (HHMM).
    std::string getTimeStr() const;
    std::string getTimeStrSep(char i_sep) const;
    std::string getCompactTimeStr() const;
    std::string getTimeCStr() const { return getTimeStr(); }
    std::string getTimeCStrSep(char i_sep) const { return getTimeStrSep(i_sep); }

    // Hour and minute of the local clock.
    void setToNow();

    // One minute or one hour on or back, wrapping within the day.
    void incMin();
    void decMin();
    void incHour();
    void decHour();

    void addMins(int i_num);
    void subMins(int i_num);
    void addHours(int i_num);
    void subHours(int i_num);

private:
    void addHourStep(int i_minutes);

    int minutes = 0;
};

#pragma once

// A time of day in minutes since midnight (0..1439 when valid). The moves wrap within the day
// and never report a change of day; QorDateTime carries that.
class QorTime {
public:
    QorTime() = default;
    QorTime(int i_hour, int i_minute) : minutes(i_hour * 60 + i_minute) {}
    explicit QorTime(int i_minutes) : minutes(i_minutes) {}

    int getHour() const { return minutes / 60; }
    int getMin() const { return minutes % 60; }
    int getMinutes() const { return minutes; }
    void setMinutes(int i_minutes) { minutes = i_minutes; }
    void setMinutes(const QorTime& i_time) { minutes = i_time.minutes; }
    int setHourMin(int i_hour, int i_minute);
    void setHour(int i_hour);
    void setMin(int i_minute);

    bool operator>=(const QorTime& i_other) const { return minutes >= i_other.minutes; }
    bool operator<(const QorTime& i_other) const { return minutes < i_other.minutes; }

    void addMins(int i_num);
    void subMins(int i_num);
    void addHours(int i_num);
    void subHours(int i_num);

private:
    int minutes = 0;
};

#include "datetime/QorTime.h"

namespace {

constexpr int minutesPerDay = 1440;

}  // namespace

int QorTime::setHourMin(int i_hour, int i_minute)
{
    minutes = i_hour * 60 + i_minute;
    return minutes;
}

void QorTime::setHour(int i_hour)
{
    minutes = i_hour * 60 + getMin();
}

void QorTime::setMin(int i_minute)
{
    minutes = getHour() * 60 + i_minute;
}

void QorTime::addMins(int i_num)
{
    if (i_num < 0) {
        subMins(-i_num);
        return;
    }
    if (i_num > minutesPerDay)
        i_num %= minutesPerDay;
    minutes += i_num;
    if (minutes >= minutesPerDay)
        minutes -= minutesPerDay;
}

void QorTime::subMins(int i_num)
{
    if (i_num < 0) {
        addMins(-i_num);
        return;
    }
    if (i_num > minutesPerDay)
        i_num %= minutesPerDay;
    minutes -= i_num;
    if (minutes < 0)
        minutes += minutesPerDay;
}

void QorTime::addHours(int i_num)
{
    if (i_num < 0) {
        subHours(-i_num);
        return;
    }
    if (i_num > 24)
        i_num %= 24;
    minutes += 60 * i_num;
    if (minutes >= minutesPerDay)
        minutes -= minutesPerDay;
}

void QorTime::subHours(int i_num)
{
    if (i_num < 0) {
        addHours(-i_num);
        return;
    }
    if (i_num > 24)
        i_num %= 24;
    minutes -= 60 * i_num;
    if (minutes < 0)
        minutes += minutesPerDay;
}

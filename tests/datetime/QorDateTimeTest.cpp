/*
 * Checks how a time of day and a date with time move, compare and convert to and from SysTime.
 * Moves of QorTime wrap inside one day, while the same moves of QorDateTime carry into the date,
 * and a sweep compares that carry with an absolute minute count. The tables store pointers to
 * member functions, so one loop drives additions and subtractions alike. The last test puts a fake
 * clock in place before it reads the time or the cached today.
 */
#include "datetime/QorDateTime.h"

#include "common/FakeClock.h"

#include <gtest/gtest.h>

namespace {

// Takes the day first, as CDate does, and reorders for the QorDateTime constructor, which wants
// the year first. The parameters are all int, so a swapped pair would still compile.
QorDateTime at(int i_day, int i_month, int i_year, int i_hour, int i_minute)
{
    return {i_year, i_month, i_day, i_hour, i_minute};
}

std::string show(const QorDateTime& i_value)
{
    const CDate d = i_value.getDate();
    return std::to_string(d.getDay()) + "." + std::to_string(d.getMonth()) + "." + std::to_string(d.getYear()) +
           " " + std::to_string(i_value.getHour()) + ":" + std::to_string(i_value.getMin());
}

}  // namespace

TEST(QorTime, MovesWrapWithinTheDay)
{
    struct Case {
        int startMinutes;
        void (QorTime::*move)(int);
        int amount;
        int expectedMinutes;
    };
    // Amounts may be negative or span several days, and the result still lands in 0 to 1439: 1430
    // + 1500 = 2930, less two days of 1440, is 50; 10 - 2900 = -2890, plus three days, is 1430.
    const Case cases[] = {
        {23 * 60 + 50, &QorTime::addMins, 1500, 50},
        {23 * 60 + 50, &QorTime::addMins, 10, 0},
        {10, &QorTime::addMins, -20, 1430},
        {10, &QorTime::subMins, 20, 1430},
        {10, &QorTime::subMins, -20, 30},
        {10, &QorTime::subMins, 2900, 1430},
        {30, &QorTime::subHours, 25, 23 * 60 + 30},
        {30, &QorTime::subHours, -1, 90},
        {22 * 60, &QorTime::addHours, 3, 60},
        {22 * 60, &QorTime::addHours, 50, 0},
        {60, &QorTime::addHours, -2, 23 * 60},
    };
    for (const Case& c : cases) {
        QorTime time(c.startMinutes);
        (time.*c.move)(c.amount);
        EXPECT_EQ(time.getMinutes(), c.expectedMinutes) << "from " << c.startMinutes << " by " << c.amount;
    }
}

TEST(QorTime, PartsAndSetters)
{
    QorTime time(13, 45);
    EXPECT_EQ(time.getMinutes(), 825);
    EXPECT_EQ(time.getHour(), 13);
    EXPECT_EQ(time.getMin(), 45);
    // Changing one part keeps the other: hour 8 leaves minute 45 in place, and minute 5 then
    // leaves hour 8.
    time.setHour(8);
    EXPECT_EQ(time.getMinutes(), 8 * 60 + 45);
    time.setMin(5);
    EXPECT_EQ(time.getMinutes(), 8 * 60 + 5);
    EXPECT_EQ(time.setHourMin(23, 59), 1439);
    EXPECT_TRUE(QorTime(10, 0) < QorTime(10, 1));
    EXPECT_TRUE(QorTime(10, 1) >= QorTime(10, 1));
}

TEST(QorDateTime, MovesAcrossMidnight)
{
    struct Case {
        QorDateTime start;
        void (QorDateTime::*move)(int);
        int amount;
        QorDateTime expected;
    };
    // The carry has to respect month lengths and leap years: 30 minutes before 00:10 on 1 March
    // 2024 is 29 February. Going back 26 hours from 02:00 hits midnight exactly and must read 0:00
    // of 31 December, not 24:00 of the day before.
    const Case cases[] = {
        {at(31, 12, 2023, 23, 30), &QorDateTime::addMins, 45, at(1, 1, 2024, 0, 15)},
        {at(1, 3, 2024, 0, 10), &QorDateTime::subMins, 30, at(29, 2, 2024, 23, 40)},
        {at(1, 1, 2024, 2, 0), &QorDateTime::subHours, 3, at(31, 12, 2023, 23, 0)},
        {at(1, 1, 2024, 2, 0), &QorDateTime::subHours, 26, at(31, 12, 2023, 0, 0)},
        {at(1, 1, 2024, 2, 30), &QorDateTime::subHours, 2, at(1, 1, 2024, 0, 30)},
        {at(28, 2, 2023, 22, 0), &QorDateTime::addHours, 5, at(1, 3, 2023, 3, 0)},
        {at(1, 1, 2024, 10, 0), &QorDateTime::addHours, 48, at(3, 1, 2024, 10, 0)},
        {at(1, 1, 2024, 10, 20), &QorDateTime::addHours, 13, at(1, 1, 2024, 23, 20)},
        {at(1, 1, 2024, 10, 20), &QorDateTime::addHours, 14, at(2, 1, 2024, 0, 20)},
        {at(31, 12, 2023, 23, 59), &QorDateTime::addMins, 1, at(1, 1, 2024, 0, 0)},
        {at(31, 12, 2023, 23, 0), &QorDateTime::addMins, 3 * 1440 + 90, at(4, 1, 2024, 0, 30)},
        {at(1, 1, 2024, 0, 15), &QorDateTime::addMins, -45, at(31, 12, 2023, 23, 30)},
        {at(31, 12, 2023, 23, 30), &QorDateTime::subMins, -45, at(1, 1, 2024, 0, 15)},
        {at(1, 1, 2024, 1, 0), &QorDateTime::addHours, -2, at(31, 12, 2023, 23, 0)},
    };
    for (const Case& c : cases) {
        QorDateTime value = c.start;
        (value.*c.move)(c.amount);
        // Date and minutes are compared separately, so a failure names the wrong part and the
        // check does not lean on the == of QorDateTime.
        EXPECT_EQ(value.getDate(), c.expected.getDate()) << show(c.start) << " by " << c.amount;
        EXPECT_EQ(value.getMinutes(), c.expected.getMinutes()) << show(c.start) << " by " << c.amount;
    }
}

TEST(QorDateTime, MinuteMovesAgreeWithAbsoluteMinutes)
{
    const auto absMinutes = [](const QorDateTime& v) {
        // The day number is widened before the multiplication, so the product is not bound to the
        // range of int.
        return static_cast<long long>(v.getDate().getAbsDayNum()) * 1440 + v.getMinutes();
    };
    const QorDateTime start = at(28, 2, 2024, 21, 17);
    // Steps of 7 share no factor with 1440, so the 1029 amounts reach 1029 different minutes of
    // the day. Going forward, the sweep passes 29 February and ends on 4 March.
    for (int amount = 0; amount <= 5 * 1440; amount += 7) {
        QorDateTime later = start;
        later.addMins(amount);
        ASSERT_EQ(absMinutes(later), absMinutes(start) + amount) << amount;
        QorDateTime earlier = start;
        earlier.subMins(amount);
        ASSERT_EQ(absMinutes(earlier), absMinutes(start) - amount) << amount;
    }
}

TEST(QorDateTime, ComparisonsIgnoreAMissingTime)
{
    // Built from a date alone, this value has no time. Against a value that has one, just the
    // dates count, so it equals 14:00 of the same day and is neither before nor after it.
    const QorDateTime allDay(CDate(5, 5, 2024));
    const QorDateTime afternoon = at(5, 5, 2024, 14, 0);
    EXPECT_TRUE(allDay == afternoon);
    EXPECT_FALSE(allDay < afternoon);
    EXPECT_FALSE(afternoon < allDay);
    EXPECT_FALSE(allDay > afternoon);
    EXPECT_TRUE(allDay >= afternoon);
    EXPECT_TRUE(afternoon >= allDay);

    const QorDateTime tenSeconds(CDate(5, 5, 2024), QorTime(14, 0), 10);
    const QorDateTime fiveSeconds(CDate(5, 5, 2024), QorTime(14, 0), 5);
    EXPECT_TRUE(fiveSeconds < tenSeconds);
    EXPECT_TRUE(tenSeconds > fiveSeconds);
    EXPECT_FALSE(tenSeconds == fiveSeconds);
    EXPECT_TRUE(tenSeconds != fiveSeconds);
    EXPECT_TRUE(afternoon < at(5, 5, 2024, 14, 1));
    EXPECT_TRUE(at(6, 5, 2024, 0, 0) > at(5, 5, 2024, 23, 59));
    EXPECT_TRUE(QorDateTime(CDate(4, 5, 2024)) < afternoon);
}

TEST(QorDateTime, ConstructorsAndSystemTime)
{
    // The type of the third argument picks the constructor: a bool says whether the time counts,
    // an int gives the seconds. Here the 9:30 is passed but must not show up in the SysTime below.
    const QorDateTime withoutTime(CDate(3, 4, 2025), QorTime(9, 30), false);
    EXPECT_FALSE(withoutTime.getHasTime());
    const SysTime dateOnly = withoutTime.toSystemTime();
    EXPECT_EQ(dateOnly.wYear, 2025);
    EXPECT_EQ(dateOnly.wMonth, 4);
    EXPECT_EQ(dateOnly.wDay, 3);
    EXPECT_EQ(dateOnly.wHour, 0);
    EXPECT_EQ(dateOnly.wMinute, 0);
    EXPECT_EQ(dateOnly.wSecond, 0);

    QorDateTime value(CDate(3, 4, 2025), QorTime(9, 30), 42);
    const SysTime full = value.toSystemTime();
    EXPECT_EQ(full.wHour, 9);
    EXPECT_EQ(full.wMinute, 30);
    EXPECT_EQ(full.wSecond, 42);
    const QorDateTime back(full);
    EXPECT_TRUE(back.getHasTime());
    EXPECT_EQ(back.getSeconds(), 42);
    EXPECT_TRUE(back == value);
    EXPECT_TRUE(isSameSysDateTime(full, back.toSystemTime()));

    SysTime otherMinute = full;
    otherMinute.wMinute = 31;
    EXPECT_FALSE(isSameSysDateTime(full, otherMinute));
    EXPECT_TRUE(isSameSysDate(full, otherMinute));

    QorDateTime allDay(CDate(1, 1, 2024));
    // Setting a time on a date-only value also switches its time on; 75 minutes reads as 1:15.
    allDay.setMinutes(75);
    EXPECT_TRUE(allDay.getHasTime());
    EXPECT_EQ(allDay.getHour(), 1);
    allDay.setTime(7, 8, 9);
    EXPECT_EQ(allDay.getMinutes(), 428);
    EXPECT_EQ(allDay.getSeconds(), 9);
}

TEST(QorDateTime, NowComesFromTheClock)
{
    FakeClock clock(2025, 7, 1, 8, 15, 42);
    platform::ScopedClock installed(clock);
    // Ties the cached today to 1 July, so the later check does not depend on what an earlier test
    // left in the cache.
    refreshCachedToday();

    // Five seconds past midnight gives 0 minutes, which must still count as having a time.
    clock.setLocal(2025, 7, 2, 0, 0, 5);
    const QorDateTime now;
    EXPECT_EQ(now.getDate(), CDate(2, 7, 2025));
    EXPECT_EQ(now.getMinutes(), 0);
    EXPECT_EQ(now.getSeconds(), 5);
    EXPECT_TRUE(now.getHasTime());
    EXPECT_EQ(getCachedToday(), CDate(1, 7, 2025)) << "constructing leaves the cached today alone";

    QorDateTime value(CDate(1, 1, 2000));
    // Unlike the constructor, this also moves the cached today on to 2 July.
    value.setToNow();
    EXPECT_EQ(value.getDate(), CDate(2, 7, 2025));
    EXPECT_EQ(getCachedToday(), CDate(2, 7, 2025));

    // The order is day, month, year, hour, minute, second.
    const std::array<int, 6> expected{2, 7, 2025, 0, 0, 5};
    EXPECT_EQ(getNowParts(), expected);
}

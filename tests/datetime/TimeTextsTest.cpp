/*
 * Checks the texts made from and read into times of day, the single-step moves, the wording of
 * durations, and the readings of the current time. Parsing comes in two kinds: clock texts are
 * read leniently, while iCal date-times are refused with UsrError when the time part is short or
 * not numeric. Tests of current readings install a fake clock first, and those of the zone offset
 * set the process time zone for each case.
 */
#include "datetime/ClockHms.h"
#include "datetime/ClockReadings.h"
#include "datetime/TimeRange.h"
#include "datetime/TimeTexts.h"

#include "common/FakeClock.h"
#include "common/ScopedTimeZone.h"
#include "foundation/UsrError.h"

#include <gtest/gtest.h>

TEST(TimeTexts, TimeOfDayTexts)
{
    struct Case {
        int minutes;
        const char* text;
    };
    const Case cases[] = {{0, "00:00"}, {61, "01:01"}, {545, "09:05"}, {600, "10:00"}, {1439, "23:59"}};
    for (const Case& c : cases) {
        const QorTime time(c.minutes);
        EXPECT_EQ(time.getTimeStr(), c.text) << c.minutes;
        EXPECT_EQ(time.getTimeCStr(), c.text) << c.minutes;
        EXPECT_EQ(minsToTimeStr(c.minutes), c.text) << c.minutes;
    }
    // Takes a plain count of minutes and does not wrap at a day, so 25 hours stay 25.
    EXPECT_EQ(minsToTimeStr(1500), "25:00");
    EXPECT_EQ(QorTime(9, 5).getCompactTimeStr(), "0905");
    EXPECT_EQ(QorTime(14, 30).getTimeStrSep('.'), "14.30");
    EXPECT_EQ(QorTime(14, 30).getTimeCStrSep('h'), "14h30");
}

TEST(TimeTexts, TimeStrToMinsReadsLeniently)
{
    struct Case {
        const char* text;
        int minutes;
    };
    // The minute field is at most two digits and has no upper limit of 59: "9:75" is 540 + 75 =
    // 615, and "12:345" reads 34 and gives 754. Missing or non-numeric fields count as 0, so
    // "--:--" gives the same result as midnight.
    const Case cases[] = {
        {"9:30", 570},  {"09:30", 570}, {"23:59", 1439}, {"9:75", 615}, {"--:--", 0},
        {"7:", 420},    {" 9:30", 570}, {"12:345", 754}, {"ab", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeStrToMins(c.text), c.minutes) << c.text;

    // Too short to hold a minute field.
    for (const char* text : {"7", ""})
        EXPECT_THROW(timeStrToMins(text), UsrError) << text;
}

TEST(TimeTexts, TimeFromIcalDateTime)
{
    // Hour and minute are the four digits after the T. Seconds may follow or be absent, and a
    // trailing Z causes no zone conversion.
    EXPECT_EQ(QorTime(std::string("20240315T093000")).getMinutes(), 570);
    EXPECT_EQ(QorTime(std::string("20240315T0930")).getMinutes(), 570);
    EXPECT_EQ(QorTime(std::string("20240315T2359Z")).getMinutes(), 1439);

    // Short texts, letters in the fields, and a text that is all wrong.
    for (const char* text : {"", "20240315", "20240315T09", "20240315T093", "20240315TAB30", "20240315T09x0",
                             "xxxxxxxxxxxxxxxxxxxxxxxx"})
        EXPECT_THROW(QorTime{std::string(text)}, UsrError) << text;

    // EXPECT_THROW cannot look into the exception, so it is caught by hand to see that the message
    // quotes the refused text. FAIL covers the case where nothing is thrown.
    try {
        QorTime{std::string("20240315T09")};
        FAIL();
    } catch (const UsrError& error) {
        EXPECT_NE(error.getMessage().find("\"20240315T09\""), std::string::npos) << error.getMessage();
    }
}

TEST(TimeTexts, StepsWrapWithinTheDay)
{
    struct Case {
        int start;
        void (QorTime::*step)();
        int expected;
    };
    // A step folds by one day at most, unlike addMins, which takes off as many days as needed. So
    // -200 + 60 = -140 becomes 1300, but 3000 - 60 = 2940 becomes 1500, still beyond the day.
    const Case cases[] = {
        {1439, &QorTime::incMin, 0},   {0, &QorTime::decMin, 1439},     {600, &QorTime::incMin, 601},
        {30, &QorTime::decHour, 1410}, {23 * 60 + 10, &QorTime::incHour, 10}, {90, &QorTime::decHour, 30},
        {60, &QorTime::decHour, 0},    {22 * 60 + 59, &QorTime::incHour, 23 * 60 + 59},
        // A time held outside the day folds back from either side whichever way it steps.
        {-200, &QorTime::incHour, 1300}, {3000, &QorTime::decHour, 1500}, {-10, &QorTime::decHour, 1370},
        {2000, &QorTime::incHour, 620},
    };
    for (const Case& c : cases) {
        QorTime time(c.start);
        (time.*c.step)();
        EXPECT_EQ(time.getMinutes(), c.expected) << c.start;
    }
    // A single argument is minutes since midnight, so 5 equals 0:05.
    EXPECT_TRUE(QorTime(5) != QorTime(6));
    EXPECT_FALSE(QorTime(5) != QorTime(0, 5));
}

TEST(TimeTexts, DurationWords)
{
    struct Case {
        int from;
        int to;
        int extra;
        std::string text;
    };
    // The order of the two times does not matter, and the extra minutes are added to their
    // distance: 30 + 30 makes "genau 1 Stunde". Full hours are spelled out, less than an hour is
    // given in minutes, anything else as h:mm, and a length of zero gives an empty text.
    const Case cases[] = {
        {600, 720, 0, "genau 2 Stunden"}, {720, 600, 0, "genau 2 Stunden"}, {600, 660, 0, "genau 1 Stunde"},
        {600, 645, 0, "45 Minuten"},      {600, 601, 0, "1 Minute"},        {600, 690, 0, "1:30 h"},
        {600, 665, 0, "1:05 h"},          {600, 600, 0, ""},                {600, 600, 1500, "genau 25 Stunden"},
        {600, 630, 30, "genau 1 Stunde"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getTimeSpanStr(QorTime(c.from), QorTime(c.to), c.extra), c.text) << c.from << " " << c.to;
}

TEST(TimeTexts, MinuteArithmetic)
{
    EXPECT_EQ(hmToMins(9, 30), 570);
    EXPECT_EQ(minsToHours(570), 9);
    EXPECT_EQ(minsToMinutePart(570), 30);
    EXPECT_EQ(absInt(-7), 7);
    EXPECT_EQ(absInt(7), 7);
    EXPECT_FALSE(isBuiltInSummerTimeRule(0));
    EXPECT_TRUE(isBuiltInSummerTimeRule(1));
    EXPECT_TRUE(isBuiltInSummerTimeRule(2));
    EXPECT_FALSE(isBuiltInSummerTimeRule(3));
}

TEST(TimeTexts, TimeRangeIgnoresTheSpareFlag)
{
    TimeRange a;
    a.start = QorTime(9, 0);
    a.end = QorTime(11, 0);
    a.hasStart = true;
    a.hasEnd = true;
    TimeRange b = a;
    b.spareFlag = true;
    EXPECT_TRUE(a == b);
    b.hasEnd = false;
    EXPECT_FALSE(a == b);
    b = a;
    b.end = QorTime(11, 1);
    EXPECT_FALSE(a == b);

    b.clear();
    EXPECT_TRUE(b == TimeRange());
    // Equality passes over this flag, so the comparison above says nothing about it and it is
    // checked by itself.
    EXPECT_FALSE(b.spareFlag);
    EXPECT_EQ(b.start.getMinutes(), 0);
}

TEST(ClockReadings, LocalAndUtcReadings)
{
    FakeClock clock(2024, 3, 5, 9, 7, 4);  // UTC+1
    platform::ScopedClock installed(clock);
    // Makes the milliseconds differ from zero and shows the padding to three digits.
    clock.advanceMs(7);

    EXPECT_EQ(getCurrTimeCStr(), "09:07:04");
    EXPECT_EQ(getCurrTimeSecStr(), "09:07:04");
    EXPECT_EQ(getCurrTimeStr(), "09:07");
    EXPECT_EQ(getCurrSecondStr(), "04");
    EXPECT_EQ(getCurrTimeInMins(), 547);
    EXPECT_EQ(getCurrHour(), 9);
    EXPECT_EQ(getCurrMinute(), 7);
    EXPECT_EQ(getCurrSecond(), 4);
    EXPECT_EQ(getCurrMillis(), 7);
    EXPECT_EQ(getCurrMillisStr(), "007");

    // -1 is no possible reading, so an output left unwritten would show.
    int hour = -1;
    int minute = -1;
    int second = -1;
    getCurrHms(hour, minute, second);
    // Packs the three parts into one number, 9 * 10000 + 7 * 100 + 4, so that one check covers
    // them all.
    EXPECT_EQ(hour * 10000 + minute * 100 + second, 90704);

    // Constructing it already takes the current reading from the clock.
    ClockHms hms;
    EXPECT_EQ(hms.hour * 10000 + hms.minute * 100 + hms.second, 90704);
    hms.clear();
    EXPECT_EQ(hms.hour + hms.minute + hms.second, 0);

    QorTime time;
    time.setToNow();
    EXPECT_EQ(time.getMinutes(), 547);

    // Half past midnight on New Year's Day is 23:30 UTC of the day before, so the day, month and
    // year all have to roll back.
    clock.setLocal(2024, 1, 1, 0, 30, 0);
    EXPECT_EQ(getUtcYear(), 2023);
    EXPECT_EQ(getUtcMonth(), 12);
    EXPECT_EQ(getUtcDay(), 31);
    EXPECT_EQ(getUtcHour(), 23);
    EXPECT_EQ(getUtcMinute(), 30);
}

TEST(ClockReadings, GmtOffsetText)
{
    struct Case {
        const char* tz;
        int hours;
        const char* text;
    };
    // In these POSIX zone strings the sign is reversed: "CET-1" lies one hour east of UTC. Summer
    // time parts do not count, and part hours are cut towards zero, so 5:30 east gives 5 and 3:30
    // west gives -3, not -4.
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1, "GMT+01:00"},
        {"EST5EDT,M3.2.0,M11.1.0", -5, "GMT-05:00"},
        {"IST-5:30", 5, "GMT+05:00"},
        {"<-0330>3:30", -3, "GMT-03:00"},
        {"<+12>-12", 12, "GMT+12:00"},
        {"UTC0", 0, "GMT+00:00"},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.tz);
        EXPECT_EQ(getLocalStdOffsetHours(), c.hours) << c.tz;
        EXPECT_EQ(getLocalGmtOffsetStr(), c.text) << c.tz;
    }
}

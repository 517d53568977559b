#include "datetime/SunTimes.h"

#include "common/ScopedTimeZone.h"
#include "datetime/LocationGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class SunTimes : public ::testing::Test {
protected:
    void placeAt(float i_latitude, float i_longitude)
    {
        CfgVars::latitude = i_latitude;
        CfgVars::longitude = i_longitude;
        updateLocationRadians();
    }

    LocationGuard location;
    ScopedTimeZone zone{"UTC-1"};  // standard time one hour east of UTC, no summer time of its own
};

// Day 172 of 2024 lies in summer time, day 355 of 2023 does not.
const DateAndDayOfYear midsummer{CDate(20, 6, 2024), 172};
const DateAndDayOfYear midwinter{CDate(21, 12, 2023), 355};

std::string sunrise(const DateAndDayOfYear& i_day)
{
    std::string buf;
    return getSunriseTimeStr(buf, i_day);
}

std::string sunset(const DateAndDayOfYear& i_day)
{
    std::string buf;
    return getSunsetTimeStr(buf, i_day);
}

}  // namespace

TEST_F(SunTimes, TimesOfTheDay)
{
    struct Case {
        float latitude;
        float longitude;
        const DateAndDayOfYear& day;
        const char* sunrise;
        const char* sunset;
        const char* dayLength;
    };
    const Case cases[] = {
        {50.1f, 8.66f, midsummer, "5:15", "21:39", "16:24"},
        {50.1f, 8.66f, midwinter, "8:22", "16:26", "8:04"},
        {70.0f, 20.0f, midsummer, "--:--", "--:--", "0:00"},   // polar day: no sunset
        {70.0f, 20.0f, midwinter, "--:--", "--:--", "0:00"},   // polar night: no sunrise
        {-70.0f, 20.0f, midsummer, "--:--", "--:--", "0:00"},  // the southern winter
        {90.0f, 0.0f, midsummer, "--:--", "--:--", "0:00"},
        {-90.0f, 0.0f, midsummer, "--:--", "--:--", "0:00"},
    };
    for (const Case& c : cases) {
        placeAt(c.latitude, c.longitude);
        EXPECT_EQ(sunrise(c.day), c.sunrise) << c.latitude << " day " << c.day.dayOfYear;
        EXPECT_EQ(sunset(c.day), c.sunset) << c.latitude << " day " << c.day.dayOfYear;
        EXPECT_EQ(getDayLengthStr(c.day), c.dayLength) << c.latitude << " day " << c.day.dayOfYear;
    }
}

// Without a sunrise or sunset every operation gives its "no time" answer, never a NaN.
TEST_F(SunTimes, PolarDayAndNightGiveNoTime)
{
    for (const float latitude : {70.0f, -70.0f, 89.9f}) {
        placeAt(latitude, 20.0f);
        for (const DateAndDayOfYear& day : {midsummer, midwinter}) {
            EXPECT_EQ(calcSunHourAngle(day.dayOfYear), -1.0) << latitude << " day " << day.dayOfYear;
            EXPECT_EQ(calcSunriseHour(day), -1.0);
            EXPECT_EQ(calcSunsetHour(day), -1.0);
            EXPECT_EQ(calcSunriseHourWoZone(day), -1.0);
            EXPECT_EQ(calcSunsetHourWoZone(day), -1.0);
        }
    }
}

TEST_F(SunTimes, HoursAndTheZoneStep)
{
    EXPECT_NEAR(calcSunriseHour(midsummer), 5.2561, 1e-4);
    EXPECT_NEAR(calcSunriseHourWoZone(midsummer), 4.8335, 1e-4);
    // The zone meridian (15 degrees) lies east of the place: its clock is ahead of local mean time.
    EXPECT_NEAR(calcSunriseHour(midsummer) - calcSunriseHourWoZone(midsummer), (15.0 - 8.66) / 15.0, 1e-6);
    EXPECT_NEAR(calcSunsetHour(midsummer) - calcSunsetHourWoZone(midsummer), (15.0 - 8.66) / 15.0, 1e-6);
    // Summer time adds one hour to both.
    EXPECT_NEAR(calcSunriseHour({CDate(20, 6, 2024), 172}) - calcSunriseHour({CDate(20, 1, 2024), 172}), 1.0, 1e-12);

    // Only whole hours of the standard offset count; the zone is read anew for each time.
    struct Case {
        const char* tz;
        int meridian;
    };
    for (const Case& c : {Case{"IST-5:30", 75}, Case{"EST5EDT", -75}, Case{"UTC0", 0}}) {
        const ScopedTimeZone other(c.tz);
        EXPECT_NEAR(calcSunsetHour(midwinter) - calcSunsetHourWoZone(midwinter), (c.meridian - 8.66) / 15.0, 1e-6)
            << c.tz;
    }
}

TEST_F(SunTimes, ModelOfTheDay)
{
    EXPECT_NEAR(calcSunDeclination(172), 0.4095, 1e-4);
    EXPECT_NEAR(calcSunDeclination(355), -0.4095, 1e-3);
    EXPECT_NEAR(calcEquationOfTime(172), -0.1752 * std::sin(172 * 0.03343 + 0.5474) - 0.134 * std::sin(172 * 0.018234 - 0.1939),
                1e-15);
    // Any day number is accepted.
    EXPECT_TRUE(std::isfinite(calcEquationOfTime(-400)));
    // The half-day arc lies symmetric around noon.
    EXPECT_NEAR(calcSunsetHourWoZone(midsummer) - calcSunriseHourWoZone(midsummer), 2 * calcSunHourAngle(172), 1e-12);
    EXPECT_NEAR(calcSunHourAngle(172), 8.1956, 1e-4);
}

TEST_F(SunTimes, LocationOutsideItsRangeFallsBackToFrankfurt)
{
    struct Case {
        float latitude;
        float longitude;
        float expectedLatitude;
        float expectedLongitude;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {-1000.0f, -1000.0f, 50.1f, 8.66f},
        {90.0f, 180.0f, 90.0f, 180.0f},
        {-90.0f, -180.0f, -90.0f, -180.0f},
        {90.0001f, 180.5f, 50.1f, 8.66f},
        {nan, nan, 50.1f, 8.66f},
        {12.5f, nan, 12.5f, 8.66f},
    };
    for (const Case& c : cases) {
        placeAt(c.latitude, c.longitude);
        EXPECT_EQ(CfgVars::latitude, c.expectedLatitude) << c.latitude;
        EXPECT_EQ(CfgVars::longitude, c.expectedLongitude) << c.longitude;
    }
    placeAt(-1000.0f, -1000.0f);
    EXPECT_EQ(latitudeRad, 0.8744099276183892);
    EXPECT_EQ(longitudeRad, 0.15114551038683893);
    EXPECT_EQ(sunAltitudeRad, -0.014499999582767487);
    EXPECT_EQ(sunrise(midsummer), "5:15");
    EXPECT_EQ(sunset(midsummer), "21:39");
}

TEST_F(SunTimes, NoTimeLeavesTheBufferAlone)
{
    std::string buf = "alt";
    placeAt(70.0f, 20.0f);
    const std::string& none = getSunriseTimeStr(buf, midwinter);
    EXPECT_EQ(&none, &noSunTimeStr);
    EXPECT_EQ(buf, "alt");

    placeAt(50.1f, 8.66f);
    const std::string& time = getSunsetTimeStr(buf, midwinter);
    EXPECT_EQ(&time, &buf);
    EXPECT_EQ(buf, "16:26");
}

// A sunrise before local midnight is no sunrise of this day.
TEST_F(SunTimes, TimeNotAfterMidnightIsNoTime)
{
    const ScopedTimeZone farWest("EST5");
    placeAt(50.1f, 170.0f);  // the zone's meridian lies 245 degrees west: its clock is 16 hours behind
    std::string buf;
    EXPECT_EQ(getSunriseTimeStr(buf, midsummer), "--:--");
    EXPECT_LT(calcSunriseHour(midsummer), 0.0);
    EXPECT_GT(calcSunriseHourWoZone(midsummer), 0.0);
    EXPECT_EQ(getDayLengthStr(midsummer), getSunsetTimeStr(buf, midsummer));
}

// Far west of its zone's meridian the sunset falls after midnight and reads as the next morning.
TEST_F(SunTimes, SunsetAfterMidnightGivesNoDayLength)
{
    const ScopedTimeZone farEast("<+12>-12");
    placeAt(50.1f, 0.0f);
    EXPECT_EQ(sunrise(midsummer), "16:50");
    EXPECT_EQ(sunset(midsummer), "9:13");
    EXPECT_EQ(getDayLengthStr(midsummer), "");
}

TEST(HoursToTimeStr, RoundsToMinutesWithinOneDay)
{
    struct Case {
        double hours;
        const char* text;
    };
    const Case cases[] = {
        {23.995, "24:00"}, {24.0, "24:00"}, {24.004, "0:00"}, {0.5, "0:30"},   {-0.25, "23:45"},
        {12.9999, "13:00"}, {5.25, "5:15"}, {9.99, "9:59"},   {47.5, "23:30"}, {0.0, "0:00"},
    };
    for (const Case& c : cases) {
        std::string buf = "vorher";
        EXPECT_EQ(&hoursToTimeStr(buf, c.hours), &buf);
        EXPECT_EQ(buf, c.text) << c.hours;
    }
}

#include "datetime/SunTimes.h"

#include "datetime/CityTable.h"
#include "datetime/ClockReadings.h"
#include "datetime/TimeTexts.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

#include <cmath>

double latitudeRad = 0.0;
double longitudeRad = 0.0;
double sunAltitudeRad = 0.0;

const std::string noSunTimeStr{"--:--"};

namespace {

// The constants of the model. They are rounded as the model was fitted with them (the degree
// factor and pi are not the exact values); changing them moves the times by seconds.
constexpr double degToRad = 0.0174532925;
constexpr double piOfHalfDayArc = 3.14159265;
constexpr double declinationAmplitude = 0.4095;
constexpr double declinationRate = 0.016906;
constexpr double declinationDayOffset = 80.086;
constexpr double eotAmplitude1 = -0.1752;
constexpr double eotRate1 = 0.03343;
constexpr double eotPhase1 = 0.5474;
constexpr double eotAmplitude2 = 0.134;
constexpr double eotRate2 = 0.018234;
constexpr double eotPhase2 = 0.1939;
constexpr double hoursPerDegree = 0.06666666666666667;
constexpr int degreesPerZoneHour = 15;
constexpr float sunAltitudeAtRiseAndSet = -0.0145f;

// Frankfurt am Main, the start-up location, in degrees and in radians as the model has them
// (one unit in the last place above the product computed here).
constexpr float defaultLatitude = 50.1f;
constexpr float defaultLongitude = 8.66f;
constexpr double defaultLatitudeRad = 0.8744099276183892;
constexpr double defaultLongitudeRad = 0.15114551038683893;

double summerTimeHours(const CDate& i_date)
{
    return i_date.isInSummerTime() ? 1.0 : 0.0;
}

// From the mean time of the computer's zone meridian to the local mean time of the location.
// The zone is read anew each time, so a change of the computer's zone shows at once.
double correctToZone(double i_hours)
{
    const int zoneMeridian = degreesPerZoneHour * getLocalStdOffsetHours();
    const double longitudeDeg = longitudeRad / degToRad;
    return (zoneMeridian - longitudeDeg) * hoursPerDegree + i_hours;
}

const std::string& toTimeStr(std::string& io_buf, double i_hours)
{
    if (!(i_hours > 0))
        return noSunTimeStr;
    return hoursToTimeStr(io_buf, i_hours);
}

}  // namespace

void updateLocationRadians()
{
    if (isValidLatitude(CfgVars::latitude)) {
        latitudeRad = static_cast<double>(CfgVars::latitude) * degToRad;
    } else {
        CfgVars::latitude = defaultLatitude;
        latitudeRad = defaultLatitudeRad;
    }
    if (isValidLongitude(CfgVars::longitude)) {
        longitudeRad = static_cast<double>(CfgVars::longitude) * degToRad;
    } else {
        CfgVars::longitude = defaultLongitude;
        longitudeRad = defaultLongitudeRad;
    }
    sunAltitudeRad = static_cast<double>(sunAltitudeAtRiseAndSet);
}

double calcEquationOfTime(int i_dayOfYear)
{
    const double d = i_dayOfYear;
    return eotAmplitude1 * std::sin(d * eotRate1 + eotPhase1) - eotAmplitude2 * std::sin(d * eotRate2 - eotPhase2);
}

double calcSunDeclination(int i_dayOfYear)
{
    const double d = i_dayOfYear;
    return declinationAmplitude * std::sin((d - declinationDayOffset) * declinationRate);
}

double calcSunHourAngle(int i_dayOfYear)
{
    const double declination = calcSunDeclination(i_dayOfYear);
    const double x = (std::sin(sunAltitudeRad) - std::sin(declination) * std::sin(latitudeRad)) /
                     (std::cos(declination) * std::cos(latitudeRad));
    // Above 1 (or not a number) the sun stays below the horizon all day, below -1 above it; the
    // arc then has no value, and -1.0 tells the caller so rather than a value that is no number.
    if (!(x <= 1.0) || x < -1.0)
        return -1.0;
    return std::acos(x) * 12.0 / piOfHalfDayArc;
}

double calcSunriseHourWoZone(const DateAndDayOfYear& i_day)
{
    const double summerTime = summerTimeHours(i_day.date);
    const double arc = calcSunHourAngle(i_day.dayOfYear);
    if (!(arc > 0))
        return -1.0;
    return 12.0 - arc - calcEquationOfTime(i_day.dayOfYear) + summerTime;
}

double calcSunsetHourWoZone(const DateAndDayOfYear& i_day)
{
    const double summerTime = summerTimeHours(i_day.date);
    const double arc = calcSunHourAngle(i_day.dayOfYear);
    if (!(arc > 0))
        return -1.0;
    return arc + 12.0 - calcEquationOfTime(i_day.dayOfYear) + summerTime;
}

double calcSunriseHour(const DateAndDayOfYear& i_day)
{
    const double hours = calcSunriseHourWoZone(i_day);
    if (!(hours > 0))
        return -1.0;
    return correctToZone(hours);
}

double calcSunsetHour(const DateAndDayOfYear& i_day)
{
    const double hours = calcSunsetHourWoZone(i_day);
    if (!(hours > 0))
        return -1.0;
    return correctToZone(hours);
}

const std::string& getSunriseTimeStr(std::string& io_buf, const DateAndDayOfYear& i_day)
{
    return toTimeStr(io_buf, calcSunriseHour(i_day));
}

const std::string& getSunsetTimeStr(std::string& io_buf, const DateAndDayOfYear& i_day)
{
    return toTimeStr(io_buf, calcSunsetHour(i_day));
}

std::string getDayLengthStr(const DateAndDayOfYear& i_day)
{
    // From the texts as shown, so that the length agrees with them; "--:--" reads as 0:00.
    std::string sunriseBuf;
    std::string sunsetBuf;
    const int minutes =
        timeStrToMins(getSunsetTimeStr(sunsetBuf, i_day)) - timeStrToMins(getSunriseTimeStr(sunriseBuf, i_day));
    const int hours = minutes / 60;
    const int restMinutes = minutes % 60;
    // A sunset past midnight reads as the next morning and gives a negative length.
    if (hours < 0 || hours > 24 || restMinutes < 0 || restMinutes > 59)
        return {};
    return intToStr(hours) + ":" + intToStrPadded(restMinutes, 2, true);
}

std::string& hoursToTimeStr(std::string& io_buf, double i_hours)
{
    double hours = i_hours;
    if (hours > 24.0)
        hours -= 24.0;
    else if (hours < 0.0)
        hours += 24.0;

    std::string hourText = intToStr(static_cast<int>(std::floor(hours)));
    int minutes = static_cast<int>(std::fmod(hours, 1.0) * 60.0 + 0.5);
    if (minutes == 60) {
        // A time just before midnight stays on its day: 24:00.
        const int hour = static_cast<int>(std::floor(hours + 1.0));
        hourText = intToStr(hour > 24 ? hour - 24 : hour);
        minutes = 0;
    }
    io_buf = hourText + ":" + intToStrPadded(minutes, 2, true);
    return io_buf;
}

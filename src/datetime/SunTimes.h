#pragma once

#include "datetime/DateAndDayOfYear.h"

#include <string>

// Sunrise, sunset and daylight length at the configured location, in the clock time of the
// computer's zone (its standard offset plus the built-in summer-time rule). The model is a compact
// one (sine fits for declination and equation of time, a fixed sun altitude at rise and set); it
// becomes inaccurate from about 65 degrees of latitude.

// The location as the sun operations use it; set by updateLocationRadians.
extern double latitudeRad;
extern double longitudeRad;
extern double sunAltitudeRad;  // of the sun's centre at rise and set

// The text of a sunrise or sunset that does not take place.
extern const std::string noSunTimeStr;

// Takes the settings latitude and longitude over into radians. A value outside -90..90 or
// -180..180, or not a number, is replaced in the setting by the default location (Frankfurt am
// Main). Call it after every change of the two settings.
void updateLocationRadians();

// "5:15": the time in the caller's buffer, which is then returned. Without a sunrise or sunset
// (polar night or day, or a time not after midnight) the result is noSunTimeStr and the buffer
// is left as it was.
const std::string& getSunriseTimeStr(std::string& io_buf, const DateAndDayOfYear& i_day);
const std::string& getSunsetTimeStr(std::string& io_buf, const DateAndDayOfYear& i_day);

// "16:24": from the two texts as shown ("--:--" counts as 0:00); empty when the sunset text lies
// before the sunrise text (a sunset after midnight).
std::string getDayLengthStr(const DateAndDayOfYear& i_day);

// Clock hours; -1.0 when there is no such time.
double calcSunriseHour(const DateAndDayOfYear& i_day);
double calcSunsetHour(const DateAndDayOfYear& i_day);
// Before the correction from the zone meridian to the location's longitude; -1.0 only when the
// sun does not rise or set.
double calcSunriseHourWoZone(const DateAndDayOfYear& i_day);
double calcSunsetHourWoZone(const DateAndDayOfYear& i_day);

// The model of one day: equation of time in hours, declination in radians, and the half-day arc
// in hours at the configured latitude (-1.0 in polar night and polar day).
double calcEquationOfTime(int i_dayOfYear);
double calcSunDeclination(int i_dayOfYear);
double calcSunHourAngle(int i_dayOfYear);

// Hours as "H:MM" into io_buf: one day is added to or taken from a time outside 0..24, minutes
// are rounded, and a time just before midnight reads "24:00".
std::string& hoursToTimeStr(std::string& io_buf, double i_hours);

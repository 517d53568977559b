#pragma once

#include "datetime/LatLonStrs.h"

#include <string>

// Choosing the location for sunrise and sunset: from the city table or typed in.
// Whoever changes latitude or longitude through these calls updateLocationRadians afterwards.

// The texts of the configured coordinates with two decimals. Unless i_keepInput, the coordinates
// are first set to those of the chosen city (geoCoordCityName; the default city when unknown).
LatLonStrs getLatLonStrs(bool i_keepInput);

// Makes the city at i_cityIndex of the city table the location and returns its coordinate texts.
// An index outside the table changes nothing and returns the texts of the configured coordinates.
LatLonStrs getLatLonStrsOfCityIndex(int i_cityIndex);

// Makes i_cityName the chosen city when it is in the table (an empty name: the city at the
// configured coordinates, if any). Unless i_directInput, the coordinates become the chosen city's.
void setLocationCity(const std::string& i_cityName, bool i_directInput);

// Checks a typed latitude or longitude; a decimal comma is accepted. A good value is stored into
// io_target and the result is empty; otherwise the user is told and the result is the text of the
// old value, to be put back into the input field. A latitude of 65 degrees or more is only taken
// after the high-latitude warning was answered with Yes, and then not stored here (the caller
// stores the typed text).
std::string validateLatLonInput(std::string i_text, float& io_target, bool i_isLatitude);

// Warns that sunrise and sunset become inaccurate at high latitudes, unless the user switched the
// warning off. Returns the button code, 6 (Yes) when nothing was shown.
int showHighLatitudeWarning();

// The chosen location for the quick info: the city name, or the coordinates such as
// "-33.92°S/18.42°E".
std::string getLocationDisplayStr();

// Explains how to choose good coordinates.
int showLocationHelpMsg();

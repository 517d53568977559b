#pragma once

#include "datetime/CityTable.h"
#include "datetime/SunTimes.h"
#include "settings/CfgVars.h"
#include "settings/SettingsChangeFlags.h"

#include <string>

// Keeps the location settings, the city cache and the sun model's location of one test away from
// the next: the start-up location (Frankfurt am Main) before, the previous state after.
class LocationGuard {
public:
    LocationGuard()
    {
        CfgVars::latitude = 50.1f;
        CfgVars::longitude = 8.66f;
        CfgVars::geoCoordCityName = "Frankfurt am Main";
        CfgVars::geoCoordDirectInput = false;
        CfgVars::doShowLatitudeVeryHighWarning = true;
        CfgVars::summerTimeRegionType = 1;  // Europe
        cityNameOfLocationCache.clear();
        settingsChanged = false;
        updateLocationRadians();
    }

    ~LocationGuard()
    {
        CfgVars::latitude = latitude;
        CfgVars::longitude = longitude;
        CfgVars::geoCoordCityName = cityName;
        CfgVars::geoCoordDirectInput = directInput;
        CfgVars::doShowLatitudeVeryHighWarning = showWarning;
        CfgVars::summerTimeRegionType = region;
        cityNameOfLocationCache = cache;
        settingsChanged = changed;
        latitudeRad = latRad;
        longitudeRad = lonRad;
        sunAltitudeRad = altitudeRad;
    }

    LocationGuard(const LocationGuard&) = delete;
    LocationGuard& operator=(const LocationGuard&) = delete;

private:
    float latitude = CfgVars::latitude;
    float longitude = CfgVars::longitude;
    std::string cityName = CfgVars::geoCoordCityName;
    bool directInput = CfgVars::geoCoordDirectInput;
    bool showWarning = CfgVars::doShowLatitudeVeryHighWarning;
    int region = CfgVars::summerTimeRegionType;
    std::string cache = cityNameOfLocationCache;
    bool changed = settingsChanged;
    double latRad = latitudeRad;
    double lonRad = longitudeRad;
    double altitudeRad = sunAltitudeRad;
};

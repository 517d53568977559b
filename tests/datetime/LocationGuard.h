#pragma once

#include "common/RestoreOnExit.h"
#include "datetime/CityTable.h"
#include "datetime/SunTimes.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

#include <atomic>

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
    ~LocationGuard() { settingsChanged = changed; }
    LocationGuard(const LocationGuard&) = delete;
    LocationGuard& operator=(const LocationGuard&) = delete;

private:
    RestoreOnExit<float, float, std::string, bool, bool, int, std::string, double, double, double> restore{
        CfgVars::latitude, CfgVars::longitude, CfgVars::geoCoordCityName, CfgVars::geoCoordDirectInput,
        CfgVars::doShowLatitudeVeryHighWarning, CfgVars::summerTimeRegionType, cityNameOfLocationCache,
        latitudeRad, longitudeRad, sunAltitudeRad};
    bool changed = settingsChanged;
};

#pragma once

#include <string>

// One city of the built-in location table; coordinates in degrees, north and east positive.
struct CityEntry {
    std::string name;  // Windows-1252
    float latitude = 0.0f;
    float longitude = 0.0f;
};

#pragma once

#include <string>

// The texts of the two coordinate input fields.
struct LatLonStrs {
    std::string longitudeStr;
    std::string latitudeStr;
};

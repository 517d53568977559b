#pragma once

#include "qtplatform/CtrlRegistry.h"

#include <string>

// The typed coordinates of the sunrise and sunset place, shared by the dialogs that ask for them.

// Checks the coordinate typed into the field i_id without storing it. A refused or empty text is
// told to the user and the field gets the stored coordinate back.
bool checkCoordinateField(ui::CtrlRegistry& io_dialog, int i_id, bool i_isLatitude);

// Stores both coordinate texts (checked before), then the chosen city, whose coordinates replace
// the typed ones unless i_directInput, and moves the sun calculation to the new place.
void storeLocation(const std::string& i_latitude, const std::string& i_longitude, const std::string& i_cityName,
                   bool i_directInput);

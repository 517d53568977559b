#pragma once

#include "datetime/LatLonStrs.h"

#include <string>

class QComboBox;

// Fills the city combo box with the city table once per dialog (io_filled belongs to the dialog)
// and returns the city to select: the chosen city, else the city at the configured coordinates.
std::string fillCityComboBox(QComboBox* io_comboBox, bool& io_filled);

// Makes the city selected in the combo box the location and returns its coordinate texts.
// Without a selection the location stays as it is.
LatLonStrs getLatLonStrsOfComboSel(const QComboBox* i_comboBox);

/*
 * Fills a dialog's city list on the first call, names the city to select, and turns the selected
 * position into coordinate texts.
 */
#include "dialogs/CityComboBox.h"

#include "datetime/CityTable.h"
#include "datetime/LocationSettings.h"
#include "dialogs/FillComboBox.h"
#include "settings/CfgVars.h"

#include <QComboBox>

std::string fillCityComboBox(QComboBox* io_comboBox, bool& io_filled)
{
    if (!io_filled) {
        std::array<std::string, cityTableSize> names;
        getCityNames(names);
        fillComboBoxWithStrings({names.begin(), names.end()}, getCityCount(), io_comboBox);
        io_filled = true;
    }
    if (!CfgVars::geoCoordCityName.empty())
        return CfgVars::geoCoordCityName;
    return getCityNameOfLocation(false);
}

LatLonStrs getLatLonStrsOfComboSel(const QComboBox* i_comboBox)
{
    // A null box counts as no selection, which Qt also reports as -1.
    return getLatLonStrsOfCityIndex(i_comboBox != nullptr ? i_comboBox->currentIndex() : -1);
}

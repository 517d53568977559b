#include "dialogs/LocationInput.h"

#include "datetime/CityTable.h"
#include "datetime/LocationSettings.h"
#include "datetime/SunTimes.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

bool checkCoordinateField(ui::CtrlRegistry& io_dialog, int i_id, bool i_isLatitude)
{
    // The check keeps the old value for its message; the settings change only after both passed.
    const float stored = i_isLatitude ? CfgVars::latitude : CfgVars::longitude;
    float checked = stored;
    const std::string typed = io_dialog.getCtrlText(i_id);
    std::string restored = validateLatLonInput(typed, checked, i_isLatitude);
    // An empty field would be read as 0 degrees: after its request for a value it counts as refused.
    if (restored.empty() && typed.find_first_not_of(' ') == std::string::npos)
        restored = floatToStrDec(stored, 2);
    if (restored.empty())
        return true;
    io_dialog.setCtrlText(i_id, restored);
    return false;
}

void storeLocation(const std::string& i_latitude, const std::string& i_longitude, const std::string& i_cityName,
                   bool i_directInput)
{
    CfgVars::latitude = commaToDot(i_latitude);
    CfgVars::longitude = commaToDot(i_longitude);
    getCityNameOfLocation(true);
    setLocationCity(i_cityName, i_directInput);
    // The sunrise and sunset times follow the coordinates just stored.
    updateLocationRadians();
}

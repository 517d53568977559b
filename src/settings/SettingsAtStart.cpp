#include "settings/SettingsAtStart.h"

#include "datetime/LocalTimeZone.h"
#include "settings/Persistent.h"
#include "settings/ScreenDetection.h"

#include <memory>

std::string settingsFilePathStr;

bool loadSettingsAtStart(const std::string& i_iniFileName)
{
    settingsFilePathStr = i_iniFileName;
    thePersistent = std::make_unique<Persistent>(i_iniFileName);
    const bool wasRead = thePersistent->loadPersistentSettings();
    refreshLocalTimeZone(false);
    detectScreenResolution();
    return wasRead;
}

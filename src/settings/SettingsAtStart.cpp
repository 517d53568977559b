#include "settings/SettingsAtStart.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/SunTimes.h"
#include "foundation/FileChecks.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/Persistent.h"
#include "settings/ScreenDetection.h"
#include "settings/SettingsStoreState.h"

#include <memory>

std::string settingsFilePathStr;
bool settingsFileWasRead = false;

namespace {

constexpr int fourYearDigitsMinScreenWidth = 1920;

// A first start: the settings keep their defaults, nothing is read or migrated, and the changed
// mark has the background save write the new file.
void startWithoutSettingsFile()
{
    detectScreenResolution();
    settingsFileWasRead = false;
    const bool isWideScreen = screenWidthPx >= fourYearDigitsMinScreenWidth;
    CfgVars::doShowFourYearDigitsInListView = isWideScreen;
    listViewYearDigits = isWideScreen ? 4 : 2;
    // Without it the sun times would be those of latitude and longitude 0 until the next start.
    updateLocationRadians();
    markSettingsChanged();
}

}  // namespace

bool loadSettingsAtStart(const std::string& i_iniFileName)
{
    settingsFilePathStr = i_iniFileName;
    thePersistent = std::make_unique<Persistent>(i_iniFileName);
    if (!fileExists(i_iniFileName)) {
        startWithoutSettingsFile();
        return false;
    }
    settingsFileWasRead = thePersistent->loadPersistentSettings();
    if (settingsFileWasRead)
        refreshLocalTimeZone(false);
    return settingsFileWasRead;
}

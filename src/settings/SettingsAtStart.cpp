#include "settings/SettingsAtStart.h"

#include "datetime/LocalTimeZone.h"
#include "foundation/FileChecks.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/Persistent.h"
#include "settings/ScreenDetection.h"

#include <memory>

std::string settingsFilePathStr;
bool settingsFileWasRead = false;

namespace {

constexpr int fourYearDigitsMinScreenWidth = 1920;

}  // namespace

bool loadSettingsAtStart(const std::string& i_iniFileName)
{
    settingsFilePathStr = i_iniFileName;
    if (!fileExists(i_iniFileName)) {
        // Decided before the defaults are written, so that the new file holds it.
        detectScreenResolution();
        CfgVars::doShowFourYearDigitsInListView = screenWidthPx >= fourYearDigitsMinScreenWidth;
    }
    thePersistent = std::make_unique<Persistent>(i_iniFileName);
    settingsFileWasRead = thePersistent->loadPersistentSettings();
    refreshLocalTimeZone(false);
    detectScreenResolution();
    return settingsFileWasRead;
}

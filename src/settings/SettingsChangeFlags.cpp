/*
 * Sets settingsChanged on each call, and settingsChangedDuringSave as well while a save is
 * running.
 */
#include "settings/SettingsChangeFlags.h"

std::atomic<bool> settingsChanged{false};
std::atomic<bool> settingsSaveRunning{false};
std::atomic<bool> settingsChangedDuringSave{false};

void markSettingsChanged()
{
    settingsChanged = true;
    if (settingsSaveRunning)
        settingsChangedDuringSave = true;
}

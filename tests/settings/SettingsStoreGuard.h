#pragma once

#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/Persistent.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsStoreState.h"

// Starts a test of the settings store from a clean state (no store, no change, no save running)
// and puts the settings, the version numbers and that state back at its end.
class SettingsStoreGuard {
public:
    SettingsStoreGuard() { resetStore(); }
    ~SettingsStoreGuard()
    {
        resetStore();
        runningVersionNumber = savedRunningVersion;
        previousVersionNumber = savedPreviousVersion;
    }
    SettingsStoreGuard(const SettingsStoreGuard&) = delete;
    SettingsStoreGuard& operator=(const SettingsStoreGuard&) = delete;

private:
    static void resetStore()
    {
        thePersistent.reset();
        settingsFilePathStr.clear();
        settingsChanged = false;
        settingsSaveRunning = false;
        settingsChangedDuringSave = false;
        settingsSaveFailed = false;
        askOnFullDrive = true;
        isReadOnlyDataMode = false;
    }

    const CfgVarsSnapshot settings;
    const int savedRunningVersion = runningVersionNumber;
    const int savedPreviousVersion = previousVersionNumber;
};

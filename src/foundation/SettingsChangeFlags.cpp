#include "foundation/SettingsChangeFlags.h"

#include <mutex>

std::atomic<bool> settingsChanged{false};
std::atomic<bool> settingsSaveRunning{false};
std::atomic<bool> settingsChangedDuringSave{false};
std::atomic<bool> settingsSaveFailed{false};

namespace {

// Keeps a change from slipping between the end of a save's test of settingsChangedDuringSave and
// its clearing of settingsChanged, which would lose the change.
std::mutex& flagsMutex()
{
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void markSettingsChanged()
{
    const std::lock_guard lock(flagsMutex());
    settingsChanged = true;
    if (settingsSaveRunning)
        settingsChangedDuringSave = true;
}

bool areSettingsUnwritten()
{
    return settingsChanged || settingsSaveFailed;
}

bool beginSettingsSave()
{
    const std::lock_guard lock(flagsMutex());
    bool expected = false;
    if (!settingsSaveRunning.compare_exchange_strong(expected, true))
        return false;
    settingsChangedDuringSave = false;
    return true;
}

void endSettingsSave(bool i_written)
{
    const std::lock_guard lock(flagsMutex());
    settingsSaveFailed = !i_written;
    if (!settingsChangedDuringSave)
        settingsChanged = false;
    settingsSaveRunning = false;
}

void releaseSettingsSave()
{
    const std::lock_guard lock(flagsMutex());
    settingsSaveRunning = false;
}

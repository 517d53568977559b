#pragma once

#include <atomic>

// Whether the settings must be saved. The GUI thread changes settings while the background
// thread may be saving them, so the flags are atomic.
extern std::atomic<bool> settingsChanged;
extern std::atomic<bool> settingsSaveRunning;
// A change came while a save was running: that save must not clear settingsChanged.
extern std::atomic<bool> settingsChangedDuringSave;

// The one way to mark the settings as changed after assigning one.
void markSettingsChanged();

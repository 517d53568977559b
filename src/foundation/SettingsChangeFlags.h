#pragma once

#include <atomic>

// Whether the settings must be saved. The GUI thread changes settings while the background
// thread may be saving them, so the flags are atomic.
extern std::atomic<bool> settingsChanged;
extern std::atomic<bool> settingsSaveRunning;
// A change came while a save was running: that save must not clear settingsChanged.
extern std::atomic<bool> settingsChangedDuringSave;
// The last save did not reach the file. The settings stay marked as changed; the background save
// waits for the next change (or a save that succeeds) before it tries again, so that a full or
// read-only drive does not make it try every tick.
extern std::atomic<bool> settingsSaveFailed;

// The one way to mark the settings as changed after assigning one.
void markSettingsChanged();

// Starts a save: false when one runs already, the test and the set being one step, so that two
// threads never save at the same time. Clears settingsChangedDuringSave.
bool beginSettingsSave();
// Ends the save begun by beginSettingsSave. Only a save that reached the file (i_written) may
// clear settingsChanged, and only when no change came while it ran; otherwise the settings stay
// marked as changed and settingsSaveFailed is set.
void endSettingsSave(bool i_written);
// Ends a save begun by beginSettingsSave that wrote nothing, the flags as they are.
void releaseSettingsSave();

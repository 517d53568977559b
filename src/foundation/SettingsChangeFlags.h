#pragma once

#include <atomic>

// Whether the settings must be saved. The GUI thread changes settings while the background
// thread may be saving them, so the flags are atomic.
extern std::atomic<bool> settingsChanged;
extern std::atomic<bool> settingsSaveRunning;
// A change came while a save was running: that save must not clear settingsChanged.
extern std::atomic<bool> settingsChangedDuringSave;
// The last save did not reach the file (it failed, or it was skipped on a full drive): the file
// holds older settings than the program until a save writes it. That save cleared settingsChanged
// all the same, so that a full or read-only drive is tried again only after the next change, or
// by the end of the run, and not at every tick or close of the calendar.
extern std::atomic<bool> settingsSaveFailed;

// The one way to mark the settings as changed after assigning one.
void markSettingsChanged();

// Settings the file does not hold yet: marked as changed, or left over by a save that did not
// write. The end of the run saves them.
bool areSettingsUnwritten();

// Starts a save: false when one runs already, the test and the set being one step, so that two
// threads never save at the same time. Clears settingsChangedDuringSave.
bool beginSettingsSave();
// Ends the save begun by beginSettingsSave, written to the file or not (i_written): it clears
// settingsChanged unless a change came while it ran, and records in settingsSaveFailed whether the
// file missed the settings.
void endSettingsSave(bool i_written);
// Ends a save begun by beginSettingsSave that wrote nothing, the flags as they are.
void releaseSettingsSave();

#pragma once

#include <atomic>
#include <functional>

// What the background timer (RealThreadTimers::onTick) and the GUI thread share for saving the
// calendar and the settings. The timer never waits for the GUI thread and never touches a widget:
// it asks the GUI thread by a posted call to prepare a save (the calendar file's bytes, the
// settings' texts), writes what was prepared at a later tick and posts the report back. While the
// run is read-only after a take-over, the copy that keeps its events (UnsavedAfterTakeOver.h) is
// written in place of the calendar file, at the same pace.

// --- the values shared with the GUI thread -------------------------------------------------------

// Set by the exit before it stops the thread: a tick then does nothing.
extern std::atomic<bool> backgroundTimerStop;
// Keeps two ticks apart.
extern std::atomic<bool> backgroundTickRunning;
// Ticks since the last calendar or settings save.
extern std::atomic<int> dataSaveTickCount;
extern std::atomic<int> settingsSaveTickCount;
// 1: periodic (the calendar after dataSaveTicks, the settings after settingsSaveTicks ticks);
// 0: at the next tick.
extern std::atomic<int> dataSaveMode;
extern std::atomic<int> settingsSaveMode;

inline constexpr int dataSaveTicks = 80;
inline constexpr int settingsSaveTicks = 75;
inline constexpr int numberedBackupChanges = 5;

// Ask for a save at the next tick.
void requestImmediateDataSave();
void requestImmediateSettingsSave();

// --- the hand-over -------------------------------------------------------------------------------

// How the timer thread hands a call to the GUI thread; the main view installs it. Without one
// the thread asks for nothing and so saves nothing.
using GuiCall = std::function<void()>;
using GuiCallPoster = std::function<void(GuiCall)>;
// Installs i_poster and returns the one it replaces.
GuiCallPoster setGuiCallPoster(GuiCallPoster i_poster);

// GUI thread: prepares a calendar save for the thread to write (the answer to its request, and the
// exit's final job). Nothing when nothing needs saving or the save cannot run now; a save that
// could not be prepared although the data changed is tried again at the next change or after
// dataSaveTicks ticks (at the next change only, where the user put the saves off).
void prepareBackgroundDataSave();
// GUI thread: takes the settings' texts for the thread to write.
void prepareBackgroundSettingsSave();

// The calendar data still wait for a save that was asked for: changed and writable, and an
// immediate request, a prepared job or a running save is there.
bool isDataSaveAwaited();
// The settings still wait for a save: a snapshot is taken and not yet written, or one runs.
bool isSettingsSaveAwaited();
// Nothing is left to save: the calendar data and the settings are saved or need no saving.
bool isNothingLeftToSave();

// After the thread has been stopped and joined, on the GUI thread: writes what was prepared and
// not yet written (i_write false drops it; the data then stay marked as changed) and reports it.
void finishPreparedSavesAfterStop(bool i_write);

// A fresh start of the shared state (tests, and a new run of the thread).
void resetBackgroundSaveState();

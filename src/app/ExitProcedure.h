#pragma once

#include "foundation/InstalledHook.h"

#include <optional>

// Closing the main window, hiding it to the tray and the orderly exit. The exit asks the
// background thread for a last save of the calendar and the settings, waits for it while the
// thread's posted calls still run, lets the user choose when data are still unsaved, and only then
// stops the thread, frees the arrays and gives up the calendar file's lock.

// The user asked to end the program (the exit commands, Ctrl+Q, a signal to end); the close
// decision reads it.
extern bool exitRequested;
// A signal to end came: the exit asks nothing (more).
extern bool endSignalReceived;

// The steps of hiding and exiting that touch windows, the thread and the store. The program's
// main frame uses these; tests record or replace them.
class ExitSteps {
public:
    virtual ~ExitSteps() = default;

    // One round of waiting: 50 ms in which the GUI thread handles everything but user input, so
    // that what the background thread posts still runs.
    virtual void waitRound();
    // Shows the box that asks the user to wait for the save, registered with the background
    // thread, which ends it; returns once it is ended.
    virtual void showSaveWaitBox(bool i_dataUnsaved);
    virtual void stopGuiTimers();
    // Stops the background thread and waits for it to end.
    virtual void stopBackgroundThread();
    virtual void freeEventArrays();
    virtual void deleteLockFile();
    // Keeps the main window's placement in the settings, when there is a main window.
    virtual void recordWindowPlacement() {}
    // Hides the main window to the tray; where the desktop has no tray, minimises it instead and
    // says so once.
    virtual void hideMainWindowToTray() {}
    virtual void removeTrayIcon() {}
};

// Rounds of waitRound, and the waiting after which the save-wait box comes.
inline constexpr int saveWaitRoundMs = 50;
inline constexpr int saveWaitMaxRounds = 360;
inline constexpr int saveWaitBoxAfterMs = 2500;

// The close of the main window (close box, Alt+F4, the exit commands). Hides to the tray when the
// settings redirect the close box there and no exit was asked for; asks before ending when the
// exit hint is on. Returns the exit code when the program is to end, nothing when it runs on.
std::optional<int> onMainFrameClose(ExitSteps& io_steps);

// Hides the main window to the tray after the user's consent; first asks the background thread
// for a save of changed data and waits for it. i_fromCloseButton: called by the close decision.
void minimizeToTray(ExitSteps& io_steps, bool i_fromCloseButton);

// The orderly exit; returns the exit code (0). i_mayAsk: the user may be asked what to do about
// data that could not be saved; without (the end on a signal), they stay unsaved.
int exitProcedure(ExitSteps& io_steps, bool i_mayAsk);

// The exit procedure has run; the program ends.
bool hasExitProcedureRun();
// A new run of the application object: no exit asked for or run yet.
void resetExitState();

// Ends an open cloud connection at exit; the cloud catalogue installs it.
extern InstalledHook<> cloudDisconnectAtExit;

#pragma once

#include "foundation/InstalledHook.h"

#include <string>

// The work of other parts of the program that the GUI timers (CheckTimerEvents) run. Each part
// installs its function here at start-up; until then the timer skips that step.
namespace timerWork {

// Timer 1, every tick once the views are ready: rebuilds the status line's clock pane.
extern InstalledHook<> updateStatusClock;
// Timer 1, every tick: empties the status line's message when its expiry time has passed.
extern InstalledHook<> expireStatusLineMsg;
// Sets the status line's message (active) and rebuilds the status line forced.
extern InstalledHook<const std::string&> showStatusLineMsg;
// Empties the status line's message; the argument forces the rebuild.
extern InstalledHook<bool> clearStatusLineMsg;
// Timer 1: the reminder scan with its kind (3: normal and serial events).
extern InstalledHook<int> checkDueReminders;
// Timer 1, after a change of day once the calendar is loaded: the view shows today
// (Navigation::showDateInCalView with today, flag 1, position 0.3) and becomes the frame's active view.
extern InstalledHook<> showTodayAfterDayChange;
// Timer 2: the quick info of the active controller.
extern InstalledHook<> showQuickInfo;
// Timer 2: the navigation pane follows a pan of the view that asked for it.
extern InstalledHook<> followViewInNavPane;
// Timer 2: clears the active controller's timed status message (StatusMsg) once it has expired.
extern InstalledHook<> expireTimedStatusMsg;
// Timer 4: the view comes back after printing.
extern InstalledHook<> restoreAfterPrint;
// Timer 5: drops an idle cloud connection.
extern InstalledHook<> dropIdleCloudConnection;

}  // namespace timerWork

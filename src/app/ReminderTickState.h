#pragma once

#include "event/ReminderScanGuard.h"

#include <cstdint>

// What the reminder scan and the GUI timers share about the next reminder check and the notice
// of due reminders while dialogs are open. GUI thread only.

// The monotonic clock at which a check is wanted (requestReminderCheckSoon), 0 for none.
extern std::int64_t reminderCheckDeadline;
// A check runs; another one waits.
extern bool reminderCheckBusy;
// A check could not run at once and is left to the next tick.
extern bool reminderCheckDeferred;

// The notice of due reminders in the status line: 0 none, 1 running since dueNoticeClock, 2 its
// time is over, 3 the explicit question was shown and it waits until the dialogs are closed.
extern int dueNoticeState;
extern std::int64_t dueNoticeClock;
extern int dueNoticeCount;

inline constexpr int dueNoticeDurationMs = 30000;
inline constexpr int reminderCheckSoonMs = 5000;
// Both normal and serial events.
inline constexpr int allRemindersCheckKind = 3;

// Asks for a reminder check at the first tick 5 s or more from now (after an import, after
// opening a calendar file).
void requestReminderCheckSoon();

// The notice in the status line: the number of due reminders and, i_withCountdown, the seconds
// until the explicit question.
void showDueReminderNotice(bool i_withCountdown);
// The explicit question to close the open dialogs.
void askToCloseDialogsForReminders();

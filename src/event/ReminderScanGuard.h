#pragma once

#include <atomic>

// The flags of the due-reminder check that reach below the program's shell.

// A reminder check runs (or reminder switches are applied): no second check starts, and no save
// writes the calendar, so that no event with a half-written reminder state is stored.
extern std::atomic<bool> reminderCheckRunning;
// Set while the reminders of many events are switched: the check keeps out.
extern std::atomic<bool> remindersSuppressed;
// An alarm dialog was closed without an answer: only open reminders are shown, and no remind-again
// moment makes a reminder due, until "Fällige Erinnerungen anzeigen" clears it.
extern bool remindersAborted;
// A check asked for (the kind passed to the reminder scan), 0 for none; set when reminders may
// have changed, also by the store when the shown period moves. GUI thread only.
extern int pendingReminderCheckKind;
// The kind that scans the display array: what a moved period may bring into view.
inline constexpr int displayedRemindersCheckKind = 1;

// Holds both flags while reminder switches are applied, and releases them however the holder
// ends. The check runs on the same thread as the switches, so waiting for it could never end:
// a running check makes the hold fail instead.
class ReminderSwitchHold {
public:
    ReminderSwitchHold();
    ~ReminderSwitchHold();
    ReminderSwitchHold(const ReminderSwitchHold&) = delete;
    ReminderSwitchHold& operator=(const ReminderSwitchHold&) = delete;

    // False when the check ran already; nothing is held then.
    bool isHeld() const { return held; }

private:
    bool held = false;
};

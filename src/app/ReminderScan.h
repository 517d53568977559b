#pragma once

class Event;
class QorDateTime;

// The due-reminder check of the GUI thread: it finds the events whose reminder is due, shows each
// in the alarm dialog, one after the other, and writes the answers back (showReminderAlarm).

// Guards scanEventsForDueReminders against a second run while its dialog runs its own loop.
extern bool reminderScanRunning;

// Kind 1 scans the view's display array when its period reaches beyond the reminder window (so
// reminders of older events are found there), kind 2 the reminder arrays of the window, kind 3
// both. Nothing while a check runs or reminders are suppressed, nor without a document.
void checkDueReminders(int i_kind);

// Scans one array (i_set 0 the display array, 1 the reminder array) and shows its due reminders;
// sets *o_changed when anything was shown or changed. The array is looked up again from the set
// after a dialog that changed the events.
void scanEventsForDueReminders(Event* i_array, int i_lastIdx, bool* o_changed, int i_set);

// "Fällige Erinnerungen anzeigen" (command and Ctrl+Shift+E): the reminders put off with the
// dialog are shown again; the check runs at once when it can, else at the next tick of the timer.
void showDueRemindersNow();

// The start's state of the check: nothing runs, nothing is put off or suppressed.
void resetReminderCheckState();

// The local clock with its seconds; today follows it.
QorDateTime readNow();

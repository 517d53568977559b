#pragma once

class Event;
class QorDateTime;

// The alarm dialog as the reminders of the program are shown: the status line makes room, the
// beep sounds when wanted, the dialog runs, and the answer is written back. The arguments and the
// result are those of showReminderAlarm.
int showReminderAlarmInDialog(const QorDateTime& i_eventStart, const QorDateTime& i_alarm, const QorDateTime& i_now,
                              Event& io_event, int i_numFurther, int i_dueKind, bool i_closingAllowed,
                              bool* o_edited);

// At start-up: the reminders found by the load and by the check show in the alarm dialog, and
// timer 1 runs the check.
void installReminderAlarms();

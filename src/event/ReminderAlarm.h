#pragma once

class Event;
class QorDateTime;

// Shows one due reminder and writes the answer back into the event and its stored record:
// i_eventStart the start of the reminded occurrence, i_alarm its reminder moment, i_now the moment
// of the check, i_numFurther the due reminders after this one, i_dueKind 1 (the reminder moment
// was reached) or 2 (the remind-again moment), i_closingAllowed whether the dialog may be closed
// without an answer. Returns 6 (first button), 7 (second button) or 2 (closed); o_edited tells
// that the event was changed through the dialog. The alarm dialog installs itself here at
// start-up; until then nothing is shown and the result is 2.
using ReminderAlarmFn = int (*)(const QorDateTime& i_eventStart, const QorDateTime& i_alarm, const QorDateTime& i_now,
                                Event& io_event, int i_numFurther, int i_dueKind, bool i_closingAllowed,
                                bool* o_edited);

// The result of an alarm dialog closed without an answer.
inline constexpr int closedResult = 2;

void setReminderAlarmHandler(ReminderAlarmFn i_handler);
int showReminderAlarm(const QorDateTime& i_eventStart, const QorDateTime& i_alarm, const QorDateTime& i_now,
                      Event& io_event, int i_numFurther, int i_dueKind, bool i_closingAllowed, bool* o_edited);

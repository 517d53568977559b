#pragma once

class Event;
class QorDateTime;

// Shows one due reminder at once and writes its reminder state back into the event. The
// reminder dialog installs itself here; until then nothing is shown.
using ReminderAlarmFn = void (*)(const QorDateTime& i_alarm, const QorDateTime& i_now, Event& io_event);

void setReminderAlarmHandler(ReminderAlarmFn i_handler);
void showReminderAlarm(const QorDateTime& i_alarm, const QorDateTime& i_now, Event& io_event);

#include "event/ReminderAlarm.h"

namespace {

ReminderAlarmFn installedHandler = nullptr;

}  // namespace

void setReminderAlarmHandler(ReminderAlarmFn i_handler)
{
    installedHandler = i_handler;
}

void showReminderAlarm(const QorDateTime& i_alarm, const QorDateTime& i_now, Event& io_event)
{
    if (installedHandler != nullptr)
        installedHandler(i_alarm, i_now, io_event);
}

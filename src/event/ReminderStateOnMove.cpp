#include "event/ReminderStateOnMove.h"

#include "event/Event.h"
#include "event/PastAlarmActivation.h"

namespace {

QorDateTime startMomentOf(const Event& i_event)
{
    return QorDateTime(i_event.startDate, i_event.startTime, i_event.hasTime);
}

}  // namespace

void updateReminderStateOnDateChange(Event& io_moved, const Event& i_before, int i_numEvents)
{
    QorDateTime now;
    now.setToNow();
    now = QorDateTime(now.getDate(), now.getTime(), now.getHasTime());  // seconds 0
    const QorDateTime moment = io_moved.getAlarmDateTime(io_moved.startDate, true);
    const QorDateTime oldStart = startMomentOf(i_before);
    const QorDateTime newStart = startMomentOf(io_moved);
    if (oldStart < newStart && !(moment < now) && io_moved.alarmShowState == 0) {
        io_moved.alarmShowState = 1;
    } else if (newStart < oldStart && !(now < moment) && io_moved.alarmShowState == 1) {
        // The question's wording follows whether the reminder is off; a pasted event's is on, so the
        // box speaks of a passed moment also when the event now falls on this very minute.
        const bool isReminderOff = !io_moved.doShowAlarm;
        if (askActivatePastAlarm(io_moved, isReminderOff, ALARM_MODE_ON, i_numEvents, false) == ALARM_ON_PAST)
            io_moved.alarmShowState = 0;
        else
            io_moved.doShowAlarm = false;
    }
}

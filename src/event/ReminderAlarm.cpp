/*
 * Hands a due reminder to whichever dialog function was installed, so that callers do not depend
 * on the dialog.
 */
#include "event/ReminderAlarm.h"

namespace {

ReminderAlarmFn installedHandler = nullptr;

}  // namespace

void setReminderAlarmHandler(ReminderAlarmFn i_handler)
{
    installedHandler = i_handler;
}

int showReminderAlarm(const QorDateTime& i_eventStart, const QorDateTime& i_alarm, const QorDateTime& i_now,
                      Event& io_event, int i_numFurther, int i_dueKind, bool i_closingAllowed, bool* o_edited)
{
    if (o_edited != nullptr)
        *o_edited = false;
    // Tested after o_edited is cleared, so the caller has a defined value even without a handler.
    if (installedHandler == nullptr)
        return closedResult;
    return installedHandler(i_eventStart, i_alarm, i_now, io_event, i_numFurther, i_dueKind, i_closingAllowed,
                            o_edited);
}

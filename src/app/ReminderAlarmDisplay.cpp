#include "app/ReminderAlarmDisplay.h"

#include "app/AlarmDialog.h"
#include "app/GuiTimerWork.h"
#include "app/ReminderAnswer.h"
#include "app/ReminderScan.h"
#include "datetime/QorDateTime.h"
#include "event/ReminderAlarm.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QApplication>

namespace {

// The status line shows no mode text and no message while the reminder is shown.
void clearStatusLineForAlarm()
{
    if (activeViewController != nullptr)
        activeViewController->clearStatusModeText();
    statusLineMsg.clear();
    isStatusLineMsgSet = false;
    updateStatusLine(true);
}

}  // namespace

int showReminderAlarmInDialog(const QorDateTime& i_eventStart, const QorDateTime& i_alarm, const QorDateTime& i_now,
                              Event& io_event, int i_numFurther, int i_dueKind, bool i_closingAllowed,
                              bool* o_edited)
{
    clearStatusLineForAlarm();
    if (CfgVars::doPlayBeepOnAlarm)
        QApplication::beep();
    AlarmDialogOutcome outcome;
    {
        AlarmDialog dialog;
        // The texts tell the distance from the moment this dialog is made, not from the scan's
        // start: an earlier dialog of the same scan may have stood open for a while.
        fillAlarmDialogTexts(dialog, i_eventStart, readNow(), io_event, i_numFurther, i_dueKind, i_closingAllowed);
        dialog.doModal();
        outcome = {dialog.getResult(), dialog.edited, dialog.deletedByEdit};
    }
    writeBackReminderAnswer(outcome, i_alarm, i_now, io_event, i_dueKind);
    if (o_edited != nullptr)
        *o_edited = outcome.edited;
    return outcome.result;
}

void installReminderAlarms()
{
    setReminderAlarmHandler(&showReminderAlarmInDialog);
    timerWork::checkDueReminders.install(checkDueReminders);
}

/*
 * Turns the outcome of the alarm dialog into new reminder state on the event and on the stored
 * record its serDef points at. An edit is taken over first, because the later decisions read the
 * event's fields. Then the show state, the moment of the answer and the remind-again moment are
 * settled on the event, and writeToStoredRecord carries them over. An edited event that was not
 * deleted goes to the document last.
 */
#include "app/ReminderAnswer.h"

#include "app/ReminderKey.h"
#include "datetime/QorDateTime.h"
#include "event/ReminderAlarm.h"
#include "messages/TrayAndExitQuestions.h"
#include "entry/EntryGlobals.h"
#include "event/Event.h"
#include "event/ReminderScanGuard.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

namespace {

constexpr int firstButton = 6;
constexpr int secondButton = 7;

const QorDateTime noMoment(CDate(nullDate), QorTime(0), false);

bool hasStoredRecord(const Event& i_event)
{
    // rebindStoredRecord points serDef at the event itself when no record is found, which counts
    // as having none.
    return i_event.serDef != nullptr && i_event.serDef != &i_event;
}

// The local clock to the minute.
QorDateTime nowToTheMinute()
{
    QorDateTime now;
    now.setToNow();
    return QorDateTime(now.getDate(), now.getTime(), true);
}

// The edit made through the dialog becomes the shown event; the stored record it points at is
// looked up again, as the edit rebuilt the arrays.
void takeOverEdit(Event& io_event)
{
    if (lastEditedEvent.evType != INVALID_ETYPE) {
        io_event.copyDataFrom(lastEditedEvent);
        io_event.copyTextsFrom(lastEditedEvent);
        lastEditedEvent = emptyEvent;
    }
    rebindStoredRecord(io_event);
}

void setInBoth(Event& io_event, void (*i_set)(Event&))
{
    i_set(io_event);
    if (hasStoredRecord(io_event))
        i_set(*io_event.serDef);
}

// The reminder stays on with a remind-again moment, or goes off.
void decideReminderOnOrOff(Event& io_event, bool i_again, bool i_closed, bool i_reopened, bool i_selFuture,
                           int i_dueKind, const QorDateTime& i_alarm, const QorDateTime& i_now)
{
    const bool hasAgainMoment = !io_event.nextAlarmDT.getDate().isNullDate();
    // A reminder still in the future that came up through its remind-again moment stays on, so
    // that it shows again at its regular moment.
    if (!i_again && !i_reopened && !i_closed && (!i_selFuture || !hasAgainMoment)) {
        io_event.doShowAlarm = false;
        io_event.nextAlarmDT = noMoment;
        return;
    }
    io_event.doShowAlarm = true;
    // Closing a reminder shown for its remind-again moment (kind 2) renews that moment; closing
    // one shown for its regular moment (kind 1) leaves nextAlarmDT as it is.
    if (i_again || (i_closed && i_dueKind == 2)) {
        const QorDateTime start(io_event.startDate, io_event.startTime, io_event.hasTime);
        const bool remindOfLastPast =
            io_event.evType == SERIAL_ETYPE && CfgVars::doShowAlarmForLastEvtInThePast && start < i_now;
        io_event.nextAlarmDT = remindOfLastPast ? i_alarm : i_now;
    } else if (!i_closed) {
        io_event.nextAlarmDT = noMoment;
    }
}

void writeToStoredRecord(Event& io_event, bool i_switchedOff)
{
    if (!hasStoredRecord(io_event))
        return;
    Event& stored = *io_event.serDef;
    if (io_event.evType == NORMAL_ETYPE && io_event.mainType == APP_MTYPE) {
        stored.doShowAlarm = io_event.doShowAlarm;
        stored.lastAlarmDT = noMoment;
    } else if (io_event.startDate == io_event.getLastSubEventDate() && i_switchedOff) {
        // Only the last date of a series switches the stored record off; an earlier occurrence
        // that went off must not silence the later ones.
        stored.doShowAlarm = false;
        stored.lastAlarmDT = noMoment;
    } else {
        stored.lastAlarmDT = io_event.lastAlarmDT;
    }
    stored.alarmShowState = io_event.alarmShowState;
    stored.nextAlarmDT = io_event.nextAlarmDT;
}

}  // namespace

bool isRemindAgainAnswer(int i_result)
{
    // With defaultRemindButtonIdx 1 the answer 6 asks again, with 0 the answer 7; the result 2
    // does so in neither case.
    return (CfgVars::defaultRemindButtonIdx == 1 && i_result == firstButton) ||
           (CfgVars::defaultRemindButtonIdx == 0 && i_result == secondButton);
}

void writeBackReminderAnswer(const AlarmDialogOutcome& i_outcome, const QorDateTime& i_alarm,
                             const QorDateTime& i_now, Event& io_event, int i_dueKind)
{
    // Must come first: it renews serDef, through which the steps below write.
    if (i_outcome.edited)
        takeOverEdit(io_event);
    const bool closed = i_outcome.result == closedResult;
    if (!closed)
        setInBoth(io_event, [](Event& io_record) { io_record.alarmAgain = false; });
    const bool again = isRemindAgainAnswer(i_outcome.result);
    const QorDateTime selectedAlarm = io_event.getAlarmDateTime(io_event.selSubEventDate, false);
    const bool selFuture = selectedAlarm > i_now;

    bool reopened = false;
    if (closed) {
        // While remindersAborted is set the scan shows only state 1, so state 2 holds this
        // reminder back until that flag is cleared.
        if (i_dueKind == 1)
            io_event.alarmShowState = 2;
    } else {
        // An edit reopens the reminder when it moves the moment past both the check and the one
        // shown: shown for 10:00, checked at 10:05, edited to 11:00.
        reopened = i_outcome.edited && io_event.doShowAlarm && selFuture && selectedAlarm > i_alarm;
        if (reopened)
            io_event.alarmShowState = 1;
        else if (!(i_alarm > i_now) && io_event.evType == NORMAL_ETYPE)
            io_event.alarmShowState = 0;
        else if (!(i_alarm > i_now) && io_event.evType == SERIAL_ETYPE && io_event.alarmShowState == 2)
            io_event.alarmShowState = 1;
        const QorDateTime answered = nowToTheMinute();
        io_event.lastAlarmDT = answered;
        if (hasStoredRecord(io_event))
            io_event.serDef->lastAlarmDT = answered;
    }
    if (hasStoredRecord(io_event))
        io_event.serDef->selSubEventDate = io_event.selSubEventDate;

    decideReminderOnOrOff(io_event, again, closed, reopened, selFuture, i_dueKind, i_alarm, i_now);
    const bool switchedOff = !io_event.doShowAlarm;
    if (closed) {
        remindersAborted = true;
        if (CfgVars::doShowAlarmAbortHint)
            showRemindersAbortedHint();
    }
    // For a series the moment of the check replaces the answer's moment, also after a close; this
    // must precede writeToStoredRecord, which copies it.
    if (io_event.evType == SERIAL_ETYPE)
        io_event.lastAlarmDT = i_now;
    writeToStoredRecord(io_event, switchedOff);

    // A deleted event must not be put back into the document.
    if (i_outcome.edited && !i_outcome.deleted && curDocBase != nullptr) {
        const Event* stored = hasStoredRecord(io_event) ? io_event.serDef : nullptr;
        curDocBase->replaceStoredEventByUid(stored, Event(io_event));
        markEventDataModified();
    }
}

/*
 * Finds the due reminders in the display array or the reminder array and shows them one after
 * another. checkDueReminders chooses the arrays, and scanEventsForDueReminders walks one of them,
 * giving showReminderAlarm a copy of each record. Afterwards it copies the reminder state back or,
 * if the array was rebuilt, starts the walk again without the occurrences already shown. While
 * another dialog is open it only arms a notice. A close without an answer ends the walk and puts
 * the remaining due reminders off.
 */
#include "app/ReminderScan.h"

#include "app/ReminderAnswer.h"
#include "app/ReminderArrays.h"
#include "app/ReminderKey.h"
#include "app/ReminderTickState.h"
#include "app/StartupProcedure.h"
#include "datetime/DisplayPeriod.h"
#include "datetime/QorDateTime.h"
#include "messages/OpenDialogCount.h"
#include "event/Event.h"
#include "event/EventReminders.h"
#include "event/ReminderAlarm.h"
#include "event/ReminderScanGuard.h"
#include "foundation/FlagHold.h"
#include "platform/Clock.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <optional>
#include <vector>

bool reminderScanRunning = false;

namespace {

constexpr int displaySet = 0;

// The array of a set as it is now.
struct ScannedArray {
    Event* records = nullptr;
    int lastIdx = -1;
};

ScannedArray arrayOfSet(int i_set)
{
    EventArray& array = i_set == displaySet ? dispEvtArray : remindEvtArray;
    const bool built = i_set == displaySet ? isDispEvtArrayBuilt : isRemindEvtArrayBuilt;
    // An array that exists but is not built counts as empty; with lastIdx -1 the loops over it do
    // nothing.
    if (!array.exists() || !built)
        return {};
    return {array.data(), i_set == displaySet ? lastDispEvtIdx : lastRemindEvtIdx};
}

// The arrays of the set built anew from the stored events; empty without a document.
ScannedArray rebuildSet(int i_set)
{
    if (curDocBase == nullptr)
        return {};
    if (i_set == displaySet)
        curDocBase->rebuildEventArrays(true, false);
    else
        rebuildReminderArrays(*curDocBase, readToday());
    return arrayOfSet(i_set);
}

unsigned generationOf(int i_set)
{
    // Only the display array has a generation here; for the reminder array the constant 0 never
    // reports a rebuild, so an edit alone does.
    return i_set == displaySet ? dispEvtArrayGeneration : 0;
}

// A series occurrence whose series has a later occurrence with a reminder moment already reached:
// of several passed occurrences only the latest reminds.
bool isPassedOver(const Event& i_event, const QorDateTime& i_now)
{
    if (i_event.serAppType != SER_APP_ELEM)
        return false;
    // The next occurrence as the calendar shows it: a series kept in another zone moves on the clock.
    const std::optional<QorDateTime> nextStart = i_event.getNextOccurrenceStart(i_event.startDate, PLT_LIMIT_TO_ACT_PERIOD);
    if (!nextStart)
        return false;
    // In a weekly series reminding one day ahead, Monday's occurrence is passed over once the next
    // Sunday's reminder moment is reached; the exact moment counts as reached.
    return !(getAlarmDateTimeFor(i_event.alarmPrespan, i_event.prespanUnit, nextStart->getDate(),
                                 nextStart->getTime()) > i_now);
}

int countDueReminders(const ScannedArray& i_array, const QorDateTime& i_now)
{
    int count = 0;
    for (int i = 0; i <= i_array.lastIdx; ++i) {
        const Event& record = i_array.records[i];
        int kind = 0;
        // Unlike isShownNow, this does not look at remindersAborted itself, so the count can
        // include reminders that are held back.
        if (record.doShowAlarm && record.checkAlarmDue(i_now, kind) && !isPassedOver(record, i_now))
            ++count;
    }
    return count;
}

// Whether the record's reminder is to be shown now, and by which due kind.
bool isShownNow(const Event& i_event, const QorDateTime& i_now, int& o_kind)
{
    if (!i_event.doShowAlarm)
        return false;
    // After an abort only state 1 shows; otherwise every state but 0, so reminders put off with
    // state 2 come back once remindersAborted is cleared.
    if (remindersAborted ? i_event.alarmShowState != 1 : i_event.alarmShowState == 0)
        return false;
    const QorDateTime alarm = i_event.getAlarmDateTime(i_event.startDate, false);
    // A reminder whose regular moment is still ahead can be due only through a remind-again
    // moment.
    if (alarm > i_now && i_event.nextAlarmDT.getDate().isNullDate())
        return false;
    // Unless reminders were aborted, a put-off occurrence (state 2) shows even when a later one
    // has been reached.
    if (isPassedOver(i_event, i_now) && (remindersAborted || i_event.alarmShowState != 2))
        return false;
    return i_event.checkAlarmDue(i_now, o_kind);
}

void copyReminderState(const Event& i_from, Event& io_to)
{
    io_to.doShowAlarm = i_from.doShowAlarm;
    io_to.alarmShowState = i_from.alarmShowState;
    io_to.alarmAgain = i_from.alarmAgain;
    io_to.nextAlarmDT = i_from.nextAlarmDT;
    io_to.lastAlarmDT = i_from.lastAlarmDT;
    io_to.selSubEventDate = i_from.selSubEventDate;
}

// The index of the key's record, or of the first record on or after its date.
int indexOfKey(const ScannedArray& i_array, const ReminderKey& i_key)
{
    // Stays at lastIdx + 1 when nothing matches or follows, so putOffRemaining then has nothing to
    // walk.
    int firstOnOrAfter = i_array.lastIdx + 1;
    for (int i = 0; i <= i_array.lastIdx; ++i) {
        const Event& record = i_array.records[i];
        if (i_key.matches(record))
            return i;
        if (firstOnOrAfter > i_array.lastIdx && !(record.startDate < i_key.date))
            firstOnOrAfter = i;
    }
    return firstOnOrAfter;
}

// The dialog was closed without an answer: this and every further due reminder waits.
void putOffRemaining(const ScannedArray& i_array, int i_from, const QorDateTime& i_now)
{
    for (int i = i_from; i <= i_array.lastIdx; ++i) {
        Event& record = i_array.records[i];
        int kind = 0;
        // A record without a reminder has none to wait; the reminder array holds no occurrences of
        // such series either.
        if (!record.doShowAlarm || !record.checkAlarmDue(i_now, kind))
            continue;
        record.alarmShowState = 2;
        // The arrays are built anew from the stored events, so a state kept only in the array
        // would be lost.
        if (record.serDef != nullptr)
            record.serDef->alarmShowState = 2;
    }
}

void armDueNotice(int i_count)
{
    dueNoticeState = 1;
    // The monotonic clock keeps the time measured from here independent of changes to the wall
    // clock.
    dueNoticeClock = platform::clock().monotonicMs();
    dueNoticeCount = i_count;
}

bool isShownKey(const std::vector<ReminderKey>& i_shown, const Event& i_event)
{
    return std::any_of(i_shown.begin(), i_shown.end(),
                       [&](const ReminderKey& i_key) { return i_key.matches(i_event); });
}

bool isDisplayPeriodBeyondWindow(const CDate& i_today)
{
    // The reminder window covers last year to next year, so the display array needs its own scan
    // only when it reaches outside, such as into January two years ahead.
    return displayPeriod.start < reminderWindowStart(i_today) || displayPeriod.end > reminderWindowEnd(i_today);
}

}  // namespace

void scanEventsForDueReminders(Event* i_array, int i_lastIdx, bool* o_changed, int i_set)
{
    // Keeps a scan requested while a dialog is open from walking the same arrays.
    const FlagHold hold(reminderScanRunning);
    if (!hold.held() || i_array == nullptr || arrayOfSet(i_set).records == nullptr)
        return;
    ScannedArray array{i_array, i_lastIdx};
    // Read once, so that every reminder of this walk is judged by the same moment, however long a
    // dialog stays open.
    const QorDateTime now = readNow();
    int count = countDueReminders(array, now);
    bool shownAny = false;
    // What was shown: after an edit the arrays are new, and the walk starts again without them.
    std::vector<ReminderKey> shownKeys;

    for (int i = 0; i <= array.lastIdx; ++i) {
        Event& record = array.records[i];
        int kind = 0;
        if (isShownKey(shownKeys, record) || !isShownNow(record, now, kind))
            continue;
        // Tested only after a reminder to show was found, so the notice is not armed for nothing;
        // count leaves out those already shown.
        if (openDialogCount > 0) {
            armDueNotice(count);
            break;
        }
        const QorDateTime eventStart(record.startDate, record.startTime, true);
        const QorDateTime alarm = record.getAlarmDateTime(record.startDate, false);
        // Taken before the dialog, because record may refer to replaced storage afterwards and
        // must not be read once isRebuilt is true.
        const ReminderKey key = ReminderKey::of(record);
        const unsigned generation = generationOf(i_set);
        // The dialog works on a copy: an edit through it rebuilds the array under the record.
        Event shown(record);
        bool edited = false;
        const int result = showReminderAlarm(eventStart, alarm, now, shown, count - 1, kind, true, &edited);
        shownAny = true;
        shownKeys.push_back(key);
        // A remind-again answer without an edit does not by itself make the caller refresh the
        // views; the events are still marked modified below.
        if (!isRemindAgainAnswer(result) || edited)
            *o_changed = true;
        --count;

        const bool isRebuilt = edited || generation != generationOf(i_set);
        if (isRebuilt) {
            array = rebuildSet(i_set);
            if (array.records == nullptr)
                break;
        } else {
            copyReminderState(shown, record);
        }
        if (result == closedResult) {
            // After a rebuild i belongs to the old array, so the place is found again by the key.
            putOffRemaining(array, isRebuilt ? indexOfKey(array, key) : i, now);
            *o_changed = true;
            break;
        }
        // The loop's ++i makes this 0. The restarts come to an end because each shown key is
        // skipped from then on.
        if (isRebuilt)
            i = -1;
    }
    if (shownAny) {
        dueNoticeState = 0;
        markEventDataModified();
    }
}

// Kind 1 checks the display array, 2 the reminder array and 3 both.
void checkDueReminders(int i_kind)
{
    if (reminderCheckRunning || remindersSuppressed)
        return;
    const FlagHold hold(reminderCheckRunning);
    if (!hold.held() || curDocBase == nullptr)
        return;
    const CDate today = readToday();
    bool changed = false;
    if ((i_kind == 1 || i_kind == 3) && isDisplayPeriodBeyondWindow(today)) {
        const ScannedArray display = arrayOfSet(displaySet);
        scanEventsForDueReminders(display.records, display.lastIdx, &changed, displaySet);
    }
    // The document and the day are read again, as dialogs of the first scan may have stood open in
    // between.
    if ((i_kind == 2 || i_kind == 3) && eventArraysReady && curDocBase != nullptr &&
        refreshReminderArrays(*curDocBase, readToday())) {
        const ScannedArray reminders = arrayOfSet(1);
        scanEventsForDueReminders(reminders.records, reminders.lastIdx, &changed, 1);
    }
    if (!changed)
        return;
    markEventDataModified();
    if (activeViewController != nullptr && viewsReady)
        activeViewController->refreshAfterChange(0, 0, false, false, 0, false);
}

void showDueRemindersNow()
{
    // Cleared even when the check is deferred, so that reminders put off by a close can show in
    // the later check.
    remindersAborted = false;
    if (openDialogCount > 0 || reminderCheckRunning || reminderCheckBusy || eventStoreBusyCount > 0 ||
        !viewsReady || !isViewDrawnOnce) {
        reminderCheckDeferred = true;
        return;
    }
    // Sends a call made while a dialog of this check is open into the deferring branch above.
    reminderCheckBusy = true;
    checkDueReminders(allRemindersCheckKind);
    reminderCheckBusy = false;
}

// Must not be called during a check: with the running flags cleared, a second one could start over
// the same arrays.
void resetReminderCheckState()
{
    reminderCheckRunning = false;
    reminderScanRunning = false;
    remindersSuppressed = false;
    remindersAborted = false;
}

QorDateTime readNow()
{
    readToday();
    const platform::BrokenDownTime local = platform::clock().localNow();
    return QorDateTime(CDate(local.day, local.month, local.year), QorTime(local.hour, local.minute), local.second);
}

#include "views/ViewBase.h"

#include "event/PastAlarmActivation.h"
#include "event/ReminderScanGuard.h"
#include "foundation/Cp1252.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

namespace {

constexpr int busyMsgDurationMs = 5000;

}  // namespace

void ViewBase::reminderOn()
{
    setReminderOnSelected(ALARM_MODE_ON);
}

void ViewBase::reminderOff()
{
    setReminderOnSelected(ALARM_MODE_OFF);
}

void ViewBase::toggleReminder()
{
    setReminderOnSelected(ALARM_MODE_TOGGLE);
}

void ViewBase::setReminderOnSelected(int i_mode)
{
    const int numSelected = static_cast<int>(selEvtList.getCount());
    if (numSelected == 0 || currentDoc == nullptr)
        return;
    {
        const ReminderSwitchHold hold;
        // A running check would be waited for in vain on this thread: the user gives the command again.
        if (!hold.isHeld()) {
            showTimedStatusMsg(std::string("Die Erinnerungen werden gerade geprüft. Bitte den Befehl gleich "
                                           "noch einmal geben."_w1252),
                               busyMsgDurationMs);
            return;
        }
        resetPastAlarmCounters();
        for (Event* event = &selEvtList.getFirst(); event->evType != INVALID_ETYPE; event = &selEvtList.getNext()) {
            bool asked = false;
            // Only a reminder being switched on is asked about; one already on is left quiet.
            checkPastAlarmActivation(*event, i_mode, !event->doShowAlarm, numSelected, asked, false);
        }
        resetPastAlarmCounters();
    }

    // Without a series that repeats within the period only the events' own rows change.
    if (!selEvtList.hasSeriesWithIntervalBelow(NUM_MTYPES, true, getDisplayPeriodDays())) {
        if (numSelected > 1) {
            invalidateSelectedEvents(true, true, false);
            markEventDataModified();
            return;
        }
        const Event& only = selEvtList.getFirst();
        if (!currentDoc->dayRowNeedsRelayoutAt(only.startDate, only.pos.xStart)) {
            invalidateEventArea(only.pos, 2, true, &only);
            markEventDataModified();
            return;
        }
    }
    selEvtList.rememberSelection();
    refreshAfterChange(0, 0, false, false, 0, false);
    selEvtList.removeAll();
    if (dispEvtArray.exists() && lastDispEvtIdx >= 0)
        selEvtList.restoreSelection(dispEvtArray.data(), lastDispEvtIdx);
    getFwViewIfc()->invalidateAllAndUpdate(false);
    markEventDataModified();
}

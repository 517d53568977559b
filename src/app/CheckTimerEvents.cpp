/*
 * Turns five Qt timers into periodic work on the GUI thread. A timeout runs nothing itself: it
 * posts a tick, and onTimer later sends the id to its steps. Timer 1 carries the most: it works
 * out whether a reminder check is due, then looks for a new day and a new time zone. Those steps
 * share global flags with the dialogs, the import and the reminder check, and a step that finds
 * its way blocked returns and leaves its state so that a later tick tries again.
 */
#include "app/CheckTimerEvents.h"

#include "app/GuiTimerWork.h"
#include "app/ReminderTickState.h"
#include "datetime/ClockReadings.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/SysZoneInfo.h"
#include "messages/OpenDialogCount.h"
#include "event/ReminderScanGuard.h"
#include "fileformats/EventJsonEntry.h"
#include "foundation/FlagHold.h"
#include "foundation/MainFrameWnd.h"
#include "platform/Clock.h"
#include "settings/ScreenDetection.h"
#include "settings/SettingsDates.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <cstddef>
#include <utility>

CheckTimerEvents* checkTimerEventsDlg = nullptr;

namespace {

constexpr std::array<int, CheckTimerEvents::timerCount> startIntervalsMs{500, 94, 77, 207, 6500};
constexpr int reminderTimer = 1;
constexpr int printRestoreTimer = 4;
constexpr int screenCheckEveryTicks = 2;

bool isTimerId(int i_timerId)
{
    return i_timerId >= 1 && i_timerId <= CheckTimerEvents::timerCount;
}

std::size_t slotOf(int i_timerId)
{
    // Needs an id in 1..5: id 1 gives slot 0, id 5 slot 4, while id 0 would wrap round to a huge
    // index.
    return static_cast<std::size_t>(i_timerId - 1);
}

// The minute of the local clock as a running number.
long long currentMinuteNumber()
{
    // Month stays below 13 and day below 32, so no two dates share a number: 5 March 2024, 10:30
    // gives (2024 * 13 + 3) * 32 + 5 = 842085, times 1440 plus 630 = 1212603030. The numbers jump
    // at the end of a month, so they serve to tell minutes apart, not to measure time between
    // them.
    const platform::BrokenDownTime now = platform::clock().localNow();
    const long long day = (static_cast<long long>(now.year) * 13 + now.month) * 32 + now.day;
    return day * 1440 + now.hour * 60 + now.minute;
}

}  // namespace

CheckTimerEvents::CheckTimerEvents()
    : zoneCheckMinute(getCurrTimeInMins()), zoneKeyName(getCompTimeZoneKeyName()), lastSeenDay(readToday())
{
    for (int id = 1; id <= timerCount; ++id) {
        QTimer& timer = timers[slotOf(id)];
        timer.setInterval(startIntervalsMs[slotOf(id)]);
        timer.setSingleShot(id == printRestoreTimer);
        connect(&timer, &QTimer::timeout, this, [this, id] { postTick(id); });
    }
    checkTimerEventsDlg = this;
}

CheckTimerEvents::~CheckTimerEvents()
{
    stopAll();
    // A second instance may have taken the pointer over; then it stays with that one.
    if (checkTimerEventsDlg == this)
        checkTimerEventsDlg = nullptr;
}

void CheckTimerEvents::postTick(int i_timerId)
{
    // Qt fires no timer again while its timeout is still handled, and a tick may open a dialog
    // with its own event loop (a reminder, a question): the tick's work runs from the event
    // queue instead, so that the timer goes on ticking while such a dialog is open, as the
    // desktop's timers do. Each step keeps itself from being entered twice; a tick of a timer
    // stopped since it was posted does nothing.
    const unsigned stops = stopCounts[slotOf(i_timerId)];
    QMetaObject::invokeMethod(
        this,
        [this, i_timerId, stops] {
            // Comparing counts also drops an old tick when the timer was stopped and started
            // again. Asking isActive() would not do: timer 4 is single-shot and already inactive
            // when its tick arrives.
            if (stopCounts[slotOf(i_timerId)] == stops)
                onTimer(i_timerId);
        },
        Qt::QueuedConnection);
}

void CheckTimerEvents::stopTimer(int i_timerId)
{
    timers[slotOf(i_timerId)].stop();
    ++stopCounts[slotOf(i_timerId)];
}

void CheckTimerEvents::startTimers()
{
    for (const int id : {1, 2, 3, 5})
        timers[slotOf(id)].start();
}

void CheckTimerEvents::startTimer4()
{
    timers[slotOf(printRestoreTimer)].start();
}

void CheckTimerEvents::stopTimer4()
{
    stopTimer(printRestoreTimer);
}

void CheckTimerEvents::stopGuiTimers()
{
    for (const int id : {1, 2, 3})
        stopTimer(id);
}

void CheckTimerEvents::stopAll()
{
    for (int id = 1; id <= timerCount; ++id)
        stopTimer(id);
}

void CheckTimerEvents::onTimer(int i_timerId)
{
    switch (i_timerId) {
    case 1:
        // This step may stay in a dialog for long. Ticks that arrive meanwhile return from it at
        // its busy flag and still do the steps below.
        onReminderTick();
        onDayChangeCheck();
        onTimeZoneCheck();
        if (viewsReady)
            timerWork::updateStatusClock();
        // Every second tick: once a second at the 500 ms start period, every two seconds at 1000
        // ms.
        if (++timer1TickCount >= screenCheckEveryTicks) {
            detectScreenResolution();
            timer1TickCount = 0;
        }
        break;
    case 2: onViewHousekeepingTick(); break;
    case 3: onNavPaneSyncTick(); break;
    case 4:
        if (const FlagHold busy(isPrintRestoreBusy); busy.held())
            timerWork::restoreAfterPrint();
        break;
    case 5: onTodayAndCloudTick(); break;
    default: break;
    }
}

bool CheckTimerEvents::isNewReminderMinute()
{
    const long long minute = currentMinuteNumber();
    // The new minute is stored as it is compared, so a second call within the same minute yields
    // false. A clock set back counts as a new minute too.
    return std::exchange(lastReminderMinute, minute) != minute;
}

void CheckTimerEvents::onReminderTick()
{
    if (!areEventArraysLoaded)
        return;
    const FlagHold busy(isReminderTickBusy);
    if (!busy.held())
        return;
    if (!reminderTickArmed && viewsReady && isViewDrawnOnce)
        reminderTickArmed = true;

    // Asked before the armed test, so a minute that begins earlier is used up here; the first
    // check relies on firstReminderCheckPending instead.
    bool minuteDue = isNewReminderMinute();
    const std::int64_t now = platform::clock().monotonicMs();
    // 0 means no deadline; one that has passed makes a single check due and is cleared.
    if (reminderCheckDeadline != 0 && reminderCheckDeadline <= now) {
        minuteDue = true;
        reminderCheckDeadline = 0;
    }
    bool noticeExpired = false;
    // The notice goes from 1 (shown, its time running) to 2 when that time is over, to 3 once the
    // user was asked to close the dialogs, and back to 0 when none is open.
    if (openDialogCount > 0 && dueNoticeState == 1) {
        noticeExpired = now - dueNoticeClock >= dueNoticeDurationMs;
        if (noticeExpired)
            dueNoticeState = 2;
        showDueReminderNotice(!noticeExpired);
    }
    const bool dialogsClosed = openDialogCount <= 0 && (dueNoticeState == 1 || dueNoticeState == 3);

    if (reminderTickArmed && !isImportRunning) {
        runDueReminderCheck(minuteDue, noticeExpired, dialogsClosed);
        // The dialog count is read afresh, as the check just run may have changed it.
        if (openDialogCount <= 0 && dueNoticeState == 3) {
            dueNoticeState = 0;
            timerWork::clearStatusLineMsg(false);
        }
    }
    timerWork::expireStatusLineMsg();
}

void CheckTimerEvents::runDueReminderCheck(bool i_minuteDue, bool i_noticeExpired, bool i_dialogsClosed)
{
    if (!(i_minuteDue || pendingReminderCheckKind != 0 || reminderCheckDeferred || i_noticeExpired ||
          i_dialogsClosed || firstReminderCheckPending))
        return;
    if (reminderCheckBusy || eventStoreBusyCount > 0) {
        // The reason for this check is remembered, so the next tick passes the test above even
        // though its minute is no longer new.
        reminderCheckDeferred = true;
        return;
    }
    reminderCheckBusy = true;
    // An expired notice goes before both kinds of check. A full check goes before a pending kind,
    // which is not taken here and can still run at a later tick.
    if ((i_minuteDue || reminderCheckDeferred || i_dialogsClosed || firstReminderCheckPending) && !i_noticeExpired) {
        // Cleared before the check, so that a deferral set while it runs is kept.
        reminderCheckDeferred = false;
        timerWork::checkDueReminders(allRemindersCheckKind);
        // The first check ends the fast start period; setInterval takes effect on the running
        // timer.
        if (std::exchange(firstReminderCheckPending, false))
            timers[slotOf(reminderTimer)].setInterval(reminderTimerMs);
    } else if (pendingReminderCheckKind != 0 && !i_noticeExpired) {
        // Taken before the call, so that a kind requested during the check waits for the next
        // tick.
        timerWork::checkDueReminders(std::exchange(pendingReminderCheckKind, 0));
    } else if (i_noticeExpired) {
        askToCloseDialogsForReminders();
        dueNoticeState = 3;
    }
    reminderCheckBusy = false;
}

void CheckTimerEvents::onDayChangeCheck()
{
    const FlagHold busy(isDayChangeBusy);
    if (!busy.held())
        return;
    const CDate today = readToday();
    // A reminder check holds records of the arrays that the move to today rebuilds: the change
    // of day waits for it to end.
    if (today == lastSeenDay || reminderCheckRunning)
        return;
    updateCurrCenturyGlobals();
    // Before the calendar is loaded the view cannot move yet: a later tick does it.
    if (!areEventArraysLoaded || activeViewController == nullptr)
        return;
    activeViewController->syncMonthCalToday();
    timerWork::showTodayAfterDayChange();
    // Set only after the view has moved: each early return above leaves the old day, and the next
    // tick finds the change again.
    lastSeenDay = readToday();
}

void CheckTimerEvents::onTimeZoneCheck()
{
    const FlagHold busy(isZoneCheckBusy);
    if (!busy.held())
        return;
    // The zone's name is read at most once a minute.
    const int minute = getCurrTimeInMins();
    if (minute == zoneCheckMinute)
        return;
    zoneCheckMinute = minute;
    std::string keyName = getCompTimeZoneKeyName();
    if (keyName == zoneKeyName)
        return;
    zoneKeyName = std::move(keyName);
    refreshLocalTimeZone(false);
}

void CheckTimerEvents::onViewHousekeepingTick()
{
    if (!areEventArraysLoaded)
        return;
    const FlagHold busy(isHousekeepingBusy);
    if (!busy.held())
        return;
    // Only this step needs a drawn view that is not printing; the three below run regardless.
    if (activeViewController != nullptr && !activeViewController->isPrinting() && isViewDrawnOnce &&
        mainFrameWnd != nullptr && fwViewIfcOfView != nullptr)
        mainFrameWnd->setActiveView(fwViewIfcOfView->getViewWnd());
    timerWork::showQuickInfo();
    timerWork::followViewInNavPane();
    timerWork::expireTimedStatusMsg();
}

void CheckTimerEvents::onTodayAndCloudTick()
{
    readToday();
    timerWork::dropIdleCloudConnection();
}

bool CheckTimerEvents::isTimerActive(int i_timerId) const
{
    // Unlike the start and stop methods, the two queries accept an id out of range and answer
    // false or 0.
    return isTimerId(i_timerId) && timers[slotOf(i_timerId)].isActive();
}

int CheckTimerEvents::getTimerIntervalMs(int i_timerId) const
{
    return isTimerId(i_timerId) ? timers[slotOf(i_timerId)].interval() : 0;
}

void stopGuiTimers()
{
    if (checkTimerEventsDlg != nullptr)
        checkTimerEventsDlg->stopGuiTimers();
}

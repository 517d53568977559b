#include "app/CheckTimerEvents.h"
#include "app/GuiTimerWork.h"
#include "app/ReminderTickState.h"
#include "common/FakeClock.h"
#include "common/FakeTzProvider.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/LocalTimeZone.h"
#include "messages/OpenDialogCount.h"
#include "store/EventStoreState.h"
#include "views/ControllerFixture.h"
#include "views/ViewGlobals.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

// The timers with a fake clock and zone, the work of the other parts recorded; the calendar
// counts as loaded and drawn, the start-up as done. Timer 1 is ticked by hand.
class GuiTimersTest : public ::testing::Test {
protected:
    GuiTimersTest()
    {
        zones.setComputerZone("W. Europe Standard Time", fakezones::westEurope());
        zones.zones["Eastern Standard Time"] = fakezones::usEastern();
        areEventArraysLoaded = true;
        viewsReady = true;
        isViewDrawnOnce = true;
        pendingReminderCheckKind = 0;
        reminderCheckDeadline = 0;
        reminderCheckDeferred = false;
        dueNoticeState = 0;
        previous = {timerWork::checkDueReminders.install([this](int i_kind) { reminderChecks.push_back(i_kind); }),
                    timerWork::showStatusLineMsg.install([this](const std::string& i_text) { statusMsgs.push_back(i_text); }),
                    timerWork::clearStatusLineMsg.install([this](bool) { ++statusClears; }),
                    timerWork::updateStatusClock.install([this] { ++clockUpdates; }),
                    timerWork::showTodayAfterDayChange.install([this] { ++todayMoves; })};
    }
    ~GuiTimersTest() override
    {
        areEventArraysLoaded = false;
        viewsReady = false;
        isViewDrawnOnce = false;
        dueNoticeState = 0;
        timerWork::checkDueReminders.install(previous.reminders);
        timerWork::showStatusLineMsg.install(previous.showMsg);
        timerWork::clearStatusLineMsg.install(previous.clearMsg);
        timerWork::updateStatusClock.install(previous.clock);
        timerWork::showTodayAfterDayChange.install(previous.today);
    }

    // Timer 1 after i_ms on the clock.
    void tickAfter(int i_ms)
    {
        clock.advanceMs(i_ms);
        timers.onTimer(1);
    }

    FakeClock clock{2024, 3, 20, 10, 30, 12};
    platform::ScopedClock scopedClock{clock};
    FakeTzProvider zones;
    platform::ScopedTzProvider scopedZones{zones};
    ScriptedMsgBoxPresenter boxes;
    CheckTimerEvents timers;
    std::vector<int> reminderChecks;
    std::vector<std::string> statusMsgs;
    int statusClears = 0;
    int clockUpdates = 0;
    int todayMoves = 0;

private:
    struct {
        InstalledHook<int>::Function reminders;
        InstalledHook<const std::string&>::Function showMsg;
        InstalledHook<bool>::Function clearMsg;
        InstalledHook<>::Function clock;
        InstalledHook<>::Function today;
    } previous;
};

TEST_F(GuiTimersTest, RemindersAreCheckedFirstOffTheMinuteThenOncePerMinute)
{
    timers.startTimers();
    EXPECT_EQ(timers.getTimerIntervalMs(1), 500);
    tickAfter(500);
    EXPECT_EQ(reminderChecks, std::vector<int>{allRemindersCheckKind});
    EXPECT_EQ(timers.getTimerIntervalMs(1), CheckTimerEvents::reminderTimerMs);
    EXPECT_EQ(clockUpdates, 1);

    // Ticks that come late or early: one check per new minute, none skipped or doubled.
    const int stepsMs[] = {1000, 1000, 47000, 1100, 900, 60000, 1000, 58900, 200, 900};
    for (const int stepMs : stepsMs)
        tickAfter(stepMs);
    // 10:30:12.5 → 10:31:00.5, 10:32:00.5, 10:33:00.4, 10:33:00.6
    EXPECT_EQ(reminderChecks.size(), 4u);

    // A requested kind is checked at the next tick; a check asked for soon waits its 5 s.
    pendingReminderCheckKind = 1;
    tickAfter(10);
    EXPECT_EQ(reminderChecks.back(), 1);
    EXPECT_EQ(pendingReminderCheckKind, 0);
    requestReminderCheckSoon();
    const std::size_t before = reminderChecks.size();
    tickAfter(4000);
    EXPECT_EQ(reminderChecks.size(), before);
    tickAfter(1000);
    EXPECT_EQ(reminderChecks.size(), before + 1);

    // Ids outside 1..5 do nothing.
    for (const int id : {0, 6, -1})
        timers.onTimer(id);
    EXPECT_EQ(reminderChecks.size(), before + 1);
}

TEST_F(GuiTimersTest, NoCheckBeforeTheStartUpIsDoneOrWhileTheStoreChanges)
{
    viewsReady = false;
    tickAfter(1000);
    EXPECT_TRUE(reminderChecks.empty());
    EXPECT_EQ(clockUpdates, 0);
    viewsReady = true;
    ++eventStoreBusyCount;
    tickAfter(1000);
    EXPECT_TRUE(reminderChecks.empty());
    EXPECT_TRUE(reminderCheckDeferred);
    --eventStoreBusyCount;
    tickAfter(1000);
    EXPECT_EQ(reminderChecks.size(), 1u);
    EXPECT_FALSE(reminderCheckDeferred);
}

TEST_F(GuiTimersTest, TheDueNoticeCountsDownAsksOnceAndEndsWhenTheDialogsAreClosed)
{
    tickAfter(500);  // the first check
    reminderChecks.clear();
    raiseOpenDialogCount();
    dueNoticeState = 1;
    dueNoticeClock = clock.monotonicMs();
    dueNoticeCount = 2;
    tickAfter(1000);
    ASSERT_FALSE(statusMsgs.empty());
    EXPECT_EQ(statusMsgs.back(), "<<< 2 ERINNERUNGEN SIND F\xC4LLIG:  BITTE DIALOGE SCHLIESSEN F\xDCR ANZEIGE!  "
                                 "Explizite Aufforderung erscheint in 29 Sekunden! >>>");
    tickAfter(28500);
    EXPECT_NE(statusMsgs.back().find("in 0 Sekunden"), std::string::npos);
    EXPECT_TRUE(boxes.shown().empty());

    // 30 s over: the notice without countdown, then the question, once.
    tickAfter(1000);
    EXPECT_EQ(statusMsgs.back(), "<<< 2 ERINNERUNGEN SIND F\xC4LLIG:  BITTE DIALOGE SCHLIESSEN F\xDCR ANZEIGE! >>>");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("sind 2 Erinnerungen f\xE4llig"), std::string::npos);
    EXPECT_EQ(dueNoticeState, 3);
    tickAfter(1000);
    EXPECT_EQ(boxes.shown().size(), 1u);

    // The dialogs closed: the check runs and the notice is cleared.
    lowerOpenDialogCount();
    const int clearsBefore = statusClears;
    tickAfter(1000);
    EXPECT_EQ(reminderChecks, std::vector<int>{allRemindersCheckKind});
    EXPECT_EQ(dueNoticeState, 0);
    EXPECT_EQ(statusClears, clearsBefore + 1);

    // One reminder.
    dueNoticeCount = 1;
    showDueReminderNotice(false);
    EXPECT_EQ(statusMsgs.back(), "<<< ERINNERUNG IST F\xC4LLIG:  BITTE DIALOGE SCHLIESSEN F\xDCR ANZEIGE! >>>");
}

TEST_F(GuiTimersTest, AZoneChangeIsSeenAtTheNextMinute)
{
    const int offsetBefore = localStdUtcOffsetMin;
    zones.setComputerZone("Eastern Standard Time", fakezones::usEastern());
    tickAfter(1000);  // 10:30:13: the same minute, the name is not read
    EXPECT_EQ(localStdUtcOffsetMin, offsetBefore);
    tickAfter(47000);  // 10:31:00
    EXPECT_EQ(localStdUtcOffsetMin, -300);
    zones.setComputerZone("W. Europe Standard Time", fakezones::westEurope());
    tickAfter(60000);
    EXPECT_EQ(localStdUtcOffsetMin, 60);
}

// Runs an event loop, as a dialog does, until i_done holds or i_limitMs have passed; whether it
// held.
bool runEventsUntil(const std::function<bool()>& i_done, int i_limitMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (i_done())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(i_limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return i_done();
}

// A reminder that timer 1 shows runs its dialog's event loop inside the tick. The status-line
// clock goes on ticking meanwhile, and the reminder check is not entered again, though a new
// minute has begun. The timers run for real here: the dialog stays open for two ticks.
TEST_F(GuiTimersTest, TheStatusClockGoesOnWhileAReminderDialogIsOpen)
{
    bool dialogClosed = false;
    int clockUpdatesWhileOpen = 0;
    // The fixture puts the hook back.
    timerWork::checkDueReminders.install([&](int i_kind) {
        reminderChecks.push_back(i_kind);
        clock.advanceMs(60000);
        const int before = clockUpdates;
        // The dialog's event loop; it gives up after a while, so that the test fails instead.
        runEventsUntil([&] { return clockUpdates >= before + 2; }, 5000);
        clockUpdatesWhileOpen = clockUpdates - before;
        dialogClosed = true;
    });
    timers.startTimers();
    ASSERT_TRUE(runEventsUntil([&] { return dialogClosed; }, 10000));
    timers.stopAll();
    EXPECT_EQ(clockUpdatesWhileOpen, 2);
    EXPECT_EQ(reminderChecks, std::vector<int>{allRemindersCheckKind});
}

// The controllers of the views on a fixed clock: the change of day moves the view to today.
class DayChangeTest : public ControllerFixture {
protected:
    DayChangeTest() : previous(timerWork::showTodayAfterDayChange.install([this] { ++todayMoves; })) {}
    ~DayChangeTest() override
    {
        timerWork::showTodayAfterDayChange.install(previous);
        areEventArraysLoaded = false;
    }

    int todayMoves = 0;
    InstalledHook<>::Function previous;
};

TEST_F(DayChangeTest, ADayChangeBeforeTheLoadIsHandledOnceTheCalendarIsLoaded)
{
    state.clock.setLocal(2025, 3, 14, 23, 59, 58);
    CheckTimerEvents timers;
    areEventArraysLoaded = false;
    state.clock.setLocal(2025, 3, 15, 0, 0, 1);
    timers.onDayChangeCheck();
    EXPECT_EQ(todayMoves, 0);
    areEventArraysLoaded = true;
    timers.onDayChangeCheck();
    EXPECT_EQ(todayMoves, 1);
    timers.onDayChangeCheck();
    EXPECT_EQ(todayMoves, 1);
    state.clock.setLocal(2025, 3, 16, 0, 0, 1);
    timers.onDayChangeCheck();
    EXPECT_EQ(todayMoves, 2);
}

}  // namespace

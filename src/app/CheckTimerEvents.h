#pragma once

#include "datetime/CDate.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <string>

// The GUI timers of the main view and the periodic work of the GUI thread:
//   1 every 500 ms until the first reminder check, then every 1000 ms: reminders, change of day,
//     the computer's time zone, the status-line clock;
//   2 every 94 ms: view housekeeping and the quick info;
//   3 every 77 ms: the navigation pane follows the view;
//   4 once after 207 ms, started on demand: the view comes back after printing;
//   5 every 6500 ms: today's date, an idle cloud connection.
// The work that belongs to other parts of the program runs through their hooks (GuiTimerWork.h).
class CheckTimerEvents final : public QObject {
public:
    static constexpr int timerCount = 5;
    static constexpr int reminderTimerMs = 1000;

    // Builds the timers stopped and takes the baselines of the zone and day checks; sets
    // checkTimerEventsDlg.
    CheckTimerEvents();
    ~CheckTimerEvents() override;
    CheckTimerEvents(const CheckTimerEvents&) = delete;
    CheckTimerEvents& operator=(const CheckTimerEvents&) = delete;

    // Starts timers 1, 2, 3 and 5.
    void startTimers();
    void startTimer4();
    void stopTimer4();
    // Stops timers 1, 2 and 3 (the exit procedure); 4 and 5 end with the object.
    void stopGuiTimers();
    // Stops every timer.
    void stopAll();

    // The work of timer i_timerId (1..5); ids outside 1..5 do nothing.
    void onTimer(int i_timerId);

    // The steps of timer 1 and 2.
    void onReminderTick();
    void onDayChangeCheck();
    void onTimeZoneCheck();
    void onViewHousekeepingTick();
    // Timer 3: the navigation pane and the view keep in step; the first step navigates to the
    // start position and imports a file given on the command line.
    void onNavPaneSyncTick();

    bool isTimerActive(int i_timerId) const;
    int getTimerIntervalMs(int i_timerId) const;

    // Timer 1 still runs at its start period; the first reminder check runs at the first armed
    // tick, whatever the second.
    bool firstReminderCheckPending = true;
    // Set once the start-up is done and the view has been drawn; no reminder check runs before.
    bool reminderTickArmed = false;

private:
    // Runs timer i_timerId's work from the event queue.
    void postTick(int i_timerId);
    void stopTimer(int i_timerId);
    // Whether a new minute has begun since the last reminder tick looked: once per minute, also
    // when a tick comes late or early.
    bool isNewReminderMinute();
    void runDueReminderCheck(bool i_minuteDue, bool i_noticeExpired, bool i_dialogsClosed);
    void onTodayAndCloudTick();

    std::array<QTimer, timerCount> timers;
    // How often each timer was stopped: a posted tick runs only while its timer was not stopped.
    std::array<unsigned, timerCount> stopCounts{};
    // The minute of the clock the last reminder tick saw, as a running number; -1 for none yet.
    long long lastReminderMinute = -1;
    // The zone check's baselines: the minute of the day and the zone's key name.
    int zoneCheckMinute = 0;
    std::string zoneKeyName;
    // The day the change-of-day check saw last.
    CDate lastSeenDay{nullDate};
    int timer1TickCount = 0;
    bool isReminderTickBusy = false;
    bool isDayChangeBusy = false;
    bool isZoneCheckBusy = false;
    bool isHousekeepingBusy = false;
    bool isPrintRestoreBusy = false;
};

// The one instance while it exists.
extern CheckTimerEvents* checkTimerEventsDlg;

// Stops timers 1, 2 and 3 when the timers exist (the exit procedure).
void stopGuiTimers();

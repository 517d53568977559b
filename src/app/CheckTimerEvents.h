#pragma once

#include "foundation/InstalledHook.h"

#include <QObject>
#include <QTimer>

#include <array>

// The GUI timers of the main view. Each timer calls the handler that its owner (the shell,
// navigation, printing) installs for it:
//   1 every 500 ms: reminders, change of day, the computer's time zone, the status-line clock;
//   2 every 94 ms: view housekeeping and the quick info;
//   3 every 77 ms: the navigation pane follows the view;
//   4 once after 207 ms, started on demand: the view comes back after printing;
//   5 every 6500 ms: today's date, an idle cloud connection.
class CheckTimerEvents final : public QObject {
public:
    static constexpr int timerCount = 5;
    using TickHandler = InstalledHook<>::Function;

    // Builds the timers stopped; sets checkTimerEventsDlg.
    CheckTimerEvents();
    ~CheckTimerEvents() override;
    CheckTimerEvents(const CheckTimerEvents&) = delete;
    CheckTimerEvents& operator=(const CheckTimerEvents&) = delete;

    // Starts timers 1, 2, 3 and 5.
    void startTimers();
    void startTimer4();
    void stopTimer4();
    // Stops every timer; the exit procedure calls it before it frees anything.
    void stopAll();

    // The handler of timer i_timerId (1..5); an empty one lets the timer tick without effect.
    void setTickHandler(int i_timerId, TickHandler i_handler);
    // Runs the handler of the timer; ids outside 1..5 do nothing.
    void onTimer(int i_timerId);

    bool isTimerActive(int i_timerId) const;
    int getTimerIntervalMs(int i_timerId) const;

private:
    std::array<QTimer, timerCount> timers;
    std::array<InstalledHook<>, timerCount> handlers;
};

// The one instance while it exists.
extern CheckTimerEvents* checkTimerEventsDlg;

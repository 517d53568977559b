#pragma once

#include <atomic>

// The due-reminder scan runs; the reminder switches of the views keep out while it does.
extern std::atomic<bool> isReminderScanRunning;
// The reminder timer and the scan keep out while reminder switches are applied.
extern std::atomic<bool> reminderScanBlocked;

// Holds both flags while reminder switches are applied, and releases them however the holder
// ends. The scan runs on the same thread as the switches, so waiting for it could never end:
// a running scan makes the hold fail instead.
class ReminderSwitchHold {
public:
    ReminderSwitchHold();
    ~ReminderSwitchHold();
    ReminderSwitchHold(const ReminderSwitchHold&) = delete;
    ReminderSwitchHold& operator=(const ReminderSwitchHold&) = delete;

    // False when the scan ran already; nothing is held then.
    bool isHeld() const { return held; }

private:
    bool held = false;
};

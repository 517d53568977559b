#include "event/ReminderScanGuard.h"

std::atomic<bool> isReminderScanRunning{false};
std::atomic<bool> reminderScanBlocked{false};

ReminderSwitchHold::ReminderSwitchHold()
{
    bool expected = false;
    held = isReminderScanRunning.compare_exchange_strong(expected, true);
    if (held)
        reminderScanBlocked = true;
}

ReminderSwitchHold::~ReminderSwitchHold()
{
    if (!held)
        return;
    reminderScanBlocked = false;
    isReminderScanRunning = false;
}

/*
 * Defines the flags of the reminder check and the scoped hold on two of them.
 */
#include "event/ReminderScanGuard.h"

std::atomic<bool> reminderCheckRunning{false};
std::atomic<bool> remindersSuppressed{false};
bool remindersAborted = false;
int pendingReminderCheckKind = 0;

ReminderSwitchHold::ReminderSwitchHold()
{
    bool expected = false;
    held = reminderCheckRunning.compare_exchange_strong(expected, true);
    if (held)
        remindersSuppressed = true;
}

ReminderSwitchHold::~ReminderSwitchHold()
{
    // A failed hold must not clear the flag of the running check.
    if (!held)
        return;
    remindersSuppressed = false;
    reminderCheckRunning = false;
}

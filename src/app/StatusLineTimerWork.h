#pragma once

// Hands the status line's timed work to the GUI timers: the clock with the keyboard-lock
// indicators, the expiry of the status-line message and of the controller's timed message, and
// the message itself.
void installStatusLineTimerWork();

#pragma once

// Questions before the main window goes to the tray or the program ends, and the hint after the
// user stopped the due reminders.

// Before the window is hidden to the tray: true to hide it. True at once, without a box, while
// CfgVars::doShowSysTrayHint is off; a ticked box switches the hint off.
bool askMoveToSysTray();
// Before the program really ends (the caller asks only while CfgVars::doShowExitHint is on): true
// to end it.
bool askQuitProgram();
// After the user stopped the showing of further due reminders (switchable:
// CfgVars::doShowAlarmAbortHint).
void showRemindersAbortedHint();

#pragma once

// Hands the change of day to timer 1: the calendar shows the new day, and its view keeps the keyboard.
void installDayChangeTimerWork();

#pragma once

#include <functional>

// Notices and offers of the start-up, and the conditions under which the start-up shows them.

// The notice after the update to version 1.7.2.1 is due: the previous run's version number is
// below 1721 and the running one 1721 or higher.
bool isUpgradeNotice1721Due(int i_previousVersion, int i_runningVersion);
// The display scaling in whole percent for a scaling density of i_dpiX (96 is 100 %).
int windowsScalingPercent(int i_dpiX);
// The scaling is beyond what the dialogs and the navigation pane still fit: a scaling density above
// 240 (250 %) on a screen of 130 device pixels per inch or more, above 192 (200 %) on any other.
bool isWindowsScalingOutOfRange(int i_dpiX, int i_screenPpi);
// The demo events are offered after the calendar file was loaded: no settings file was read at
// this start, the file holds fewer than 5 events (normal and serial together) and no demo events.
bool isDemoEventsOfferDue(bool i_settingsFileRead, int i_numEvents, bool i_hasDemoEvents);

// What is new since version 1.7.2.1 (texts 633 to 639 of the text store).
int showUpgradeNotice1721();
// The calendar file opened at start is now the fixed file used last (texts 640 to 646). The caller
// has switched the search mode before.
int showEvDataFileSearchModeChangedNotice();
// The display scaling (desktopScalingDpi) is too high for the program (switchable:
// CfgVars::doShowMonScaleTooBigHintAgain).
void showWindowsScalingOutOfRangeHint();
// Offers demo events for an almost empty calendar; any answer but "  NEIN  " inserts them through
// i_insertSampleEvents. Returns the answer.
int askAddDemoEvents(const std::function<void()>& i_insertSampleEvents);

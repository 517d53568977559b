#pragma once

#include <string>

// Hints that commands show on their way: a new event through the menu, a yellow highlight hidden
// by the import mark, and deleting the original time-zone note of an imported event.

// The ways to enter a new event. Blank lines separate the five ways of the calendar view unless the
// screen is lower than 800 pixels and the message font 16 pixels high or more; one precedes the
// paragraph on the list view when the screen is at least 900 pixels high or the display font at
// most 16 pixels high.
std::string newEventInputWaysText(int i_screenHeightPx, int i_msgFontPx, int i_displayFontPx);
// Before the command "Neues Event eingeben" opens the entry dialog (switchable:
// CfgVars::doShowNewEventInputHint). 7 or 2: no new event.
int showNewEventInputWaysHint();

// After the style "Fett + gelb markiert" was given to i_eventCount listed events of which some
// still carry the orange import mark, which hides the yellow until the next start.
void showImportMarkHidesHighlightHint(int i_eventCount);

// Before the time-zone note of an imported event is deleted. The box is bound to io_showAgain, the
// caller's copy of CfgVars::doShowDelTzHint. 6: delete; 7 or 2: keep.
int showDelOrigTimeZoneNoteInfo(bool& io_showAgain);
// The entry dialog's delete buttons of the time-zone note: asks while CfgVars::doShowDelTzHint is
// on, and keeps a ticked box only when the user deletes. True when the note is to be deleted.
bool confirmDelOrigTimeZoneNote();

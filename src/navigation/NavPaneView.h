#pragma once

class VeskCtrlView;

// The navigation pane with its month calendars; null until it exists.
extern VeskCtrlView* navPaneView;
// Time of a click into the pane's month calendar that is still to be handled; 0 for none.
extern int navPaneClickTime;

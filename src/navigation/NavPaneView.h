#pragma once

class NavPaneCalendar;

// The month calendar of the navigation pane; null until the pane has one.
extern NavPaneCalendar* navPaneView;
// Time of a click into the pane's month calendar that is still to be handled; 0 for none.
extern int navPaneClickTime;

#pragma once

class NavPaneCalendar;

// The month calendar of the navigation pane; null until the pane has one.
extern NavPaneCalendar* navPaneView;

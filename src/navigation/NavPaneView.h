#pragma once

class VeskCtrlView;

// The navigation pane with its month calendars; null until it exists.
extern VeskCtrlView* navPaneView;

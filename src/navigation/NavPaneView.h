#pragma once

#include <cstdint>

class NavPaneCalendar;

// The month calendar of the navigation pane; null until the pane has one.
extern NavPaneCalendar* navPaneView;
// Monotonic clock of the first click of a possible double click into the pane's month calendar;
// 0 for none. A hidden pane or a change of view starts the count anew.
extern std::int64_t navFirstClickTick;

/*
 * Defines the globals that share the pane's calendar and click clock.
 */
#include "navigation/NavPaneView.h"

NavPaneCalendar* navPaneView = nullptr;
std::int64_t navFirstClickTick = 0;

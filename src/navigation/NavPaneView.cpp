#include "navigation/NavPaneView.h"

NavPaneCalendar* navPaneView = nullptr;

#include "navigation/NavPaneView.h"

NavPaneCalendar* navPaneView = nullptr;
int navPaneClickTime = 0;

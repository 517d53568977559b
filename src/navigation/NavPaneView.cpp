#include "navigation/NavPaneView.h"

VeskCtrlView* navPaneView = nullptr;
int navPaneClickTime = 0;

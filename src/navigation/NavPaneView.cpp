#include "navigation/NavPaneView.h"

VeskCtrlView* navPaneView = nullptr;

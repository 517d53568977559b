#include "foundation/ScreenMetrics.h"

int screenDpiX = 96;
int screenWidthPx = 1920;
int screenHeightPx = 1080;
bool isHighResScreen = false;

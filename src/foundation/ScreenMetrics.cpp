#include "foundation/ScreenMetrics.h"

int screenDpiX = 96;
int screenDpiY = 96;
int screenWidthPx = 1920;
int screenHeightPx = 1080;
int workAreaWidthPx = 1920;
int workAreaHeightPx = 1040;
bool isHighResScreen = false;
bool is4kScreen = false;
float screenDiagonalInches = -1.0f;

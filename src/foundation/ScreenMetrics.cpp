/*
 * Defines the program-wide screen facts as plain variables with their start values.
 */
#include "foundation/ScreenMetrics.h"

int screenDpiX = 96;
int screenDpiY = 96;
int screenWidthPx = 1920;
int screenHeightPx = 1080;
int workAreaWidthPx = 1920;
// The start value leaves 40 of the 1080 pixels to a panel.
int workAreaHeightPx = 1040;
bool isHighResScreen = false;

int screenWidthMm = 0;
int screenHeightMm = 0;
int screenPpi = 96;
bool isScreenPpiHigh = false;
int desktopScalingDpi = 96;
int devicePixelPpi = 96;
bool is4kScreen = false;
float screenDiagonalInch = -1.0f;
float todayRowFraction = 0.3f;

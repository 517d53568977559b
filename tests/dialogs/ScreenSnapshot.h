#pragma once

#include "common/RestoreOnExit.h"
#include "foundation/ScreenMetrics.h"
#include "settings/DisplayFont.h"

// Keeps the screen facts and the display font height, and puts them back at the end of a test
// that describes another screen.
class ScreenSnapshot {
public:
    ScreenSnapshot() = default;
    ScreenSnapshot(const ScreenSnapshot&) = delete;
    ScreenSnapshot& operator=(const ScreenSnapshot&) = delete;

    // A screen of i_width x i_height pixels at i_dpi dots per inch whose work area is all of it.
    static void describe(int i_width, int i_height, int i_dpi, bool i_highRes)
    {
        screenWidthPx = i_width;
        screenHeightPx = i_height;
        workAreaWidthPx = i_width;
        workAreaHeightPx = i_height;
        screenDpiX = i_dpi;
        screenDpiY = i_dpi;
        desktopScalingDpi = i_dpi;
        isHighResScreen = i_highRes;
        is4kScreen = i_width >= 3840 && i_height >= 2160;
        screenDiagonalInch = -1.0f;
    }

private:
    RestoreOnExit<int, int, int, int, int, int, bool, bool, float, int, int, bool, int, int> restore{
        screenDpiX,       screenDpiY,      screenWidthPx, screenHeightPx,     workAreaWidthPx,   workAreaHeightPx,
        isHighResScreen,  is4kScreen,      screenDiagonalInch, displayFontHeight, screenPpi,   isScreenPpiHigh,
        desktopScalingDpi, devicePixelPpi};
};

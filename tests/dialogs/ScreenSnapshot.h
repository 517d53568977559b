#pragma once

#include "foundation/ScreenMetrics.h"
#include "views/DisplayFont.h"

// Keeps the screen facts and the display font height, and puts them back at the end of a test
// that describes another screen.
class ScreenSnapshot {
public:
    ScreenSnapshot() = default;
    ~ScreenSnapshot()
    {
        screenDpiX = dpiX;
        screenDpiY = dpiY;
        screenWidthPx = width;
        screenHeightPx = height;
        workAreaWidthPx = workWidth;
        workAreaHeightPx = workHeight;
        isHighResScreen = highRes;
        is4kScreen = fourK;
        screenDiagonalInch = diagonal;
        displayFontHeight = fontHeight;
    }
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
        isHighResScreen = i_highRes;
        is4kScreen = i_width >= 3840 && i_height >= 2160;
        screenDiagonalInch = -1.0f;
    }

private:
    int dpiX = screenDpiX;
    int dpiY = screenDpiY;
    int width = screenWidthPx;
    int height = screenHeightPx;
    int workWidth = workAreaWidthPx;
    int workHeight = workAreaHeightPx;
    bool highRes = isHighResScreen;
    bool fourK = is4kScreen;
    float diagonal = screenDiagonalInch;
    int fontHeight = displayFontHeight;
};

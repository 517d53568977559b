#include "settings/DisplayFont.h"

#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <cmath>
#include <cstdlib>

int displayFontHeight = 15;
int halfLineSpacing = 0;

int getDisplayTextYOffset()
{
    return displayFontHeight % 2 == 0 ? halfLineSpacing - 1 : halfLineSpacing;
}

void setDefaultDisplayFontHeight()
{
    CfgVars::spacesBetweenEvts = 3;

    int base = -17;
    CfgVars::rowDiffWideness = 3;
    if (screenHeightPx <= 1024) {
        CfgVars::rowDiffWideness = 2;
        base = screenHeightPx <= 600 ? -13 : -15;
    }

    const float dpiRatio = static_cast<float>(screenDpiX) / 120.0f;
    int height = static_cast<int>(static_cast<float>(std::pow(static_cast<double>(dpiRatio), 0.4)) *
                                  static_cast<float>(base));
    if (isHighResScreen && screenWidthPx >= 1920 && screenHeightPx >= 1080)
        height -= 2;

    const int extra = screenDpiX > 132 ? 2 : 0;
    const int sign = (height > 0) - (height < 0);
    CfgVars::fontPointSize = sign * (std::abs(height) + extra);
    displayFontHeight = std::abs(CfgVars::fontPointSize);
}

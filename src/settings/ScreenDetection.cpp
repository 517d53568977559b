#include "settings/ScreenDetection.h"

#include "foundation/ScreenMetrics.h"
#include "platform/ScreenInfo.h"
#include "settings/CfgVars.h"

#include <cmath>

namespace {

constexpr float mmToInch = 0.03937f;
constexpr int highPpiLimit = 130;
// What a screen without a physical size is taken for: the density of 100 % scaling.
constexpr int unknownSizePpi = 96;

bool isPhysicalSizeKnown()
{
    return screenWidthMm > 0 && screenHeightMm > 0;
}

int computeScreenPpi()
{
    if (!isPhysicalSizeKnown())
        return unknownSizePpi;
    const float vertical = static_cast<float>(screenHeightPx) / (static_cast<float>(screenHeightMm) * mmToInch);
    const float horizontal = static_cast<float>(screenWidthPx) / (static_cast<float>(screenWidthMm) * mmToInch);
    return static_cast<int>((vertical + horizontal + 1.0f) * 0.5f);
}

}  // namespace

bool detectScreenResolution()
{
    const platform::ScreenFacts facts = platform::screenInfo().read();
    screenDpiX = facts.dpiX;
    screenDpiY = facts.dpiY;
    screenWidthPx = facts.widthPx;
    screenHeightPx = facts.heightPx;
    workAreaWidthPx = facts.workAreaWidthPx;
    workAreaHeightPx = facts.workAreaHeightPx;

    screenPpi = computeScreenPpi();
    isScreenPpiHigh = screenPpi >= highPpiLimit;
    switch (CfgVars::highResoMonDetType) {
    case 0: isHighResScreen = isScreenPpiHigh; break;
    case 1: isHighResScreen = true; break;
    default: isHighResScreen = false; break;
    }
    is4kScreen = screenWidthPx >= 3840 && screenHeightPx >= 2160;
    todayRowFraction = static_cast<float>(CfgVars::relativeTodayPosInPercent) / 100.0f;
    return is4kScreen;
}

void measureScreenSize()
{
    const platform::ScreenFacts facts = platform::screenInfo().read();
    screenWidthMm = facts.widthMm;
    screenHeightMm = facts.heightMm;
    detectScreenResolution();
    if (!isPhysicalSizeKnown()) {
        screenDiagonalInch = -1.0f;
        return;
    }
    const double widthMm = screenWidthMm;
    const double heightMm = screenHeightMm;
    const double diagonalMm = std::sqrt(widthMm * widthMm + heightMm * heightMm);
    screenDiagonalInch = static_cast<float>(diagonalMm * static_cast<double>(mmToInch));
}

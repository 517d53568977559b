/*
 * Reads the screen's facts from the platform and derives density, scaling and the high-resolution
 * and 4K flags, all kept in shared variables. measureScreenSize stores the physical size and then
 * runs detectScreenResolution; called alone, the latter uses the size stored last. A change of
 * highResoMonDetType or relativeTodayPosInPercent takes effect here only at the next detection.
 */
#include "settings/ScreenDetection.h"

#include "foundation/ScreenMetrics.h"
#include "platform/ScreenInfo.h"
#include "settings/CfgVars.h"

#include <cmath>

namespace {

constexpr float mmToInch = 0.03937f;
// What a screen without a physical size is taken for: the density of 100 % scaling.
constexpr int unknownSizePpi = 96;

bool isPhysicalSizeKnown()
{
    // Both sizes become divisors in computeScreenPpi, so a zero in either counts as unknown.
    return screenWidthMm > 0 && screenHeightMm > 0;
}

// The mean density of i_widthPx x i_heightPx over the measured physical size.
int computeScreenPpi(float i_widthPx, float i_heightPx)
{
    if (!isPhysicalSizeKnown())
        return unknownSizePpi;
    const float vertical = i_heightPx / (static_cast<float>(screenHeightMm) * mmToInch);
    const float horizontal = i_widthPx / (static_cast<float>(screenWidthMm) * mmToInch);
    // Adding 1 before halving rounds the mean to the nearest whole number: 1920 x 1080 on 531 x
    // 299 mm gives about 91.8 and 91.7, hence 92.
    return static_cast<int>((vertical + horizontal + 1.0f) * 0.5f);
}

// The scaling is judged in device pixels: the layout's logical DPI stays 96 when the window
// system scales whole windows.
void measureDesktopScaling(const platform::ScreenFacts& i_facts)
{
    // A ratio of zero or less counts as 1. With 96 DPI and a ratio of 1.5 the scaling becomes 144.
    const double ratio = i_facts.devicePixelRatio > 0.0 ? i_facts.devicePixelRatio : 1.0;
    desktopScalingDpi = static_cast<int>(std::lround(i_facts.dpiX * ratio));
    devicePixelPpi = computeScreenPpi(static_cast<float>(i_facts.widthPx * ratio),
                                      static_cast<float>(i_facts.heightPx * ratio));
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

    screenPpi = computeScreenPpi(static_cast<float>(screenWidthPx), static_cast<float>(screenHeightPx));
    isScreenPpiHigh = screenPpi >= highPpiLimit;
    measureDesktopScaling(facts);
    // Only mode 0 follows the measured density; mode 1 forces the flag on and other values turn it
    // off.
    switch (CfgVars::highResoMonDetType) {
    case 0: isHighResScreen = isScreenPpiHigh; break;
    case 1: isHighResScreen = true; break;
    default: isHighResScreen = false; break;
    }
    // Both limits must be met, so 3840 x 1600 does not count as 4K.
    is4kScreen = screenWidthPx >= 3840 && screenHeightPx >= 2160;
    todayRowFraction = static_cast<float>(CfgVars::relativeTodayPosInPercent) / 100.0f;
    return is4kScreen;
}

void measureScreenSize()
{
    const platform::ScreenFacts facts = platform::screenInfo().read();
    screenWidthMm = facts.widthMm;
    screenHeightMm = facts.heightMm;
    // Must follow the two assignments above, because the density is computed from the stored
    // millimetres.
    detectScreenResolution();
    if (!isPhysicalSizeKnown()) {
        // A negative diagonal marks the size as unknown.
        screenDiagonalInch = -1.0f;
        return;
    }
    const double widthMm = screenWidthMm;
    const double heightMm = screenHeightMm;
    const double diagonalMm = std::sqrt(widthMm * widthMm + heightMm * heightMm);
    screenDiagonalInch = static_cast<float>(diagonalMm * static_cast<double>(mmToInch));
}

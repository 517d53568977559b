/*
 * Turns the screen's size and density and the font settings into font sizes for two groups of
 * dialogs. For the main dialogs, points are chosen first, kept in dialogFontPoints and then
 * converted to pixels. For message boxes, a base height by screen is shifted by a settings index
 * in which 4 means no shift. The functions for the lowest and highest index use the same base, so
 * a change to it moves the offered range too.
 */
#include "messages/DialogFontSizes.h"

#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/DefaultFontFace.h"
#include "settings/DisplayFont.h"

#include <algorithm>

namespace {

// The points the display font's height suggests, by the chosen table.
int pointsByDisplayFont()
{
    // Dense and high-resolution screens raise all three limits, so the same display font height
    // gives fewer points. With table 1 and both additions the limits are 21, 27 and 33: a height
    // of 26 gives 11 pt there, but 13 pt without additions.
    const int dpiAdd = screenDpiX >= 132 ? 4 : 0;
    const int highResAdd = isHighResScreen ? 3 : 0;
    int below10 = 0, below11 = 0, below12 = 0;
    switch (CfgVars::dlgFontSizeAlgoIdx) {
    case 0: below10 = 18; below11 = 24; below12 = 30; break;
    case 1: below10 = 14; below11 = 20; below12 = 26; break;
    case 2: below10 = 11; below11 = 16; below12 = 20; break;
    default: return 10;
    }
    const int add = dpiAdd + highResAdd;
    if (displayFontHeight < below10 + add)
        return 10;
    if (displayFontHeight < below11 + add)
        return 11;
    if (displayFontHeight < below12 + add)
        return 12;
    return 13;
}

// Index 8 allows 4 pixels above the base and index 6 allows 2; on low screens 4 rules out any
// enlargement.
int highestMsgFontSizeIdx()
{
    if (isScreenAtLeast1920x1080())
        return 8;
    return screenHeightPx >= 900 ? 6 : 4;
}

}  // namespace

bool isScreenAtLeast2560x1440()
{
    return screenWidthPx >= 2560 && screenHeightPx >= 1440;
}

bool isScreenAtLeast1920x1080()
{
    return screenWidthPx >= 1920 && screenHeightPx >= 1080;
}

int pointSizeToPixelHeight(int i_points)
{
    // Multiplying before dividing keeps the fraction until the end: 11 pt at 96 dots per inch is
    // 1056 / 72, cut to 14.
    const int pixels = i_points * screenDpiY / 72;
    return pixels < 0 ? -pixels : pixels;
}

int dialogFontPoints = 11;

void getDlgFontHeightAndName(int i_maxPoints, int& o_height, std::string& o_face, bool i_useDefaultFace)
{
    o_face = defaultFontFace;
    if (CfgVars::mainDlgsFontSizeMode == 0) {
        dialogFontPoints = 11;
        o_height = pointSizeToPixelHeight(11);
        return;
    }
    // Each mode other than 0 and 1 takes the points from the display font's height; the user's own
    // points are held to 10..13.
    int points = CfgVars::mainDlgsFontSizeMode == 1 ? std::clamp(CfgVars::dlgFontPointSizePtsUserSpec, 10, 13)
                                                    : pointsByDisplayFont();
    // The caller's limit comes after the clamp, so a limit below 10 wins.
    points = std::min(points, i_maxPoints);
    dialogFontPoints = points;
    o_height = pointSizeToPixelHeight(points);
    // 13 pt come out one pixel too small at about 120 dots per inch.
    if (points == 13 && o_height == 21 && screenDpiX >= 109 && screenDpiX <= 131)
        o_height = 22;
    if (CfgVars::mainDlgsFontSizeMode == 3 && !i_useDefaultFace)
        o_face = CfgVars::fontName;
}

int getInputDlgPointSize()
{
    return screenDpiX >= 108 ? 13 : 12;
}

int getBaseFontHeightByScreen()
{
    if (is4kScreen)
        return 24;
    if (isScreenAtLeast2560x1440())
        return 22;
    return screenHeightPx < 900 ? 14 : 16;
}

// The heights are tested from the largest down, so the first match decides. At some heights a
// denser screen gets a slightly smaller text.
int getStdFontHeightByScreen()
{
    const int height = screenHeightPx;
    if (height >= 2048)
        return 30;
    if (height >= 1800)
        return 28;
    if (height >= 1600)
        return 25;
    if (height >= 1440)
        return 24;
    if (height >= 1200)
        return screenDpiX <= 132 ? 23 : 22;
    if (height >= 1080)
        return screenDpiX <= 156 ? 22 : 21;
    if (height >= 1024)
        return 20;
    if (height >= 900)
        return 18;
    if (height >= 768)
        return screenDpiX < 108 ? 16 : 14;
    return 14;
}

int getMsgDlgFontHeight()
{
    const int base = getBaseFontHeightByScreen();
    const int highest = highestMsgFontSizeIdx();
    // Only an index that is too high is corrected in the settings; one below 0 is merely held to a
    // shift of -4 further down. With base 16, index 6 gives -18.
    if (CfgVars::msgDlgsFontSizeFixIdx > highest) {
        CfgVars::msgDlgsFontSizeFixIdx = highest;
        markSettingsChanged();
    }
    const int delta = std::clamp(CfgVars::msgDlgsFontSizeFixIdx - 4, -4, 4);
    return -(base + delta);
}

int getMsgDlgFontSizeIdxMin()
{
    const int base = getBaseFontHeightByScreen();
    const int smallest = isHighResScreen && isScreenAtLeast2560x1440() ? 16 : 12;
    const int lowest = isScreenAtLeast1920x1080() ? 0 : 2;
    // The index may not take the text below the smallest height: on 1366x768 the base is 14, and 4
    // - (14 - 12) gives 2.
    return std::max(lowest, 4 - (base - smallest));
}

int getMsgDlgFontSizeIdxMax()
{
    const int spread = getStdFontHeightByScreen() - getBaseFontHeightByScreen();
    // The standard height limits the enlargement as well: 2560x1440 with base 22 and standard 24
    // gives 6, although the screen class would allow 8.
    return std::min(spread + 4, highestMsgFontSizeIdx());
}

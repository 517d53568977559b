/*
 * Works out the pixel sizes of message boxes and their buttons from the screen, the font settings
 * and the lengths of the texts. A window is first scaled by its font, then limited to a share of
 * the screen and to the work area. Button widths are estimated from character counts instead of
 * being measured. Blanks added by padButtonText therefore widen a button as well.
 */
#include "dialogs/MsgBoxSizing.h"

#include "messages/DialogFontSizes.h"
#include "dialogs/DlgFontState.h"
#include "foundation/LayoutSizes.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The share of the screen's height a message box may take.
double heightShare(bool i_large)
{
    // Diagonal and pixel height are alternatives, and the largest class that fits wins. A 24 inch
    // screen of 1920 x 1080 lands in the second class by its diagonal and gives 0.8. i_large lifts
    // the tighter limits of the 4K cases.
    const bool at2560 = isScreenAtLeast2560x1440();
    const float diagonal = screenDiagonalInch;
    const int height = screenHeightPx;
    if (diagonal >= 26.5f || height >= 1440) {
        if (is4kScreen && !i_large)
            return 0.55;
        if (at2560)
            return 0.65;
        return height >= 1200 ? 0.74 : 0.8;
    }
    if (diagonal >= 23.5f || height >= 1200) {
        if (is4kScreen && !i_large)
            return 0.68;
        return at2560 ? 0.74 : 0.8;
    }
    if (diagonal >= 14.5f || height >= 1024)
        return at2560 && !i_large ? 0.88 : 0.92;
    return at2560 ? 0.92 : 0.96;
}

struct SizeAdditions {
    int width;
    int height;
};

// Buttons of larger boxes get more room around their texts.
SizeAdditions buttonAdditions(int i_wantedWidth)
{
    // The upper bounds are exclusive: 599 gets 16 and 4 pixels, 600 already 24 and 6. A width of 0
    // falls into the first step.
    if (i_wantedWidth < 600)
        return {16, 4};
    if (i_wantedWidth < 720)
        return {24, 6};
    if (i_wantedWidth < 900)
        return {32, 8};
    if (i_wantedWidth < 1024)
        return {40, 8};
    if (i_wantedWidth < 1280)
        return {48, 10};
    if (i_wantedWidth < 1500)
        return {56, 10};
    if (i_wantedWidth < 1750)
        return {64, 12};
    return {80, 12};
}

int chooseMargin(WindowSize i_wanted)
{
    if (i_wanted.width <= 0 || i_wanted.height <= 0)
        return 8;
    // On a screen lower than 420 pixels a wide box falls through to the next step. A box of 560 x
    // 330 gets 10, one of 560 x 360 gets 12.
    if (i_wanted.width >= 630 && screenHeightPx >= 420)
        return 14;
    if (i_wanted.width >= 540) {
        if (i_wanted.height >= 360)
            return 12;
        return i_wanted.height >= 320 ? 10 : 8;
    }
    if (i_wanted.width >= 480)
        return i_wanted.height >= 320 ? 10 : 8;
    return 8;
}

int textButtonWidth(std::string_view i_text)
{
    const int length = static_cast<int>(i_text.size());
    // "Abbrechen" at 96 DPI: (9 + 2) * 8 = 88 pixels.
    return (length + getButtonExtraChars(length)) * getButtonCharWidth();
}

}  // namespace

WindowSize capToWorkArea(int i_width, int i_height)
{
    // Limits upwards only, so a size of 0 stays 0 and still means that none was given.
    return {std::min(i_width, getWorkAreaWidth()), std::min(i_height, getWorkAreaHeight())};
}

WindowSize fitWindowToText(int i_templateId, WindowSize i_wanted, DlgFontState& io_fonts,
                           const MsgBoxTextFacts& i_text)
{
    const bool fixedSizeMode = CfgVars::msgDlgsFontSizeMode == 0;
    if (CfgVars::msgDlgsFontSizeMode == 1 && i_templateId != 241)
        io_fonts.applyGlobalDlgFont();

    const int stdHeight = getStdFontHeightByScreen();
    // Font heights can be negative, hence the absolute values throughout.
    const int fontHeight = fixedSizeMode ? std::abs(io_fonts.computeMsgFontHeight(0)) : std::abs(io_fonts.fontDesc.height);
    const int maxPx = std::abs(io_fonts.maxFontPx);
    // A font of 30 with a maximum of 24 counts as 24, one of 12 with a minimum of 16 as 16. The
    // limits must be set beforehand: a maximum of 0 would bring the scale down to 0.
    const int effective = fontHeight > maxPx ? maxPx : std::max(fontHeight, std::abs(io_fonts.minFontPx));

    const double globalHeight = std::abs(globalDlgFontDesc.height);
    double scale = effective / globalHeight;
    // The root softens shrinking: 12 against a global height of 16 gives 0.87 instead of 0.75, so
    // a width of 500 becomes 433. Growing stays proportional, 20 against 16 giving 625. The global
    // height must not be 0.
    if (effective < globalHeight)
        scale = std::sqrt(scale);
    int width = static_cast<int>(std::floor(i_wanted.width * scale));
    const int height = static_cast<int>(std::floor(i_wanted.height * scale));

    const bool large = fixedSizeMode ? stdHeight - fontHeight <= 2 : CfgVars::msgDlgsFontSizeFixIdx >= 7;
    double hShare = heightShare(large);

    double wShare = 1.0;
    if (i_text.buttonAndCheckBoxChars > 80 && screenDpiX > 132) {
        // 130 characters give a factor of 1.2, which widens 500 pixels to 600.
        wShare = 1.0 + (i_text.buttonAndCheckBoxChars - 80) * 0.004;
        width = static_cast<int>(width * wShare);
    }
    wShare *= hShare;

    // The first two cases are upper limits, while the last sets the share outright: 1920 x 1080
    // has a ratio of 1.78 and gets 0.65 whatever was computed before.
    if (is4kScreen && wShare > 0.48)
        wShare = 0.48;
    else if (isScreenAtLeast2560x1440() && wShare > 0.55)
        wShare = 0.55;
    else if (static_cast<double>(screenWidthPx) / screenHeightPx >= 1.59)
        wShare = 0.65;

    // Long texts may take more of the screen.
    const int weight = i_text.textLength + 40 * i_text.lineCount;
    // A line weighs as much as 40 characters. 1000 characters in 50 lines weigh 3000, so amount is
    // 0.091 and extra 0.05. Below 1600 amount is negative and lowers the height share of a large
    // font.
    if (weight >= 1 && weight <= 10000) {
        const double amount = (weight - 1600) * 0.000065;
        if (large)
            hShare += amount;
        double extra = 0.0;
        if (amount >= 0.1)
            extra = 0.075;
        else if (amount >= 0.075)
            extra = 0.05;
        else if (amount >= 0.05)
            extra = 0.025;
        hShare += extra;
        wShare += extra;
    }

    // The shares can exceed 1 after the additions, so they are cut to the full screen here.
    const int maxWidth = static_cast<int>(screenWidthPx * std::min(1.0, wShare));
    const int maxHeight = static_cast<int>(screenHeightPx * std::min(1.0, hShare));
    return capToWorkArea(std::min(width, maxWidth), std::min(height, maxHeight));
}

std::string padButtonText(std::string_view i_text)
{
    if (!isHighResScreen)
        return std::string(i_text);
    const int length = static_cast<int>(i_text.size());
    // Columns: 40 and more, 35-39, 25-34, 24, 15-23, below 15 characters.
    static constexpr int blanksByDpi[4][6] = {
        {8, 7, 5, 5, 4, 3},  // 240 dots per inch and more
        {5, 5, 4, 3, 3, 2},  // 216-239
        {4, 4, 3, 2, 2, 1},  // 192-215
        {3, 3, 2, 1, 1, 0},  // 168-191
    };
    int row = -1;
    if (screenDpiX >= 240)
        row = 0;
    else if (screenDpiX >= 216)
        row = 1;
    else if (screenDpiX >= 192)
        row = 2;
    else if (screenDpiX >= 168)
        row = 3;
    // A high-resolution screen below 168 DPI has no row in the table and gets no blanks.
    if (row < 0)
        return std::string(i_text);
    int column = 5;
    if (length >= 40)
        column = 0;
    else if (length >= 35)
        column = 1;
    else if (length >= 25)
        column = 2;
    else if (length == 24)
        column = 3;
    else if (length >= 15)
        column = 4;
    // The count applies to each side: 9 characters at 192 DPI use the last column of the third row
    // and get 1 blank before and 1 after.
    const std::string blanks(static_cast<std::size_t>(blanksByDpi[row][column]), ' ');
    return blanks + std::string(i_text) + blanks;
}

int getButtonCharWidth()
{
    if (screenDpiX > 168)
        return 10;
    return screenDpiX > 132 ? 9 : 8;
}

int getButtonExtraChars(int i_textLength)
{
    // At 144 DPI a text of 40 characters gets 4 extra on a normal screen and 2 on a
    // high-resolution one, where the blanks are already in the text.
    if (i_textLength <= 35)
        return 2;
    if (isHighResScreen)
        return screenDpiX > 204 ? 6 : 2;
    if (screenDpiX > 156)
        return 6;
    return screenDpiX >= 132 ? 4 : 2;
}

int getTemplateButtonWidth()
{
    return 75 * screenDpiX / 96;
}

int getTemplateButtonHeight()
{
    return 23 * screenDpiY / 96;
}

WindowSize templateSizeToPixels(int i_dluWidth, int i_dluHeight)
{
    // Dialog units: 4 across are 6 pixels and 8 down are 13 pixels at 96 DPI. 200 x 100 units
    // become 300 x 162 there, with the fraction dropped after multiplying.
    return capToWorkArea(i_dluWidth * 6 * screenDpiX / (4 * 96), i_dluHeight * 13 * screenDpiY / (8 * 96));
}

MsgBoxButtonPlan planMsgBoxButtons(WindowSize i_wanted, const MsgBoxButtonTexts& i_texts, bool i_showButton2,
                                   bool i_keepButton3Height)
{
    const SizeAdditions add = buttonAdditions(i_wanted.width);
    const int templateHeight = getTemplateButtonHeight();

    MsgBoxButtonPlan plan;
    plan.margin = chooseMargin(i_wanted);

    plan.button1.shown = true;
    // "OK" in a box 500 wide at 96 DPI gets (2 + 2) * 8 + 16 = 48 pixels. An empty text means the
    // template's wording stays, so the template's width is the base.
    plan.button1.width = (i_texts.button1.empty() ? getTemplateButtonWidth() : textButtonWidth(i_texts.button1)) + add.width;
    plan.button1.height = templateHeight + add.height;

    if (i_showButton2) {
        plan.button2.shown = true;
        plan.button2.width = (i_texts.button2.empty() ? getTemplateButtonWidth() : textButtonWidth(i_texts.button2)) + add.width;
        plan.button2.height = templateHeight + add.height;
        // The third button needs both a second button and a text of its own.
        if (!i_texts.button3.empty()) {
            plan.button3.shown = true;
            plan.button3.width = textButtonWidth(i_texts.button3) + add.width;
            plan.button3.height = i_keepButton3Height ? templateHeight : plan.button2.height;
        }
    }
    return plan;
}

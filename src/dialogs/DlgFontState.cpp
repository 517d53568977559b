/*
 * Computes font heights in pixels for dialogs and their message texts. The constructor derives a
 * description from the display font; applyGlobalDlgFont can replace it, and computeMsgFontHeight
 * scales whatever description is current. calcFontHeight works apart from the description, from
 * points, screen and template.
 */
#include "dialogs/DlgFontState.h"

#include "messages/DialogFontSizes.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/DefaultFontFace.h"
#include "settings/DisplayFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int withSignOf(int i_reference, int i_magnitude)
{
    return i_reference < 0 ? -i_magnitude : i_magnitude;
}

// The templates whose font keeps the default face whatever face the user chose: the message boxes.
bool keepsDefaultFace(int i_templateId)
{
    return i_templateId == 240 || i_templateId == 183 || i_templateId == 241;
}

int highResCapByDisplayFont()
{
    if (displayFontHeight <= 16)
        return 24;
    if (displayFontHeight <= 20)
        return 26;
    if (displayFontHeight <= 25)
        return 28;
    if (displayFontHeight <= 30)
        return 30;
    return 0;
}

}  // namespace

int getMsgFontMinPx()
{
    return isHighResScreen && isScreenAtLeast2560x1440() ? 16 : 12;
}

DlgFontState::DlgFontState()
{
    // The cast cuts toward zero: a display font height of 16 gives -19.2 and so -19.
    fontDesc.height = static_cast<int>(static_cast<float>(std::abs(displayFontHeight)) * -1.2f);
    fontDesc.weight = 400;
    fontDesc.face = CfgVars::fontName;
    msgFontScale = isHighResScreen ? 0.84f : 0.8f;
    minFontPx = screenDpiX >= 108 ? 14 : 11;
}

int DlgFontState::calcFontHeight(int i_templateId, int i_mode, int i_points, int i_shrink, std::string& o_face) const
{
    int height = 0;
    if (i_mode == 1 && i_points != 0) {
        const int points = std::clamp(i_points, 10, isHighResScreen ? 12 : 13);
        // Not a member, so this const method still changes state outside the object, though only
        // in mode 1.
        dialogFontPoints = points;
        // 12 points at 96 dots per inch give 12 * 96 / 72 = 16 pixels.
        height = points * screenDpiY / 72;
        o_face = defaultFontFace;
    } else {
        getDlgFontHeightAndName(i_mode == 0 && i_points != 0 ? i_points : 13, height, o_face,
                                keepsDefaultFace(i_templateId));
    }

    if (isHighResScreen) {
        const int cap = i_mode == 1 ? 30 : highResCapByDisplayFont();
        // A cap of 0 means no cap. The shrink below comes after it, so a capped height can still
        // get smaller.
        if (cap != 0 && std::abs(height) > cap)
            height = withSignOf(height, cap);
    }
    if (i_shrink >= 1 && i_shrink <= 6)
        height = withSignOf(height, std::abs(height) - i_shrink);
    return height;
}

int DlgFontState::computeMsgFontHeight(int i_max) const
{
    const int descHeight = fontDesc.height;
    int scaled = 0;
    if (descHeight != 0) {
        // Larger fonts grow a little less than linearly.
        const float ratio = std::fabs(static_cast<float>(descHeight) / 21.0f);
        // At scale 0.8, a height of 21 gives 16.8, rounded to 17, and 42 gives about 29 where
        // linear growth would give 34.
        float value = std::fabs(std::pow(ratio, 0.8f) / ratio * static_cast<float>(descHeight) * msgFontScale);
        if (isHighResScreen)
            value += 2.0f;
        scaled = static_cast<int>(std::floor(value + 0.5f));
    }
    const int upper = i_max != 0 ? i_max : std::abs(maxFontPx);
    const int lower = std::abs(minFontPx);
    // The upper bound is tested first and wins if the bounds cross. A description height of 0
    // leaves scaled at 0, which ends at the lower bound.
    if (scaled > upper)
        return -upper;
    if (scaled < lower)
        return -lower;
    return -scaled;
}

void DlgFontState::applyGlobalDlgFont()
{
    fontDesc = globalDlgFontDesc;
    const int height = getMsgDlgFontHeight();
    // Here the minimum is applied last, so it wins over a smaller screen height. Only the height
    // is replaced; weight and face stay those of the global description.
    const int magnitude = std::max(std::min(std::abs(height), getStdFontHeightByScreen()), getMsgFontMinPx());
    fontDesc.height = withSignOf(height, magnitude);
}

void DlgFontState::applyStdFontSizes()
{
    setMaxFontPx(getStdFontHeightByScreen());
    setMinFontPx(getMsgFontMinPx());
}

void DlgFontState::setMaxFontPx(int i_pixels)
{
    maxFontPx = i_pixels;
    maxFontPxSet = true;
}

void DlgFontState::setMinFontPx(int i_pixels)
{
    minFontPx = i_pixels;
    minFontPxSet = true;
}

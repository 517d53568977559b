/*
 * Draws the bar of an event that spans several days, and a down arrow, both placed relative to the
 * cursor's origin. drawSpanBar gets start colours and steps from barColoursFor, paints them as a
 * left-to-right gradient of vertical strips over all the days, and extends the first row to the
 * right when the bar is wider than maxBarWidth. It reads the event's pos.y, which therefore has to
 * be set beforehand.
 */
#include "event/Event.h"
#include "render/PrintDC.h"
#include "render/SpanScreenCalVert.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "views/ViewIfc.h"

#include <algorithm>

namespace {

constexpr int normalStyle = 1;
constexpr int greyedStyle = 0;
constexpr int yellowStyle = 3;
constexpr gfx::Colour arrowColour = 0x004080;  // RGB 128, 64, 0

// Red goes into the lowest byte: 248, 232, 0 becomes 0x00E8F8. Without the clamp, a gradient that
// runs past 255 would spill into the next channel.
gfx::Colour rgbClamped(float i_red, float i_green, float i_blue)
{
    const auto channel = [](float i_value) {
        return static_cast<gfx::Colour>(std::clamp(static_cast<int>(i_value), 0, 255));
    };
    return channel(i_red) | channel(i_green) << 8 | channel(i_blue) << 16;
}

// Keeps the surface's background mode opaque while a bar is drawn.
class OpaqueScope {
public:
    explicit OpaqueScope(gfx::Surface& io_surface) : surface(io_surface), saved(io_surface.getBackgroundMode())
    {
        surface.setBackgroundMode(gfx::BackgroundMode::Opaque);
    }
    // Restores the mode on every way out of the scope; the surface has to outlive it.
    ~OpaqueScope() { surface.setBackgroundMode(saved); }
    OpaqueScope(const OpaqueScope&) = delete;
    OpaqueScope& operator=(const OpaqueScope&) = delete;

private:
    gfx::Surface& surface;
    gfx::BackgroundMode saved;
};

}  // namespace

void SpanScreenCalVert::resetBarColours()
{
    palette = BarPalette{};
}

// The first case that applies wins: black-and-white print, selection, yellow, then normal or
// greyed. barSteps must be above 0, as it is a divisor; drawSpanBar checks that before calling.
SpanScreenCalVert::BarColours SpanScreenCalVert::barColoursFor(const Event& i_event) const
{
    const int style = markStyles && CfgVars::doMarkMarkedEvts ? i_event.style : normalStyle;
    const int barSteps = palette.barSteps;
    if (CfgVars::doPrintBlackWhite && view->isPrinting())
        return palette.blackWhite;
    if (i_event.isSelected) {
        // With 16 steps each strip is 15 lighter; the last one reaches 32 + 15 * 15 = 257, which
        // rgbClamped cuts to 255.
        const auto step = static_cast<float>(240 / barSteps);
        return {32.0f, 32.0f, 32.0f, step, step, step};
    }
    if (CfgVars::doColorTotalSpanInYellow && style == yellowStyle)
        return {248.0f, 232.0f, 0.0f, 0.0f, 0.0f, static_cast<float>(160 / barSteps)};
    const BarColours& normal = palette.normal;
    if (style != greyedStyle)
        return normal;
    // Lighter, and changing a third as fast.
    const auto raised = [barSteps](float i_base, float i_step) {
        // The step passed in is already a third of the normal one. A base of 60 with a normal step
        // of 6 over 16 strips starts at 60 + 2 * 16 * 2 = 124 and ends at 154, close to the normal
        // end of 150.
        return static_cast<float>(static_cast<int>(i_base + 2.0f * static_cast<float>(barSteps) * i_step));
    };
    const float red = normal.redStep / 3.0f;
    const float green = normal.greenStep / 3.0f;
    const float blue = normal.blueStep / 3.0f;
    return {raised(normal.red, red), raised(normal.green, green), raised(normal.blue, blue), red, green, blue};
}

void SpanScreenCalVert::drawSpanBar(int i_x, int i_width, const Event& i_event, int i_numDays)
{
    const int barSteps = palette.barSteps;
    if (dc == nullptr || view == nullptr || barSteps <= 0)
        return;
    const OpaqueScope opaque(*dc);

    // The table's places are the cursor's; a printed page moves them by its margins.
    const int xOrg = cursor != nullptr ? cursor->xOrg : 0;
    const int x0 = xOrg + i_x - avgCharWidth / 4;
    const int x1 = xOrg + i_x + i_width + avgCharWidth / 4;
    const int gradientEnd = maxBarWidth < x1 - x0 ? x0 + maxBarWidth : x1;

    const int lineHeight = view->getLineHeight();
    const int rest = CfgVars::rowDiffRest;
    // With a line height of 20, a rest of 4 cuts 3 pixels (12 is not below 8), while a rest of 8
    // cuts only 2 (12 is below 16).
    const int cut = 0.6f * static_cast<float>(lineHeight) < static_cast<float>(2 * rest) ? rest / 4 : rest / 2 + 1;
    const int top = (cursor != nullptr ? cursor->yOrg : 0) + i_event.pos.y + 1;
    const int firstRowHeight = lineHeight - cut;
    const bool losesCut = i_event.yearSpanMark == 0 || i_event.yearSpanMark == 3;
    // Three days of 20 pixels with a cut of 3 give 57, or the full 60 for the other marks.
    const int fullHeight = i_numDays * lineHeight - (losesCut ? cut : 0);

    const BarColours colours = barColoursFor(i_event);
    const int gradientWidth = gradientEnd - x0;
    int stepWidth = gradientWidth / barSteps;
    // The division rounds down, to 0 for a bar 12 wide with 16 steps. Strips of 1 pixel then fill
    // the 12, and the remaining steps get no width and are skipped below.
    if (barSteps * stepWidth < (x1 - x0) / 2)
        stepWidth += 1;
    gfx::Colour lastColour = rgbClamped(colours.red, colours.green, colours.blue);
    for (int i = 0; i < barSteps; ++i) {
        const int stripX = x0 + i * stepWidth;
        const int stripWidth = std::min(stepWidth, gradientEnd - stripX);
        const float n = static_cast<float>(i);
        lastColour = rgbClamped(colours.red + n * colours.redStep, colours.green + n * colours.greenStep,
                                colours.blue + n * colours.blueStep);
        if (stripWidth > 0)
            dc->fillRect(stripX, top, stripWidth, fullHeight, lastColour);
    }
    // Only as high as the first row, so a wide bar narrows to the gradient below it. lastColour is
    // the final step's colour even when that strip had no width.
    if (x1 - x0 > maxBarWidth)
        dc->fillRect(x0 + maxBarWidth, top, x1 - x0 - maxBarWidth, firstRowHeight, lastColour);
}

void SpanScreenCalVert::drawDownArrow(int i_x, int i_y, bool i_emphasised)
{
    if (dc == nullptr || view == nullptr)
        return;
    const gfx::Colour colour = i_emphasised && CfgVars::doPrintBlackWhite ? gfx::blackColour : arrowColour;
    // These values hold for font heights from 15 to 19; spreadUnit counts only for an emphasised
    // arrow.
    int factor = 8;
    int spreadUnit = 2;
    if (displayFontHeight >= 30) {
        factor = 12;
        spreadUnit = 4;
    } else if (displayFontHeight >= 20) {
        factor = 10;
        spreadUnit = 3;
    } else if (displayFontHeight < 15) {
        factor = 6;
        spreadUnit = 1;
    }

    const int lineHeight = std::max(view->getLineHeight(), 1);
    // At scale 1, a rest of 8, a line height of 20 and factor 8 give 6.4, cut to 6; emphasis makes
    // that 8.
    int length = std::max(static_cast<int>(static_cast<float>(CfgVars::rowDiffRest) * printScaleFactorY /
                                           static_cast<float>(lineHeight) * 2.0f * static_cast<float>(factor)),
                          4);
    int penWidth = 2;
    int leftSpread = 1;
    int spread = 2;
    if (i_emphasised) {
        leftSpread = static_cast<int>(printScaleFactorY);
        penWidth = static_cast<int>(2.0f * printScaleFactorY);
        spread = static_cast<int>(3.0f * static_cast<float>(spreadUnit) * printScaleFactor);
        length = static_cast<int>(static_cast<float>(static_cast<int>(static_cast<float>(length) * 1.4f)) *
                                  printScaleFactorY);
    }

    const int tipX = (cursor != nullptr ? cursor->xOrg : 0) + i_x - 2;
    const int top = (cursor != nullptr ? cursor->yOrg : 0) + i_y;
    const int tipY = top + lineHeight;
    dc->fillRect(tipX, top, penWidth, lineHeight, colour);
    const gfx::Pen pen{colour, penWidth, gfx::PenStyle::Solid};
    // Both strokes of the head run upwards from the tip. tipX is the shaft's left edge, so the
    // right stroke adds penWidth to clear the shaft.
    dc->drawLine(tipX, tipY, tipX - leftSpread - spread, tipY - length, pen);
    dc->drawLine(tipX, tipY, tipX + penWidth + spread, tipY - length, pen);
}

#include "views/FontHandler.h"

#include "foundation/ScreenMetrics.h"
#include "platform/Surface.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "views/DisplayFontChooser.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <cmath>
#include <cstdlib>

gfx::FontSpec displayFontTemplate;

namespace {

constexpr double pointsPerInch = 72.0;

// Pixels between rows, half of them, and the part of a row above its event line.
struct RowSpacing {
    int rest = 0;
    int half = 0;
    int top = 0;
};

// The spacing of rows for a font i_height pixels high, widened by the line-spacing factor.
RowSpacing rowSpacingFor(int i_height, int i_wideness)
{
    RowSpacing base{8, 4, 2};
    if (i_height < 16)
        base = {2, 1, 1};
    else if (i_height <= 22)
        base = {4, 2, 1};
    else if (i_height <= 29)
        base = {6, 3, 1};
    if (i_wideness <= 0)
        return base;
    const int rest = base.rest * i_wideness;
    return {rest, base.half * i_wideness, i_wideness < 4 ? base.top * i_wideness : rest / 4};
}

// One pixel more or less in magnitude, whichever sign the height has.
int stepHeight(int i_height, int i_step)
{
    if (i_step > 0)
        return i_height >= 0 ? i_height + 1 : i_height - 1;
    return i_height > 0 ? i_height - 1 : i_height + 1;
}

int pixelsToPoints(int i_height)
{
    return static_cast<int>(std::lround(std::abs(i_height) * pointsPerInch / screenDpiY));
}

int pointsToPixelHeight(int i_points)
{
    return -static_cast<int>(std::lround(i_points * screenDpiY / pointsPerInch));
}

// The dialog takes sizes from -4 to 30 points, scaled like the font.
std::optional<gfx::FontSpec> chooseInDialog(const gfx::FontSpec& i_current, float i_scale)
{
    const FontSizeLimits limits{static_cast<int>(-4.0f * i_scale), static_cast<int>(30.0f * i_scale)};
    const DialogFont shown{i_current.face,      pixelsToPoints(i_current.height), i_current.weight,
                           i_current.italic,    i_current.underline,              i_current.strikeOut};
    const std::optional<DialogFont> chosen = chooseDisplayFont(shown, limits);
    if (!chosen)
        return std::nullopt;
    gfx::FontSpec font = i_current;
    font.face = chosen->face.substr(0, gfx::FontSpec::maxFaceLength);
    // Points are coarser than pixels: a size left as shown keeps the height as it was.
    if (chosen->pointSize != shown.pointSize)
        font.height = pointsToPixelHeight(chosen->pointSize);
    font.weight = chosen->weight;
    font.italic = chosen->italic;
    // The effects hold until the font is built from the settings again, which do not keep them.
    font.underline = chosen->underline;
    font.strikeOut = chosen->strikeOut;
    return font;
}

// The active view keeps its top on the same relative place when rows change height; a printed
// page moves nothing, and a view that keeps no place gets none.
void keepRelativeViewPosition(int i_oldRowHeight)
{
    ViewBase* view = activeViewController;
    if (view == nullptr || view->isPrinting() || i_oldRowHeight <= 0)
        return;
    const int kept = view->getRememberedVScrollPos();
    if (kept < 0)
        return;
    const double ratio = static_cast<double>(CfgVars::rowDiffRest + displayFontHeight) / i_oldRowHeight;
    view->setVScrollPosAndTopDate(static_cast<int>(ratio * kept + 0.5));
}

// Switches the shared font's weight for a text and selects it into i_surface; a display font
// that the user chose bold stays so.
void selectDisplayFontWeight(gfx::Surface& io_surface, bool i_bold)
{
    FontHandler* handler = sharedFontHandler;
    if (handler == nullptr || handler->getWeight() == gfx::boldWeight)
        return;
    i_bold ? handler->selectBoldWeight() : handler->selectNormalWeight();
    io_surface.selectFont(*handler->getFont());
}

}  // namespace

FontHandler::FontHandler() : lineHeight(CfgVars::rowDiffRest + displayFontHeight) {}

bool FontHandler::createDisplayFont(gfx::FontSpec& io_template, int i_weight, bool i_askDialog, int i_sizeStep,
                                    bool i_commit)
{
    gfx::FontSpec spec = io_template;
    if (i_askDialog) {
        const std::optional<gfx::FontSpec> chosen = chooseInDialog(spec, scale);
        if (!chosen)
            return false;
        spec = *chosen;
    } else if (i_weight != 0) {
        spec.weight = i_weight;
    }
    if ((i_sizeStep > 0 && displayFontHeight >= maxFontHeight) || (i_sizeStep < 0 && displayFontHeight <= minFontHeight))
        return false;
    if (i_sizeStep != 0)
        spec.height = stepHeight(spec.height, i_sizeStep);

    if (i_commit)
        commit(spec);
    tellOwnerVisibleRows();
    font = spec;
    io_template = spec;
    return true;
}

void FontHandler::commit(const gfx::FontSpec& i_font)
{
    const int oldRowHeight = displayFontHeight + CfgVars::rowDiffRest;
    weight = i_font.weight;
    CfgVars::fontPointSize = i_font.height;
    CfgVars::fontWeight = i_font.weight;
    CfgVars::isFontItalic = i_font.italic ? 1 : 0;
    displayFontHeight = std::abs(i_font.height);
    CfgVars::fontName = i_font.face;

    const RowSpacing spacing = rowSpacingFor(displayFontHeight, CfgVars::rowDiffWideness);
    CfgVars::rowDiffRest = spacing.rest;
    halfLineSpacing = spacing.half;
    rowTopMargin = spacing.top;
    if (printDC != nullptr)
        printDC->textYOffset = getDisplayTextYOffset();

    if (CfgVars::rowDiffRest + displayFontHeight != oldRowHeight)
        keepRelativeViewPosition(oldRowHeight);
    baseLineHeight = lineHeight = static_cast<int>(static_cast<float>(CfgVars::rowDiffRest) * scale +
                                                   static_cast<float>(displayFontHeight) * scale);
}

void FontHandler::tellOwnerVisibleRows() const
{
    if (owner != nullptr)
        owner->updateVisibleRows();
}

void FontHandler::selectBoldWeight()
{
    createDisplayFont(displayFontTemplate, gfx::boldWeight, false, 0, false);
}

void FontHandler::selectNormalWeight()
{
    createDisplayFont(displayFontTemplate, gfx::normalWeight, false, 0, false);
}

void FontHandler::applyPrintScale()
{
    scale = printScaleFactor;
    displayFontTemplate.height = static_cast<int>(static_cast<float>(CfgVars::fontPointSize) * printScaleFactor);
    lineHeight = static_cast<int>(static_cast<float>(baseLineHeight) * printScaleFactor);
    createDisplayFont(displayFontTemplate, 0, false, 0, false);
}

void FontHandler::resetPrintScale()
{
    displayFontTemplate.height = CfgVars::fontPointSize;
    scale = 1.0f;
    lineHeight = baseLineHeight;
    createDisplayFont(displayFontTemplate, 0, false, 0, false);
}

void selectBoldDisplayFont(gfx::Surface& io_surface)
{
    selectDisplayFontWeight(io_surface, true);
}

void selectNormalDisplayFont(gfx::Surface& io_surface)
{
    selectDisplayFontWeight(io_surface, false);
}

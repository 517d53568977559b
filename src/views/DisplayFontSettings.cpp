#include "views/DisplayFontSettings.h"

#include "foundation/ScreenMetrics.h"
#include "platform/Surface.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "views/FontHandler.h"
#include "views/ViewGlobals.h"

#include <cmath>
#include <cstdlib>

namespace {


// The stored height brought within the handler's limits at the handler's scale.
int templateHeightFromSettings(float i_scale)
{
    const int stored = CfgVars::fontPointSize;
    const int magnitude = std::abs(stored);
    if (magnitude >= FontHandler::minFontHeight && magnitude <= FontHandler::maxFontHeight)
        return static_cast<int>(static_cast<float>(stored) * i_scale);
    const int limit = magnitude > FontHandler::maxFontHeight ? FontHandler::maxFontHeight : FontHandler::minFontHeight;
    CfgVars::fontPointSize = -limit;
    displayFontHeight = limit;
    return static_cast<int>(-i_scale * static_cast<float>(limit));
}

// The display font of the settings at the handler's scale, committed.
void buildDisplayFontFromSettings(FontHandler& io_handler)
{
    gfx::FontSpec spec;
    spec.face = CfgVars::fontName.empty() ? std::string("Courier")
                                          : CfgVars::fontName.substr(0, gfx::FontSpec::maxFaceLength);
    spec.height = templateHeightFromSettings(io_handler.getScale());
    const int weight = CfgVars::fontWeight;
    spec.weight = weight == gfx::normalWeight || weight == gfx::boldWeight ? weight : gfx::normalWeight;
    spec.italic = CfgVars::isFontItalic != 0;
    displayFontTemplate = spec;
    io_handler.createDisplayFont(displayFontTemplate, 0, false, 0, true);
}

}  // namespace

void rebuildDisplayFontFromSettings()
{
    FontHandler* handler = sharedFontHandler;
    if (handler == nullptr)
        return;
    // While a page is printed the font of the settings is built at the screen's scale and then
    // scaled for the page, so that the settings never take a printer's size.
    const bool printScaled = handler->getScale() != 1.0f;
    if (printScaled)
        handler->resetPrintScale();
    buildDisplayFontFromSettings(*handler);
    if (printScaled)
        handler->applyPrintScale();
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

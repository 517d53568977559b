/*
 * Builds a page's three fonts in the one face that the font settings give, all in normal weight;
 * only the page font's height varies.
 */
#include "qtplatform/PageFonts.h"

#include "messages/DialogFontSizes.h"
#include "qtplatform/UiFont.h"

#include <string>

namespace ui {

PageFonts makePageFonts(int i_maxPoints)
{
    constexpr int normalWeight = 400;
    int height = 0;
    std::string face;
    getDlgFontHeightAndName(i_maxPoints, height, face, false);
    return {makeFont(height, normalWeight, face), makeFont(18, normalWeight, face), makeFont(20, normalWeight, face),
            dialogFontPoints};
}

}  // namespace ui

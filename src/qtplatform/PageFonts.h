#pragma once

#include <QFont>

namespace ui {

// The fonts of a dialog page, by the font settings (getDlgFontHeightAndName): the page's font of
// at most i_maxPoints points and the two heading fonts of 18 and 20 pixels in its face, with the
// points the page's font was chosen at.
struct PageFonts {
    QFont page;
    QFont heading18;
    QFont heading20;
    int points = 0;
};

PageFonts makePageFonts(int i_maxPoints);

}  // namespace ui

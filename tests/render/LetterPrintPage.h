#pragma once

#include "views/ViewPrint.h"

// A letter page at 200 pixels per inch with margins of 1.27 cm (100 pixels) at the top, the left
// and the right, none at the bottom, as the printer hands it to the page's drawing.
inline void setLetterPrintPage(PrintPageGeometry& o_page)
{
    o_page.pxPerInchX = o_page.pxPerInchY = 200;
    o_page.effTop = o_page.effLeft = o_page.marginRight = o_page.effRight = 1.27f;
    o_page.paperWidthCm = 20.32f;
    o_page.paperHeightCm = 27.94f;
    o_page.paperWidthPx = 1600;
    o_page.paperHeightPx = 2200;
}

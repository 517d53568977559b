/*
 * Holds the display font's measures and derives a text's offset within its row.
 */
#include "settings/DisplayFont.h"

int displayFontHeight = 15;
int halfLineSpacing = 0;
int rowTopMargin = 0;

int getDisplayTextYOffset()
{
    // With half spacing 2, height 15 gives 2 and height 16 gives 1.
    return displayFontHeight % 2 == 0 ? halfLineSpacing - 1 : halfLineSpacing;
}

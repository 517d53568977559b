#pragma once

#include "platform/Surface.h"

#include <string_view>

// The drawing cursor that the layouts share on screen and on paper: the surface being drawn and
// where the current line lies on it.
struct PrintDC {
    gfx::Surface* surface = nullptr;  // null while nothing is drawn
    int leftX = 0;                    // left edge of the drawing
    int y = 0;                        // top of the current line
    int indent = 0;                   // the current line starts this far right of leftX

    // Writes the text at the cursor, wrapped at the surface's right edge; nothing without a
    // surface.
    void printWrappedText(std::string_view i_text, gfx::Colour i_textColour, gfx::Colour i_backColour) const;
};

extern PrintDC curPrintDC;

// The scale of the drawing: 1.0 on the screen; while a page is printed, the printer's pixels per
// inch (horizontally and vertically) times the display's dpi factor over 144.
extern float printScaleFactor;
extern float printScaleFactorY;

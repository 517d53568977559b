#pragma once

#include "platform/Surface.h"

#include <string_view>

// Text and row fills at curPrintDC. What needs the surface or the view of curPrintDC does nothing
// without it; fills paint only while drawing is enabled, and never move the cursor unless said.

// Writes the text at the text offset in i_colour; the text colour is set back afterwards.
void printTextInColor(std::string_view i_text, gfx::Colour i_colour, bool i_record);

// Fills the row one line high in i_bkColour (white on a black-and-white print), on the screen with
// a black line at its top, and writes the text on it (without recording it).
void printRowText(std::string_view i_text, gfx::Colour i_textColour, gfx::Colour i_bkColour, bool i_wideFill);

// The row of an empty list: "Keine Events vorhanden!" on the view's background, black on the
// theme's background when printed in colour, black on white when printed without. With row
// separators the text stands 3 pixels lower.
void printNoEventsRow();

// Fills the row one line high in i_colour with the background set to it (white on a
// black-and-white print); with row separators draws the separator and moves down by 1.
void fillRowWithSeparator(gfx::Colour i_colour);

// Fills i_height pixels of the current row from rowX to its right edge: the scroll width on the
// screen or when printing colours only the data area; else on paper the text column (1.3 times it
// for a wide fill, and the whole page for the red of a search-result list in a print job), in the
// list plus a space.
void fillDayRowRect(gfx::Surface& io_dc, gfx::Colour i_colour, int i_height, bool i_wideFill);

// Fills from i_leftX to i_rightX, both relative to the origin, i_height high, starting 1 pixel below the
// cursor line.
void fillRectBelowCursor(gfx::Colour i_colour, int i_height, int i_leftX, int i_rightX);

// A black pen 1 pixel wide; dotted, its dots are as long on paper as a pixel's dot on the screen
// beside the scaled text, so that a printer's resolution does not shrink them out of sight.
gfx::Pen blackLinePen(gfx::PenStyle i_style);

// A black vertical line, 1 pixel wide, at x from i_topY down i_length pixels, both relative to the
// origin; drawn in measure-only passes too.
void drawVerticalPenLine(gfx::Surface& io_dc, int i_x, int i_topY, int i_length, gfx::PenStyle i_style);

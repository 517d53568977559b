#pragma once

#include "event/EventLayoutPos.h"
#include "platform/Surface.h"

#include <optional>
#include <string>
#include <string_view>

class ViewIfc;

// The output cursor through which the calendar, the list, their headers and footers and the
// printed page write text and fill rows, on the screen and on paper alike. It keeps the text
// cursor relative to an origin, the colours to restore and the text whose occurrences are
// highlighted; with drawing disabled it only measures, so that a layout can run the drawing
// code. curPrintDC is the one working instance; the drawing passes bind it to their surface and
// view and reset it.
class PrintDC {
public:
    // The start state: no surface, no view, the cursor at the origin, nothing recorded.
    PrintDC() = default;
    // Bound to i_cdc and i_view, then reset.
    PrintDC(gfx::Surface* i_cdc, ViewIfc* i_view);
    // A copy of curPrintDC with all it holds, the text to highlight included.
    static PrintDC copyFromCurrent();

    // The start of a drawing pass: black text, the cursor at the top of the time column, the
    // origin at 0, no row fill offset and no separators, drawing enabled, the indent and the text
    // offset of the display font. Surface, view, the last text position and the highlighting stay.
    void reset();
    // Sets the surface's colour and keeps the previous one in savedTextColor (savedBkColor);
    // nothing without a surface.
    void setTextColor(gfx::Colour i_colour);
    void setBkColor(gfx::Colour i_colour);

    // Writes the text at the cursor and moves it behind the text; a text that ends in line breaks
    // (which are not written) moves it to the start of a line, one line lower per break. With
    // i_record the text's line and x range go to lastTextPos.
    void printText(std::string_view i_text, bool i_record);
    // printText textYOffset below the cursor line; returns textYOffset.
    int printAtTextOffset(std::string_view i_text, bool i_record);
    // Writes the text on one line, at the text offset, in the given colours, with the occurrences
    // of highlightText on highlightBkColor (case-sensitive when the search in progress matches
    // case). Only a text whose first occurrence starts at minHighlightPos or later is highlighted.
    void printWrappedText(std::string_view i_text, gfx::Colour i_textColour, gfx::Colour i_bkColour);

    gfx::Surface* cdc = nullptr;  // not owned
    int y = 0;                    // relative to yOrg
    int x = 0;                    // relative to xOrg
    int yOrg = 0;
    int xOrg = 0;
    int lineStartX = 0;  // where a line break returns x to
    int rowX = 0;        // left edge of row fills, relative to xOrg
    int prevRowX = 0;    // rowX before the last setRowX
    int indent = 0;
    int textYOffset = 0;  // of texts below the row's top
    bool drawEnabled = true;
    gfx::Colour savedTextColor = 0;
    gfx::Colour savedBkColor = 0;
    std::optional<gfx::BackgroundMode> savedBkMode;
    ViewIfc* view = nullptr;  // not owned
    bool rowSeparator = false;  // row fills draw a black line at their top
    // y, xStart and xEnd of the last recorded text; aux is never written.
    EventLayoutPos lastTextPos;
    gfx::Colour highlightBkColor = 0;
    std::string highlightText;  // empty: nothing is highlighted
    int minHighlightPos = 0;

private:
    // Writes text pieces with the occurrences of highlightText from i_firstMatch on highlighted.
    void printHighlightedPieces(std::string_view i_text, int i_firstMatch, bool i_matchCase);
};

extern PrintDC curPrintDC;

// The drawing scale, horizontally and vertically: 1.0 on the screen, the printer's while a page is
// printed.
extern float printScaleFactor;
extern float printScaleFactorY;
// Row backgrounds are filled in colour.
extern bool printInColor;

// What every reset of a document sets for the drawing: colour print unless the settings ask for
// black and white, highlighted search hits on yellow. The start-up installs it as the documents'
// reset hook.
void resetDrawingForDocument();

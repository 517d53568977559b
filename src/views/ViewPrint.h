#pragma once

#include "datetime/CDate.h"
#include "datetime/QorTime.h"
#include "views/FwViewIfc.h"

class DocBase;
class FontHandler;
class ViewBase;
namespace gfx {
class Surface;
}

// The page of a print job as the printer gives it: resolution, margins and paper. The effective
// margins are the set ones, or the printer's unprintable offset where that is larger.
struct PrintPageGeometry {
    int pxPerInchX = 0;
    int pxPerInchY = 0;
    float marginTop = 0.0f;  // cm, like the other Cm fields
    float marginLeft = 0.0f;
    float marginRight = 0.0f;
    float marginBottom = 0.0f;
    float effTop = 0.0f;
    float effLeft = 0.0f;
    float effRight = 0.0f;
    float effBottom = 0.0f;
    float paperWidthCm = 0.0f;
    float paperHeightCm = 0.0f;
    int paperWidthPx = 0;
    int paperHeightPx = 0;
    float offsetXCm = 0.0f;
    float offsetYCm = 0.0f;
    int printableWidthPx = 0;
    int printableHeightPx = 0;
};

// The page's top and left margin in device pixels.
struct MarginOffsets {
    int top = 0;
    int left = 0;
};

// The printing component of a view controller: it prints the shown view with the shared display
// font, framed by the page's margins, header and footer.
class ViewPrint {
public:
    explicit ViewPrint(ViewBase& i_owner) : owner(i_owner) {}
    ViewPrint(const ViewPrint&) = delete;
    ViewPrint& operator=(const ViewPrint&) = delete;

    ViewBase& getOwner() const { return owner; }
    FontHandler* getFontHandler() const { return fontHandler; }
    void setFontHandler(FontHandler* i_fontHandler) { fontHandler = i_fontHandler; }
    // The paper's width in the printer's pixels, as the last printed page found it.
    int getPaperWidthPx() const { return pageGeometry.paperWidthPx; }
    void setPaperWidthPx(int i_width) { pageGeometry.paperWidthPx = i_width; }
    // The printing asks the next paint pass to lay the document out again; that pass clears it.
    bool isRelayoutRequested() const { return relayoutRequested; }
    void setRelayoutRequested(bool i_requested) { relayoutRequested = i_requested; }

    // --- what a document draws on a printed page ---------------------------------------------------
    // While a print job runs the top and left margin, which become the cursor's origin; else 0.
    MarginOffsets getMarginOffsets();
    // Records the moment of printing and, unless i_kind is 1, moves the cursor below the header.
    void drawPageHeader(gfx::Surface& io_dc, int i_kind);
    // The notes of the page's first i_count footnote marks, numbered, one line each, from i_x.
    void drawNoteFootnotes(gfx::Surface& io_dc, int i_x, int i_count);
    // The closing line with the moment of printing and the program's name and version, from i_x.
    void drawPageFooter(gfx::Surface& io_dc, int i_x);
    // Blanks the right and bottom margins; returns the rest of the paper in device pixels, empty
    // outside a print job.
    ViewRect blankOutsideMargins(gfx::Surface& io_dc);
    // The vertical frame lines of the printed rows from a line below i_top down to i_bottom: at
    // i_left with i_drawLeftLine, and always just left of i_rightEdge.
    void drawRowSeparatorLines(gfx::Surface& io_dc, int i_top, int i_left, int i_bottom, bool i_drawLeftLine,
                               int i_rightEdge);

    // The width and height the calendar may fill on the page.
    int getContentWidth() const;
    int getContentHeight() const { return pageGeometry.printableHeightPx; }

    // Filled before each printed page.
    PrintPageGeometry pageGeometry;
    // Where the header text starts; 0 at the left edge.
    int headerX = 0;
    CDate printDate;
    QorTime printTime;

private:
    ViewBase& owner;
    FontHandler* fontHandler = nullptr;
    bool relayoutRequested = false;
};

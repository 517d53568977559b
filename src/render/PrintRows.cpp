/*
 * Paints rows at the cursor of curPrintDC: the background first, then the separator at its top,
 * then the text, since a later fill would cover what is already there. The row functions leave
 * their rectangles to fillDayRowRect, which takes the vertical place from the cursor and the right
 * edge from rowFillRight. None of them moves the cursor down by a whole row; that is left to the
 * caller.
 */
#include "render/PrintRows.h"

#include "render/PrintDC.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"
#include "views/ViewIfc.h"
#include "views/ViewPrint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr gfx::Colour pureRed = 0x0000FF;
constexpr float wideFillFactor = 1.3f;
constexpr int separatorHeight = 1;

bool isReady()
{
    return curPrintDC.cdc != nullptr && curPrintDC.view != nullptr;
}

// Reads the view without a check, as isPrinting does; call both only after isReady has returned
// true.
int lineHeight()
{
    return curPrintDC.view->getLineHeight();
}

bool isPrinting()
{
    return curPrintDC.view->isPrinting();
}

// The right edge of a row fill, relative to xOrg.
int rowFillRight(ViewIfc& i_view, gfx::Colour i_colour, bool i_wideFill)
{
    // While a page is printed the scroll width is the page's content width; the page's end blanks
    // what lies right of its frame.
    if (!i_view.isPrinting() || CfgVars::doPrintDataAreaColoredOnly)
        return i_view.getScrollWidth();
    // From here on a page is being printed and colours are not limited to the data area. The first
    // matching case wins, so a wide red fill ends at the wide edge: a text column at 200 gives
    // 260.
    if (i_wideFill)
        return static_cast<int>(static_cast<float>(i_view.getTextColumnX()) * wideFillFactor);
    if (i_colour == pureRed && isSearchResultListMode && isPrintJobActive)
        return i_view.getViewPrint()->getPaperWidthPx();
    const bool isList = CfgVars::actView == CfgVars::listViewNum;
    return i_view.getTextColumnX() + (isList ? i_view.getSpaceWidth() : 0);
}

}  // namespace

void printTextInColor(std::string_view i_text, gfx::Colour i_colour, bool i_record)
{
    gfx::Surface* dc = curPrintDC.cdc;
    if (dc == nullptr)
        return;
    // Set on the surface directly, because curPrintDC.setTextColor would overwrite savedTextColor,
    // which a caller may still need for restoring.
    const gfx::Colour previous = dc->getTextColour();
    dc->setTextColour(i_colour);
    curPrintDC.printAtTextOffset(i_text, i_record);
    dc->setTextColour(previous);
}

void printRowText(std::string_view i_text, gfx::Colour i_textColour, gfx::Colour i_bkColour, bool i_wideFill)
{
    if (!isReady())
        return;
    gfx::Surface& dc = *curPrintDC.cdc;
    const gfx::Colour background = isPrinting() && !printInColor ? gfx::whiteColour : i_bkColour;
    fillDayRowRect(dc, background, lineHeight(), i_wideFill);
    // Drawn after the background, which starts at the same y and would cover it. The wide flag
    // makes no difference here, as rowFillRight uses the scroll width on the screen.
    if (!isPrinting())
        fillDayRowRect(dc, gfx::blackColour, separatorHeight, false);
    if (i_text.empty())
        return;
    const gfx::Colour previousText = dc.getTextColour();
    const gfx::Colour previousBk = dc.getBackgroundColour();
    dc.setTextColour(i_textColour);
    dc.setBackgroundColour(background);
    curPrintDC.printAtTextOffset(i_text, false);
    dc.setTextColour(previousText);
    dc.setBackgroundColour(previousBk);
}

void printNoEventsRow()
{
    if (!isReady())
        return;
    gfx::Surface& dc = *curPrintDC.cdc;
    const gfx::Colour background = viewBgColour;
    if (printInColor || isPrinting()) {
        // Both calls keep the previous colours in curPrintDC, where the end of the function finds
        // them; another setTextColor or setBkColor in between would lose them.
        curPrintDC.setTextColor(gfx::blackColour);
        curPrintDC.setBkColor(printInColor ? background : gfx::whiteColour);
    }
    fillDayRowRect(dc, background, lineHeight(), false);
    if (curPrintDC.rowSeparator) {
        fillDayRowRect(dc, gfx::blackColour, separatorHeight, false);
        // The cursor stays these 3 pixels lower after the call.
        curPrintDC.y += 3;
    }
    curPrintDC.printAtTextOffset("Keine Events vorhanden!", true);
    dc.setTextColour(curPrintDC.savedTextColor);
    dc.setBackgroundColour(curPrintDC.savedBkColor);
}

void fillRowWithSeparator(gfx::Colour i_colour)
{
    if (!isReady())
        return;
    gfx::Surface& dc = *curPrintDC.cdc;
    if (printInColor)
        curPrintDC.setBkColor(i_colour);
    else if (isPrinting())
        curPrintDC.setBkColor(gfx::whiteColour);
    fillDayRowRect(dc, i_colour, lineHeight(), false);
    if (curPrintDC.rowSeparator) {
        fillDayRowRect(dc, gfx::blackColour, separatorHeight, false);
        // The fill was painted from the old y, so this shifts only what is drawn afterwards.
        curPrintDC.y += 1;
    }
    dc.setBackgroundColour(curPrintDC.savedBkColor);
}

void fillDayRowRect(gfx::Surface& io_dc, gfx::Colour i_colour, int i_height, bool i_wideFill)
{
    ViewIfc* view = curPrintDC.view;
    if (view == nullptr || !curPrintDC.drawEnabled)
        return;
    const int left = curPrintDC.xOrg + curPrintDC.rowX;
    const int right = curPrintDC.xOrg + rowFillRight(*view, i_colour, i_wideFill);
    // With xOrg 100, rowX 40 and a right edge of 300, the fill runs from 140 to 400; the origin
    // cancels out in the width of 260.
    io_dc.fillRect(left, curPrintDC.yOrg + curPrintDC.y, right - left, i_height, i_colour);
}

void fillRectBelowCursor(gfx::Colour i_colour, int i_height, int i_leftX, int i_rightX)
{
    if (curPrintDC.cdc == nullptr || !curPrintDC.drawEnabled)
        return;
    // The x is taken from the origin like every other output: without it a bar on paper began in the
    // left margin.
    curPrintDC.cdc->fillRect(curPrintDC.xOrg + i_leftX, curPrintDC.y + curPrintDC.yOrg + 1, i_rightX - i_leftX,
                             i_height, i_colour);
}

void drawVerticalPenLine(gfx::Surface& io_dc, int i_x, int i_topY, int i_length, gfx::PenStyle i_style)
{
    const int x = curPrintDC.xOrg + i_x;
    const int top = curPrintDC.yOrg + i_topY;
    io_dc.drawLine(x, top, x, top + i_length, blackLinePen(i_style));
}

gfx::Pen blackLinePen(gfx::PenStyle i_style)
{
    // A scale of 4.4 gives dots 4 long, and 0.3 still gives 1, so that a dot never shrinks to
    // nothing. A solid pen keeps its default dotLength.
    gfx::Pen pen{gfx::blackColour, 1, i_style};
    // The pattern of one pixel's dot on the screen, scaled like everything else on the page.
    if (i_style == gfx::PenStyle::Dotted)
        pen.dotLength = std::max(1, static_cast<int>(std::lround(printScaleFactor)));
    return pen;
}

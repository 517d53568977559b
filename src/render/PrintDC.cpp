/*
 * Writes text at a cursor that moves along with it, and marks search hits inside it. Positions are
 * relative to an origin that is added only when a text goes to the surface. printWrappedText sets
 * the colours and looks for hits; each piece then goes through printAtTextOffset to printText,
 * which measures it, moves the cursor and writes. Surface, view and printScaleFactor have to be
 * set before reset, which derives the start position from them.
 */
#include "render/PrintDC.h"

#include "foundation/InternalError.h"
#include "foundation/TextSearch.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "views/ViewIfc.h"

PrintDC curPrintDC;
float printScaleFactor = 1.0f;
float printScaleFactorY = 1.0f;
bool printInColor = true;

namespace {

constexpr gfx::Colour yellow = 0x00FFFF;
constexpr float baseIndent = 9.0f;
// Where the check that a reset has a view has always been reported.
constexpr int missingViewReportLine = 103;

// A text of nothing but line breaks counts in full, and breaks before the last other character do
// not count.
std::size_t countTrailingLineBreaks(std::string_view i_text)
{
    const std::size_t last = i_text.find_last_not_of('\n');
    return last == std::string_view::npos ? i_text.size() : i_text.size() - last - 1;
}

}  // namespace

PrintDC::PrintDC(gfx::Surface* i_cdc, ViewIfc* i_view) : cdc(i_cdc), view(i_view)
{
    reset();
}

PrintDC PrintDC::copyFromCurrent()
{
    return curPrintDC;
}

void PrintDC::reset()
{
    // This also stores the surface's current colour in savedTextColor, whereas savedBkColor is set
    // to white below without touching the surface.
    setTextColor(gfx::blackColour);
    y = 0;
    if (view != nullptr)
        x = lineStartX = static_cast<int>(static_cast<float>(view->getTimeColumnX()) * printScaleFactor);
    else
        reportInternalError("view", "PrintDC", missingViewReportLine);
    rowX = prevRowX = 0;
    savedBkColor = gfx::whiteColour;
    rowSeparator = false;
    drawEnabled = true;
    yOrg = xOrg = 0;
    minHighlightPos = 0;
    indent = static_cast<int>(baseIndent * printScaleFactor);
    textYOffset = getDisplayTextYOffset();
}

void PrintDC::setTextColor(gfx::Colour i_colour)
{
    if (cdc == nullptr)
        return;
    // Only one previous colour is kept, so a second call before the caller has restored it
    // replaces the colour to go back to.
    savedTextColor = cdc->getTextColour();
    cdc->setTextColour(i_colour);
}

void PrintDC::setBkColor(gfx::Colour i_colour)
{
    if (cdc == nullptr)
        return;
    savedBkColor = cdc->getBackgroundColour();
    cdc->setBackgroundColour(i_colour);
}

void PrintDC::printText(std::string_view i_text, bool i_record)
{
    if (cdc == nullptr)
        return;
    const int x0 = x;
    const int y0 = y;
    const int width = cdc->measureText(i_text).width;
    const std::size_t lineBreaks = countTrailingLineBreaks(i_text);
    if (lineBreaks > 0) {
        x = lineStartX;
        if (view != nullptr)
            y += static_cast<int>(lineBreaks) * view->getLineHeight();
    } else {
        x = x0 + width;
    }
    // The cursor has moved by now whether or not drawing is enabled, so a measuring pass ends at
    // the same place as a painting one.
    if (drawEnabled)
        cdc->textOut(xOrg + x0, yOrg + y0, i_text.substr(0, i_text.size() - lineBreaks));
    if (i_record) {
        lastTextPos.y = y0;
        lastTextPos.xStart = x0;
        lastTextPos.xEnd = x0 + width;
    }
}

int PrintDC::printAtTextOffset(std::string_view i_text, bool i_record)
{
    // The offset applies to the writing only; a move to a lower line made by printText survives
    // the subtraction. A recorded lastTextPos.y includes the offset.
    y += textYOffset;
    printText(i_text, i_record);
    y -= textYOffset;
    return textYOffset;
}

void PrintDC::printWrappedText(std::string_view i_text, gfx::Colour i_textColour, gfx::Colour i_bkColour)
{
    if (cdc == nullptr)
        return;
    const gfx::Colour previousText = cdc->getTextColour();
    const gfx::Colour previousBk = cdc->getBackgroundColour();
    cdc->setTextColour(i_textColour);
    cdc->setBackgroundColour(i_bkColour);

    const bool matchCase = curFindSettings.matchCase;
    // An empty highlightText must not reach printHighlightedPieces, whose loop advances by its
    // length.
    const int firstMatch = highlightText.empty() ? -1 : findMaybeIgnoreCase(i_text, highlightText, 0, matchCase);
    if (firstMatch < 0 || firstMatch < minHighlightPos)
        printAtTextOffset(i_text, true);
    else
        printHighlightedPieces(i_text, firstMatch, matchCase);

    cdc->setTextColour(previousText);
    cdc->setBackgroundColour(previousBk);
}

void PrintDC::printHighlightedPieces(std::string_view i_text, int i_firstMatch, bool i_matchCase)
{
    const std::size_t matchLength = highlightText.size();
    std::size_t start = 0;
    for (int match = i_firstMatch; match >= 0;
         match = findMaybeIgnoreCase(i_text, highlightText, start, i_matchCase)) {
        const auto matchStart = static_cast<std::size_t>(match);
        // With highlightText "bc", the text "abcab" is written as "a", "bc" and "ab". Match
        // positions count from the beginning of the whole text, not from start.
        printAtTextOffset(i_text.substr(start, matchStart - start), true);
        const gfx::Colour keptBk = cdc->getBackgroundColour();
        cdc->setBackgroundColour(highlightBkColor);
        printAtTextOffset(i_text.substr(matchStart, matchLength), true);
        cdc->setBackgroundColour(keptBk);
        start = matchStart + matchLength;
    }
    printAtTextOffset(i_text.substr(start), true);
}

void resetDrawingForDocument()
{
    printInColor = !CfgVars::doPrintBlackWhite;
    curPrintDC.highlightBkColor = yellow;
}

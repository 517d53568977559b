/*
 * Lets drawing code read and change the global curPrintDC through free functions. The plain fields
 * can be set at any time, while the functions that reach the surface test cdc first. The
 * background mode is saved one level deep: setBkModeSaved overwrites what an earlier call kept.
 */
#include "render/CurPrintDC.h"

#include "render/PrintDC.h"
#include "store/DocBase.h"
#include "views/ViewIfc.h"

#include <utility>

namespace {

constexpr int measureOnlyMode = 1;

}  // namespace

PrintDC* getCurPrintDC()
{
    return &curPrintDC;
}

void setCurPrintDCViewFromDoc()
{
    // The view becomes null when the controller is null or is no ViewIfc.
    curPrintDC.view = dynamic_cast<ViewIfc*>(docViewController);
}

int getPrintXOrg()
{
    return curPrintDC.xOrg;
}

int getLineStartX()
{
    return curPrintDC.lineStartX;
}

int getRowX()
{
    return curPrintDC.rowX;
}

void setRowX(int i_rowX)
{
    // Only one step back is kept, so setting the same x twice makes both values equal.
    curPrintDC.prevRowX = std::exchange(curPrintDC.rowX, i_rowX);
}

void advanceX(int i_dx)
{
    curPrintDC.x += i_dx;
}

EventLayoutPos getLastTextPos()
{
    return curPrintDC.lastTextPos;
}

int getLastTextY()
{
    return curPrintDC.lastTextPos.y;
}

int getLastTextXEnd()
{
    return curPrintDC.lastTextPos.xEnd;
}

void setPrintMode(int i_mode)
{
    curPrintDC.drawEnabled = i_mode != measureOnlyMode;
}

void enableRowSeparator()
{
    curPrintDC.rowSeparator = true;
}

void setHighlightBkColor(gfx::Colour i_colour)
{
    curPrintDC.highlightBkColor = i_colour;
}

void setHighlightText(std::string i_text)
{
    curPrintDC.highlightText = std::move(i_text);
}

void setMinHighlightPos(int i_pos)
{
    curPrintDC.minHighlightPos = i_pos;
}

void restoreSavedTextColor()
{
    if (curPrintDC.cdc != nullptr)
        curPrintDC.cdc->setTextColour(curPrintDC.savedTextColor);
}

void restoreSavedBkColor()
{
    if (curPrintDC.cdc != nullptr)
        curPrintDC.cdc->setBackgroundColour(curPrintDC.savedBkColor);
}

void restoreSavedBkMode()
{
    // Before the first saving there is no mode to put back. The saved mode stays after a restore,
    // so a second restore sets it again.
    if (curPrintDC.cdc != nullptr && curPrintDC.savedBkMode)
        curPrintDC.cdc->setBackgroundMode(*curPrintDC.savedBkMode);
}

void restoreSavedBkColorAndMode()
{
    restoreSavedBkColor();
    restoreSavedBkMode();
}

gfx::BackgroundMode getCurBkMode()
{
    return curPrintDC.cdc != nullptr ? curPrintDC.cdc->getBackgroundMode() : gfx::BackgroundMode::Opaque;
}

void setBkModeSaved(gfx::BackgroundMode i_mode)
{
    if (curPrintDC.cdc == nullptr)
        return;
    curPrintDC.savedBkMode = curPrintDC.cdc->getBackgroundMode();
    curPrintDC.cdc->setBackgroundMode(i_mode);
}

void swapAndSetBkColor(gfx::Colour& io_a, gfx::Colour& io_b)
{
    // The swap has to come first, as the background is then taken from io_b. With red in io_a and
    // white in io_b the background becomes red, and a second call with the same variables makes it
    // white.
    std::swap(io_a, io_b);
    curPrintDC.setBkColor(io_b);
    setBkModeSaved(gfx::BackgroundMode::Opaque);
}

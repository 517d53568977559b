#pragma once

#include "event/EventLayoutPos.h"
#include "platform/Surface.h"

#include <string>

class PrintDC;

// Access to curPrintDC for the drawing code. What needs its surface does nothing without one.

PrintDC* getCurPrintDC();
// Binds curPrintDC to the view controller the documents work for.
void setCurPrintDCViewFromDoc();

int getPrintXOrg();
int getLineStartX();
int getRowX();
// Keeps the previous value as prevRowX.
void setRowX(int i_rowX);
void advanceX(int i_dx);
EventLayoutPos getLastTextPos();
int getLastTextY();
int getLastTextXEnd();
// Mode 1 only measures; every other mode draws.
void setPrintMode(int i_mode);
void enableRowSeparator();
void setHighlightBkColor(gfx::Colour i_colour);
void setHighlightText(std::string i_text);
void setMinHighlightPos(int i_pos);

// The colours and the background mode kept by the last setting of each.
void restoreSavedTextColor();
void restoreSavedBkColor();
void restoreSavedBkMode();
void restoreSavedBkColorAndMode();
// Opaque without a surface, as a new surface is.
gfx::BackgroundMode getCurBkMode();
// Sets the mode and keeps the previous one.
void setBkModeSaved(gfx::BackgroundMode i_mode);
// Exchanges the two colours and makes the background the one io_a held, opaque; the previous
// background colour and mode are kept.
void swapAndSetBkColor(gfx::Colour& io_a, gfx::Colour& io_b);

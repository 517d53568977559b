/*
 * Holds the shared drawing cursor and the scale factors, and writes wrapped text at that cursor
 * without moving it.
 */
#include "foundation/PrintDC.h"

PrintDC curPrintDC;
float printScaleFactor = 1.0f;
float printScaleFactorY = 1.0f;

void PrintDC::printWrappedText(std::string_view i_text, gfx::Colour i_textColour, gfx::Colour i_backColour) const
{
    if (surface == nullptr)
        return;
    const int x = leftX + indent;
    surface->drawWrappedText(x, y, surface->getWidth() - x, i_text, i_textColour, i_backColour);
}

#pragma once

#include "platform/Surface.h"

class QPainter;

namespace gfx {

// Draws through a painter that the caller has opened on a widget, a printer or an image; the
// painter's font, background and device stay the caller's.
class QtSurface final : public Surface {
public:
    explicit QtSurface(QPainter& io_painter);

    int getWidth() const override;
    void drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const Pen& i_pen) override;
    Colour getTextColour() const override { return textColour; }
    void setTextColour(Colour i_colour) override { textColour = i_colour; }
    Colour getBackgroundColour() const override;
    int getFontWeight() const override;
    void setFontWeight(int i_weight) override;
    TextExtent measureText(std::string_view i_text) const override;
    void drawWrappedText(int i_x, int i_y, int i_width, std::string_view i_text, Colour i_textColour,
                         Colour i_backColour) override;

private:
    QPainter& painter;
    Colour textColour = blackColour;
};

}  // namespace gfx

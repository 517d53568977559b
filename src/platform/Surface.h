#pragma once

#include <cstdint>
#include <string_view>

namespace gfx {

// Red in the low byte, green in bits 8-15, blue in bits 16-23.
using Colour = std::uint32_t;
inline constexpr Colour blackColour = 0x000000;

enum class PenStyle { Solid, Dotted };

struct Pen {
    Colour colour = blackColour;
    int width = 1;
    PenStyle style = PenStyle::Solid;

    friend bool operator==(const Pen&, const Pen&) = default;
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

// What the layouts draw on: the view on screen, a printed page, or a test's recording. Coordinates
// are device pixels; texts are Windows-1252 and drawn in the surface's current font.
class Surface {
public:
    virtual ~Surface() = default;

    // Width of the drawable area.
    virtual int getWidth() const = 0;

    // From the first point up to the second, which itself is not drawn.
    virtual void drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const Pen& i_pen) = 0;

    // The colour texts are drawn in unless a call names its own.
    virtual Colour getTextColour() const = 0;
    virtual void setTextColour(Colour i_colour) = 0;
    virtual Colour getBackgroundColour() const = 0;

    // 400 normal, 700 bold.
    virtual int getFontWeight() const = 0;
    virtual void setFontWeight(int i_weight) = 0;

    // The size of the text on one line in the current font.
    virtual TextExtent measureText(std::string_view i_text) const = 0;
    // Draws the text with its top left at (i_x, i_y), broken between words so that no line is
    // wider than i_width, in i_textColour on a box of i_backColour behind it.
    virtual void drawWrappedText(int i_x, int i_y, int i_width, std::string_view i_text, Colour i_textColour,
                                 Colour i_backColour) = 0;
};

}  // namespace gfx

#pragma once

#include "platform/Colour.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace gfx {

// Font weights as the settings store them.
inline constexpr int normalWeight = 400;
inline constexpr int boldWeight = 700;

enum class PenStyle { Solid, Dotted };

struct Pen {
    Colour colour = blackColour;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    // A dotted line's dot in device pixels; the gap after it is twice as long.
    int dotLength = 1;

    friend bool operator==(const Pen&, const Pen&) = default;
};

// Whether a text first fills its cell with the background colour.
enum class BackgroundMode { Transparent = 1, Opaque = 2 };

// A font as the drawing code asks for it.
struct FontSpec {
    // Only so many characters of the face name count.
    static constexpr std::size_t maxFaceLength = 31;

    // Below 0 the height of the characters in device pixels, above 0 the height of the whole cell
    // (ascent and descent), 0 the device's default size.
    int height = 0;
    int weight = normalWeight;
    bool italic = false;
    std::string face;  // empty: the default face; "Courier" is a fixed-pitch face
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextMetrics {
    int ascent = 0;  // from the top of the cell to the base line
    int descent = 0;
    int height = 0;  // of the cell
    bool fixedPitch = false;
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

// What the printing needs to know of a device. A device that is no printer is its own paper.
struct DeviceCaps {
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
    // The whole paper, in device pixels.
    int physicalWidth = 0;
    int physicalHeight = 0;
    // Where the printable area, and with it the drawing's origin, starts on the paper.
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
    // Size of the printable area.
    int printableWidthMm = 0;
    int printableHeightMm = 0;
    bool isPrinter = false;

    friend bool operator==(const DeviceCaps&, const DeviceCaps&) = default;
};

// What the views draw on: the view on screen, an image, a printed page, or a test's recording.
// Coordinates are device pixels; texts are Windows-1252 and drawn in the selected font. A new
// surface draws black text, opaque on white, in the default font.
class Surface {
public:
    virtual ~Surface() = default;

    virtual DeviceCaps getDeviceCaps() const = 0;

    // From the first point up to the second, which itself is not drawn.
    virtual void drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const Pen& i_pen) = 0;
    virtual void fillRect(int i_x, int i_y, int i_width, int i_height, Colour i_colour) = 0;
    // The text on one line, its cell's top left at (i_x, i_y), in the text colour; in opaque mode
    // the cell is first filled with the background colour.
    virtual void textOut(int i_x, int i_y, std::string_view i_text) = 0;

    virtual Colour getTextColour() const = 0;
    virtual void setTextColour(Colour i_colour) = 0;
    virtual Colour getBackgroundColour() const = 0;
    virtual void setBackgroundColour(Colour i_colour) = 0;
    virtual BackgroundMode getBackgroundMode() const = 0;
    virtual void setBackgroundMode(BackgroundMode i_mode) = 0;

    virtual FontSpec getFont() const = 0;
    virtual void selectFont(const FontSpec& i_font) = 0;
    virtual TextMetrics getTextMetrics() const = 0;
    // The size of the text's cell on one line in the selected font.
    virtual TextExtent measureText(std::string_view i_text) const = 0;
};

}  // namespace gfx

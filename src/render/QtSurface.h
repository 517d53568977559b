#pragma once

#include "platform/Surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <string>
#include <vector>

class QPainter;
class QStaticText;
class QPaintDevice;

namespace gfx {

// Draws through a painter that the caller has opened on the view's viewport, an image, a printer
// or a PDF writer, and measures on the painter's device, so that a printer measures at its own
// resolution. The painter's transformation stays the caller's.
struct TextWidthCache;

class QtSurface final : public Surface {
public:
    explicit QtSurface(QPainter& io_painter);

    DeviceCaps getDeviceCaps() const override;
    void drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const Pen& i_pen) override;
    void fillRect(int i_x, int i_y, int i_width, int i_height, Colour i_colour) override;
    void textOut(int i_x, int i_y, std::string_view i_text) override;
    Colour getTextColour() const override { return textColour; }
    void setTextColour(Colour i_colour) override { textColour = i_colour; }
    Colour getBackgroundColour() const override { return backgroundColour; }
    void setBackgroundColour(Colour i_colour) override { backgroundColour = i_colour; }
    BackgroundMode getBackgroundMode() const override { return backgroundMode; }
    void setBackgroundMode(BackgroundMode i_mode) override { backgroundMode = i_mode; }
    FontSpec getFont() const override { return current().spec; }
    void selectFont(const FontSpec& i_font) override;
    TextMetrics getTextMetrics() const override;
    TextExtent measureText(std::string_view i_text) const override;

private:
    QPaintDevice* device() const;
    // The text laid out in the current font, for drawing.
    const QStaticText& laidOut(std::string_view i_text) const;
    // The rectangle lies wholly outside the device.
    bool isOffDevice(const QRect& i_rect) const;

    QPainter& painter;
    Colour textColour = blackColour;
    Colour backgroundColour = whiteColour;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    // A font made for the device once per paint, as the drawing switches between a few of them.
    struct LoadedFont {
        FontSpec spec;
        QFont font;
        QFontMetrics metrics;
        // The widths of the texts measured in the font; shared by all surfaces, never freed.
        TextWidthCache* widths;
    };
    const LoadedFont& current() const { return loadedFonts[currentFont]; }

    std::vector<LoadedFont> loadedFonts;
    std::size_t currentFont = 0;
    // The text measured last, in which loaded font, and its width.
    struct MeasuredText {
        std::size_t font = static_cast<std::size_t>(-1);
        std::string text;
        int width = 0;
    };
    mutable MeasuredText lastMeasured;
    // The loaded font last set on the painter; none at first.
    std::size_t fontOnPainter = static_cast<std::size_t>(-1);
};

}  // namespace gfx

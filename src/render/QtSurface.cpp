#include "render/QtSurface.h"

#include "qtplatform/UiColour.h"
#include "qtplatform/UiFont.h"
#include "qtplatform/UiText.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace gfx {

namespace {

int toWholeMm(qreal i_mm)
{
    return static_cast<int>(std::lround(i_mm));
}

// A paged device is a printer: its paper, and the printable area in which the painter's origin
// lies.
void addPageCaps(const QPagedPaintDevice& i_device, DeviceCaps& io_caps)
{
    const QPageLayout layout = i_device.pageLayout();
    const QRect paper = layout.fullRectPixels(io_caps.pixelsPerInchX);
    const QRect printable = layout.paintRectPixels(io_caps.pixelsPerInchX);
    const QRectF printableMm = layout.paintRect(QPageLayout::Millimeter);
    io_caps.physicalWidth = paper.width();
    io_caps.physicalHeight = paper.height();
    io_caps.physicalOffsetX = printable.x() - paper.x();
    io_caps.physicalOffsetY = printable.y() - paper.y();
    io_caps.printableWidthMm = toWholeMm(printableMm.width());
    io_caps.printableHeightMm = toWholeMm(printableMm.height());
    io_caps.isPrinter = true;
}

// Measuring a text shapes it, which costs more than the rest of a calendar paint: the widths of the
// texts measured last are kept by font (with the device's resolution) and text, for all surfaces
// of the GUI thread.
constexpr std::size_t maxCachedWidths = 200000;

// Laying a text out (shaping) costs more than drawing its glyphs: the texts drawn last are kept
// laid out as well, so that a repaint of the same rows only draws. Fewer of them, for each holds
// its glyphs.
constexpr std::size_t maxCachedLayouts = 20000;

}  // namespace

struct TextWidthCache {
    // Looks a text up by a view of it, without making a string.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view i_text) const { return std::hash<std::string_view>{}(i_text); }
    };
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> widths;
    std::unordered_map<std::string, QStaticText, TextHash, std::equal_to<>> layouts;
};

namespace {

std::unordered_map<std::string, TextWidthCache>& cachesByFont()
{
    static std::unordered_map<std::string, TextWidthCache> fonts;
    return fonts;
}

TextWidthCache& widthsOfFont(const std::string& i_fontKey)
{
    return cachesByFont()[i_fontKey];
}

bool holdsLayouts = false;

// Laid-out texts hold the font engines of the running application: they go before it ends.
void forgetLayouts()
{
    for (auto& [font, caches] : cachesByFont())
        caches.layouts.clear();
    holdsLayouts = false;
}

}  // namespace

QtSurface::QtSurface(QPainter& io_painter) : painter(io_painter)
{
    selectFont(FontSpec{});
}

QPaintDevice* QtSurface::device() const
{
    return painter.device();
}

DeviceCaps QtSurface::getDeviceCaps() const
{
    DeviceCaps caps;
    const QPaintDevice* const paintDevice = device();
    if (paintDevice == nullptr)
        return caps;
    caps.pixelsPerInchX = paintDevice->logicalDpiX();
    caps.pixelsPerInchY = paintDevice->logicalDpiY();
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(paintDevice)) {
        addPageCaps(*paged, caps);
        return caps;
    }
    caps.physicalWidth = paintDevice->width();
    caps.physicalHeight = paintDevice->height();
    caps.printableWidthMm = paintDevice->widthMM();
    caps.printableHeightMm = paintDevice->heightMM();
    return caps;
}

void QtSurface::drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const Pen& i_pen)
{
    QPen pen(ui::toQColor(i_pen.colour), i_pen.width, Qt::SolidLine, Qt::FlatCap);
    if (i_pen.style == PenStyle::Dotted) {
        // Qt counts a pattern in pen widths.
        const qreal dot = static_cast<qreal>(std::max(1, i_pen.dotLength)) / std::max(1, i_pen.width);
        pen.setDashPattern({dot, 2 * dot});
    }
    painter.setPen(pen);
    painter.drawLine(i_x1, i_y1, i_x2, i_y2);
}

void QtSurface::fillRect(int i_x, int i_y, int i_width, int i_height, Colour i_colour)
{
    // The rows of a paint fill far more outside the device than on it.
    if (isOffDevice(QRect(i_x, i_y, i_width, i_height).normalized()))
        return;
    painter.fillRect(i_x, i_y, i_width, i_height, ui::toQColor(i_colour));
}

void QtSurface::textOut(int i_x, int i_y, std::string_view i_text)
{
    const int width = measureText(i_text).width;
    const QFontMetrics& metrics = current().metrics;
    if (isOffDevice(QRect(i_x, i_y, width, metrics.height())))
        return;
    // The cell is filled here rather than by the painter's opaque mode, whose box depends on the
    // glyphs.
    if (backgroundMode == BackgroundMode::Opaque)
        fillRect(i_x, i_y, width, metrics.height(), backgroundColour);
    if (fontOnPainter != currentFont) {
        painter.setFont(current().font);
        fontOnPainter = currentFont;
    }
    const QColor colour = ui::toQColor(textColour);
    if (painter.pen().color() != colour)
        painter.setPen(colour);
    // Drawn from the top left, as the text with its ascent above the baseline.
    painter.drawStaticText(QPoint(i_x, i_y), laidOut(i_text));
}

const QStaticText& QtSurface::laidOut(std::string_view i_text) const
{
    auto& layouts = current().widths->layouts;
    if (const auto found = layouts.find(i_text); found != layouts.end())
        return found->second;
    if (layouts.size() >= maxCachedLayouts)
        layouts.clear();
    if (!holdsLayouts) {
        qAddPostRoutine(forgetLayouts);
        holdsLayouts = true;
    }
    QStaticText text(ui::toQString(i_text));
    text.setTextFormat(Qt::PlainText);
    return layouts.emplace(std::string(i_text), std::move(text)).first->second;
}

bool QtSurface::isOffDevice(const QRect& i_rect) const
{
    const QPaintDevice* const paintDevice = device();
    if (paintDevice == nullptr)
        return false;
    const QRect onDevice = painter.transform().mapRect(i_rect);
    return !onDevice.intersects(QRect(0, 0, paintDevice->width(), paintDevice->height()));
}

void QtSurface::selectFont(const FontSpec& i_font)
{
    const auto loaded = std::find_if(loadedFonts.begin(), loadedFonts.end(),
                                     [&](const LoadedFont& i_loaded) { return i_loaded.spec == i_font; });
    if (loaded != loadedFonts.end()) {
        currentFont = static_cast<std::size_t>(loaded - loadedFonts.begin());
        return;
    }
    QFont font = ui::makeFont(i_font.height, i_font.weight, i_font.face, i_font.italic);
    font.setUnderline(i_font.underline);
    font.setStrikeOut(i_font.strikeOut);
    const QPaintDevice* const paintDevice = device();
    const int dpi = paintDevice != nullptr ? paintDevice->logicalDpiX() : 0;
    TextWidthCache& widths = widthsOfFont(i_font.face + '/' + std::to_string(i_font.height) + '/' +
                                          std::to_string(i_font.weight) + (i_font.italic ? "/i@" : "@") +
                                          std::to_string(dpi));
    const QFontMetrics metrics(font, device());
    loadedFonts.push_back({i_font, std::move(font), metrics, &widths});
    currentFont = loadedFonts.size() - 1;
}

TextMetrics QtSurface::getTextMetrics() const
{
    const QFontMetrics& metrics = current().metrics;
    return {metrics.ascent(), metrics.descent(), metrics.height(), QFontInfo(current().font).fixedPitch()};
}

TextExtent QtSurface::measureText(std::string_view i_text) const
{
    const QFontMetrics& metrics = current().metrics;
    // A text is mostly measured for its place and right after for its drawing.
    if (lastMeasured.font == currentFont && lastMeasured.text == i_text)
        return {lastMeasured.width, metrics.height()};
    auto& widths = current().widths->widths;
    auto found = widths.find(i_text);
    if (found == widths.end()) {
        if (widths.size() >= maxCachedWidths)
            widths.clear();
        found = widths.emplace(std::string(i_text), metrics.horizontalAdvance(ui::toQString(i_text))).first;
    }
    lastMeasured.font = currentFont;
    lastMeasured.text = i_text;
    lastMeasured.width = found->second;
    return {found->second, metrics.height()};
}

}  // namespace gfx

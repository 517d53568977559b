#include "render/QtSurface.h"

#include "platform/ui/UiColour.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/UiText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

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

}  // namespace

QtSurface::QtSurface(QPainter& io_painter) : painter(io_painter)
{
    selectFont(fontSpec);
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
    const Qt::PenStyle style = i_pen.style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine;
    painter.setPen(QPen(ui::toQColor(i_pen.colour), i_pen.width, style, Qt::FlatCap));
    painter.drawLine(i_x1, i_y1, i_x2, i_y2);
}

void QtSurface::fillRect(int i_x, int i_y, int i_width, int i_height, Colour i_colour)
{
    painter.fillRect(i_x, i_y, i_width, i_height, ui::toQColor(i_colour));
}

void QtSurface::textOut(int i_x, int i_y, std::string_view i_text)
{
    const QString text = ui::toQString(i_text);
    const QFontMetrics metrics(font, device());
    // The cell is filled here rather than by the painter's opaque mode, whose box depends on the
    // glyphs.
    if (backgroundMode == BackgroundMode::Opaque)
        fillRect(i_x, i_y, metrics.horizontalAdvance(text), metrics.height(), backgroundColour);
    painter.setFont(font);
    painter.setPen(ui::toQColor(textColour));
    painter.drawText(QPoint(i_x, i_y + metrics.ascent()), text);
}

void QtSurface::selectFont(const FontSpec& i_font)
{
    fontSpec = i_font;
    font = ui::makeFont(i_font.height, i_font.weight, i_font.face, i_font.italic);
}

TextMetrics QtSurface::getTextMetrics() const
{
    const QFontMetrics metrics(font, device());
    return {metrics.ascent(), metrics.descent(), metrics.height(), QFontInfo(font).fixedPitch()};
}

TextExtent QtSurface::measureText(std::string_view i_text) const
{
    const QFontMetrics metrics(font, device());
    return {metrics.horizontalAdvance(ui::toQString(i_text)), metrics.height()};
}

}  // namespace gfx

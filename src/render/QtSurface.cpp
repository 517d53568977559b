#include "render/QtSurface.h"

#include "platform/ui/UiText.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace gfx {

namespace {

QColor toQColor(Colour i_colour)
{
    return QColor(static_cast<int>(i_colour & 0xFF), static_cast<int>((i_colour >> 8) & 0xFF),
                  static_cast<int>((i_colour >> 16) & 0xFF));
}

Colour fromQColor(const QColor& i_colour)
{
    return static_cast<Colour>(i_colour.red()) | static_cast<Colour>(i_colour.green()) << 8
           | static_cast<Colour>(i_colour.blue()) << 16;
}

constexpr int wrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

QtSurface::QtSurface(QPainter& io_painter) : painter(io_painter) {}

int QtSurface::getWidth() const
{
    return painter.device() != nullptr ? painter.device()->width() : 0;
}

void QtSurface::drawLine(int i_x1, int i_y1, int i_x2, int i_y2, const Pen& i_pen)
{
    const Qt::PenStyle style = i_pen.style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine;
    painter.setPen(QPen(toQColor(i_pen.colour), i_pen.width, style, Qt::FlatCap));
    painter.drawLine(i_x1, i_y1, i_x2, i_y2);
}

Colour QtSurface::getBackgroundColour() const
{
    return fromQColor(painter.background().color());
}

int QtSurface::getFontWeight() const
{
    return painter.font().weight();
}

void QtSurface::setFontWeight(int i_weight)
{
    QFont font = painter.font();
    font.setWeight(static_cast<QFont::Weight>(i_weight));
    painter.setFont(font);
}

TextExtent QtSurface::measureText(std::string_view i_text) const
{
    const QFontMetrics metrics(painter.font());
    return {metrics.horizontalAdvance(ui::toQString(i_text)), metrics.height()};
}

void QtSurface::drawWrappedText(int i_x, int i_y, int i_width, std::string_view i_text, Colour i_textColour,
                                Colour i_backColour)
{
    const QString text = ui::toQString(i_text);
    const int height = painter.device() != nullptr ? painter.device()->height() - i_y : 0;
    const QRect area(i_x, i_y, std::max(i_width, 1), std::max(height, 1));
    const QRect used = QFontMetrics(painter.font()).boundingRect(area, wrapFlags, text);
    painter.fillRect(used, toQColor(i_backColour));
    painter.setPen(toQColor(i_textColour));
    painter.drawText(area, wrapFlags, text);
}

}  // namespace gfx

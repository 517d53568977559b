#include "dialogs/CColorButton.h"

#include "qtplatform/UiColour.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The width of the button's frame, which the face leaves free.
constexpr int frameEdge = 2;
// The light edge of embossed text.
constexpr std::uint32_t embossLight = 0xFFFFFF;

}  // namespace

CColorButton::CColorButton(QWidget* i_parent) : QPushButton(i_parent)
{
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    painter.fillRect(rect().adjusted(frameEdge, frameEdge, -frameEdge, -frameEdge),
                     ui::toQColor(currentBgColour(isEnabled())));
    if (!text().isEmpty())
        paintText(painter);
}

void CColorButton::paintText(QPainter& io_painter) const
{
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    const QSize extent = fontMetrics().size(flags, text());
    QRect textRect(QPoint(width() / 2 - extent.width() / 2, height() / 2 - extent.height() / 2), extent);
    if (isDown())
        textRect.translate(1, 1);

    io_painter.setFont(font());
    if (!isEnabled()) {
        io_painter.setPen(ui::toQColor(embossLight));
        io_painter.drawText(textRect.translated(1, 1), flags, text());
    }
    io_painter.setPen(ui::toQColor(currentTextColour(isEnabled())));
    io_painter.drawText(textRect, flags, text());
}

// The toolkit reports the mouse leaving the button, so no timer has to watch the cursor.
void CColorButton::enterEvent(QEnterEvent* i_event)
{
    isHovering = true;
    update();
    QPushButton::enterEvent(i_event);
}

void CColorButton::leaveEvent(QEvent* i_event)
{
    isHovering = false;
    update();
    QPushButton::leaveEvent(i_event);
}

/*
 * Derives a palette from an application look's colours and supplies the program's icon. Each
 * background role is set together with its text role, so the two stay readable; roles not set here
 * keep the current palette's colours.
 */
#include "app/MainFrameLook.h"

#include "qtplatform/UiColour.h"
#include "render/ColourThemes.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace {

QColor readableTextOn(const QColor& i_background)
{
    // HSL lightness is the mean of the largest and smallest component: (200, 220, 240) gives 220,
    // hence black text.
    return i_background.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void setRole(QPalette& io_palette, QPalette::ColorRole i_background, QPalette::ColorRole i_text,
             const QColor& i_colour)
{
    io_palette.setColor(i_background, i_colour);
    io_palette.setColor(i_text, readableTextOn(i_colour));
}

}  // namespace

std::optional<QPalette> paletteForAppLook(int i_appLook, const QPalette& i_current)
{
    const gfx::Colour base = getAppLookBaseColour(i_appLook);
    if (base == 0)
        return std::nullopt;
    const gfx::Colour second = getAppLookSecondColour(i_appLook);
    const QColor window = ui::toQColor(base);
    // A second colour of 0 counts as none; darker(160) then divides the base's HSV value by 1.6,
    // so 240 becomes 150.
    const QColor marked = second != 0 ? ui::toQColor(second) : window.darker(160);

    QPalette palette = i_current;
    setRole(palette, QPalette::Window, QPalette::WindowText, window);
    setRole(palette, QPalette::Button, QPalette::ButtonText, window);
    setRole(palette, QPalette::Highlight, QPalette::HighlightedText, marked);
    return palette;
}

QIcon zandrelProgramIcon()
{
    QPixmap candle(32, 32);
    candle.fill(Qt::transparent);
    QPainter painter(&candle);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 240, 200));
    painter.setPen(QColor(120, 90, 40));
    painter.drawRect(12, 12, 8, 18);
    painter.setBrush(QColor(255, 170, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(12, 2, 8, 10);
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon::fromTheme(QStringLiteral("x-office-calendar"), QIcon(candle));
}

/*
 * Turns a command's icon name into a QIcon, trying several sources in turn and stopping at the
 * first hit. Names missing from the built-in resources are looked up in a table of short texts
 * with colours, which are painted onto a button-sized pixmap. The same painting routine serves the
 * last resort, so a non-empty name gets a picture even when no source knows it. Painted pictures
 * are not kept here: each call paints anew.
 */
#include "views/CommandIcons.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

// Toolbar buttons are 24 x 22 pixels.
constexpr int glyphWidth = 24;
constexpr int glyphHeight = 22;

// A glyph: a short text on an optional background.
struct Glyph {
    std::string_view name;
    const char* text;  // UTF-8
    QRgb colour;
    QRgb background;  // 0: none
    bool bold;
};

constexpr QRgb noBackground = 0;

// Pictures for the commands the Tango theme has none for: the kinds and styles of events, the
// display switches, the list intervals, the navigation pane, the cloud, hiding and reminders.
constexpr std::array<Glyph, 20> glyphs{{
    {"style-greyed", "A", 0xff9a9a9a, noBackground, false},
    {"style-normal", "A", 0xff000000, noBackground, false},
    {"style-bold", "A", 0xff000000, noBackground, true},
    {"style-yellow", "A", 0xff000000, 0xffffff00, true},
    {"kind-normal", "N", 0xff1f4f9f, 0xffdde8f8, true},
    {"kind-series", "S", 0xff1f7f3f, 0xffddf2e2, true},
    {"kind-birthdays", "G", 0xffa0307f, 0xfff6e0f0, true},
    {"holidays", "F", 0xffcc0000, noBackground, true},
    {"dst", "S/W", 0xff2a5a9a, noBackground, true},
    {"list-year", "J", 0xff5a3a1a, 0xffeee4d4, true},
    {"list-absrel", "a/r", 0xff5a3a1a, noBackground, true},
    {"list-interval", "\u2194", 0xff5a3a1a, noBackground, true},
    {"filter", "T", 0xff1f6f6f, 0xffd8f0f0, true},
    {"bars", "\u25ac", 0xffe07a10, noBackground, false},
    {"nav-pane", "\u25a6", 0xff3a5a8a, noBackground, false},
    {"cloud", "\u2601", 0xff3a7fd0, noBackground, false},
    {"hide-on", "V+", 0xff5a5a5a, 0xffe4e4e4, true},
    {"hide-off", "V\u2212", 0xff5a5a5a, 0xffe4e4e4, true},
    {"reminder-on", "E+", 0xffb03020, 0xfff8e0dc, true},
    {"reminder-off", "E\u2212", 0xffb03020, 0xfff8e0dc, true},
}};

// The largest font up to 15 pixels in which i_text fits the button.
QFont fittingFont(const QString& i_text, bool i_bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(i_bold);
    // The limit is 24 - 4 = 20 pixels of text width. Sizes run from 15 down to 7; a text still too
    // wide at 7 keeps that size, so a new glyph text has to be short enough for it.
    for (int pixels = 15; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(i_text) <= glyphWidth - 4)
            break;
    }
    return font;
}

QIcon drawGlyph(const QString& i_text, QColor i_colour, QColor i_background, bool i_bold)
{
    QPixmap pixmap(glyphWidth, glyphHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (i_background.alpha() != 0) {
        painter.setPen(i_background.darker(130));
        painter.setBrush(i_background);
        // The half-pixel offsets put the one-pixel outline on whole pixels, so antialiasing leaves
        // the straight edges sharp: the rectangle runs from 2.5 to 21.5 across and from 1.5 to
        // 20.5 down.
        painter.drawRoundedRect(QRectF(2.5, 1.5, glyphWidth - 5, glyphHeight - 3), 3, 3);
    }
    painter.setFont(fittingFont(i_text, i_bold));
    painter.setPen(i_colour);
    painter.drawText(QRect(0, 0, glyphWidth, glyphHeight), Qt::AlignCenter, i_text);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

QIcon commandIcon(std::string_view i_name)
{
    if (i_name.empty())
        return {};
    const QString name = QString::fromUtf8(i_name.data(), static_cast<qsizetype>(i_name.size()));
    const QString resource = QStringLiteral(":/command-icons/%1.png").arg(name);
    if (QFile::exists(resource))
        return QIcon(resource);
    const auto glyph = std::ranges::find(glyphs, i_name, &Glyph::name);
    if (glyph != glyphs.end()) {
        // A QColor made from a QRgb ignores the alpha byte, so the 0 of noBackground would become
        // opaque black. It is replaced by a transparent colour, which drawGlyph recognises by its
        // alpha of 0.
        const QColor background = glyph->background == noBackground ? QColor(Qt::transparent) : QColor(glyph->background);
        return drawGlyph(QString::fromUtf8(glyph->text), QColor(glyph->colour), background, glyph->bold);
    }
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return drawGlyph(name.left(1).toUpper(), QColor(Qt::black), QColor(0xffd0d0d0), true);
}

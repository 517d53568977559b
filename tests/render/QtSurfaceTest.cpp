#include "render/QtSurface.h"

#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

int countPixels(const QImage& i_image, int i_y, int i_fromX, int i_toX, QColor i_colour)
{
    int count = 0;
    for (int x = i_fromX; x <= i_toX; ++x)
        count += QColor(i_image.pixel(x, i_y)) == i_colour ? 1 : 0;
    return count;
}

}  // namespace

TEST(QtSurface, RendersLinesAndWrappedTextIntoAnImage)
{
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    int lineHeight = 0;
    {
        QPainter painter(&image);
        painter.setBackground(QColor(0x20, 0x40, 0x60));
        gfx::QtSurface surface(painter);
        EXPECT_EQ(surface.getWidth(), 240);
        EXPECT_EQ(surface.getBackgroundColour(), 0x604020u);

        surface.drawLine(10, 10, 200, 10, {0x0000FF, 1, gfx::PenStyle::Solid});
        surface.drawLine(10, 20, 200, 20, {gfx::blackColour, 1, gfx::PenStyle::Dotted});

        surface.setFontWeight(400);
        const std::string banner("Keine Datei geöffnet"_w1252);
        const gfx::TextExtent normal = surface.measureText(banner);
        surface.setFontWeight(700);
        EXPECT_EQ(surface.getFontWeight(), 700);
        EXPECT_GT(surface.measureText(banner).width, normal.width);
        EXPECT_GT(normal.height, 0);
        lineHeight = normal.height;

        surface.setTextColour(0x00FF00);
        EXPECT_EQ(surface.getTextColour(), 0x00FF00u);
        surface.drawWrappedText(10, 30, 80, "eins zwei drei vier", gfx::blackColour, 0xFF0000);
    }

    // The end point itself stays empty.
    EXPECT_EQ(countPixels(image, 10, 10, 200, Qt::red), 190);
    EXPECT_EQ(QColor(image.pixel(200, 10)), Qt::white);
    const int dotted = countPixels(image, 20, 10, 200, Qt::black);
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 150);

    // The text box is blue behind black letters, broken into more than one line within its width.
    int blue = 0;
    int black = 0;
    int outside = 0;
    for (int y = 30; y < 120; ++y) {
        blue += countPixels(image, y, 10, 89, Qt::blue);
        black += countPixels(image, y, 10, 89, Qt::black);
        outside += 150 - countPixels(image, y, 90, 239, Qt::white);
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(countPixels(image, 30 + lineHeight + 2, 10, 89, Qt::blue), 0);
}

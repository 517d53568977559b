/*
 * Draws through gfx::QtSurface onto real Qt paint devices and checks the result by counting
 * pixels, comparing whole images or reading back metrics. Drawing tests paint into a white QImage
 * and look for exact colours in it, while the measuring tests compare fonts and device sizes
 * between an image and a PDF page. A surface works on a QPainter that the test creates first, and
 * it keeps the selected font, colours and background mode for the calls that follow. So a test
 * selects the font before it measures or draws, and where a painter sits in its own block, the
 * pixels are read after that block has ended it.
 */
#include "render/QtSurface.h"

#include "foundation/Cp1252.h"
#include "qtplatform/UiFont.h"
#include "qtplatform/UiText.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRect>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Blue sits in the high byte and red in the low one, the reverse of Qt's own RGB order; the checks
// below look for Qt::blue and Qt::red where these were drawn.
constexpr gfx::Colour blue = 0xFF0000;
constexpr gfx::Colour pureRed = 0x0000FF;

// Counts exact matches only, so a blended edge pixel of a letter is not counted. QRect's right and
// bottom are the last pixels inside, hence the <= in both loops. The area must lie within the
// image.
int countPixels(const QImage& i_image, const QRect& i_area, QColor i_colour)
{
    int count = 0;
    for (int y = i_area.top(); y <= i_area.bottom(); ++y)
        for (int x = i_area.left(); x <= i_area.right(); ++x)
            count += QColor(i_image.pixel(x, y)) == i_colour ? 1 : 0;
    return count;
}

// Pixels in the area that are neither white nor i_background: the ink.
QRect inkBounds(const QImage& i_image, const QRect& i_area, QColor i_background)
{
    // Starts as a null rectangle, which the union ignores, so the first ink pixel sets the bounds
    // and an area without ink returns an empty rectangle.
    QRect bounds;
    for (int y = i_area.top(); y <= i_area.bottom(); ++y)
        for (int x = i_area.left(); x <= i_area.right(); ++x) {
            const QColor colour(i_image.pixel(x, y));
            // Blended edge pixels match neither colour exactly and therefore count as ink.
            if (colour != Qt::white && colour != i_background)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

}  // namespace

TEST(QtSurface, FillsLinesAndTextCellsLandWhereAsked)
{
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRect opaqueCell;
    QRect transparentCell;
    {
        // The block ends surface and painter before the pixels are examined.
        QPainter painter(&image);
        gfx::QtSurface surface(painter);
        EXPECT_EQ(surface.getTextColour(), gfx::blackColour);
        EXPECT_EQ(surface.getBackgroundColour(), gfx::whiteColour);
        EXPECT_EQ(surface.getBackgroundMode(), gfx::BackgroundMode::Opaque);

        // The arguments are left, top, width and height: 20 x 10 gives the 200 red pixels expected
        // below.
        surface.fillRect(5, 5, 20, 10, pureRed);
        // Covers x = 40 to 199, which is 160 pixels; the check looks at 161 columns so that x =
        // 200 is included.
        surface.drawLine(40, 10, 200, 10, {pureRed, 1, gfx::PenStyle::Solid});
        surface.drawLine(40, 20, 200, 20, {gfx::blackColour, 1, gfx::PenStyle::Dotted});

        surface.selectFont({-15, 400, false, "DejaVu Sans"});
        const std::string text("Grüße"_w1252);
        // One measurement serves both cells, since the font and the text stay the same for the two
        // calls.
        const gfx::TextExtent extent = surface.measureText(text);
        surface.setBackgroundColour(blue);
        surface.textOut(10, 40, text);
        opaqueCell = QRect(10, 40, extent.width, extent.height);
        surface.setBackgroundMode(gfx::BackgroundMode::Transparent);
        surface.textOut(150, 40, text);
        transparentCell = QRect(150, 40, extent.width, extent.height);
    }

    EXPECT_EQ(countPixels(image, QRect(5, 5, 20, 10), Qt::red), 200);
    // One pixel wider on each side: the same count shows that the fill did not spill over its
    // edges.
    EXPECT_EQ(countPixels(image, QRect(4, 4, 22, 12), Qt::red), 200);
    // The end point itself stays empty.
    EXPECT_EQ(countPixels(image, QRect(40, 10, 161, 1), Qt::red), 160);
    const int dotted = countPixels(image, QRect(40, 20, 160, 1), Qt::black);
    // The bounds are loose because the exact dot pattern does not matter. A solid line would give
    // 160 pixels and a missing one 0.
    EXPECT_GT(dotted, 30);
    EXPECT_LT(dotted, 130);

    // The opaque cell is blue where there is no ink; the transparent one keeps the white.
    EXPECT_GT(countPixels(image, opaqueCell, Qt::blue), opaqueCell.width() * opaqueCell.height() / 2);
    // Growing the cell by two pixels on each side must not find more blue, so the background ends
    // where measureText says the cell ends.
    EXPECT_EQ(countPixels(image, opaqueCell.adjusted(-2, -2, 2, 2), Qt::blue), countPixels(image, opaqueCell, Qt::blue));
    EXPECT_EQ(countPixels(image, transparentCell, Qt::blue), 0);
    // The ink lies inside the cell placed at the given top left.
    const QRect opaqueInk = inkBounds(image, QRect(0, 30, 140, 50), Qt::blue);
    // The search areas are larger than the cells, so ink outside a cell would be found. They part
    // at x = 140, between the cells starting at 10 and 150.
    const QRect transparentInk = inkBounds(image, QRect(140, 30, 160, 50), Qt::blue);
    EXPECT_FALSE(opaqueInk.isEmpty());
    EXPECT_TRUE(opaqueCell.contains(opaqueInk)) << opaqueInk.x() << "," << opaqueInk.y();
    EXPECT_TRUE(transparentCell.contains(transparentInk)) << transparentInk.x() << "," << transparentInk.y();
    // The cells start 140 pixels apart, so shifting by that much must bring the two ink rectangles
    // together: the background mode does not move the text.
    EXPECT_EQ(transparentInk.translated(-140, 0), opaqueInk);
}

// The texts of a paint are kept laid out between paints: drawn again, in another font or at
// another scroll position, they still show as the painter draws them at the baseline.
TEST(QtSurface, TextsDrawAsThePainterDrawsThemAgainAndAgain)
{
    const std::vector<std::string> texts{std::string("Grüße"_w1252), "09:30-10:00 Zahnarzt",
                                         std::string("Steuererklärung abgeben"_w1252)};
    const std::vector<gfx::FontSpec> fonts{{-15, 400, false, "DejaVu Sans"}, {-15, 700, false, "DejaVu Sans"}};
    // The last pass returns to the first position, after the same texts were drawn at another one.
    // Each pass has new images and a new surface.
    for (const int scrollY : {0, 37, 0}) {
        QImage drawn(400, 200, QImage::Format_RGB32);
        QImage expected(400, 200, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        expected.fill(Qt::white);
        {
            QPainter painter(&drawn);
            painter.translate(0, -scrollY);
            gfx::QtSurface surface(painter);
            surface.setBackgroundMode(gfx::BackgroundMode::Transparent);
            int y = 40;
            for (const gfx::FontSpec& font : fonts)
                for (const std::string& text : texts) {
                    surface.selectFont(font);
                    // y runs through 40, 62, 84, 106, 128 and 150, so the third text of each font
                    // is red and the others are blue. The left edge varies too: 40 % 7 = 5 gives x
                    // = 15, 84 % 7 = 0 gives x = 10. The loop for the expected image must use the
                    // same formulas.
                    surface.setTextColour(y % 3 == 0 ? pureRed : blue);
                    surface.textOut(10 + y % 7, y, text);
                    y += 22;
                }
        }
        {
            QPainter painter(&expected);
            painter.translate(0, -scrollY);
            int y = 40;
            for (const gfx::FontSpec& font : fonts)
                for (const std::string& text : texts) {
                    const QFont qFont = ui::makeFont(font.height, font.weight, font.face);
                    painter.setFont(qFont);
                    painter.setPen(y % 3 == 0 ? Qt::red : Qt::blue);
                    // drawText takes the base line where textOut takes the top of the cell, so the
                    // ascent is added. The metrics are asked for the image itself, to match its
                    // resolution.
                    painter.drawText(QPoint(10 + y % 7, y + QFontMetrics(qFont, &expected).ascent()),
                                     ui::toQString(text));
                    y += 22;
                }
        }
        SCOPED_TRACE(scrollY);
        // Two blank images would be equal as well, so at least one pixel must have been drawn.
        EXPECT_LT(countPixels(drawn, drawn.rect(), Qt::white), drawn.width() * drawn.height());
        EXPECT_TRUE(drawn == expected);
    }
}

TEST(QtSurface, FontsFollowTheirSpec)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    gfx::QtSurface surface(painter);

    const gfx::FontSpec courier{-15, 700, true, "Courier"};
    surface.selectFont(courier);
    // The surface hands back the spec as it was selected, whatever font Qt found for it.
    EXPECT_EQ(surface.getFont(), courier);
    EXPECT_TRUE(surface.getTextMetrics().fixedPitch);
    EXPECT_EQ(surface.measureText("iiii").width, surface.measureText("WWWW").width);

    surface.selectFont({-15, 400, false, "DejaVu Sans"});
    const gfx::TextMetrics characters = surface.getTextMetrics();
    EXPECT_FALSE(characters.fixedPitch);
    // A negative height does not limit the whole cell: with -15 the cell comes out taller than 15
    // pixels.
    EXPECT_GT(characters.height, 15);
    EXPECT_EQ(characters.ascent + characters.descent, characters.height);
    EXPECT_LT(surface.measureText("iiii").width, surface.measureText("WWWW").width);

    // A positive height is that of the whole cell.
    surface.selectFont({18, 400, false, "DejaVu Sans"});
    EXPECT_LE(surface.getTextMetrics().height, 18);
    // The cell may fall up to two pixels short of the requested 18 but must not exceed it.
    EXPECT_GE(surface.getTextMetrics().height, 16);

    // The next font differs in weight alone, so the extra width comes from the bold letters.
    const int normal = surface.measureText("Termin").width;
    surface.selectFont({18, 700, false, "DejaVu Sans"});
    EXPECT_GT(surface.measureText("Termin").width, normal);
}

// Underline and strike-out add a line to the text: below its base line and across its middle.
TEST(QtSurface, FontEffectsDrawTheirLines)
{
    struct Case {
        const char* name;
        bool underline;
        bool strikeOut;
        bool belowBaseLine;
    };
    // Draws the same text at the same place each time, so that two results differ only by the
    // effects asked for. The base line is returned in image rows: the cell's top at 10 plus the
    // ascent.
    const auto draw = [](bool i_underline, bool i_strikeOut, int& o_baseLine) {
        QImage image(200, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        gfx::QtSurface surface(painter);
        gfx::FontSpec font{-20, 400, false, "DejaVu Sans"};
        font.underline = i_underline;
        font.strikeOut = i_strikeOut;
        surface.selectFont(font);
        surface.setBackgroundMode(gfx::BackgroundMode::Transparent);
        surface.textOut(10, 10, "ooo");
        o_baseLine = 10 + surface.getTextMetrics().ascent;
        // Ends painting before the image is returned, so that it is not handed over with a painter
        // still active on it.
        painter.end();
        return image;
    };
    int baseLine = 0;
    const QImage plain = draw(false, false, baseLine);
    for (const Case& c : {Case{"underline", true, false, true}, Case{"strike-out", false, true, false}}) {
        SCOPED_TRACE(c.name);
        const QImage decorated = draw(c.underline, c.strikeOut, baseLine);
        // Bounds of the pixels that differ from the plain text, which is the added line without
        // the letters.
        QRect added;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != decorated.pixel(x, y))
                    added |= QRect(x, y, 1, 1);
        // Stops here if nothing was added: an empty rectangle has its bottom at -1 and would pass
        // the strike-out check.
        ASSERT_FALSE(added.isEmpty());
        EXPECT_GT(added.width(), 30);
        // Rows count downwards, so a line below the base line has the larger y.
        if (c.belowBaseLine)
            EXPECT_GE(added.top(), baseLine);
        else
            EXPECT_LT(added.bottom(), baseLine);
    }
}

// Font heights are device pixels, as on paper: the printing scales the font itself.
TEST(QtSurface, APrinterMeasuresInItsOwnPixels)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPdfWriter writer(folder.filePath("page.pdf"));
    // The resolution has to be set before a painter starts on the writer.
    writer.setResolution(600);
    QPainter pagePainter(&writer);
    gfx::QtSurface page(pagePainter);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter screenPainter(&image);
    gfx::QtSurface screen(screenPainter);

    const std::string text("Montag, 14. März"_w1252);
    const gfx::FontSpec font{-15, 400, false, "DejaVu Sans"};
    page.selectFont(font);
    screen.selectFont(font);
    // The same spec gives the same size in pixels at 600 dpi as on the image; the tolerances allow
    // for rounding, which adds up over the letters of a text.
    EXPECT_NEAR(page.getTextMetrics().height, screen.getTextMetrics().height, 1);
    EXPECT_NEAR(page.measureText(text).width, screen.measureText(text).width, 3);

    // 600 / 96 = 6.25. The cast below turns -93.75 into -93, so the real ratio is nearer 93 / 15 =
    // 6.2, well within the tolerance of 0.3.
    const float printScale = 600.0f / 96.0f;
    page.selectFont({static_cast<int>(-15 * printScale), 400, false, "DejaVu Sans"});
    const float ratio = static_cast<float>(page.measureText(text).width) / static_cast<float>(screen.measureText(text).width);
    EXPECT_NEAR(ratio, printScale, 0.3f);
}

TEST(QtSurface, DeviceCapsOfPaperAndImage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The offset is in device pixels and the printable size in whole millimetres. A 72 point
    // margin is 600 pixels at 600 dpi; it leaves 595 - 144 = 451 points, and 451 * 25.4 / 72 =
    // 159.1 gives 159. The full width of 595 points is 209.9 mm and is expected as 210, so the
    // size is rounded, not cut off.
    struct Case {
        bool fullPage;
        int offset;
        int widthMm;
        int heightMm;
    };
    // A4 at 600 dpi: 210 x 297 mm, which Qt takes as 595 x 842 points.
    const Case cases[] = {
        {true, 0, 210, 297},
        // Margins of an inch: 451 x 698 points.
        {false, 600, 159, 246},
    };
    for (const Case& c : cases) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("print.pdf"));
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Both cases set the same margins; with the full page they must not shift the origin or
        // shrink the printable size.
        printer.setFullPage(c.fullPage);
        printer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
        // Page size, margins and resolution are all set before the painter starts the print job.
        QPainter painter(&printer);
        const gfx::DeviceCaps caps = gfx::QtSurface(painter).getDeviceCaps();
        EXPECT_TRUE(caps.isPrinter);
        EXPECT_EQ(caps.pixelsPerInchX, 600);
        EXPECT_EQ(caps.pixelsPerInchY, 600);
        // The physical size is that of the whole sheet in both cases. Integer division gives 4958
        // here and 7016 for the height, where the exact 7016.67 may round up, hence the tolerance
        // of 1.
        EXPECT_NEAR(caps.physicalWidth, 595 * 600 / 72, 1);
        EXPECT_NEAR(caps.physicalHeight, 842 * 600 / 72, 1);
        EXPECT_NEAR(caps.physicalOffsetX, c.offset, 1) << c.fullPage;
        EXPECT_NEAR(caps.physicalOffsetY, c.offset, 1) << c.fullPage;
        EXPECT_EQ(caps.printableWidthMm, c.widthMm) << c.fullPage;
        EXPECT_EQ(caps.printableHeightMm, c.heightMm) << c.fullPage;
    }

    QImage image(320, 200, QImage::Format_RGB32);
    // 3780 dots per metre * 0.0254 = 96.01, which is reported as 96 dpi.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    const gfx::DeviceCaps caps = gfx::QtSurface(painter).getDeviceCaps();
    // An image has no margins, so its physical size is its pixel size and the offsets are 0. At 96
    // dpi, 320 pixels are 84.7 mm and 200 pixels are 52.9 mm, rounded to 85 and 53.
    EXPECT_EQ(caps, (gfx::DeviceCaps{96, 96, 320, 200, 0, 0, 85, 53, false}));
}

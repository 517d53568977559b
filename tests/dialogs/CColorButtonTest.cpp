/*
 * Drives a colour button through hover, press and disable and judges it by the pixels it paints. A
 * fixture gives the button a fixed size, font and four distinct colours, so that a colour found in
 * the image tells which state was painted. Each test changes the state with direct calls or
 * synthetic events, renders afresh and then looks at one face pixel or at the bounds of the text's
 * colour.
 */
#include "dialogs/CColorButton.h"

#include "ModalDriver.h"
#include "qtplatform/UiColour.h"

#include <QEnterEvent>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t textColour = 0x0000C0;
constexpr std::uint32_t bgColour = 0x00C000;
constexpr std::uint32_t hoverTextColour = 0xC00000;
constexpr std::uint32_t hoverBgColour = 0xC0C000;

// The smallest rectangle around the pixels of exactly i_colour; empty when there are none.
QRect boundsOf(const QImage& i_image, std::uint32_t i_colour)
{
    // The match is exact, so blended pixels at smoothed letter edges do not count towards the
    // bounds.
    const QRgb wanted = ui::toQColor(i_colour).rgb();
    QRect bounds;
    for (int y = 0; y < i_image.height(); ++y) {
        for (int x = 0; x < i_image.width(); ++x) {
            if (i_image.pixel(x, y) == wanted)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A point of the face that no text covers.
QRgb facePixel(const QImage& i_image)
{
    return i_image.pixel(4, 4);
}

class ColourButtons : public ::testing::Test {
protected:
    ColourButtons()
    {
        button.setText(QStringLiteral("HIH"));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        button.setFont(font);
        button.resize(120, 44);
        button.setColors(textColour, bgColour, hoverTextColour, hoverBgColour);
    }

    QImage render() { return button.grab().toImage(); }

    void moveMouse(bool i_inside)
    {
        if (i_inside) {
            // The event goes straight to the button and is handled before sendEvent returns, so
            // the next render already shows the new state and the real pointer plays no part.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(&button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&button, &leave);
        }
    }

    CColorButton button;
};

}  // namespace

TEST_F(ColourButtons, HoverColoursFollowTheMouseAtOnce)
{
    struct Step {
        const char* what;
        bool inside;
        std::uint32_t face;
        std::uint32_t text;
    };
    const Step steps[] = {
        {"entered", true, hoverBgColour, hoverTextColour},
        {"left", false, bgColour, textColour},
        {"entered again", true, hoverBgColour, hoverTextColour},
    };
    EXPECT_EQ(facePixel(render()), ui::toQColor(bgColour).rgb()) << "before the mouse came";
    for (const Step& step : steps) {
        moveMouse(step.inside);
        const QImage image = render();
        EXPECT_EQ(facePixel(image), ui::toQColor(step.face).rgb()) << step.what;
        EXPECT_FALSE(boundsOf(image, step.text).isEmpty()) << step.what;
    }
}

TEST_F(ColourButtons, PressedTextMovesOnePixelRightAndDown)
{
    const QRect normal = boundsOf(render(), textColour);
    button.setDown(true);
    const QRect pressed = boundsOf(render(), textColour);
    ASSERT_FALSE(normal.isEmpty());
    EXPECT_EQ(pressed, normal.translated(1, 1));
    // With a button of 120 by 44 the text's centre may lie at x 58 to 62 and at y 20 to 24.
    EXPECT_LT(std::abs(normal.center().x() - button.width() / 2), 3) << "the text is centred";
    EXPECT_LT(std::abs(normal.center().y() - button.height() / 2), 3);
}

TEST_F(ColourButtons, DisabledTextIsEmbossed)
{
    const QRect normal = boundsOf(render(), textColour);
    button.setEnabled(false);
    // Entering comes after disabling, since without it the missing hover face would prove nothing.
    moveMouse(true);
    const QImage image = render();
    EXPECT_EQ(facePixel(image), ui::toQColor(button.disabledBgColour).rgb()) << "no hover face while disabled";
    EXPECT_TRUE(boundsOf(image, textColour).isEmpty());
    const QRect text = boundsOf(image, button.disabledTextColour);
    const QRect light = boundsOf(image, 0xFFFFFF);
    EXPECT_EQ(text, normal) << "the text stays in place";
    ASSERT_FALSE(light.isEmpty());
    // Only the bottom right corner is compared, because the text may cover part of the light copy.
    // Text ending at (80, 30) needs light pixels up to (81, 31).
    EXPECT_EQ(light.bottomRight(), text.bottomRight() + QPoint(1, 1)) << "the light edge lies below and right";
}

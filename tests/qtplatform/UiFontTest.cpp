#include "qtplatform/UiFont.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

// Faces the settings may hold, on a desktop that has DejaVu and no Windows fonts: an installed
// face is used as it is, a missing one is drawn in the default face, and Courier stays fixed-pitch.
TEST(UiFont, AMissingFaceIsDrawnInTheDefaultFace)
{
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) << "this machine has Tahoma";
    struct Case {
        const char* face;
        const char* drawnIn;
    };
    const Case cases[] = {
        {"Tahoma", "DejaVu Sans"},
        {"", "DejaVu Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"DejaVu Sans Mono", "DejaVu Sans Mono"},
    };
    for (const Case& c : cases) {
        const QFont font = ui::makeFont(-16, 400, c.face);
        EXPECT_EQ(font.family(), QString::fromLatin1(c.drawnIn)) << c.face;
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.drawnIn)) << c.face;
    }
    EXPECT_TRUE(QFontInfo(ui::makeFont(-16, 400, "Courier New")).fixedPitch());
}

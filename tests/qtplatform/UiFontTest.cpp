#include "qtplatform/FaceStandIns.h"
#include "qtplatform/UiFont.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <string>

// Faces the program's defaults and stored settings name. A face the desktop has is drawn as it is;
// a missing one in the installed face of its kind, so that a fixed-pitch face keeps its columns on
// a desktop that has fonts-dejavu-core alone.
TEST(UiFont, AMissingFaceIsDrawnInTheInstalledFaceOfItsKind)
{
    struct Case {
        const char* face;
        const char* standIn;
        bool isFixedPitch;
    };
    const Case cases[] = {
        {"Courier", "DejaVu Sans Mono", true},
        {"Courier New", "DejaVu Sans Mono", true},
        {"courier new", "DejaVu Sans Mono", true},
        {"Consolas", "DejaVu Sans Mono", true},
        {"Lucida Console", "DejaVu Sans Mono", true},
        {"Times New Roman", "DejaVu Serif", false},
        {"Georgia", "DejaVu Serif", false},
        {"CAMBRIA", "DejaVu Serif", false},
        {"Tahoma", "DejaVu Sans", false},
        {"Arial", "DejaVu Sans", false},
        {"MS Sans Serif", "DejaVu Sans", false},
        {"Segoe UI", "DejaVu Sans", false},
        {"Verdana", "DejaVu Sans", false},
        {"Courier New Fett", "DejaVu Sans", false},
        {"", "DejaVu Sans", false},
        // Installed faces are kept, whatever the table says of their names.
        {"DejaVu Serif", "DejaVu Sans", false},
        {"DejaVu Sans Mono", "DejaVu Sans", true},
    };
    for (const Case& c : cases) {
        const std::string face = c.face;
        const bool isInstalled = !face.empty() && QFontDatabase::hasFamily(QString::fromLatin1(c.face));
        const std::string drawnIn = isInstalled ? face : c.standIn;
        const QFont font = ui::makeFont(-16, 400, face);
        EXPECT_EQ(font.family().toStdString(), drawnIn) << c.face;
        if (!isInstalled) {
            EXPECT_EQ(QFontInfo(font).family().toStdString(), drawnIn) << c.face;
        }
        EXPECT_EQ(QFontInfo(font).fixedPitch(), c.isFixedPitch) << c.face;
        EXPECT_STREQ(ui::standInFace(ui::faceKind(c.face)), c.standIn) << c.face;
    }
}

#include "qtplatform/UiFont.h"

#include "platform/Surface.h"
#include "qtplatform/UiText.h"
#include "settings/DefaultFontFace.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {


bool isCourierFace(const std::string& i_face)
{
    return i_face.starts_with("Courier");
}

// A face the desktop lacks (a stored "Tahoma") is drawn in the default face, which the sizes are
// measured for, rather than in whatever face the font matching finds.
QString availableFace(const std::string& i_face)
{
    const QString face = toQString(i_face);
    if (isCourierFace(i_face) || QFontDatabase::hasFamily(face))
        return face;
    return QString::fromLatin1(defaultFontFace);
}

}  // namespace

QFont makeFont(int i_height, int i_weight, const std::string& i_face, bool i_italic)
{
    const std::string face = i_face.substr(0, gfx::FontSpec::maxFaceLength);
    QFont font(availableFace(face));
    font.setStyleHint(isCourierFace(face) ? QFont::TypeWriter : QFont::SansSerif);
    const int weight = i_weight == 0 ? gfx::normalWeight : i_weight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(i_italic);
    if (i_height == 0)
        return font;
    const int magnitude = std::abs(i_height);
    font.setPixelSize(magnitude);
    if (i_height > 0) {
        // Scale the characters down until a line is as high as asked.
        const int lineHeight = QFontMetrics(font).height();
        if (lineHeight > magnitude)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(magnitude) * magnitude / lineHeight))));
    }
    return font;
}

}  // namespace ui

#include "qtplatform/UiFont.h"

#include "platform/Surface.h"
#include "qtplatform/FaceStandIns.h"
#include "qtplatform/UiText.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A face the desktop lacks (a stored "Tahoma", the "Courier" of the display font) is drawn in an
// installed face of its kind, which the sizes are measured for, rather than in whatever face the
// font matching finds: that may be a proportional one for a fixed-pitch face.
QString drawnFace(const std::string& i_face, FaceKind i_kind)
{
    const QString face = toQString(i_face);
    if (!face.isEmpty() && QFontDatabase::hasFamily(face))
        return face;
    return QString::fromLatin1(standInFace(i_kind));
}

QFont::StyleHint styleHintOf(FaceKind i_kind)
{
    switch (i_kind) {
    case FaceKind::fixedPitch:
        return QFont::TypeWriter;
    case FaceKind::serif:
        return QFont::Serif;
    case FaceKind::sans:
        break;
    }
    return QFont::SansSerif;
}

}  // namespace

QFont makeFont(int i_height, int i_weight, const std::string& i_face, bool i_italic)
{
    const std::string face = i_face.substr(0, gfx::FontSpec::maxFaceLength);
    const FaceKind kind = faceKind(face);
    QFont font(drawnFace(face, kind));
    font.setStyleHint(styleHintOf(kind));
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

#include "platform/ui/UiFont.h"

#include "platform/ui/UiText.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ui {

QFont makeFont(int i_height, int i_weight, const std::string& i_face)
{
    QFont font(toQString(i_face));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(i_weight, 1, 1000)));
    const int magnitude = std::max(1, std::abs(i_height));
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

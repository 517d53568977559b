#pragma once

#include <QColor>

#include <cstdint>

namespace ui {

// The program's colour values (red in the low byte, then green and blue) at the border of Qt.
QColor toQColor(std::uint32_t i_colour);
std::uint32_t toColourRef(const QColor& i_colour);

}  // namespace ui

/*
 * Converts by shifting and masking: 0x0000FF80 becomes red 128, green 255, blue 0. Alpha is not
 * carried: toQColor gives an opaque colour, toColourRef a top byte of 0.
 */
#include "qtplatform/UiColour.h"

namespace ui {

QColor toQColor(std::uint32_t i_colour)
{
    return QColor(static_cast<int>(i_colour & 0xFFu), static_cast<int>((i_colour >> 8) & 0xFFu),
                  static_cast<int>((i_colour >> 16) & 0xFFu));
}

std::uint32_t toColourRef(const QColor& i_colour)
{
    return static_cast<std::uint32_t>(i_colour.red()) | (static_cast<std::uint32_t>(i_colour.green()) << 8) |
        (static_cast<std::uint32_t>(i_colour.blue()) << 16);
}

}  // namespace ui

#pragma once

#include <cstdint>

namespace gfx {

// Red in the low byte, green in bits 8-15, blue in bits 16-23, the top byte 0.
using Colour = std::uint32_t;
inline constexpr Colour blackColour = 0x000000;
inline constexpr Colour whiteColour = 0xFFFFFF;

}  // namespace gfx

#pragma once

#include <cstdint>

// Colours are 32-bit values with red in the low byte, green in bits 8-15 and blue in bits 16-23.

// The dialog colour and the accent colour of the current look, written by the look palette
// computation. Until it runs they hold the colours of the default look.
extern std::uint32_t lookDialogColour;
extern std::uint32_t lookAccentColour;

// Darkens by the divisor i_divisor: every channel that is not 0 becomes channel / divisor, rounded
// half up. With i_limit the divisor is at most the weakest channel that is not 0, so none of them
// drops to 0. Single precision, as the colours it reproduces were made with.
std::uint32_t adjustColourLightness(std::uint32_t i_colour, bool i_limit, float i_divisor);

// The larger of the two ratios of the channel sums (at least 1). Black against any other colour
// gives infinity; black against black gives NaN, so a test for "more than" fails.
float getColourContrastRatio(std::uint32_t i_a, std::uint32_t i_b);

// R+G+B above 512, or above 384 with green below 200 and blue below 128.
bool isLightColour(std::uint32_t i_colour);

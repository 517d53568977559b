#pragma once

#include "platform/Colour.h"

#include <initializer_list>

// The arithmetic of the colour palette and the dialogs. Each result channel is truncated toward
// zero unless said otherwise; single precision throughout, as the colours it reproduces were made
// with.

// Red + green + blue (0-765), the program's only measure of brightness.
int getColourChannelSum(gfx::Colour i_colour);

// Applies i_rule to each pair of channels of two colours, as floats; its result is truncated and
// must lie within 0-255.
template <typename Rule>
gfx::Colour combineColourChannels(gfx::Colour i_a, gfx::Colour i_b, Rule i_rule)
{
    gfx::Colour result = 0;
    for (const int shift : {0, 8, 16}) {
        const float a = static_cast<float>((i_a >> shift) & 0xFFu);
        const float b = static_cast<float>((i_b >> shift) & 0xFFu);
        result |= static_cast<gfx::Colour>(i_rule(a, b)) << shift;
    }
    return result;
}

// Per channel a - b, at least 0.
gfx::Colour subtractColourSaturated(gfx::Colour i_a, gfx::Colour i_b);
// Per channel a + b, at most 255.
gfx::Colour addColourSaturated(gfx::Colour i_a, gfx::Colour i_b);
// Per channel (a + b) x 0.5.
gfx::Colour averageColours(gfx::Colour i_a, gfx::Colour i_b);
// Per channel (a x w + b) / (w + 1): i_weight parts of a to one part of b.
gfx::Colour mixColoursWeighted(gfx::Colour i_a, gfx::Colour i_b, float i_weight);

// Brightens by i_factor: every channel below 255 is multiplied, a channel of 255 stays. With
// i_limit the factor is cut so that the brightest channel below 255 reaches at most 255 (the hue
// is kept); without it every channel is cut to 255.
gfx::Colour scaleColourClamped(gfx::Colour i_colour, bool i_limit, float i_factor);

// Darkens by the divisor i_divisor: every channel that is not 0 becomes channel / divisor, rounded
// half up; a channel of 0 stays 0. With i_limit the divisor is at most the weakest channel that is
// not 0, so none of them drops to 0. Callers pass a divisor of at least 1.
gfx::Colour adjustColourLightness(gfx::Colour i_colour, bool i_limit, float i_divisor);

// The larger of the two ratios of the channel sums (at least 1). Black against any other colour
// gives infinity; black against black gives NaN, so a test for "more than" fails.
float getColourContrastRatio(gfx::Colour i_a, gfx::Colour i_b);

// Light is a sum above 512, or above 384 with green below 200 and blue below 128.
bool isDarkColour(gfx::Colour i_colour);
inline bool isLightColour(gfx::Colour i_colour)
{
    return !isDarkColour(i_colour);
}

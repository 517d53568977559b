/*
 * Does the arithmetic of the look's colours on their red, green and blue bytes: darkening,
 * comparing and telling light from dark. The functions work on their arguments alone and do not
 * read the two look colours.
 */
#include "render/LookColours.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The default look: "schwarz-braun" with the dialog colour of the default view theme.
std::uint32_t lookDialogColour = 0xA4D4F0;
std::uint32_t lookAccentColour = 0x535353;

namespace {

unsigned channel(std::uint32_t i_colour, int i_shift)
{
    return (i_colour >> i_shift) & 0xFFu;
}

unsigned channelSum(std::uint32_t i_colour)
{
    return channel(i_colour, 0) + channel(i_colour, 8) + channel(i_colour, 16);
}

}  // namespace

std::uint32_t adjustColourLightness(std::uint32_t i_colour, bool i_limit, float i_divisor)
{
    const int shifts[] = {0, 8, 16};
    unsigned weakest = 0;
    for (int shift : shifts) {
        const unsigned value = channel(i_colour, shift);
        if (value != 0 && (weakest == 0 || value < weakest))
            weakest = value;
    }
    // Channels 3, 40 and 200 with divisor 5 and i_limit are divided by 3 instead and give 1, 13
    // and 67.
    float divisor = i_divisor;
    if (i_limit && weakest != 0)
        divisor = std::min(divisor, static_cast<float>(weakest));

    std::uint32_t result = 0;
    for (int shift : shifts) {
        const unsigned value = channel(i_colour, shift);
        if (value == 0)
            continue;
        const float scaled = std::floor(static_cast<float>(value) / divisor + 0.5f);
        // A divisor below 1 could push a channel past 255 and into the bits of the next, so
        // i_divisor must be at least 1.
        result |= static_cast<std::uint32_t>(scaled) << shift;
    }
    return result;
}

float getColourContrastRatio(std::uint32_t i_a, std::uint32_t i_b)
{
    const float sumA = static_cast<float>(channelSum(i_a));
    const float sumB = static_cast<float>(channelSum(i_b));
    if (sumA == 0.0f && sumB == 0.0f)
        return std::numeric_limits<float>::quiet_NaN();
    if (sumA == 0.0f || sumB == 0.0f)
        return std::numeric_limits<float>::infinity();
    return std::max(sumA / sumB, sumB / sumA);
}

bool isLightColour(std::uint32_t i_colour)
{
    const unsigned sum = channelSum(i_colour);
    // Red 255, green 160 and blue 20 sum to 435 and count as light; three channels of 145 give the
    // same sum but fail on blue.
    return sum > 512 || (sum > 384 && channel(i_colour, 8) < 200 && channel(i_colour, 16) < 128);
}

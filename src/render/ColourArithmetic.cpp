/*
 * Works on packed colours channel by channel and keeps nothing between calls. The functions of two
 * colours that give a colour pass a rule to combineColourChannels. Brightening and darkening split
 * the colour themselves, as their limit depends on all three channels and must be known before the
 * first one is changed. Contrast and the dark test start from the channel sum.
 */
#include "render/ColourArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using Channels = std::array<int, 3>;  // red, green, blue

constexpr std::array<int, 3> channelShifts{0, 8, 16};

Channels channelsOf(gfx::Colour i_colour)
{
    Channels channels{};
    for (std::size_t n = 0; n < channels.size(); ++n)
        channels[n] = static_cast<int>((i_colour >> channelShifts[n]) & 0xFFu);
    return channels;
}

// The channels are put together as they are; a caller that may pass more than 255 clamps first.
gfx::Colour colourOf(const Channels& i_channels)
{
    gfx::Colour colour = 0;
    for (std::size_t n = 0; n < i_channels.size(); ++n)
        colour |= static_cast<gfx::Colour>(i_channels[n]) << channelShifts[n];
    return colour;
}

}  // namespace

int getColourChannelSum(gfx::Colour i_colour)
{
    const Channels channels = channelsOf(i_colour);
    return channels[0] + channels[1] + channels[2];
}

gfx::Colour subtractColourSaturated(gfx::Colour i_a, gfx::Colour i_b)
{
    // Cut to 0 while still a float, since converting a negative float to an unsigned type is
    // undefined.
    return combineColourChannels(i_a, i_b, [](float i_x, float i_y) { return std::max(i_x - i_y, 0.0f); });
}

gfx::Colour addColourSaturated(gfx::Colour i_a, gfx::Colour i_b)
{
    return combineColourChannels(i_a, i_b, [](float i_x, float i_y) { return std::min(i_x + i_y, 255.0f); });
}

gfx::Colour averageColours(gfx::Colour i_a, gfx::Colour i_b)
{
    return combineColourChannels(i_a, i_b, [](float i_x, float i_y) { return (i_x + i_y) * 0.5f; });
}

gfx::Colour mixColoursWeighted(gfx::Colour i_a, gfx::Colour i_b, float i_weight)
{
    // With a weight of 3, channels of 200 and 100 give (600 + 100) x 0.25 = 175. A weight of -1
    // would divide by zero.
    const float share = 1.0f / (i_weight + 1.0f);
    return combineColourChannels(i_a, i_b, [&](float i_x, float i_y) { return (i_x * i_weight + i_y) * share; });
}

gfx::Colour scaleColourClamped(gfx::Colour i_colour, bool i_limit, float i_factor)
{
    Channels channels = channelsOf(i_colour);
    int brightestBelowFull = 0;
    bool anyBelowFull = false;
    for (const int channel : channels) {
        if (channel < 255) {
            brightestBelowFull = std::max(brightestBelowFull, channel);
            anyBelowFull = true;
        }
    }
    if (!anyBelowFull)
        return i_colour;
    float factor = i_factor;
    // Channels of 64 and 128 with factor 4: the limit cuts the factor to 255 / 128, giving 127 and
    // 255; unlimited, both end at 255. If the brightest is 0 there is nothing to divide by, and
    // zeros stay zero.
    if (i_limit && brightestBelowFull > 0)
        factor = std::min(factor, 255.0f / static_cast<float>(brightestBelowFull));
    for (int& channel : channels) {
        if (channel < 255)
            channel = static_cast<int>(std::min(static_cast<float>(channel) * factor, 255.0f));
    }
    return colourOf(channels);
}

gfx::Colour adjustColourLightness(gfx::Colour i_colour, bool i_limit, float i_divisor)
{
    Channels channels = channelsOf(i_colour);
    // 0 stands for "none found yet", which is unambiguous because channels of 0 are skipped.
    int weakest = 0;
    for (const int channel : channels) {
        if (channel != 0 && (weakest == 0 || channel < weakest))
            weakest = channel;
    }
    float divisor = i_divisor;
    // Channels of 200, 100 and 3 with divisor 10: the limit lowers it to 3 and gives 67, 33 and 1;
    // unlimited they become 20, 10 and 0.
    if (i_limit && weakest != 0)
        divisor = std::min(divisor, static_cast<float>(weakest));
    gfx::Colour result = 0;
    for (std::size_t n = 0; n < channels.size(); ++n) {
        if (channels[n] == 0)
            continue;
        const float scaled = std::floor(static_cast<float>(channels[n]) / divisor + 0.5f);
        // There is no clamp here: a divisor of at least 1 keeps the value within 255 and so out of
        // the next channel's bits.
        result |= static_cast<gfx::Colour>(scaled) << channelShifts[n];
    }
    return result;
}

float getColourContrastRatio(gfx::Colour i_a, gfx::Colour i_b)
{
    const float sumA = static_cast<float>(getColourChannelSum(i_a));
    const float sumB = static_cast<float>(getColourChannelSum(i_b));
    // Must come before the test for a single zero, which would also match two blacks and return
    // infinity.
    if (sumA == 0.0f && sumB == 0.0f)
        return std::numeric_limits<float>::quiet_NaN();
    if (sumA == 0.0f || sumB == 0.0f)
        return std::numeric_limits<float>::infinity();
    return std::max(sumA / sumB, sumB / sumA);
}

bool isDarkColour(gfx::Colour i_colour)
{
    const Channels channels = channelsOf(i_colour);
    const int sum = getColourChannelSum(i_colour);
    // Red 255, green 190, blue 0 has the sum 445 and is light by the second rule; a grey of 148
    // has 444 but too much blue, so it is dark.
    const bool isLight = sum > 512 || (sum > 384 && channels[1] < 200 && channels[2] < 128);
    return !isLight;
}

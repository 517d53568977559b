/*
 * Checks the render code's colour functions against fixed results: channel arithmetic, the
 * contrast ratio and the split into light and dark. Two of the tests run a table of cases through
 * a loop, so a new case is one more row. Colours are integers with blue in the high byte and red
 * in the low one.
 */
#include "render/ColourArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>

TEST(ColourArithmetic, ChannelWiseOperations)
{
    struct Case {
        const char* what;
        gfx::Colour result;
        gfx::Colour expected;
    };
    // The weight belongs to the first colour: blue of the weighted mix is (160 * 5 + 216) / 6 =
    // 169, or 0xA9. A limited scale lowers one factor for the three channels together: 0xC0 allows
    // 255 / 192, so 0x80 becomes 170 and 0x40 becomes 85.
    const Case cases[] = {
        {"subtraction stops at 0", subtractColourSaturated(0x102030, 0x202020), 0x000010},
        {"addition stops at 255", addColourSaturated(0xF0200C, 0x202020), 0xFF402C},
        {"average, truncated", averageColours(0xFFFFFF, 0x000001), 0x7F7F80},
        {"weighted mix, truncated", mixColoursWeighted(0xA0FFFF, 0xD8F0F4, 5.0f), 0xA9FCFD},
        // The limit keeps the hue: the brightest channel below 255 reaches 255.
        {"limited scale", scaleColourClamped(0xC08040, true, 2.0f), 0xFFAA55},
        {"limited scale below the limit", scaleColourClamped(0x402010, true, 2.0f), 0x804020},
        {"scale cut per channel", scaleColourClamped(0xC08040, false, 2.0f), 0xFFFF80},
        {"white stays", scaleColourClamped(0xFFFFFF, true, 1.05f), 0xFFFFFF},
        {"full red and zero channels stay", scaleColourClamped(0x0000FF, true, 2.0f), 0x0000FF},
        {"unlimited scale", scaleColourClamped(0x808080, false, 3.0f), 0xFFFFFF},
        {"lightness, rounded half up", adjustColourLightness(0x80FFFF, true, 1.2f), 0x6BD4D4},
        {"black stays black", adjustColourLightness(0x000000, true, 1.2f), 0x000000},
        // The divisor is held at the weakest channel that is not 0, so none drops to 0.
        {"divisor held at the weakest channel", adjustColourLightness(0x0000C8, true, 250.0f), 0x000001},
        {"limited divisor", adjustColourLightness(0x0402FF, true, 4.0f), 0x020180},
        {"unlimited divisor", adjustColourLightness(0x0402FF, false, 4.0f), 0x010140},
        {"divisor 1", adjustColourLightness(0x94C4E0, true, 1.0f), 0x94C4E0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what << ": " << std::hex << c.result;
    // 165 + 54 + 38 is 257, which would wrap to 1 in a byte.
    EXPECT_EQ(getColourChannelSum(0xA53626), 257);
}

TEST(ColourArithmetic, ContrastRatio)
{
    EXPECT_FLOAT_EQ(getColourContrastRatio(0x123456, 0x123456), 1.0f);
    EXPECT_FLOAT_EQ(getColourContrastRatio(0x101010, 0x303030), 3.0f);
    // Swapping the arguments must not turn 3 into 1/3.
    EXPECT_FLOAT_EQ(getColourContrastRatio(0x303030, 0x101010), 3.0f);
    EXPECT_TRUE(std::isinf(getColourContrastRatio(0x000000, 0x000001)));
    EXPECT_TRUE(getColourContrastRatio(0x000000, 0x000001) > 3.0f);
    // Two blacks must fail the bound that black against near-black passes.
    EXPECT_FALSE(getColourContrastRatio(0x000000, 0x000000) > 3.0f);
}

TEST(ColourArithmetic, LightAndDarkColours)
{
    struct Case {
        gfx::Colour colour;
        bool light;
    };
    // Neighbouring rows sit on either side of a limit: one step of green, 199 to 200, turns light
    // into dark although the sum rises to 471.
    const Case cases[] = {
        {0xFFFFFF, true},
        {0xABABAB, true},   // sum 513
        {0xABAAAA, false},  // sum 511 with blue 171
        {0x10C7FF, true},   // sum 470: above 384 with green 199 and blue 16
        {0x10C8FF, false},  // green 200
        {0x8010FF, false},  // blue 128 (sum 399)
        {0x808080, false},  // sum 384
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLightColour(c.colour), c.light) << std::hex << c.colour;
        EXPECT_EQ(isDarkColour(c.colour), !c.light) << std::hex << c.colour;
    }
}

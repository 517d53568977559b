#include "render/LookColours.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LookColours, LightnessDividedPerChannel)
{
    EXPECT_EQ(adjustColourLightness(0x80FFFF, true, 1.2f), 0x6BD4D4u);
    EXPECT_EQ(adjustColourLightness(0x000000, true, 1.2f), 0x000000u);
    // The divisor is held at the weakest channel that is not 0, so none drops to 0.
    EXPECT_EQ(adjustColourLightness(0x0000C8, true, 250.0f), 0x000001u);
    EXPECT_EQ(adjustColourLightness(0x0402FF, true, 4.0f), 0x020180u);
    EXPECT_EQ(adjustColourLightness(0x0402FF, false, 4.0f), 0x010140u);
}

TEST(LookColours, ContrastRatio)
{
    EXPECT_FLOAT_EQ(getColourContrastRatio(0x123456, 0x123456), 1.0f);
    EXPECT_FLOAT_EQ(getColourContrastRatio(0x101010, 0x303030), 3.0f);
    EXPECT_FLOAT_EQ(getColourContrastRatio(0x303030, 0x101010), 3.0f);
    EXPECT_TRUE(std::isinf(getColourContrastRatio(0x000000, 0x000001)));
    EXPECT_FALSE(getColourContrastRatio(0x000000, 0x000000) > 3.0f);
}

TEST(LookColours, LightColours)
{
    EXPECT_TRUE(isLightColour(0xFFFFFF));
    EXPECT_TRUE(isLightColour(0xABABAB));    // sum 513
    EXPECT_FALSE(isLightColour(0xABAAAA));   // sum 511 with blue 171
    EXPECT_TRUE(isLightColour(0x10C7FF));    // sum 470: above 384 with green 199 and blue 16
    EXPECT_FALSE(isLightColour(0x10C8FF));   // green 200
    EXPECT_FALSE(isLightColour(0x8010FF));   // blue 128 (sum 399)
    EXPECT_FALSE(isLightColour(0x808080));   // sum 384
}

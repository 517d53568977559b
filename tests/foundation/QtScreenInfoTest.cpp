#include "qtplatform/QtScreenInfo.h"

#include <gtest/gtest.h>

// The offscreen platform of the tests has a screen of its own; whatever it reports must be
// usable by the screen metrics.
TEST(QtScreenInfo, ReadsThePrimaryScreen)
{
    const platform::ScreenFacts facts = platform::QtScreenInfo().read();
    EXPECT_GT(facts.dpiX, 0);
    EXPECT_GT(facts.widthPx, 0);
    EXPECT_GT(facts.heightPx, 0);
    EXPECT_GE(facts.widthMm, 0);
    EXPECT_GE(facts.heightMm, 0);
    EXPECT_GT(facts.workAreaWidthPx, 0);
    EXPECT_LE(facts.workAreaWidthPx, facts.widthPx);
    EXPECT_GT(facts.workAreaHeightPx, 0);
    EXPECT_LE(facts.workAreaHeightPx, facts.heightPx);
    EXPECT_GT(facts.verticalScrollBarWidthPx, 0);
}

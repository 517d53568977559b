/*
 * Feeds invented screen facts to the measuring code and checks the globals it fills: logical and
 * device densities, diagonal, scaling DPI and the high-resolution and 4K flags. A test writes
 * screen.facts and calls measureScreenSize(), which reads them and sets the globals.
 * detectScreenResolution() then suffices to apply a changed setting without measuring again. Those
 * globals and two settings are shared process state, so the fixture copies them before a test body
 * runs and writes them back afterwards.
 */
#include "settings/ScreenDetection.h"

#include "common/FixedScreenInfo.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Keeps the screen globals and the settings they read as a test found them.
class ScreenMetricsTest : public ::testing::Test {
protected:
    // Runs after the test body, also when an ASSERT ended it early. A global newly written by the
    // measuring code needs a line here and a saved field below, or its value leaks into later
    // tests.
    ~ScreenMetricsTest() override
    {
        screenDpiX = savedDpi;
        screenWidthPx = savedWidthPx;
        screenHeightPx = savedHeightPx;
        screenWidthMm = savedWidthMm;
        screenHeightMm = savedHeightMm;
        isHighResScreen = savedHighRes;
        screenDiagonalInch = savedDiagonal;
        screenPpi = savedPpi;
        isScreenPpiHigh = savedPpiHigh;
        desktopScalingDpi = savedScalingDpi;
        devicePixelPpi = savedDevicePpi;
        is4kScreen = saved4k;
        todayRowFraction = savedTodayRowFraction;
        CfgVars::highResoMonDetType = savedDetType;
        CfgVars::relativeTodayPosInPercent = savedTodayPos;
    }

    // Tests change its facts in place; the globals follow at the next measureScreenSize().
    FixedScreenInfo screen;

private:
    // These initializers run while the fixture is constructed, before the test body, so they copy
    // the values the test found.
    int savedDpi = screenDpiX;
    int savedWidthPx = screenWidthPx;
    int savedHeightPx = screenHeightPx;
    int savedWidthMm = screenWidthMm;
    int savedHeightMm = screenHeightMm;
    bool savedHighRes = isHighResScreen;
    float savedDiagonal = screenDiagonalInch;
    int savedPpi = screenPpi;
    bool savedPpiHigh = isScreenPpiHigh;
    int savedScalingDpi = desktopScalingDpi;
    int savedDevicePpi = devicePixelPpi;
    bool saved4k = is4kScreen;
    float savedTodayRowFraction = todayRowFraction;
    int savedDetType = CfgVars::highResoMonDetType;
    int savedTodayPos = CfgVars::relativeTodayPosInPercent;
};

}  // namespace

// Density and flags from pixels and millimetres, in automatic mode. A screen that reports no
// physical size counts as 96 ppi instead of dividing by zero.
TEST_F(ScreenMetricsTest, PixelDensityAndFlags)
{
    struct Case {
        int dpi, widthPx, heightPx, widthMm, heightMm;
        int ppi;
        bool high, is4k;
    };
    // The expected densities fit the mean of both axes, rounded: 2560 px on 302 mm gives 215.3 and
    // 1440 px on 189 mm gives 193.5, so 204. The rows at 376 and 377 mm sit on either side of the
    // limit for a high density, 130 against 129. 2159 rows are one too few for 4K, which depends
    // on pixels alone and so holds without millimetres too. One side of 0 mm is enough for the
    // fallback to 96.
    const Case cases[] = {
        {96, 1920, 1080, 527, 296, 93, false, false},
        {144, 3840, 2160, 344, 194, 283, true, true},
        {144, 2560, 1440, 302, 189, 204, true, false},
        {120, 1920, 1080, 376, 212, 130, true, false},
        {120, 1920, 1080, 377, 212, 129, false, false},
        {96, 3840, 2159, 1000, 600, 94, false, false},
        {96, 1920, 1080, 0, 0, 96, false, false},
        {144, 3840, 2160, 0, 0, 96, false, true},
        {144, 3840, 2160, 344, 0, 96, false, true},
    };
    // Mode 0 lets the density decide, which is why the high column serves both flags below.
    CfgVars::highResoMonDetType = 0;
    for (const Case& c : cases) {
        screen.facts = {c.dpi, c.dpi, c.widthPx, c.heightPx, c.widthMm, c.heightMm, c.widthPx, c.heightPx, 17};
        measureScreenSize();
        const std::string label = std::to_string(c.widthPx) + "x" + std::to_string(c.heightPx) + " " +
                                  std::to_string(c.widthMm) + "x" + std::to_string(c.heightMm) + "mm";
        EXPECT_EQ(screenDpiX, c.dpi) << label;
        EXPECT_EQ(screenWidthPx, c.widthPx) << label;
        EXPECT_EQ(screenHeightPx, c.heightPx) << label;
        EXPECT_EQ(screenPpi, c.ppi) << label;
        EXPECT_EQ(isScreenPpiHigh, c.high) << label;
        // Checked before detectScreenResolution() is called here, so measuring alone must already
        // have set the flags.
        EXPECT_EQ(isHighResScreen, c.high) << label;
        EXPECT_EQ(is4kScreen, c.is4k) << label;
        EXPECT_EQ(detectScreenResolution(), c.is4k) << label;
    }
}

// The desktop's scaling is judged from the density it gives, wherever the window system puts the
// scale: in the device pixel ratio (Qt's own scaling, logical DPI 96) or in the DPI of the fonts.
// The layout keeps the logical DPI and pixels.
TEST_F(ScreenMetricsTest, ScalingDensityAndDevicePixelDensity)
{
    struct Case {
        int dpi, widthPx, heightPx, widthMm, heightMm;
        double ratio;
        int scalingDpi, devicePpi, layoutPpi;
    };
    // Scaling DPI is the logical DPI times the ratio: 96 × 2.25 = 216. The device density is
    // scaled before rounding: 1280x720 on 344x194 mm gives about 94.39, times 2.25 is 212.4, so
    // 212, while the rounded 94 would give 211.5. Without millimetres both densities stay at 96,
    // whatever the ratio.
    const Case cases[] = {
        {96, 1920, 1080, 527, 296, 1.0, 96, 93, 93},
        {96, 1536, 864, 344, 194, 2.5, 240, 283, 113},
        {96, 1280, 720, 344, 194, 2.0, 192, 189, 94},
        {96, 1280, 720, 344, 194, 2.25, 216, 212, 94},
        {96, 1280, 800, 302, 189, 1.5, 144, 161, 108},
        {192, 1920, 1080, 527, 296, 1.0, 192, 93, 93},
        {96, 1280, 720, 0, 0, 2.0, 192, 96, 96},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.widthPx) + "x" + std::to_string(c.heightPx) + " at " +
                                  std::to_string(c.ratio);
        screen.facts = {c.dpi, c.dpi, c.widthPx, c.heightPx, c.widthMm, c.heightMm, c.widthPx, c.heightPx, 17, c.ratio};
        measureScreenSize();
        EXPECT_EQ(desktopScalingDpi, c.scalingDpi) << label;
        EXPECT_EQ(devicePixelPpi, c.devicePpi) << label;
        EXPECT_EQ(screenDpiX, c.dpi) << label;
        EXPECT_EQ(screenWidthPx, c.widthPx) << label;
        EXPECT_EQ(screenPpi, c.layoutPpi) << label;
    }
}

TEST_F(ScreenMetricsTest, DiagonalFromMillimetresUnknownWithoutThem)
{
    screen.facts.widthMm = 527;
    screen.facts.heightMm = 296;
    measureScreenSize();
    // The root is about 604.4 mm, which is 23.8 inches.
    EXPECT_NEAR(screenDiagonalInch, std::sqrt(527.0 * 527.0 + 296.0 * 296.0) / 25.4, 0.01);

    // The second measurement must replace the 23.8 of the first with -1, the mark for an unknown
    // diagonal.
    screen.facts.widthMm = 0;
    screen.facts.heightMm = 0;
    measureScreenSize();
    EXPECT_EQ(screenDiagonalInch, -1.0f);
}

// The setting overrides the high-resolution flag both ways; isScreenPpiHigh follows the
// density alone.
TEST_F(ScreenMetricsTest, HighResolutionSetting)
{
    for (const bool dense : {false, true}) {
        screen.facts = dense ? platform::ScreenFacts{144, 144, 3840, 2160, 344, 194, 3840, 2160, 17}
                             : platform::ScreenFacts{96, 96, 1920, 1080, 527, 296, 1920, 1080, 17};
        // One measurement serves all four types, since the density does not change between them.
        measureScreenSize();
        for (const int type : {0, 1, 2, 7}) {
            CfgVars::highResoMonDetType = type;
            detectScreenResolution();
            // Type 0 follows the density, 1 forces the flag on, and 2 as well as the unknown 7
            // force it off.
            const bool expected = type == 0 ? dense : type == 1;
            EXPECT_EQ(isHighResScreen, expected) << "type " << type << " dense " << dense;
            EXPECT_EQ(isScreenPpiHigh, dense);
        }
    }
}

// The plain quotient, also for a value the settings migration would not let through.
TEST_F(ScreenMetricsTest, TodayRowFraction)
{
    // Only the first element spells out its pair type; the others are converted to it.
    for (const auto& [percent, fraction] : {std::pair{30, 0.3f}, {150, 1.5f}, {0, 0.0f}}) {
        CfgVars::relativeTodayPosInPercent = percent;
        detectScreenResolution();
        EXPECT_FLOAT_EQ(todayRowFraction, fraction);
    }
}

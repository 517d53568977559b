/*
 * Holds the shared colours that the drawing code reads and recomputes them for a chosen theme. A
 * row of the theme table supplies the fixed colours and a raw weekend colour, while the
 * application look supplies the month row colour and feeds the navigation colours. The weekend
 * backgrounds, the brightened and mixed ones and today's mark are then derived from these, so the
 * steps of computeViewLookPalette depend on their order. The results are plain globals, so a
 * colour copied earlier does not follow a later computation.
 */
#include "render/ViewLookPalette.h"

#include "render/ColourArithmetic.h"
#include "render/ColourThemes.h"
#include "render/NavCalColours.h"
#include "settings/CfgVars.h"

#include <array>
#include <optional>

// The palette of the default theme "Hellbraun" under the default look "schwarz-braun", variant A,
// weekends brightened.
gfx::Colour viewBgColour = 0xd8f0f4;
// Row 6 of the theme table with the brightening factor 1.02 and fractions dropped: 0x94c4e0 is
// 148, 196, 224 and becomes 150, 199, 228. A change to that row does not reach these start values
// by itself.
gfx::Colour weekendBgColour = 0x96c7e4;
gfx::Colour holidayBgColour = 0x96c7e4;
gfx::Colour viewBgColourBright = 0xe1faff;
gfx::Colour weekendBgColourBright = 0x9dd0ef;
gfx::Colour mixedBgColour = 0xc2e2ee;
gfx::Colour mixedBgColourBright = 0xcaecf9;
gfx::Colour monthRowColour = 0x535353;
gfx::Colour todayMarkColour = 0x5c66ee;
gfx::Colour dstChangeColour = 0x0000c8;
gfx::Colour sunriseWorkdayColour = 0x0062e2;
gfx::Colour sunriseWeekendColour = 0x0048d8;
gfx::Colour sunsetWeekendColour = 0x004cd0;
gfx::Colour weekNumberColour = 0x2828c0;
gfx::Colour weekLabelDarkening = 0x101010;
bool paleTodayText = true;
gfx::Colour dialogColour = 0xa4d4f0;
gfx::Colour appLookAccentColour = 0x535353;
gfx::Colour quickInfoBgColour = 0xfff8e4;
gfx::Colour navCalBackColour = 0x535353;
gfx::Colour navCalTextColour = 0xa7fcfd;
gfx::Colour navCalTitleBackColour = 0xa7fcfd;
gfx::Colour navCalTitleTextColour = 0x535353;

namespace {

// How a theme's weekend colour is adjusted: brightened by a factor when weekend rows are
// brightened, else darkened by a divisor.
struct WeekendAdjust {
    float factor;
    float divisor;
};
constexpr WeekendAdjust adjustA{1.01f, 1.025f};
// The divisor 1.0 means no darkening: without the brightening, these themes show their weekend
// colour as the table gives it.
constexpr WeekendAdjust adjustB{1.05f, 1.0f};
constexpr WeekendAdjust adjustC{1.02f, 1.005f};

struct Theme {
    gfx::Colour viewBg;
    gfx::Colour weekend;  // before the adjustment
    gfx::Colour weekNumber;
    gfx::Colour weekLabelDarkening;
    gfx::Colour markBase;  // of today's mark
    bool paleTodayText;
    WeekendAdjust adjust;
    gfx::Colour dialog;
    gfx::Colour quickInfoBg;
    gfx::Colour dstChange;
    // Empty: the start value.
    std::optional<gfx::Colour> sunriseWorkday;
    std::optional<gfx::Colour> sunriseWeekend;
    std::optional<gfx::Colour> sunsetWeekend;
};

// Lets a table cell say that the theme has no sun colour of its own; applyTheme then fills in the
// common one.
constexpr std::nullopt_t start = std::nullopt;

// Indexed by the view look number, so the order of the rows is part of the meaning of that
// setting. Surplus rows do not compile, but missing ones would be silently filled with zeros,
// giving black backgrounds and a zero weekend factor. Rows 6 and 7 are equal.
constexpr std::array<Theme, numViewLooks> themes{{
    {0xffffff, 0xe4e4e4, 0x5050c0, 0, 0x4848ff, true, adjustA, 0xdcdcdc, 0xfff8e4, 0x0000c8, start, 0x0040d0, 0x0044c8},
    {0xf0f0f0, 0xc0c0c0, 0x3030c0, 0x101010, 0x4040ff, true, adjustB, 0xc0c0c0, 0xfff8e4, 0x0000c8, 0x0062e2, 0x0038c8,
     0x003cc0},
    {0xdcffff, 0x88f0f0, 0x4848c0, 0, 0x4040ff, true, adjustA, 0x88f0f0, 0xfff8e4, 0x0000c8, start, start, start},
    {0xccfafa, 0x90dcdc, 0x4040c0, 0, 0x3838ff, true, adjustC, 0xa0ecec, 0xfff8e4, 0x0000c8, start, start, start},
    {0xc8ecff, 0x50b0f4, 0x3838c0, 0x040404, 0x2020ff, false, adjustC, 0x78d8ff, 0xfff8e4, 0x0000c8, 0x004ada, 0x0040d0,
     0x0044c8},
    {0xf4f4ff, 0xa0a0ff, 0x3030c0, 0x040404, 0x0000ff, false, adjustC, 0xa8a8ff, 0xfff8e4, 0x0000c8, 0x005cdc, 0x0030c0,
     0x0030b4},
    {0xd8f0f4, 0x94c4e0, 0x2828c0, 0x101010, 0x3838f0, true, adjustC, 0xa4d4f0, 0xfff8e4, 0x0000c8, 0x0062e2, 0x0048d8,
     0x004cd0},
    {0xd8f0f4, 0x94c4e0, 0x2828c0, 0x101010, 0x3838f0, true, adjustC, 0xa4d4f0, 0xfff8e4, 0x0000c8, 0x0062e2, 0x0048d8,
     0x004cd0},
    {0xdaffda, 0x9ce49c, 0x2828c0, 0x080808, 0x4040f0, true, adjustB, 0xacf4ac, 0xc8ffff, 0x0000c0, 0x0064e4, 0x004cdc,
     0x0050d4},
    {0xffffe0, 0xffe68c, 0x2828c0, 0x080808, 0x4c4cff, true, adjustC, 0xffea94, 0xc8ffff, 0x0000c0, start, start, start},
    {0xffefd3, 0xf3c295, 0x1010c0, 0x101010, 0x4c4cff, true, adjustB, 0xffdbbf, 0xc8ffff, 0x0000c0, 0x0064e4, 0x004cdc,
     0x0050d4},
    {0xffd8ec, 0xff94c8, 0x1010c0, 0x101010, 0x3030ff, true, adjustB, 0xffb6da, 0xc8ffff, 0x0000b8, 0x0044d4, 0x0018a0,
     0x0024a0},
}};

// A theme outside the table has the backgrounds and the mark of "Olivgrün".
constexpr gfx::Colour invalidThemeViewBg = 0xccfafa;
constexpr gfx::Colour invalidThemeWeekend = 0x90dcdc;
constexpr gfx::Colour invalidThemeMarkBase = 0x3838ff;

constexpr gfx::Colour startSunriseWorkday = 0x0068e8;
constexpr gfx::Colour startSunriseWeekend = 0x0050e0;
constexpr gfx::Colour startSunsetWeekend = 0x0054d8;

// The adjustment of the last valid theme, which an invalid one keeps.
WeekendAdjust weekendAdjust = adjustC;

// Halfway between the weekend and the view background, then mixed two to five with the mark
// base (1 / 3.5 in single precision).
gfx::Colour computeTodayMark(gfx::Colour i_weekend, gfx::Colour i_viewBg, gfx::Colour i_markBase)
{
    // For 0x94c4e0, 0xd8f0f4 and the mark base 0x3838f0, the first channel gives (148 + 216) / 2 =
    // 182, then (182 + 2.5 * 56) / 3.5 = 92, which is the 0x5c of the start value 0x5c66ee.
    const gfx::Colour mid = combineColourChannels(i_weekend, i_viewBg, [](float i_w, float i_v) {
        return (i_w + i_v) * 0.5f;
    });
    return combineColourChannels(mid, i_markBase,
                                 [](float i_mid, float i_mark) { return (i_mid + 2.5f * i_mark) * 0.2857143f; });
}

// Two parts of the first colour and one of the second.
gfx::Colour mixTwoToOne(gfx::Colour i_twice, gfx::Colour i_once)
{
    // For 0xd8f0f4 twice and 0x96c7e4 once, the first channel gives (2 * 216 + 150) / 3 = 194, the
    // 0xc2 of mixedBgColour's start value.
    return combineColourChannels(i_twice, i_once, [](float i_a, float i_b) { return (2.0f * i_a + i_b) * 0.33333334f; });
}

// Copies what a row gives directly. The raw weekend colour and the mark base are not stored here,
// because the caller still has to derive colours from them.
void applyTheme(const Theme& i_theme)
{
    viewBgColour = i_theme.viewBg;
    weekNumberColour = i_theme.weekNumber;
    weekLabelDarkening = i_theme.weekLabelDarkening;
    paleTodayText = i_theme.paleTodayText;
    weekendAdjust = i_theme.adjust;
    dialogColour = i_theme.dialog;
    quickInfoBgColour = i_theme.quickInfoBg;
    dstChangeColour = i_theme.dstChange;
    sunriseWorkdayColour = i_theme.sunriseWorkday.value_or(startSunriseWorkday);
    sunriseWeekendColour = i_theme.sunriseWeekend.value_or(startSunriseWeekend);
    sunsetWeekendColour = i_theme.sunsetWeekend.value_or(startSunsetWeekend);
}

void applyNavCalColours(const NavCalColours& i_colours)
{
    navCalBackColour = i_colours.back;
    navCalTextColour = i_colours.text;
    navCalTitleBackColour = i_colours.titleBack;
    navCalTitleTextColour = i_colours.titleText;
}

}  // namespace

void computeViewLookPalette(int i_viewLook)
{
    const int appLook = CfgVars::appLook;
    const gfx::Colour dark = getAppLookDarkColour(appLook);
    const gfx::Colour base = getAppLookBaseColour(appLook);
    // When the look's base colour is itself its dark one, the second colour steps in, so that the
    // navigation colours are not chosen from the same colour twice.
    const gfx::Colour light = dark == base ? getAppLookSecondColour(appLook) : base;
    monthRowColour = dark;

    // A valid theme overwrites these four in applyTheme, so the resets last only for an invalid
    // one. The week number, dialog, quick info and switch day colours are not reset and then stay
    // as the previous theme left them.
    sunriseWorkdayColour = startSunriseWorkday;
    sunriseWeekendColour = startSunriseWeekend;
    sunsetWeekendColour = startSunsetWeekend;
    weekLabelDarkening = 0;

    const bool isValidTheme = i_viewLook >= 0 && i_viewLook < numViewLooks;
    gfx::Colour weekend = invalidThemeWeekend;
    gfx::Colour markBase = invalidThemeMarkBase;
    if (isValidTheme) {
        const Theme& theme = themes[static_cast<std::size_t>(i_viewLook)];
        applyTheme(theme);
        weekend = theme.weekend;
        markBase = theme.markBase;
    } else {
        viewBgColour = invalidThemeViewBg;
    }
    // Asked for an invalid theme as well; when there is no result, the four navigation colours
    // stay unchanged.
    if (const std::optional<NavCalColours> nav =
            getNavCalColours(i_viewLook, CfgVars::calCtrlTextColorMode, dark, light, appLook))
        applyNavCalColours(*nav);

    // Needs the new viewBgColour and takes the raw weekend colour, so the setting that brightens
    // weekend rows does not change today's mark.
    todayMarkColour = computeTodayMark(weekend, viewBgColour, markBase);

    // Must follow applyTheme, which sets weekendAdjust.
    const gfx::Colour adjusted = CfgVars::doBrightenWeekendHoliDayLine
                                     ? scaleColourClamped(weekend, true, weekendAdjust.factor)
                                     : adjustColourLightness(weekend, true, weekendAdjust.divisor);
    weekendBgColour = adjusted;
    holidayBgColour = adjusted;
    // Builds on the adjusted colour, so both brightenings add up: a channel of 148 becomes 150 by
    // 1.02, then 157 by 1.05.
    weekendBgColourBright = scaleColourClamped(adjusted, true, 1.05f);
    viewBgColourBright = scaleColourClamped(viewBgColour, true, 1.05f);
    mixedBgColour = mixTwoToOne(viewBgColour, adjusted);
    mixedBgColourBright = mixTwoToOne(viewBgColourBright, weekendBgColourBright);
}

// Returns nothing despite its name: the result goes into appLookAccentColour, which
// computeViewLookPalette leaves alone.
void getAppLookAccentColour()
{
    appLookAccentColour = getAppLookDarkColour(0);
}

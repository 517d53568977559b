/*
 * Checks which text and background colours an event's line or day cell gets, on screen and in
 * print, and which background a printed row gets. The fixture saves the settings, installs a clock
 * fixed at 14 March 2025 and computes the palette, so tests start from the same state and set what
 * their cases vary. The table test passes one ColourCase at a time to getEventLineColours and
 * compares both colours. Backgrounds that come from the palette are written in the table as small
 * codes, which paletteColour translates while the test runs.
 */
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "event/Event.h"
#include "render/EventLineColours.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

namespace {

// Today is Friday 14 March 2025; the 15th is a Saturday, the 16th a Sunday.
struct ColourCase {
    const char* name;
    CDate start;
    CDate end;
    int style;
    int kind;
    int mode;
    DayMarks marks;
    bool printing;
    bool showMarks;
    bool blackWhite;
    bool invertHolidays;
    gfx::Colour expectedText;
    gfx::Colour expectedBack;  // preset is 0x123456: kept where no rule applies
};

constexpr gfx::Colour preset = 0x123456;
// Expected backgrounds that stand for colours of the theme's palette.
constexpr gfx::Colour viewBg = 1;
// The table is built before any fixture has run, so it can't read the palette as it stands during
// a test. The codes 1, 2 and 3 are used instead and therefore can't serve as literal expected
// backgrounds.
constexpr gfx::Colour todayMark = 2;
constexpr gfx::Colour weekendBg = 3;

gfx::Colour paletteColour(gfx::Colour i_expected)
{
    switch (i_expected) {
    case viewBg:
        return viewBgColour;
    case todayMark:
        return todayMarkColour;
    case weekendBg:
        return weekendBgColour;
    default:
        return i_expected;
    }
}
const CDate today(14, 3, 2025);
const CDate workday(13, 3, 2025);
const CDate saturday(15, 3, 2025);
const CDate sunday(16, 3, 2025);

class EventLineColoursTest : public ::testing::TestWithParam<ColourCase> {
protected:
    // The members are already built when this body runs: settings has saved the old values and the
    // fake clock is installed, so refreshCachedToday takes 14 March 2025.
    EventLineColoursTest()
    {
        CfgVars::areSaSuBothWeekend = false;
        CfgVars::doMarkMarkedEvts = true;
        CfgVars::doUseRealSpanDurationMethods = false;
        CfgVars::doShowHolidays = true;
        CfgVars::actView = 2;
        computeViewLookPalette(0);
        // Today as a paint takes it from the clock.
        refreshCachedToday();
    }

    // Must show the same day as the constant today, or the cases for today no longer meet their
    // rules. Declared before installedClock, so it outlives it.
    FakeClock clock{2025, 3, 14, 9, 30};
    platform::ScopedClock installedClock{clock};
    // Also covers doPrintBlackWhite and invertHolidays, which the tests set and the constructor
    // doesn't. A test that changes a further setting needs it added here or a guard of its own.
    RestoreOnExit<bool, bool, bool, bool, bool, bool, int> settings{
        CfgVars::areSaSuBothWeekend, CfgVars::doMarkMarkedEvts, CfgVars::doUseRealSpanDurationMethods,
        CfgVars::doPrintBlackWhite,  CfgVars::doShowHolidays,   CfgVars::invertHolidays,
        CfgVars::actView};
};

TEST_P(EventLineColoursTest, PicksTextAndBackground)
{
    const ColourCase& c = GetParam();
    CfgVars::doPrintBlackWhite = c.blackWhite;
    CfgVars::invertHolidays = c.invertHolidays;
    Event event;
    event.startDate = c.start;
    event.endDate = c.end;
    event.style = c.style;
    gfx::Colour text = preset;
    gfx::Colour back = preset;
    getEventLineColours(event, text, back, c.kind, c.mode, c.marks, c.printing, c.showMarks, false);
    EXPECT_EQ(text, c.expectedText) << c.name;
    EXPECT_EQ(back, paletteColour(c.expectedBack)) << c.name;
}

// Style 3 is the yellow mark: 0x00ffff on screen and in colour print, but in black and white
// 0xe8e8e8 on a working day and 0xe0e0e0 on a free one. With showMarks off, a style 3 line today
// gets the view background instead. A printed cell with a holiday keeps the caller's background
// unless invertHolidays is set. Test names can't contain blanks, so cases are named by index from
// case0, and one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    TheRules, EventLineColoursTest,
    ::testing::Values(
        ColourCase{"one-day event today", today, today, 1, seriesLine, eventLineMode, {}, false, true, false, false,
                   0x000080, viewBg},
        ColourCase{"multi-day event today", today, sunday, 1, seriesLine, eventLineMode, {}, false, true, false,
                   false, 0x0000a0, viewBg},
        ColourCase{"today's cell", today, today, 1, dayCellLine, dayCellMode, {}, false, true, false, false,
                   0xffffff, todayMark},
        ColourCase{"today's cell printed in colour", today, today, 1, dayCellLine, dayCellMode, {}, true, true,
                   false, false, 0x000000, 0xc0c0ff},
        ColourCase{"today's cell printed black and white", today, today, 1, dayCellLine, dayCellMode, {}, true, true,
                   true, false, 0x000000, 0xffffff},
        ColourCase{"greyed birthday on a Sunday", sunday, sunday, 0, birthdayLine, eventLineMode, {}, false, true,
                   false, false, 0xc06868, weekendBg},
        ColourCase{"greyed birthday printed black and white", sunday, sunday, 0, birthdayLine, eventLineMode, {},
                   true, true, true, false, 0x707070, 0xffffff},
        ColourCase{"yellow mark on screen", workday, workday, 3, appointmentLine, eventLineMode, {}, false, true,
                   false, false, 0x000000, 0x00ffff},
        ColourCase{"yellow mark printed in colour", workday, workday, 3, appointmentLine, eventLineMode, {}, true,
                   true, false, false, 0x000000, 0x00ffff},
        ColourCase{"yellow mark printed b/w on a working day", workday, workday, 3, appointmentLine, eventLineMode,
                   {}, true, true, true, false, 0x000000, 0xe8e8e8},
        ColourCase{"yellow mark printed b/w on a free day", sunday, sunday, 3, appointmentLine, eventLineMode, {},
                   true, true, true, false, 0x000000, 0xe0e0e0},
        ColourCase{"yellow mark today", today, today, 3, appointmentLine, eventLineMode, {}, false, true, false,
                   false, 0x000000, 0x00ffff},
        ColourCase{"style 0 without marks", workday, workday, 0, appointmentLine, eventLineMode, {}, false, false,
                   false, false, 0x000000, viewBg},
        ColourCase{"style 3 today without marks", today, today, 3, seriesLine, eventLineMode, {}, false, false, false,
                   false, 0x0000a0, viewBg},
        ColourCase{"Saturday as a working day", saturday, saturday, 1, dayCellLine, dayCellMode, {}, false, true,
                   false, false, 0x000000, viewBg},
        ColourCase{"printed cell with a holiday, not inverted", workday, workday, 1, dayCellLine, dayCellMode,
                   {true, true, 0}, true, true, false, false, 0x000000, preset},
        ColourCase{"printed cell with a legal holiday, inverted", workday, workday, 1, dayCellLine, dayCellMode,
                   {true, true, 0}, true, true, false, true, 0x000000, 0x008000},
        ColourCase{"printed cell with a holiday, inverted b/w", workday, workday, 1, dayCellLine, dayCellMode,
                   {true, true, 1}, true, true, true, true, 0x000000, 0x404040}),
    [](const ::testing::TestParamInfo<ColourCase>& i_info) { return "case" + std::to_string(i_info.index); });

TEST_F(EventLineColoursTest, DaysOffTakeTheHolidayBackgroundOnlyWhenAsked)
{
    gfx::Colour text = preset;
    gfx::Colour back = preset;
    Event sundayLine;
    sundayLine.startDate = sundayLine.endDate = sunday;
    // The last argument asks for the holiday background. Even so, a Sunday without marks keeps the
    // weekend colour; it takes the marks in the next call to change it.
    getEventLineColours(sundayLine, text, back, appointmentLine, eventLineMode, {}, false, true, true);
    EXPECT_EQ(back, weekendBgColour);
    getEventLineColours(sundayLine, text, back, appointmentLine, eventLineMode, {true, true, 0}, false, true, true);
    EXPECT_EQ(back, holidayBgColour);

    // With areSaSuBothWeekend false a Saturday without marks has the view background. The marks
    // make it a day off, and with the last argument false it gets the weekend colour, not the
    // holiday one.
    Event saturdayOff;
    saturdayOff.startDate = saturdayOff.endDate = saturday;
    getEventLineColours(saturdayOff, text, back, dayCellLine, dayCellMode, {true, true, 0}, false, true, false);
    EXPECT_EQ(back, weekendBgColour);
}

struct PrintRowCase {
    // The first two fields are arguments of getPrintRowBgColour; the next three reach it through
    // CfgVars.
    bool freeDay;
    bool inDateArea;
    bool blackWhite;
    bool dataAreaOnly;
    bool evenWorkdays;
    int expected;  // 0 white, 1 weekend bright, 2 view bright, else the colour
};

TEST_F(EventLineColoursTest, PrintRowBackgrounds)
{
    // doPrintBlackWhite needs no place here, as the fixture's settings member restores it.
    RestoreOnExit<bool, bool> printSettings{CfgVars::doPrintDataAreaColoredOnly, CfgVars::doPrintEvenWorkdaysColored};
    // In colour print, a free day outside the date area is coloured with dataAreaOnly on and white
    // with it off. A working day needs both dataAreaOnly and evenWorkdays; either one alone leaves
    // it white.
    const PrintRowCase cases[] = {
        {true, false, true, false, false, 0xf0f0f0}, {true, true, false, false, false, 1},
        {true, false, false, true, false, 1},        {true, false, false, false, false, 0},
        {false, true, false, true, true, 2},         {false, true, true, true, true, 0xfcfcfc},
        {false, true, false, true, false, 0},        {false, true, false, false, true, 0},
    };
    for (const PrintRowCase& c : cases) {
        CfgVars::doPrintBlackWhite = c.blackWhite;
        CfgVars::doPrintDataAreaColoredOnly = c.dataAreaOnly;
        CfgVars::doPrintEvenWorkdaysColored = c.evenWorkdays;
        const gfx::Colour expected = c.expected == 0   ? 0xffffff
                                     : c.expected == 1 ? weekendBgColourBright
                                     : c.expected == 2 ? viewBgColourBright
                                                       : static_cast<gfx::Colour>(c.expected);
        EXPECT_EQ(getPrintRowBgColour(c.freeDay, c.inDateArea), expected)
            << c.freeDay << c.inDateArea << c.blackWhite << c.dataAreaOnly << c.evenWorkdays;
    }
}

}  // namespace

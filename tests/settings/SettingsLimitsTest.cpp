/*
 * Checks that limitSettingsValues() pulls settings and period dates back into their permitted
 * ranges and refreshes what is derived from them, such as the gap string and the display font
 * height. The tests write bad values straight into the globals, call it and read the same globals
 * again. A scripted presenter records the message boxes, which shows what is reported and what is
 * corrected silently. The guard in the fixture puts the settings back after a test.
 */
#include "settings/SettingsLimits.h"

#include "SettingsStoreGuard.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/EventSpacing.h"
#include "settings/SettingsDates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SettingsLimits : public ::testing::Test {
protected:
    const SettingsStoreGuard guard;
    ScriptedMsgBoxPresenter presenter;
};

}  // namespace

// Only the gap between events is told to the user, as a plain message with one OK button.
TEST_F(SettingsLimits, EventGapIsLimitedWithAMessage)
{
    // The permitted gap is 1 to 32 spaces. The string must be rebuilt along with the number, as
    // its length has to match the corrected value.
    CfgVars::spacesBetweenEvts = 0;
    limitSettingsValues();
    EXPECT_EQ(CfgVars::spacesBetweenEvts, 1);
    EXPECT_EQ(eventSpacingStr, " ");
    CfgVars::spacesBetweenEvts = 40;
    limitSettingsValues();
    EXPECT_EQ(CfgVars::spacesBetweenEvts, 32);
    EXPECT_EQ(eventSpacingStr, std::string(32, ' '));
    CfgVars::spacesBetweenEvts = 5;
    limitSettingsValues();
    EXPECT_EQ(CfgVars::spacesBetweenEvts, 5);
    EXPECT_EQ(eventSpacingStr, "     ");

    // Three calls but two messages: the gap of 5 was valid and reported nothing. The ASSERT also
    // keeps the indexing below within bounds.
    ASSERT_EQ(presenter.shown().size(), 2u);
    EXPECT_EQ(presenter.shown()[0].title, "Zandrel");
    EXPECT_EQ(presenter.shown()[0].text,
              "Unzulässiger kleiner Wert für Abstand zwischen 2 Events wurde nach unten hin begrenzt"_w1252);
    ASSERT_EQ(presenter.shown()[0].buttons.size(), 1u);
    EXPECT_EQ(presenter.shown()[0].buttons[0].text, "OK");
    EXPECT_EQ(presenter.shown()[1].text,
              "Unzulässiger großer Wert für Abstand zwischen 2 Events wurde nach oben hin begrenzt"_w1252);
}

// Each value outside its range goes to the bound named, silently; values inside stay.
TEST_F(SettingsLimits, ValuesAreForcedIntoTheirRanges)
{
    // Not every value goes to the nearer bound: region 18 becomes 0 although 17 is valid, and
    // calCtrlVAlignMode 5 becomes 0 as well. Font sizes are zero or negative here, so -50 rises to
    // -38 and 12 falls to 0.
    const struct {
        const char* name;
        int* setting;
        int value;
        int limited;
    } cases[] = {
        {"preIvalListScreen", &CfgVars::preIvalListScreen, -10000, -9999},
        {"postIvalListScreen", &CfgVars::postIvalListScreen, 10000, 9999},
        {"quickInfoResponseTimeMs", &CfgVars::quickInfoResponseTimeMs, 50, 100},
        {"quickInfoResponseTimeMs", &CfgVars::quickInfoResponseTimeMs, 3001, 3000},
        {"fontPointSize", &CfgVars::fontPointSize, -50, -38},
        {"fontPointSize", &CfgVars::fontPointSize, 12, 0},
        {"region", &CfgVars::region, 18, 0},
        {"region", &CfgVars::region, 17, 17},
        {"region", &CfgVars::region, -1, 0},
        {"dlgFontPointSizePtsUserSpec", &CfgVars::dlgFontPointSizePtsUserSpec, 9, 10},
        {"alarmDlgFontPointSizeUserSpec", &CfgVars::alarmDlgFontPointSizeUserSpec, 16, 15},
        {"alarmDlgFontMode", &CfgVars::alarmDlgFontMode, 2, 1},
        {"calCtrlVAlignMode", &CfgVars::calCtrlVAlignMode, 5, 0},
        {"calCtrlFontSizeMode", &CfgVars::calCtrlFontSizeMode, 3, 2},
        {"birthdayShowTextIdx", &CfgVars::birthdayShowTextIdx, 11, 10},
        {"msgDlgsFontSizeMode", &CfgVars::msgDlgsFontSizeMode, -1, 0},
        {"msgDlgsFontSizeFixIdx", &CfgVars::msgDlgsFontSizeFixIdx, 10, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
        // Puts the settings back after each row, so a row starts without the value the previous
        // one left behind.
        const CfgVarsSnapshot restore;
        *c.setting = c.value;
        limitSettingsValues();
        EXPECT_EQ(*c.setting, c.limited);
    }

    // The derived height is the limited size without its sign: -50 becomes -38, so 38.
    CfgVars::fontPointSize = -50;
    CfgVars::latitude = 95.0f;
    CfgVars::longitude = -200.0f;
    limitSettingsValues();
    EXPECT_EQ(displayFontHeight, 38);
    EXPECT_EQ(CfgVars::latitude, 90.0f);
    EXPECT_EQ(CfgVars::longitude, -180.0f);
    EXPECT_TRUE(presenter.shown().empty());
}

// The calendar control's font may be larger on a high-resolution screen.
TEST_F(SettingsLimits, CalendarFontSizeByScreen)
{
    // Saved and put back by hand, because the limit depends on this screen global. The checks in
    // between are EXPECTs, so a failure still reaches the last line.
    const bool savedHighRes = isHighResScreen;
    isHighResScreen = false;
    CfgVars::calCtrlFontSizeUserSpec = 16;
    limitSettingsValues();
    EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, 13);
    isHighResScreen = true;
    // The upper bound is 13 on an ordinary screen and 16 on a high-resolution one; the lower bound
    // checked here is 11.
    CfgVars::calCtrlFontSizeUserSpec = 17;
    limitSettingsValues();
    EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, 16);
    CfgVars::calCtrlFontSizeUserSpec = 10;
    limitSettingsValues();
    EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, 11);
    isHighResScreen = savedHighRes;
}

// The periods' years go into 1601..9999, the list period spans at most a hundred years, and a
// date not set stays so.
TEST_F(SettingsLimits, PeriodYears)
{
    // The start is limited first, to 1601, and the end is then held to 1601 + 100 = 1701. Day and
    // month stay unless the new year lacks that day.
    listPeriodStart = CDate(10, 1, 1500);
    listPeriodEnd = CDate(29, 2, 2024);
    printPeriodStart = CDate(0, 0, 0);
    printPeriodEnd = CDate(1, 2, 12000);
    limitSettingsValues();
    EXPECT_EQ(listPeriodStart, CDate(10, 1, 1601));
    EXPECT_EQ(listPeriodEnd, CDate(28, 2, 1701));  // 1701 has no 29 February
    EXPECT_TRUE(printPeriodStart.isNullDate());
    EXPECT_EQ(printPeriodEnd, CDate(1, 2, 9999));

    // The span is counted in years alone: 2100 - 2000 is exactly 100, so the end stays, although
    // 31 December lies nearly 101 years after the start.
    listPeriodStart = CDate(1, 1, 2000);
    listPeriodEnd = CDate(31, 12, 2100);
    limitSettingsValues();
    EXPECT_EQ(listPeriodEnd, CDate(31, 12, 2100));
}

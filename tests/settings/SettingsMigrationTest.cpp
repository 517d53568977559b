/*
 * Exercises what happens to settings right after loading: steps that depend on the version, repair
 * of invalid codes, and values derived from the settings, such as dates, font height and
 * separators. migrateSettingsAfterLoad() reads the stored version text from
 * CfgVars::softwareVersion and compares it with runningVersionNumber, so both must be set before
 * the call. Results appear in CfgVars and in separate globals, with settingsChanged reporting
 * refreshed city coordinates. A fixed clock makes the fallback to today predictable.
 */
#include "settings/SettingsMigration.h"

#include "SettingsStoreGuard.h"
#include "common/FakeClock.h"
#include "datetime/CityTable.h"
#include "datetime/ExportScanDates.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsDates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Short name for the setting in the table below. It returns a reference, so the same call serves
// to assign and to read.
int& birthdayStyle()
{
    return CfgVars::birthdayShowTextIdx;
}

class SettingsMigration : public ::testing::Test {
protected:
    // The members declared below are constructed before this body runs, so the guard has saved the
    // real version numbers by the time they are overwritten.
    SettingsMigration()
    {
        runningVersionNumber = 1765;
        previousVersionNumber = 1765;
        CfgVars::softwareVersion = "1.7.6.5";  // the running version: nothing to migrate
    }

    // Loads settings written by version i_stored into version i_running.
    void migrateFrom(const std::string& i_stored, int i_running)
    {
        CfgVars::softwareVersion = i_stored;
        runningVersionNumber = i_running;
        // Starts out equal to the running version, so a different value afterwards can only come
        // from the stored text.
        previousVersionNumber = i_running;
        migrateSettingsAfterLoad();
    }

    // First member, hence destroyed last: the settings and version numbers go back after the clock
    // has been released.
    const SettingsStoreGuard guard;
    const FakeClock fakeClock{2024, 3, 15};
    // Takes fakeClock as its argument and must therefore be declared after it.
    const platform::ScopedClock scopedClock{fakeClock};
};

}  // namespace

TEST(VersionNumbers, OfStoredAndRunningVersionTexts)
{
    const struct {
        const char* text;
        int stored;
        int running;
    } cases[] = {
        {"1.7.3.0", 1730, 1730},    {"1.7.6.5", 1765, 1765},   {"1.7.6.5.9", 1765, 1765},
        {"1.7.6.5 beta", 1765, 1765}, {"17300", 1730, 0},        {"1.7.3", 0, 0},
        {"1.7", 0, 0},              {"", 0, 0},                {"1.x.3.0", 0, 0},
        {"abcdefg", 0, 0},          {" 1.7.3.0", 0, 0},        {"1.10.2.3", 1102, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(storedVersionNumberOf(c.text), c.stored);
        EXPECT_EQ(versionNumberOf(c.text), c.running);
    }
}

// Each version step applies exactly when the stored version lies below its bound and the running
// one at or above it.
TEST_F(SettingsMigration, VersionSteps)
{
    // The rows come in pairs around a bound. For viewLook the bound is 1700: stored 1690 with
    // running 1765 crosses it, stored 1700 is already there, and running 1699 has not reached it.
    // Looks 7 to 11 move up by one, 12 becomes 6, and 6 and below keep their number. Each row sets
    // its start value in before and inspects the result in check.
    const struct {
        const char* stored;
        int running;
        std::function<void()> before;
        std::function<void()> check;
    } cases[] = {
        // A theme was inserted before the seventh view look.
        {"1.6.9.0", 1765, [] { CfgVars::viewLook = 7; }, [] { EXPECT_EQ(CfgVars::viewLook, 8); }},
        {"1.6.9.0", 1765, [] { CfgVars::viewLook = 11; }, [] { EXPECT_EQ(CfgVars::viewLook, 12); }},
        {"1.6.9.0", 1765, [] { CfgVars::viewLook = 12; }, [] { EXPECT_EQ(CfgVars::viewLook, 6); }},
        {"1.6.9.0", 1765, [] { CfgVars::viewLook = 6; }, [] { EXPECT_EQ(CfgVars::viewLook, 6); }},
        {"1.7.0.0", 1765, [] { CfgVars::viewLook = 7; }, [] { EXPECT_EQ(CfgVars::viewLook, 7); }},
        {"1.6.9.0", 1699, [] { CfgVars::viewLook = 7; }, [] { EXPECT_EQ(CfgVars::viewLook, 7); }},
        // The note hint follows the old hint number.
        {"1.7.1.0", 1765, [] { CfgVars::actNoteHint = 2; }, [] { EXPECT_TRUE(CfgVars::doShowNoteHintScreen); }},
        {"1.7.1.0", 1765,
         [] {
             CfgVars::actNoteHint = 0;
             // Starts as true so that the expected false proves the step wrote the flag, not that
             // it was false anyway.
             CfgVars::doShowNoteHintScreen = true;
         },
         [] { EXPECT_FALSE(CfgVars::doShowNoteHintScreen); }},
        {"1.7.2.0", 1765, [] { CfgVars::actNoteHint = 2; }, [] { EXPECT_FALSE(CfgVars::doShowNoteHintScreen); }},
        // A birthday style was inserted after the fifth, by 1.7.3.1 only.
        {"1.7.2.0", 1730, [] { birthdayStyle() = 3; }, [] { EXPECT_EQ(birthdayStyle(), 3); }},
        {"1.7.3.0", 1731, [] { birthdayStyle() = 5; }, [] { EXPECT_EQ(birthdayStyle(), 6); }},
        {"1.7.3.0", 1731, [] { birthdayStyle() = 4; }, [] { EXPECT_EQ(birthdayStyle(), 4); }},
        {"1.7.2.0", 1765, [] { birthdayStyle() = 5; }, [] { EXPECT_EQ(birthdayStyle(), 5); }},
        // The message dialogs' font mode replaces the old switch.
        {"1.7.6.2", 1763, [] { CfgVars::doChangeDialogFontSize = false; },
         [] { EXPECT_EQ(CfgVars::msgDlgsFontSizeMode, 1); }},
        {"1.7.6.2", 1763,
         [] {
             CfgVars::doChangeDialogFontSize = true;
             // Starts at 2 so that the expected 0 must have been written by the step.
             CfgVars::msgDlgsFontSizeMode = 2;
         },
         [] { EXPECT_EQ(CfgVars::msgDlgsFontSizeMode, 0); }},
        {"1.7.6.3", 1765, [] { CfgVars::doChangeDialogFontSize = false; },
         [] { EXPECT_EQ(CfgVars::msgDlgsFontSizeMode, 0); }},
        // A damaged version text counts as a very old version; the start goes on.
        {"kaputt", 1765, [] { CfgVars::viewLook = 9; }, [] { EXPECT_EQ(CfgVars::viewLook, 10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " by " + std::to_string(c.running));
        // Must exist before c.before() runs, so that it captures the settings without this row's
        // changes and puts them back at the end of the pass.
        const CfgVarsSnapshot restore;
        c.before();
        migrateFrom(c.stored, c.running);
        c.check();
    }
}

// The settings of the running version, loaded by it, keep their values.
TEST_F(SettingsMigration, SameVersionChangesNoVersionDependentSetting)
{
    CfgVars::viewLook = 7;
    CfgVars::birthdayShowTextIdx = 5;
    CfgVars::geoCoordCityName = "Berlin";
    // Deliberately not Berlin's latitude: a refresh from the city table would overwrite it and be
    // noticed.
    CfgVars::latitude = 1.0f;
    migrateSettingsAfterLoad();
    EXPECT_EQ(previousVersionNumber, 1765);
    EXPECT_EQ(CfgVars::viewLook, 7);
    EXPECT_EQ(CfgVars::birthdayShowTextIdx, 5);
    EXPECT_EQ(CfgVars::latitude, 1.0f);
    EXPECT_FALSE(settingsChanged);
}

// Another version takes a chosen city's coordinates from the city table again.
TEST_F(SettingsMigration, NewVersionRefreshesCityCoordinates)
{
    const CityEntry berlin = findCityByName("Berlin");
    // Stops here if the table does not know the city, as the comparisons below would then prove
    // nothing.
    ASSERT_EQ(berlin.name, "Berlin");
    CfgVars::geoCoordCityName = "Berlin";
    CfgVars::latitude = 1.0f;
    CfgVars::longitude = 2.0f;
    migrateFrom("1.7.6.4", 1765);
    EXPECT_EQ(previousVersionNumber, 1764);
    EXPECT_EQ(CfgVars::latitude, berlin.latitude);
    EXPECT_EQ(CfgVars::longitude, berlin.longitude);
    EXPECT_TRUE(settingsChanged);

    // Cleared by hand, since the first migration set it and the second must leave it false.
    settingsChanged = false;
    // Coordinates typed in directly win over the city name, so the version change must not replace
    // them.
    CfgVars::geoCoordDirectInput = true;
    CfgVars::latitude = 1.0f;
    migrateFrom("1.7.6.4", 1765);
    EXPECT_EQ(CfgVars::latitude, 1.0f);
    EXPECT_FALSE(settingsChanged);
}

TEST_F(SettingsMigration, FontFollowsTheScreenDensity)
{
    // Not covered by the fixture's own fields, so the test saves the DPI here and puts it back on
    // its last line.
    const int savedDpi = screenDpiX;
    screenDpiX = 96;
    CfgVars::lastWindowsDpiVal = 120;
    CfgVars::fontPointSize = -15;
    migrateSettingsAfterLoad();
    EXPECT_EQ(CfgVars::fontPointSize, -12);  // floor(96 / 120 × -15 + 0.5)
    EXPECT_EQ(displayFontHeight, 12);
    // The new DPI is recorded, so the next load sees 96 against 96 and does not shrink the font a
    // second time.
    EXPECT_EQ(CfgVars::lastWindowsDpiVal, 96);

    CfgVars::lastWindowsDpiVal = 0;  // never recorded: the font stays
    migrateSettingsAfterLoad();
    EXPECT_EQ(CfgVars::fontPointSize, -12);
    EXPECT_EQ(CfgVars::lastWindowsDpiVal, 96);
    screenDpiX = savedDpi;
}

TEST_F(SettingsMigration, DatesFromTheirTexts)
{
    // The two columns differ in their fallback. A go-to date that is unreadable, null or out of
    // range becomes today, 15.3.2024 by the fake clock. A view date stays null instead, and a
    // valid date in 1500 is kept there although the go-to date rejects it.
    const struct {
        const char* text;
        CDate goTo;     // as the go-to date
        CDate gui;      // as the date shown in the views
    } cases[] = {
        {"12.05.2020", {12, 5, 2020}, {12, 5, 2020}},
        {"31.13.2020", {15, 3, 2024}, {0, 0, 0}},
        {"", {15, 3, 2024}, {0, 0, 0}},
        {"00.00.0000", {15, 3, 2024}, {0, 0, 0}},
        {"12.05.1500", {15, 3, 2024}, {12, 5, 1500}},
        {"kein Datum", {15, 3, 2024}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One text goes into all four settings, because two of them follow the goTo column and two
        // the gui column.
        CfgVars::lastGoToDate = c.text;
        CfgVars::relStartDate = c.text;
        CfgVars::lastGuiDateStr = c.text;
        CfgVars::exportStartDateStr = c.text;
        migrateSettingsAfterLoad();
        EXPECT_EQ(goToDate, c.goTo);
        EXPECT_EQ(relJumpStartDate, c.goTo);
        EXPECT_EQ(guiDate, c.gui);
        EXPECT_EQ(exportPeriodStart, c.gui);
    }
}

TEST_F(SettingsMigration, DerivedValuesAndRepairedCodes)
{
    // First pass: values that are invalid or switched off, each of which must be repaired or
    // turned into its derived form.
    CfgVars::doShowNormalApp = false;
    CfgVars::doShowSerApp = false;
    CfgVars::appLook = 207;
    CfgVars::numCalCtrlMonths = -1;
    CfgVars::findTerm = "Urlaub";
    CfgVars::doMatchCaseFind = true;
    CfgVars::doSearchInNonStdUids = true;
    CfgVars::icalExpTimeFmt = 4;
    CfgVars::doShowColonAfterBirthdayName = false;
    CfgVars::summerTimeRegionType = 3;
    CfgVars::doShowFourYearDigitsInListView = false;
    CfgVars::doShowImportEvtsColored = false;
    CfgVars::relativeTodayPosInPercent = 150;
    migrateSettingsAfterLoad();
    EXPECT_FALSE(anyEventKindShown);
    EXPECT_EQ(CfgVars::appLook, 216);
    EXPECT_EQ(CfgVars::numCalCtrlMonths, 12);
    // Term, case and the non-standard UIDs come from the lines above; the remaining flags come
    // from the settings' defaults.
    EXPECT_EQ(lastFindSettings, FindSettings("Urlaub", true, true, true, true, true, true));
    EXPECT_EQ(CfgVars::icalExpTimeFmt, 1);
    EXPECT_EQ(birthdayNameSeparator, "");
    EXPECT_EQ(CfgVars::summerTimeRegionType, 1);
    EXPECT_EQ(listViewYearDigits, 2);
    EXPECT_FALSE(importMarksShown);
    // 150 percent is replaced before the division, giving the fraction of 30 percent; dividing it
    // as it stands would give 1.5.
    EXPECT_EQ(todayRowFraction, 0.3f);

    // Second pass: valid values must survive unchanged, and one kind of event is enough for
    // anyEventKindShown. Every derived global now has to change from what the first pass left.
    CfgVars::doShowSerApp = true;
    CfgVars::appLook = 219;
    CfgVars::numCalCtrlMonths = 3;
    CfgVars::icalExpTimeFmt = 3;
    CfgVars::doShowColonAfterBirthdayName = true;
    CfgVars::summerTimeRegionType = 0;
    CfgVars::doShowFourYearDigitsInListView = true;
    CfgVars::relativeTodayPosInPercent = 40;
    migrateSettingsAfterLoad();
    EXPECT_TRUE(anyEventKindShown);
    EXPECT_EQ(CfgVars::appLook, 219);
    EXPECT_EQ(CfgVars::numCalCtrlMonths, 3);
    EXPECT_EQ(CfgVars::icalExpTimeFmt, 3);
    EXPECT_EQ(birthdayNameSeparator, ":");
    EXPECT_EQ(CfgVars::summerTimeRegionType, 0);
    EXPECT_EQ(listViewYearDigits, 4);
    EXPECT_EQ(todayRowFraction, 0.4f);
}

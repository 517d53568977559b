/*
 * Checks the state constructGlobalObjects() leaves for the program's start: default settings,
 * dates counted from today, version and name texts, drawing colours and screen-dependent sizes.
 * The tests first spoil some globals, then call it, so a value that is merely left over cannot
 * pass as a default. Today comes from a fixed clock and the screen from FixedScreenInfo, so both
 * must be in place before the call. initPeriodDefaults() is also tested alone, with its own date.
 */
#include "app/StartupConstruction.h"

#include "SettingsStoreGuard.h"
#include "common/FakeClock.h"
#include "common/FixedScreenInfo.h"
#include "datetime/LocalTimeZone.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "render/PrintDC.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/OptionValueTexts.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StartupConstruction : public ::testing::Test {
protected:
    // Saves the version numbers before constructGlobalObjects() replaces them, and is destroyed
    // last, after the clock.
    const SettingsStoreGuard guard;
    FakeClock fakeClock{2024, 3, 15, 10, 20, 30};
    const platform::ScopedClock scopedClock{fakeClock};
};

}  // namespace

// The defaults come from today, then the texts of the store: the name and version, the home zone
// and the birth-year label.
TEST_F(StartupConstruction, DefaultsFromTodayThenTheTexts)
{
    // Leftovers that differ from the defaults; each must be gone after the call.
    CfgVars::latitude = 1.0f;
    CfgVars::relStartDate = "x";
    CfgVars::isFilterActive = true;
    curFindSettings = FindSettings("alt", true, false, false, false, false, true);
    constructGlobalObjects();

    // Counted from 15.3.2024: the list runs from 7 days before to 21 days after, the print period
    // from 3 days before to 42 days after.
    EXPECT_EQ(CfgVars::limListStartDateAbsScreen, "08.03.2024");
    EXPECT_EQ(CfgVars::limListEndDateAbsScreen, "05.04.2024");
    EXPECT_EQ(CfgVars::limListStartDateAbsPrint, "12.03.2024");
    EXPECT_EQ(CfgVars::limListEndDateAbsPrint, "26.04.2024");
    EXPECT_EQ(CfgVars::relStartDate, "15.03.2024");
    EXPECT_EQ(relJumpStartDate, CDate(15, 3, 2024));
    EXPECT_TRUE(goToDate.isNullDate());
    EXPECT_TRUE(dateHistoryFirst.isNullDate());
    EXPECT_EQ(dateHistoryLast, CDate(15, 3, 2024));
    EXPECT_EQ(getCachedToday(), CDate(15, 3, 2024));
    EXPECT_EQ(CfgVars::latitude, 50.1f);
    EXPECT_EQ(CfgVars::longitude, 8.66f);
    EXPECT_EQ(CfgVars::geoCoordCityName, "Frankfurt am Main");
    EXPECT_EQ(CfgVars::mainWindowPosRight, 800);
    EXPECT_EQ(CfgVars::mainWindowPosBottom, 600);
    EXPECT_FALSE(CfgVars::isFilterActive);
    EXPECT_EQ(CfgVars::lastCldGlobAccCntrDate, "00.00.0000");
    EXPECT_EQ(curFindSettings, FindSettings());
    EXPECT_EQ(lineBreakMarkStr, "_~");
    EXPECT_EQ(numberTextsB[31], "31");
    EXPECT_FALSE(thePersistent);
    EXPECT_EQ(CfgVars::lockFilePraefixStr, "lock-");
    EXPECT_EQ(CfgVars::lockFileSuffixStr, "#");

    const StringMgr& store = theStringMgr();
    EXPECT_EQ(applicationNameStr, store.getStr(326));
    EXPECT_EQ(programVersionText, store.getStr(331));
    EXPECT_EQ(CfgVars::softwareVersion, programVersionText);
    EXPECT_EQ(progNameAndVersionStr, applicationNameStr + " " + programVersionText);
    EXPECT_EQ(runningVersionNumber, versionNumberOf(programVersionText));
    // The line above compares with the same parser, and versionNumberOf() gives 0 for a text it
    // cannot read. This bound proves that the version text was really understood.
    EXPECT_GT(runningVersionNumber, 1700);
    EXPECT_EQ(previousVersionNumber, runningVersionNumber);
    EXPECT_FALSE(programReleaseDate.isNullDate());
    EXPECT_EQ(icalProdIdLine, "PRODID:-//zandrel.org//NONSGML " + progNameAndVersionStr + "//DE");
    // Together with the line above, this fixes icalProdIdStr as the same identifier without its
    // "PRODID:-//" prefix.
    EXPECT_EQ(icalProdIdLine, "PRODID:-//" + icalProdIdStr);
    EXPECT_EQ(iniFileNameStr, "test_settings" + std::string(store.getStr(334)));
    EXPECT_EQ(homeZoneKeyName, store.getStr(838));
    EXPECT_EQ(birthYearLabelText, store.getStr(829));
}

// The drawing starts with the palette of the chosen theme and look, a cursor bound to nothing, and
// documents whose reset puts the print colours back.
TEST_F(StartupConstruction, DrawingStartState)
{
    CfgVars::viewLook = 1;
    CfgVars::appLook = 215;
    // Zeroed so that the colours checked below must come from the palettes chosen by the two
    // settings above.
    dialogColour = 0;
    appLookAccentColour = 0;
    curPrintDC.y = 40;
    curPrintDC.lastTextPos = {1, 2, 3, 4};
    // Emptied first, so that the hook found at the end must have been installed by the call.
    docResetHook.install({});
    constructGlobalObjects();

    EXPECT_EQ(dialogColour, 0xc0c0c0u);  // "Grau"
    EXPECT_EQ(viewBgColour, 0xf0f0f0u);
    EXPECT_EQ(appLookAccentColour, 0x8b4215u);  // "blau"
    EXPECT_EQ(curPrintDC.cdc, nullptr);
    EXPECT_EQ(curPrintDC.view, nullptr);
    EXPECT_EQ(curPrintDC.y, 0);
    EXPECT_EQ(curPrintDC.lastTextPos, EventLayoutPos());
    EXPECT_TRUE(curPrintDC.highlightText.empty());
    EXPECT_TRUE(docResetHook.get());
}

// The list and printing periods on a leap day, and a move by months that would end beyond the
// month's end.
TEST_F(StartupConstruction, PeriodDefaults)
{
    const CfgVarsSnapshot restore;
    // Uses the settings' default spans of 7, 21, 3 and 42 days. Counting across the leap day gives
    // 21.3. for the list's end: 29 + 21 = 50, less February's 29 days.
    initPeriodDefaults(CDate(29, 2, 2024));
    EXPECT_EQ(listPeriodStart, CDate(22, 2, 2024));
    EXPECT_EQ(listPeriodEnd, CDate(21, 3, 2024));
    EXPECT_EQ(printPeriodStart, CDate(26, 2, 2024));
    EXPECT_EQ(printPeriodEnd, CDate(11, 4, 2024));

    // From here on the spans are one month back and one year ahead for the list; the snapshot
    // above puts them back.
    CfgVars::preIvalListScreen = 1;
    CfgVars::relTimeSpanEveryBeforeScreen = DATE_UNIT_MONTH;
    CfgVars::postIvalListScreen = 1;
    CfgVars::relTimeSpanEveryAfterScreen = DATE_UNIT_YEAR;
    CfgVars::relTimeSpanEveryBeforePrint = DATE_UNIT_ONCE;
    // One month before 31.3. would be 31.2., which does not exist, so the start stops at
    // 29.2.2024, the last day of that month.
    initPeriodDefaults(CDate(31, 3, 2024));
    EXPECT_EQ(listPeriodStart, CDate(29, 2, 2024));
    EXPECT_EQ(listPeriodEnd, CDate(31, 3, 2025));
    EXPECT_EQ(printPeriodStart, CDate(31, 3, 2024));  // another unit moves nothing
    // A year after a leap day has no 29.2., so the end falls back to the 28th instead of running
    // into March.
    initPeriodDefaults(CDate(29, 2, 2024));
    EXPECT_EQ(listPeriodEnd, CDate(28, 2, 2025));
}

// The defaults that depend on the screen follow the screen the program starts on.
TEST_F(StartupConstruction, ScreenDependentDefaults)
{
    // The two defaults change at different widths: the border distance drops from 10 to 8 between
    // 1920 and 1680 pixels, the row difference from 3 to 2 between 1680 and 1280.
    const struct {
        int widthPx;
        int heightPx;
        int distToBorder;
        int rowDiffWideness;
    } cases[] = {
        {1920, 1080, 10, 3},
        {1680, 1050, 8, 3},
        {1280, 1024, 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widthPx);
        platform::ScreenFacts facts;
        facts.widthPx = c.widthPx;
        facts.heightPx = c.heightPx;
        facts.widthMm = 527;
        facts.heightMm = 296;
        // Must be constructed before constructGlobalObjects(), which measures the screen itself,
        // and must live until the checks are done. It ends with the pass, so the next row brings
        // its own.
        const FixedScreenInfo screen(facts);
        constructGlobalObjects();
        EXPECT_EQ(CfgVars::calCtrlDistToBorder, c.distToBorder);
        EXPECT_EQ(CfgVars::rowDiffWideness, c.rowDiffWideness);
        EXPECT_EQ(screenWidthPx, c.widthPx);
        // The millimetres are the same in every row, so the diagonal stays at 604.4 / 25.4, about
        // 23.8 inches, whatever the pixels.
        EXPECT_NEAR(screenDiagonalInch, 23.8f, 0.05f);
    }
    constructGlobalObjects();  // back to the screen the other tests expect
}

/*
 * Adapts freshly loaded settings to the running program and the present screen, then derives the
 * values kept beside them. migrateSettingsAfterLoad first compares the stored version text with
 * the running one, and on a difference refreshes the chosen city's coordinates and notes the older
 * version number. Font scaling, dates and derived flags follow, and applyVersionSteps converts
 * settings by the two version numbers. Values derived from a setting are set after the corrections
 * made here to that setting.
 */
#include "settings/SettingsMigration.h"

#include "datetime/CityTable.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/TextCase.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "settings/SettingsDates.h"
#include "settings/SettingsStoreState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int programVersionTextNum = 331;

// A new version moves the coordinates of a chosen city to the city table's present values.
void refreshCityCoordinates()
{
    // Coordinates typed in directly belong to the user and are not replaced by those of a city.
    if (CfgVars::geoCoordDirectInput || CfgVars::geoCoordCityName.empty())
        return;
    const CityEntry city = findCityByName(CfgVars::geoCoordCityName);
    CfgVars::latitude = city.latitude;
    CfgVars::longitude = city.longitude;
    markSettingsChanged();
}

// The display font keeps its size on the screen when the screen's density changed.
void scaleFontToScreenDensity()
{
    // A stored density of 0 gives no ratio to scale by, and a font size of 0 would stay 0 anyway.
    if (CfgVars::lastWindowsDpiVal != 0 && CfgVars::fontPointSize != 0 && screenDpiX != CfgVars::lastWindowsDpiVal) {
        const double scaled = static_cast<double>(screenDpiX) / CfgVars::lastWindowsDpiVal * CfgVars::fontPointSize;
        // Rounds to the nearest whole number, halves upwards: from 96 to 144 DPI, -12 becomes -18
        // and -11 gives -16.5, which becomes -16.
        CfgVars::fontPointSize = static_cast<int>(std::floor(scaled + 0.5));
        displayFontHeight = std::abs(CfgVars::fontPointSize);
    }
    // Stored even when nothing was scaled, so that the next load compares with this density and
    // does not scale the same change twice.
    CfgVars::lastWindowsDpiVal = screenDpiX;
}

// Settings whose meaning changed between versions, by the version that wrote them.
void applyVersionSteps(int i_previous, int i_running)
{
    // Themes up to 6 keep their number, 7 to 11 move up by one (7 becomes 8), and 12 or more fall
    // back to 6.
    if (i_previous < 1700 && i_running >= 1700 && CfgVars::viewLook > 6) {
        // A theme was inserted before the seventh; the last one went away.
        CfgVars::viewLook = CfgVars::viewLook >= 12 ? 6 : CfgVars::viewLook + 1;
    }
    if (i_previous < 1720 && i_running >= 1720)
        CfgVars::doShowNoteHintScreen = CfgVars::actNoteHint != 0;
    // Applies to settings written by exactly version 1730, unlike the other steps, which take in
    // every older version: index 5 becomes 6, and 4 stays.
    if (i_previous == 1730 && i_running >= 1731 && CfgVars::birthdayShowTextIdx > 4)
        ++CfgVars::birthdayShowTextIdx;
    if (i_previous <= 1762 && i_running >= 1763)
        CfgVars::msgDlgsFontSizeMode = CfgVars::doChangeDialogFontSize ? 0 : 1;
}

}  // namespace

int storedVersionNumberOf(std::string_view i_versionText)
{
    std::string digits(i_versionText);
    std::erase(digits, '.');
    if (digits.size() < 4)
        return 0;
    digits.resize(4);
    return isAllDigits(digits) ? atoiStr(digits) : 0;
}

void migrateSettingsAfterLoad()
{
    const std::string_view runningVersion = theStringMgr().getStr(programVersionTextNum);
    if (CfgVars::softwareVersion != runningVersion) {
        refreshCityCoordinates();
        // Must read softwareVersion before it is overwritten below, or the older version would be
        // lost to applyVersionSteps.
        previousVersionNumber = storedVersionNumberOf(CfgVars::softwareVersion);
        // The version steps below run once: whatever save writes their results writes the
        // running version with them.
        CfgVars::softwareVersion = runningVersion;
    }
    scaleFontToScreenDensity();
    setDateGlobalsFromSettings();
    updateAnyEventKindShown();
    const int todayPercent = CfgVars::relativeTodayPosInPercent;
    // A percentage of 50 gives 0.5; one outside 0 to 100 gives 0.3 and is itself left unchanged in
    // the settings.
    todayRowFraction = todayPercent >= 0 && todayPercent <= 100 ? static_cast<float>(todayPercent) / 100.0f : 0.3f;
    if (CfgVars::appLook < 208 || CfgVars::appLook > 219)
        CfgVars::appLook = 216;
    chooseCharMaps(currentLanguageIdx);
    if (CfgVars::numCalCtrlMonths == -1)
        CfgVars::numCalCtrlMonths = 12;
    lastFindSettings = FindSettings(CfgVars::findTerm, CfgVars::doMatchCaseFind, CfgVars::doSearchHiddenEvts,
                                    CfgVars::doSearchInText, CfgVars::doSearchInLocationAlso,
                                    CfgVars::doSearchInNoteAlso, CfgVars::doSearchInNonStdUids);
    applyVersionSteps(previousVersionNumber, runningVersionNumber);
    if (CfgVars::icalExpTimeFmt >= 4)
        CfgVars::icalExpTimeFmt = 1;
    birthdayNameSeparator = CfgVars::doShowColonAfterBirthdayName ? ":" : "";
    if (CfgVars::summerTimeRegionType < 0 || CfgVars::summerTimeRegionType > 2)
        CfgVars::summerTimeRegionType = 1;
    listViewYearDigits = CfgVars::doShowFourYearDigitsInListView ? 4 : 2;
    importMarksShown = CfgVars::doShowImportEvtsColored;
}

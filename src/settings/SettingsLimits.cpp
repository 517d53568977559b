/*
 * Brings loaded settings into their ranges, either by moving a value to the nearest bound or by
 * replacing it with a fixed one. The period bounds are corrected in the date globals, so these
 * must have been set from their texts before limitSettingsValues runs. Values that depend on a
 * setting, such as the indent width and the display font height, are taken after that setting was
 * limited.
 */
#include "settings/SettingsLimits.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageHelpers.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/EventSpacing.h"
#include "settings/SettingsDates.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// All three arguments must have the same type for T to be deduced, hence the float literals for
// latitude and longitude.
template <typename T>
void clampValue(T& io_value, T i_low, T i_high)
{
    io_value = std::clamp(io_value, i_low, i_high);
}

void resetOutside(int& io_value, int i_low, int i_high, int i_reset)
{
    if (io_value < i_low || io_value > i_high)
        io_value = i_reset;
}

// The 29th of February stays a real date in a year that has none.
void setYear(CDate& io_date, int i_year)
{
    // 29.02.2024 moved to 2023 becomes 28.02.2023, while a day that exists in the new year is
    // kept.
    const int lastDay = getNumDaysInMonthOf(io_date.getMonth(), i_year);
    io_date.set(std::min(io_date.getDay(), lastDay), io_date.getMonth(), i_year);
}

void clampYear(CDate& io_date)
{
    // A date not set stays so; the views know the null date.
    if (!io_date.isNullDate())
        setYear(io_date, std::clamp(io_date.getYear(), 1601, 9999));
}

// The indent width follows the gap; it is set here, after the gap is told, since setting it
// limits the gap silently.
void limitEventGap()
{
    if (CfgVars::spacesBetweenEvts < 1) {
        CfgVars::spacesBetweenEvts = 1;
        showTextMsgBox(std::string(
            "Unzulässiger kleiner Wert für Abstand zwischen 2 Events wurde nach unten hin begrenzt"_w1252));
    } else if (CfgVars::spacesBetweenEvts > 32) {
        CfgVars::spacesBetweenEvts = 32;
        showTextMsgBox(std::string(
            "Unzulässiger großer Wert für Abstand zwischen 2 Events wurde nach oben hin begrenzt"_w1252));
    }
    setIndentWidth(CfgVars::spacesBetweenEvts);
}

void limitPeriods()
{
    for (CDate* date : {&listPeriodStart, &listPeriodEnd, &printPeriodStart, &printPeriodEnd})
        clampYear(*date);
    // Runs after the years were clamped, so the end can only move down: a list from 1990 to 2200
    // ends in 2090. The printing period has no such limit on its length.
    if (!listPeriodStart.isNullDate() && !listPeriodEnd.isNullDate() &&
        listPeriodEnd.getYear() > listPeriodStart.getYear() + 100)
        setYear(listPeriodEnd, listPeriodStart.getYear() + 100);
}

}  // namespace

void limitSettingsValues()
{
    limitEventGap();
    clampValue(CfgVars::preIvalListScreen, -9999, 9999);
    clampValue(CfgVars::postIvalListScreen, -9999, 9999);
    limitPeriods();
    clampValue(CfgVars::quickInfoResponseTimeMs, 100, 3000);
    clampValue(CfgVars::fontPointSize, -38, 0);
    // The setting is zero or negative and the height is its absolute value, so -12 gives 12.
    displayFontHeight = std::abs(CfgVars::fontPointSize);
    clampValue(CfgVars::latitude, -90.0f, 90.0f);
    clampValue(CfgVars::longitude, -180.0f, 180.0f);
    // An unknown region becomes 0, where clamping would turn 18 into the valid but unrelated
    // region 17.
    resetOutside(CfgVars::region, 1, 17, 0);
    clampValue(CfgVars::dlgFontPointSizePtsUserSpec, 10, 13);
    clampValue(CfgVars::alarmDlgFontPointSizeUserSpec, 10, 15);
    clampValue(CfgVars::alarmDlgFontMode, 0, 1);
    resetOutside(CfgVars::calCtrlVAlignMode, 0, 2, 0);
    clampValue(CfgVars::calCtrlFontSizeMode, 0, 2);
    // The upper bound depends on the screen: 15 stays on a high-resolution screen and drops to 13
    // on another.
    clampValue(CfgVars::calCtrlFontSizeUserSpec, 11, isHighResScreen ? 16 : 13);
    clampValue(CfgVars::birthdayShowTextIdx, 0, 10);
    clampValue(CfgVars::msgDlgsFontSizeMode, 0, 2);
    clampValue(CfgVars::msgDlgsFontSizeFixIdx, 0, 9);
}

/*
 * Turns the user's dismissed hints and questions back on by walking one list of pointers to
 * CfgVars switches and setting each target to true, then marks the settings as changed so that a
 * later save stores them.
 */
#include "settings/HintSettings.h"

#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

// Resets exactly the hint switches that the settings file stores, no others.
void resetAllHintSettings()
{
    // The list holds addresses, so the assignment through hint reaches the CfgVars members
    // themselves; a list of bool values would hold only constant copies. A switch that is not
    // listed keeps the user's choice, so a new stored hint needs its own entry here.
    for (bool* hint : {&CfgVars::doShowNavigFontChangeHint,
                       &CfgVars::doShowFilterActiveOnInitDialog,
                       &CfgVars::doShowSpanBarsInactiveOnInitDlg,
                       &CfgVars::doShowInactiveEvtTypeOnInitDlg,
                       &CfgVars::doShowAlarmAbortHint,
                       &CfgVars::doShowGoToPartEvtWarnDlgs,
                       &CfgVars::doShowLatitudeVeryHighWarning,
                       &CfgVars::doShowSysTrayHint,
                       &CfgVars::doShowExitHint,
                       &CfgVars::doShowUpdateChkHint,
                       &CfgVars::doShowTabHint,
                       &CfgVars::doShowMultipleCopyDlg,
                       &CfgVars::doShowDifferentQzvFileProgLink,
                       &CfgVars::doShowDifferentIcsFileProgLink,
                       &CfgVars::canShowAutoStartContradiction,
                       &CfgVars::doShowPreferMaximizeHint,
                       &CfgVars::doShowDlgToSerAppsOnEndOfMon,
                       &CfgVars::doConfirmImportFinish,
                       &CfgVars::doShowFirstImportModeDlgPage,
                       &CfgVars::doShowBrowsersStartHint,
                       &CfgVars::doShowLocalWebPageHint,
                       &CfgVars::doShowPdfReaderStartHint,
                       &CfgVars::doShowCloudAccessStartHint,
                       &CfgVars::doShowJumpToTodayNotPossibleHint,
                       &CfgVars::doShowDelTzHint,
                       &CfgVars::doShowNewEventInputHint,
                       &CfgVars::doShowMonScaleTooBigHintAgain})
        *hint = true;
    // Without this mark the switches would change in memory only, as settingsNeedSaving() lets the
    // background save start only for changed settings.
    markSettingsChanged();
}

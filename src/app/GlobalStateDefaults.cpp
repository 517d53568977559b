/*
 * Fills the global state in two layers: initGlobalStateDefaults drops the settings object, has
 * initDisplayAndDateDefaults set the values that depend on the day and the screen, then adds
 * language, palette, marks, periods and filter. The functions return nothing and work only through
 * shared globals, so a step that reads one must follow the step that sets it.
 */
#include "app/GlobalStateDefaults.h"

#include "app/ConfigFileSearch.h"
#include "app/ReminderScan.h"
#include "cloud/CloudStatusGlobals.h"
#include "datetime/DateNames.h"
#include "datetime/LocalTimeZone.h"
#include "messages/DlgFontDesc.h"
#include "foundation/TextCase.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/TextStoreData.h"
#include "platform/ScreenInfo.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/DefaultFontFace.h"
#include "settings/FindSettings.h"
#include "settings/OptionValueTexts.h"
#include "settings/Persistent.h"
#include "settings/ScreenDetection.h"
#include "settings/SettingsDates.h"
#include "settings/SettingsStoreState.h"
#include "views/DisplayFontSettings.h"

void initDisplayAndDateDefaults()
{
    initDateNameTables();

    CfgVars::mainWindowPosLeft = 0;
    CfgVars::mainWindowPosTop = 0;
    // With left and top at 0, the right and bottom edges are also the size: 800 by 600.
    CfgVars::mainWindowPosRight = 800;
    CfgVars::mainWindowPosBottom = 600;
    goToDate = nullDate;

    // Read once, so that the jump start date, its text and the end of the date history name the
    // same day even when midnight passes meanwhile.
    const CDate today = readToday();
    relJumpStartDate = today;
    CfgVars::relStartDate = today.getDateStr(4);

    CfgVars::latitude = 50.1f;
    CfgVars::longitude = 8.66f;
    CfgVars::geoCoordCityName = "Frankfurt am Main";

    CfgVars::calCtrlDistToBorder = platform::screenInfo().read().widthPx >= 1920 ? 10 : 8;
    measureScreenSize();

    resetFindSettingsRecords();
    buildNumberStringTable();

    dateHistoryFirst = nullDate;
    dateHistoryLast = today;

    globalDlgFontDesc = DlgFontDesc{16, 400, defaultFontFace};
    resetCloudStatusGlobals();
    refreshLocalTimeZone(true);
}

void initGlobalStateDefaults()
{
    thePersistent.reset();
    initDisplayAndDateDefaults();
    initLocationDefaults();

    // Must be set before chooseCharMaps below, which gets this index.
    currentLanguageIdx = 0;
    computeViewLookPalette(CfgVars::viewLook);
    getAppLookAccentColour();

    lastPermFullBackupDate = nullDate;
    lastMarkedDate = nullDate;
    anyEventKindShown = true;
    resetReminderCheckState();

    initPeriodDefaults(readToday());
    setAbsoluteIntervalTexts();
    CfgVars::limListStartDateAbsListScreen.clear();
    CfgVars::limListEndDateAbsListScreen.clear();

    setDefaultDisplayFontHeight();

    CfgVars::doMatchCaseFilter = false;
    CfgVars::isFilterActive = false;
    CfgVars::isFilterInverted = false;
    lineBreakMarkStr = "_~";
    chooseCharMaps(currentLanguageIdx);
}

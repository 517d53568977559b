/*
 * Keeps the working dates in step with their settings texts in both directions. On loading,
 * setDateGlobalsFromSettings parses the texts into the dates; for a save,
 * storeDateGlobalsToSettings writes back those outside the four period bounds, whose texts come
 * from setAbsoluteIntervalTexts. initPeriodDefaults instead works the bounds out from a given day
 * and the relative-interval settings, and leaves their texts as they were until
 * setAbsoluteIntervalTexts is called.
 */
#include "settings/SettingsDates.h"

#include "datetime/ExportScanDates.h"
#include "settings/CfgVars.h"

#include <string>

CDate listPeriodStart{0, 0, 0};
CDate listPeriodEnd{0, 0, 0};
CDate printPeriodStart{0, 0, 0};
CDate printPeriodEnd{0, 0, 0};
CDate guiDate{0, 0, 0};
CDate lastMarkedDate{0, 0, 0};
CDate goToDate{0, 0, 0};
CDate relJumpStartDate{0, 0, 0};
CDate lastPermFullBackupDate{0, 0, 0};
// The two history dates have no settings text here; loading and storing leave them alone.
CDate dateHistoryFirst{0, 0, 0};
CDate dateHistoryLast{0, 0, 0};

namespace {

// A month move keeps the day (31.01. + 1 month = 31.02.); a period bound must be a real date, so
// such a day becomes the month's last.
CDate movedByUnits(const CDate& i_from, int i_count, int i_unit)
{
    CDate moved = i_from;
    moved.addDateUnits(i_count, static_cast<DATE_UNIT>(i_unit));
    // 31.01.2023 plus one month arrives as 31.02.2023; that month has 28 days, so the result is
    // 28.02.2023.
    if (moved.getDay() > moved.getNumDaysInMonth())
        moved.set(moved.getNumDaysInMonth(), moved.getMonth(), moved.getYear());
    return moved;
}

CDate parsedDate(const std::string& i_text)
{
    CDate date;
    return date.setFromDateStr(i_text, false);
}

CDate parsedDateOrToday(const std::string& i_text)
{
    const CDate date = parsedDate(i_text);
    // A text that parses but has a year isValidYear rejects is replaced by today too, not just an
    // unreadable one.
    if (date.isNullDate() || !isValidYear(date.getYear()))
        return readToday();
    return date;
}

std::string dateText(const CDate& i_date)
{
    return i_date.getDateStr(4);
}

}  // namespace

CDate readToday()
{
    refreshCachedToday();
    return getCachedToday();
}

void initPeriodDefaults(const CDate& i_today)
{
    // The count before is negated to move back in time. A setting below zero therefore puts the
    // start after i_today: -3 with days as the unit starts the period three days later.
    listPeriodStart = movedByUnits(i_today, -CfgVars::preIvalListScreen, CfgVars::relTimeSpanEveryBeforeScreen);
    listPeriodEnd = movedByUnits(i_today, CfgVars::postIvalListScreen, CfgVars::relTimeSpanEveryAfterScreen);
    printPeriodStart = movedByUnits(i_today, -CfgVars::preIvalPrint, CfgVars::relTimeSpanEveryBeforePrint);
    printPeriodEnd = movedByUnits(i_today, CfgVars::postIvalPrint, CfgVars::relTimeSpanEveryAfterPrint);
}

void setAbsoluteIntervalTexts()
{
    CfgVars::limListStartDateAbsScreen = dateText(listPeriodStart);
    CfgVars::limListEndDateAbsScreen = dateText(listPeriodEnd);
    CfgVars::limListStartDateAbsPrint = dateText(printPeriodStart);
    CfgVars::limListEndDateAbsPrint = dateText(printPeriodEnd);
}

void setDateGlobalsFromSettings()
{
    lastPermFullBackupDate = parsedDate(CfgVars::lastPermanentFullBackupDate);
    listPeriodStart = parsedDate(CfgVars::limListStartDateAbsScreen);
    listPeriodEnd = parsedDate(CfgVars::limListEndDateAbsScreen);
    printPeriodStart = parsedDate(CfgVars::limListStartDateAbsPrint);
    printPeriodEnd = parsedDate(CfgVars::limListEndDateAbsPrint);
    exportPeriodStart = parsedDate(CfgVars::exportStartDateStr);
    exportPeriodEnd = parsedDate(CfgVars::exportEndDateStr);
    guiDate = parsedDate(CfgVars::lastGuiDateStr);
    lastMarkedDate = parsedDate(CfgVars::lastMarkedDateStr);
    goToDate = parsedDateOrToday(CfgVars::lastGoToDate);
    relJumpStartDate = parsedDateOrToday(CfgVars::relStartDate);
}

void storeDateGlobalsToSettings()
{
    // This changes guiDate itself and not just its text, so a save can give the views' date a day;
    // readToday also refreshes the cached today.
    if (guiDate.isNullDate())
        guiDate = readToday();
    CfgVars::exportStartDateStr = dateText(exportPeriodStart);
    CfgVars::exportEndDateStr = dateText(exportPeriodEnd);
    CfgVars::lastGoToDate = dateText(goToDate);
    CfgVars::relStartDate = dateText(relJumpStartDate);
    CfgVars::lastGuiDateStr = dateText(guiDate);
    CfgVars::lastMarkedDateStr = dateText(lastMarkedDate);
    CfgVars::lastPermanentFullBackupDate = dateText(lastPermFullBackupDate);
}

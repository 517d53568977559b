/*
 * Two forward scans, one for holidays and one for summer-time switches, each with its own cursor
 * and restart flag. A call starts behind its cursor, walks day by day to the given end and moves
 * the cursor only when it finds something. Both share scanStartDay for the first day to look at. A
 * pass begins with resetHolidayScanCursor or with a new start date.
 */
#include "store/HolidayScans.h"

#include "datetime/ExportScanDates.h"
#include "datetime/SummerTimeRule.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"

CDate holidayScanStart{0, 0, 0};
CDate holidayScanCursor{0, 0, 0};
bool holidayScanRestart = false;
CDate dstScanCursor{0, 0, 0};
bool dstScanRestart = false;

namespace {

// Where a pass goes on: on its cursor again after a restart, else on the day after it, and in
// either case not before its lower bound. Without keepPastYears, past years are skipped.
CDate scanStartDay(const CDate& i_cursor, bool i_restart, const CDate& i_lowerBound, bool i_keepPastYears)
{
    // After a restart the cursor day itself is still to be looked at; otherwise it was returned by
    // the last call and would come twice.
    CDate day = i_restart ? i_cursor : i_cursor.getNextDay();
    day = getLaterDate(day, i_lowerBound);
    if (!i_keepPastYears) {
        // Raises the day to 1 January of this year at the earliest; a day already in this year or
        // later stays.
        const int thisYear = refreshCachedToday();
        if (day.getYear() < thisYear)
            day.set(1, 1, thisYear);
    }
    return day;
}

}  // namespace

void resetHolidayScanCursor()
{
    // Null cursors lie before the lower bounds, so with the restart flags set the next scans begin
    // at those bounds.
    holidayScanCursor = nullDate;
    dstScanCursor = nullDate;
    clearTxtExportLastSwitchDate();
    holidayScanRestart = true;
    dstScanRestart = true;
}

void clearTxtExportLastSwitchDate()
{
    txtExportLastSwitchDate.set(0, 0, 0);
}

void setHolidayScanStart(const CDate& i_start)
{
    holidayScanStart = i_start;
    holidayScanCursor = i_start;
    // The scan goes on the day after its cursor: for a start on 10 March the cursor is 9 March,
    // and 10 March is the first day examined.
    holidayScanCursor.subDays(1);
}

NextHolidayInfo getNextHoliday(const CDate& i_end, bool i_keepPastYears)
{
    NextHolidayInfo result;
    // Without a current document there is no holiday table to scan: nothing is found.
    if (curDocBase == nullptr || i_end <= holidayScanCursor)
        return result;
    CDate day = scanStartDay(holidayScanCursor, holidayScanRestart, holidayScanStart, i_keepPastYears);
    holidayScanRestart = false;
    for (; day <= i_end; day = day.getNextDay()) {
        // Done for each day because the walk can cross New Year, and the lookup goes by day of
        // year, which means nothing without the right year.
        curDocBase->ensureHolidayYear(day.getYear());
        const int dayOfYear = day.getDayOfYear();
        const HolidayTable& table = curDocBase->getHolidayTable();
        if (table.isHoliday(dayOfYear)) {
            holidayScanCursor = day;
            result.date = day;
            result.dayOfYear = dayOfYear;
            result.name = table.getName(dayOfYear);
            return result;
        }
    }
    // The cursor stays where it was, so a later call with a later end walks these days again.
    return result;
}

NextSummerTimeSwitchInfo getNextSummerTimeSwitch(const CDate& i_end, bool i_keepPastYears)
{
    NextSummerTimeSwitchInfo result;
    CDate day = scanStartDay(dstScanCursor, dstScanRestart, getLaterDate(holidayScanStart, exportPeriodStart),
                             i_keepPastYears);
    dstScanRestart = false;
    for (; day <= i_end; day = day.getNextDay()) {
        if (!day.isSummerTimeSwitchDay())
            continue;
        dstScanCursor = day;
        result.date = day;
        // Without a document the date is still returned and the cursor moves on, but kind stays 0
        // and text empty.
        if (curDocBase != nullptr) {
            if (day.isSummerTimeStartDay()) {
                result.kind = 1;
                result.text = getSummerTimeStartText();
            } else {
                result.kind = 2;
                result.text = getSummerTimeEndText();
            }
        }
        return result;
    }
    return result;
}

const char* getSummerTimeStartText()
{
    return summerTimeStartText;
}

const char* getSummerTimeEndText()
{
    // Any region type other than 0 and USA_STRTYPE gets the European text.
    switch (CfgVars::summerTimeRegionType) {
    case 0:
        return "";
    case USA_STRTYPE:
        return summerTimeEndTextUsa;
    default:
        return summerTimeEndTextEurope;
    }
}

CDate getLaterDate(const CDate& i_a, const CDate& i_b)
{
    return i_b > i_a ? i_b : i_a;
}

// The period dialog of an export and the cut of the chosen period to the display period.
#include "fileformats/EventExporter.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/ExportScanDates.h"
#include "fileformats/ExportUi.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"

namespace {

constexpr int periodCutTextNum = 118;
constexpr int periodCutTitleTextNum = 119;
constexpr int periodOutsideFirstTextNum = 902;
constexpr int periodOutsideLastTextNum = 905;
constexpr int periodOutsideTitleTextNum = 906;

// Both forms of the period are filled, whichever is active, so the dialog has values for either.
// The fixed dates are those of the last export period if both are valid, else 1 January to 31
// December of the current year.
TimeSpanSettings presetSpan()
{
    TimeSpanSettings span;
    span.isRelative = CfgVars::isRelIvalExport;
    span.numBefore = CfgVars::preIvalExport;
    span.numAfter = CfgVars::postIvalExport;
    span.unitBefore = static_cast<DATE_UNIT>(CfgVars::relTimeUnitExportBefore);
    span.unitAfter = static_cast<DATE_UNIT>(CfgVars::relTimeUnitExportAfter);
    if (isValidCalendarDate(exportPeriodStart) && isValidCalendarDate(exportPeriodEnd)) {
        span.startDate = exportPeriodStart;
        span.endDate = exportPeriodEnd;
    } else {
        refreshCachedToday();
        span.startDate = CDate(1, 1, getCurrYear());
        span.endDate = CDate(31, 12, getCurrYear());
    }
    return span;
}

void showPeriodOutsideView(int i_width, int i_height)
{
    const StringMgr& texts = theStringMgr();
    std::string text;
    // The message is spread over the consecutive texts 902 to 905, which are joined in this order.
    for (int number = periodOutsideFirstTextNum; number <= periodOutsideLastTextNum; ++number)
        text += texts.getStr(number);
    showMsgBoxDialog(texts.getStr(periodOutsideTitleTextNum), text, i_width, i_height, false, false, NORMAL_MBKIND);
}

}  // namespace

// Returns 1 with the period in o_start and o_end, 2 when no period was chosen, and 4 when the
// chosen one lies wholly outside the display period. After 2 and 4 the two outputs are unchanged.
int askExportPeriod(CDate& o_start, CDate& o_end)
{
    const auto& ask = exportUi().askPeriod;
    // Without an installed period dialog the result is the same as after a cancel.
    const std::optional<TimeSpanSettings> chosen = ask ? ask(presetSpan()) : std::nullopt;
    if (!chosen) {
        doWriteHiddenEventsInFull = 1;
        return 2;
    }
    CDate start = chosen->startDate;
    CDate end = chosen->endDate;
    // A relative choice counts from today: on 10 June, 2 days before and 3 days after give 8 to 13
    // June. Today is refreshed first, since the cached date may be from an earlier day. The units
    // are kept even if the period is then rejected with 4.
    if (chosen->isRelative) {
        refreshCachedToday();
        start = getCachedToday();
        start.moveByDateUnits(-chosen->numBefore, chosen->unitBefore);
        end = getCachedToday();
        end.moveByDateUnits(chosen->numAfter, chosen->unitAfter);
        CfgVars::relTimeUnitExportBefore = chosen->unitBefore;
        CfgVars::relTimeUnitExportAfter = chosen->unitAfter;
        markSettingsChanged();
    }
    bool isCut = false;
    // A start before the display period moves up to its first day. If the end lies before that day
    // too, nothing overlaps and the export has no period.
    if (start < displayPeriodStart) {
        start = displayPeriodStart;
        isCut = true;
        if (end < displayPeriodStart) {
            showPeriodOutsideView(720, 520);
            return 4;
        }
    }
    if (displayPeriodEnd < end) {
        end = displayPeriodEnd;
        isCut = true;
        // The end has just been moved back to the last display day, so an end before the start
        // means that the chosen period begins after the display period.
        if (end < start) {
            showPeriodOutsideView(640, 480);
            return 4;
        }
    }
    CfgVars::isRelIvalExport = chosen->isRelative;
    o_start = start;
    o_end = end;
    // A cut is only announced, with the dates that remain; the export still goes on with 1.
    if (isCut) {
        const StringMgr& texts = theStringMgr();
        showMsgBoxDialog(texts.getStr(periodCutTitleTextNum),
                         texts.getStr(periodCutTextNum) + start.getDateStr(4) + " - " + end.getDateStr(4), 540, 405,
                         false, false, NORMAL_MBKIND);
    }
    return 1;
}

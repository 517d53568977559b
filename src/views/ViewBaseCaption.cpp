// The heading of the list and of a printed page: the shown kinds, the period and the filter.
#include "views/ViewBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/EventUnitWords.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"
#include "render/DocList.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsDates.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"
#include "views/ViewGlobals.h"
#include "views/ViewVert.h"

namespace {

constexpr int eventsTextNum = 156;
constexpr int fromBeforeTextNum = 222;
constexpr int untilInTextNum = 223;
constexpr int fromTextNum = 224;
constexpr int allTextNum = 225;
constexpr int thisYearTextNum = 226;
constexpr int dativeCase = 3;

// A relative interval: so many units before and after today.
struct RelativeSpan {
    int before = 0;
    DATE_UNIT beforeUnit = DATE_UNIT_DAY;
    int after = 0;
    DATE_UNIT afterUnit = DATE_UNIT_DAY;

    static RelativeSpan ofScreen()
    {
        // The braces fill the members by position: before, its unit, after, its unit. The settings
        // hold the units as plain numbers, hence the casts.
        return {CfgVars::preIvalListScreen, static_cast<DATE_UNIT>(CfgVars::relTimeSpanEveryBeforeScreen),
                CfgVars::postIvalListScreen, static_cast<DATE_UNIT>(CfgVars::relTimeSpanEveryAfterScreen)};
    }
    static RelativeSpan ofPrint()
    {
        return {CfgVars::preIvalPrint, static_cast<DATE_UNIT>(CfgVars::relTimeSpanEveryBeforePrint),
                CfgVars::postIvalPrint, static_cast<DATE_UNIT>(CfgVars::relTimeSpanEveryAfterPrint)};
    }
    // Counts back from today as it is at the call, so the same span gives other dates after
    // midnight. With 7 days before, 10 March gives 3 March.
    CDate first() const
    {
        CDate date = refreshTodayDate();
        date.subDateUnits(before, beforeUnit);
        return date;
    }
    CDate last() const
    {
        CDate date = refreshTodayDate();
        date.addDateUnits(after, afterUnit);
        return date;
    }
};

std::string weekdayAndDate(const CDate& i_date, int i_yearDigits)
{
    return i_date.getWeekdayShortStr() + ", " + i_date.getDateStr(i_yearDigits);
}

std::string relativeCaption(const ViewTexts& i_texts, const std::string& i_prefix, const RelativeSpan& i_span,
                            int i_yearDigits)
{
    const CDate first = i_span.first();
    const CDate last = i_span.last();
    // When both ends lie in the same year the first date is asked for with 0 year digits, so the
    // year stands once, at the end. A span from December into January keeps the year on both
    // dates.
    const int firstDigits = first.getYear() == last.getYear() ? 0 : i_yearDigits;
    return "  " + i_prefix + i_texts.get(fromBeforeTextNum) + intToStr(i_span.before) + " " +
           getDateUnitText(i_span.before, i_span.beforeUnit, dativeCase) + i_texts.get(untilInTextNum) +
           intToStr(i_span.after) + " " + getDateUnitText(i_span.after, i_span.afterUnit, dativeCase) + " (" +
           first.getDateStr(firstDigits) + " - " + last.getDateStr(i_yearDigits) + ")";
}

}  // namespace

// Overwrites o_text with one of three forms, tried in this order: the whole-year list without
// dates, the relative span, and two plain dates. The caller's i_start and i_end count only in the
// last form, and a running print may replace them even there.
void ViewBase::updateCaption(std::string& o_text, const CDate& i_start, const CDate& i_end, int i_yearDigits,
                             bool i_forPrint, bool i_upperKinds)
{
    const bool printing = isPrinting();
    // Stays empty when nothing is printing and there is no current document; the caption then
    // holds just the period and the filter marker.
    std::string prefix;
    if (printing)
        prefix = applicationNameStr + "-" + theStringMgr().getStr(eventsTextNum);
    else if (const DocBase* doc = getCurrentDoc())
        prefix = doc->getShownEventKindsText(i_upperKinds);
    const std::string marker = CfgVars::isFilterActive ? ", GEFILTERT" : "";

    // Applies to the list on screen only. A running print, or a caption asked for with i_forPrint,
    // goes on to the forms that name a period.
    if (!printing && !i_forPrint && CfgVars::doShowWholeYear && CfgVars::actViewCateg == CfgVars::listViewCateg) {
        o_text = std::string("  ") + textCache.get(allTextNum) + prefix + textCache.get(thisYearTextNum) + marker +
                 "  ";
        return;
    }
    // i_forPrint picks both the switch and the span, so a caption for a print asked for ahead of
    // the print run follows the print settings and not those of the screen. During the run itself
    // this form is skipped and the dates are written out.
    if (!printing && (i_forPrint ? CfgVars::isRelIvalPrint : CfgVars::isRelIvalListScreen)) {
        const RelativeSpan span = i_forPrint ? RelativeSpan::ofPrint() : RelativeSpan::ofScreen();
        o_text = relativeCaption(textCache, prefix, span, i_yearDigits) + marker + "  ";
        return;
    }
    CDate first = i_start;
    CDate last = i_end;
    const DocBase* doc = getCurrentDoc();
    // A print range taken from the selection keeps the caller's dates. Any other print run sets
    // its own: the relative print span turned into dates, or the fixed print period.
    if (printing && !(doc != nullptr && doc->isPrintRangeFromSelection)) {
        const RelativeSpan span = RelativeSpan::ofPrint();
        first = CfgVars::isRelIvalPrint ? span.first() : printPeriodStart;
        last = CfgVars::isRelIvalPrint ? span.last() : printPeriodEnd;
    }
    o_text = "  " + prefix + textCache.get(fromTextNum) + weekdayAndDate(first, i_yearDigits) + " - " +
             weekdayAndDate(last, i_yearDigits) + marker;
}

// Returns a reference to the member listTitleText, so a caller that keeps the reference sees the
// next heading once it is built. Only mode 2 builds the heading anew; other modes hand back the
// last one as it stands.
const std::string& ViewBase::getHeadingText(int i_yearDigits, int i_mode)
{
    if (i_mode != 2)
        return listTitleText;
    CDate first = displayPeriodStart;
    CDate last = displayPeriodEnd;
    // With two or more selected events in a calendar print, the heading spans the start dates of
    // the first and the last entry in list order. A single selected event leaves the display
    // period in place.
    if (calendarViewController != nullptr && calendarViewController->isPrinting() && selEvtList.getCount() > 1) {
        first = selEvtList.getFirst().startDate;
        last = selEvtList.getLast().startDate;
    }
    const bool printing = isPrinting();
    if (CfgVars::doShowBirth || anyEventKindShown) {
        // The list on screen decides the year digits by itself; other views, and prints, use the
        // caller's number.
        const int digits = viewId == CfgVars::listViewNum && !printing ? listYearDigits() : i_yearDigits;
        updateCaption(listTitleText, first, last, digits, false, false);
        return listTitleText;
    }
    listTitleText = "Anzeige aller Arten von Events deaktiviert";
    // Follows the same split as updateCaption: only the whole-year list on screen goes without
    // dates, and a print names its period in any case.
    if (printing || !(CfgVars::doShowWholeYear && CfgVars::actViewCateg == CfgVars::listViewCateg))
        listTitleText += " von " + weekdayAndDate(first, i_yearDigits) + " - " + weekdayAndDate(last, i_yearDigits);
    else
        listTitleText += textCache.get(thisYearTextNum);
    return listTitleText;
}

// The steps of the shown year.
#include "store/DocBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/ReminderScanGuard.h"
#include "event/SelEvtList.h"
#include "settings/CfgVars.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"
#include "store/JumpMark.h"
#include "store/YearLimitMsgs.h"

#include <algorithm>

namespace {

// The rows a year shift adds to the scroll position: a 29 February row that goes moves the
// rows after it up by one, one that comes moves them down.
int leapRowShift(int i_oldYear, int i_newYear, int i_lineHeight)
{
    // Only the two leap flags count, not how far apart the years are: 2024 to 2028 gives 0, and
    // 2024 to 2025 at a line height of 18 gives -18.
    const bool wasLeap = isLeapYear(i_oldYear);
    if (wasLeap == isLeapYear(i_newYear))
        return 0;
    return wasLeap ? -i_lineHeight : i_lineHeight;
}

// The same day and month i_years away; 29 February becomes the 28th in a common year.
CDate sameDayYearsAway(const CDate& i_date, int i_years)
{
    // A null date has no year to move, so it goes back as it came.
    if (i_date.isNullDate())
        return i_date;
    const int year = i_date.getYear() + i_years;
    // From 29 February 2024, one year on gives min(29, 28), the 28th; four years on keeps the
    // 29th.
    return CDate(std::min(i_date.getDay(), getNumDaysInMonthOf(i_date.getMonth(), year)), i_date.getMonth(), year);
}

}  // namespace

// Whatever period was shown, the result is one whole calendar year, counted from the year the old
// period starts in.
void DocBase::showYearWithOffset(int i_offset)
{
    if (!isEventFileOpen)
        return;
    const int year = displayPeriodStart.getYear() + i_offset;
    // Checked before anything changes, so a refused year leaves selection, jump mark and period
    // alone.
    if (!acceptsShownYear(year))
        return;
    if (docViewController != nullptr)
        docViewController->getSelectionList()->deselectAllAndClear();
    clearJumpMark();
    setDisplayPeriod(1, 1, year, 31, 12, year);
    holidayTable.buildForYear(year);
    if (docViewController == nullptr)
        return;
    // Step 0 makes no move of its own; the display arrays are rebuilt for the new year before the
    // jump below.
    docViewController->refreshAfterChange(0, 0, false, false, 0, false);
    // A step forward lands on the first day side, a step back on the last, so paging runs on
    // across the turn of the year. Offset 0 also goes to the end.
    if (i_offset > 0)
        docViewController->goToViewStart();
    else
        docViewController->goToViewEnd();
    pendingReminderCheckKind = displayedRemindersCheckKind;
}

// Both ends move by the same number of years, so 1 July 2024 to 30 June 2025 becomes 1 July 2025
// to 30 June 2026 for i_years 1.
void DocBase::shiftPeriodByYears(int i_years)
{
    const int startYear = displayPeriodStart.getYear() + i_years;
    if (!acceptsShownYear(startYear))
        return;
    // Kept because displayPeriodEnd is overwritten below, while the leap row shift still needs the
    // old year.
    const int oldEndYear = displayPeriodEnd.getYear();
    clearJumpMark();
    displayPeriodStart.set(displayPeriodStart.getDay(), displayPeriodStart.getMonth(), startYear);
    displayPeriodEnd.set(displayPeriodEnd.getDay(), displayPeriodEnd.getMonth(), oldEndYear + i_years);
    holidayTable.buildForYear(startYear);
    setCurDate(sameDayYearsAway(curDate, i_years));
    // Period, holiday table and current date have moved by now even without a view; what follows
    // only brings the view up to date.
    if (!isEventFileOpen || docViewController == nullptr)
        return;

    DocViewIfc& view = *docViewController;
    // Read before the rebuild, as the position within the old period.
    const int oldScrollPos = view.getVScrollPos();
    view.resetFindState();
    SelEvtList& selection = *view.getSelectionList();
    if (selection.getCount() > 0 && selection.getFirst().evType != INVALID_ETYPE)
        selection.deselectAllAndClear();
    rebuildEventArrays(false, false);
    view.refreshStatusLine(false);
    // With 29 February always shown no row comes or goes. Otherwise position 900 at line height 18
    // becomes 882 when the end year goes from 2024 to 2025.
    if (!CfgVars::doAlwaysShow29Feb)
        view.scrollToYPos(oldScrollPos + leapRowShift(oldEndYear, oldEndYear + i_years, view.getLineHeight()));
    // Must follow the scrolling, since the top date is derived from the scroll position.
    view.updateTopDateFromScrollPos();
    pendingReminderCheckKind = displayedRemindersCheckKind;
}

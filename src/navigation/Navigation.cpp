// The scrolling of a view controller and the bookkeeping that follows every scroll.
#include "navigation/Navigation.h"

#include "datetime/CDate.h"
#include "datetime/DisplayPeriod.h"
#include "event/EventLayoutPos.h"
#include "foundation/LayoutSizes.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/FindState.h"
#include "navigation/NavigationSteps.h"
#include "navigation/NavigationState.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/CalRowLayout.h"
#include "views/FwViewIfc.h"
#include "views/ViewCalBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>

using navsteps::isCalendarLoaded;
using navsteps::isCalendarView;
using navsteps::isListView;

namespace {

constexpr int maxPageRepeats = 10;

// A page count outside 1 to 10 is not capped but replaced: 12 pages scroll once, not ten times.
int repeatsOf(int i_code, int i_count)
{
    const bool isPageCode = i_code == SB_PAGEUP || i_code == SB_PAGEDOWN;
    if (isPageCode)
        return i_count >= 1 && i_count <= maxPageRepeats ? i_count : 1;
    // The list view is sent a thumb position twice.
    return i_code == SB_THUMBPOSITION && isListView() ? 2 : 1;
}

// Sorts the codes into the numbers kept in lastScrollKind. goToViewStart and goToViewEnd set the 4
// themselves because they scroll without scrollView.
int scrollKindOf(int i_code)
{
    switch (i_code) {
    case SB_LINEUP:
    case SB_LINEDOWN:
        return 1;
    case SB_PAGEUP:
    case SB_PAGEDOWN:
        return 2;
    case SB_THUMBPOSITION:
        return 3;
    case SB_TOP:
    case SB_BOTTOM:
        return 4;
    default:
        return 5;
    }
}

bool isLastDayOfMonth(const CDate& i_date)
{
    return i_date.getDay() == i_date.getNumDaysInMonth();
}

// The calendar's extra 29 February row lies between these two days of a common year.
bool isBeforeExtraRow(const CDate& i_date)
{
    return i_date.getMonth() == 2 && i_date.getDay() == 28 && calrows::hasExtraFeb29Row(i_date.getYear());
}

bool isAfterExtraRow(const CDate& i_date)
{
    return i_date.getMonth() == 3 && i_date.getDay() == 1 && calrows::hasExtraFeb29Row(i_date.getYear());
}

}  // namespace

Navigation::Navigation(ViewBase& i_owner, FwViewIfc& i_viewIfc) : owner(i_owner), viewIfc(i_viewIfc) {}

int Navigation::scrollView(int i_code, int i_count, bool i_selectAlong, bool i_moveMarked, const CDate& i_date)
{
    if (!isCalendarLoaded() && i_code != SB_TOP)
        return 0;
    // A thumb position may lie past the range set earlier, so the range is fitted before the code
    // is sent.
    if (i_code == SB_THUMBPOSITION)
        fitCalendarScrollRange();
    const int repeats = repeatsOf(i_code, i_count);
    lastScrollKind = scrollKindOf(i_code);
    for (int i = 0; i < repeats; ++i)
        viewIfc.onVScroll(i_code, i_count);
    // The mark moves once after all repeats, and not at all while isNavSyncNavigating is set,
    // whatever the caller asked for.
    if (i_moveMarked && !isNavSyncNavigating)
        moveMarkedDate(i_code, i_selectAlong, i_date);
    // Comes after the mark's move, because moveMarkedDate may send further lines and the position
    // kept has to be the final one.
    keepScrollPosition(true);
    owner.syncCurrentDateWithNavPane();
    resetFindPosition(false);
    return 1;
}

// Works out the new date from the code alone, not from what the view shows, then clamps it to the
// display period and hands it to the owner. The extra lines go straight to viewIfc, so they don't
// run scrollView's bookkeeping again.
void Navigation::moveMarkedDate(int i_code, bool i_selectAlong, const CDate& i_date)
{
    CDate date = owner.getCurrentDate();
    // Without a current date the step counts from the start of the period.
    if (date.isNullDate())
        date = displayPeriodStart;
    const bool isCalendar = isCalendarView();
    switch (i_code) {
    case SB_LINEUP:
        // A month's heading row lies above its 1st, so stepping back from a 1st needs one line
        // more than scrollView has sent. From 1 March with the extra 29 February row it takes
        // three lines in all.
        if (isCalendar && date.getDay() == 1)
            viewIfc.onVScroll(SB_LINEUP, 0);
        if (isCalendar && isAfterExtraRow(date))
            viewIfc.onVScroll(SB_LINEUP, 0);
        date = date.getPrevDay();
        break;
    case SB_LINEDOWN:
        // The same crossing downwards: from 28 February of a year with the extra row, both tests
        // hold and the view moves three lines, past the extra row and the March heading to 1
        // March.
        if (isCalendar && isLastDayOfMonth(date))
            viewIfc.onVScroll(SB_LINEDOWN, 0);
        if (isCalendar && isBeforeExtraRow(date))
            viewIfc.onVScroll(SB_LINEDOWN, 0);
        date = date.getNextDay();
        break;
    case SB_PAGEUP:
        // A page is as many days as rows were visible at the last setVisibleRows. Before the first
        // such call the count is 0 and the date stays.
        date.subDays(visibleRowCount);
        break;
    case SB_PAGEDOWN:
        date.addDays(visibleRowCount);
        break;
    case SB_THUMBPOSITION:
        // A null target keeps the present date, which lets a caller such as ensureYPosVisibleUp
        // scroll to a position without naming a day.
        if (!i_date.isNullDate())
            date = i_date;
        break;
    case SB_TOP:
        date = displayPeriodStart;
        break;
    case SB_BOTTOM:
        date = displayPeriodEnd;
        break;
    default:
        break;
    }
    // std::clamp needs its lower bound not above the upper one, so a missing or reversed period
    // skips the clamp.
    if (!displayPeriodStart.isNullDate() && displayPeriodStart <= displayPeriodEnd)
        date = std::clamp(date, displayPeriodStart, displayPeriodEnd);
    owner.setMarkedDate(date);
    if (i_selectAlong)
        owner.setSelectedDate(date, false);
}

void Navigation::scrollDateRowToTop(const CDate& i_date)
{
    // The row above a 1st is its month's heading, which comes to the top with it.
    const int y = owner.getLineHeight() * (calrows::rowOfDate(i_date) - 1);
    owner.rememberCalendarDate(i_date);
    owner.setMarkedDate(i_date);
    scrollView(SB_THUMBPOSITION, y, true, true, i_date);
    // Selects the date as given. The selection made inside scrollView uses the date clamped to the
    // period, and is left out when scrollView returns early or the mark may not move.
    owner.setSelectedDate(i_date, false);
}

void Navigation::scrollDayByDayToYearEdge(bool i_forward, CDate& io_date)
{
    // The edge comes from io_date's own year, so a valid day stepped towards it reaches it within
    // 365 steps. io_date is counted here and not read back from the owner, whose marked date is
    // clamped to the period and could stop short.
    const CDate edge(i_forward ? 31 : 1, i_forward ? 12 : 1, io_date.getYear());
    while (io_date != edge) {
        scrollView(i_forward ? SB_LINEDOWN : SB_LINEUP, 1, false, true, nullDate);
        io_date = i_forward ? io_date.getNextDay() : io_date.getPrevDay();
    }
}

void Navigation::stepByArrowKey(int i_count, bool i_mayChangeYear, bool i_changeYearNow, bool i_moveDates)
{
    if (!isCalendarLoaded() || i_count == 0)
        return;
    const int direction = i_count > 0 ? 1 : -1;
    const int steps = std::abs(i_count);
    // In the list the keys move plain lines; the two year arguments have no effect there.
    if (isListView()) {
        for (int i = 0; i < steps; ++i)
            scrollView(direction > 0 ? SB_LINEDOWN : SB_LINEUP, 1, false, i_moveDates, nullDate);
        return;
    }
    // Turning round ends the waiting time of the other direction, so the next year change has to
    // wait from the beginning.
    if (direction != yearStepDir)
        yearStepArmed = false;
    yearStepDir = direction;
    const DocBase* doc = owner.getCurrentDoc();
    const bool isDaySelected = doc != nullptr && !doc->curDate.isNullDate();
    const CDate start = isDaySelected ? owner.getCurrentDate() : nullDate;
    if (start.isNullDate()) {
        // Without a selected day there is no day to step; only Ctrl's line scroll is left.
        if (i_changeYearNow)
            stepWithinYear(start, i_count, false);
        return;
    }
    const bool isAtYearEdge = direction < 0 ? start.getDay() == 1 && start.getMonth() == 1
                                            : start.getDay() == 31 && start.getMonth() == 12;
    // Refuses the step right at the edge. A longer step that starts before the edge goes on and is
    // cut at the edge by stepAcrossYear.
    if (!i_mayChangeYear && !i_changeYearNow && isAtYearEdge)
        return;
    // i_count carries its sign: 30 December and +7 gives 6 January, which takes the way across the
    // year; +1 gives 31 December and stays within it.
    CDate target = start;
    target.addDays(i_count);
    if (target.getYear() == start.getYear() || i_changeYearNow) {
        stepWithinYear(start, i_count, i_moveDates);
        return;
    }
    stepAcrossYear(target, i_count, i_mayChangeYear);
}

// Scrolls line by line and counts the expected day alongside, then sets that day in the document.
// With i_moveDates false the expected day stays i_start, so the null start passed by
// stepByArrowKey is not stepped.
void Navigation::stepWithinYear(const CDate& i_start, int i_count, bool i_moveDates)
{
    const int direction = i_count > 0 ? 1 : -1;
    CDate expected = i_start;
    for (int i = 0; i < std::abs(i_count); ++i) {
        if (i_moveDates)
            expected = direction > 0 ? expected.getNextDay() : expected.getPrevDay();
        scrollView(direction > 0 ? SB_LINEDOWN : SB_LINEUP, 1, false, i_moveDates, nullDate);
    }
    owner.clearDateMarks(false, false);
    if (DocBase* doc = owner.getCurrentDoc())
        doc->setCurDate(expected);
    if (!expected.isNullDate())
        owner.invalidateDateRow(expected);
    if (QorQuickInfo* quickInfo = owner.getQuickInfo())
        quickInfo->hideAfterStep();
    owner.clearPendingClickSelection();
    // When i_changeYearNow has carried the expected day into a year other than that of the owner's
    // current date, the selection is left alone.
    if (i_moveDates && expected.getYear() == owner.getCurrentDate().getYear())
        owner.setSelectedDate(expected, false);
    yearStepArmed = false;
}

void Navigation::stepAcrossYear(const CDate& i_target, int i_count, bool i_mayChangeYear)
{
    const bool isSingleDay = std::abs(i_count) == 1;
    const bool forward = i_count > 0;
    // A longer step that may not change the year ends at its edge: 28 December and +7 stops at 31
    // December. A single day without permission was already turned away in stepByArrowKey.
    if (!isSingleDay && !i_mayChangeYear) {
        CDate date = owner.getCurrentDate();
        scrollDayByDayToYearEdge(forward, date);
        yearStepArmed = false;
        return;
    }
    const std::int64_t now = platform::clock().monotonicMs();
    // The first attempt starts the clock and later ones don't restart it. With a delay of 500 ms,
    // attempts at 0 and 300 ms are held and one at 501 ms changes the year. A step within the year
    // or a change of direction disarms it.
    if (!yearStepArmed) {
        yearStepArmed = true;
        yearStepClock = now;
    }
    if (now - yearStepClock <= CfgVars::resistDelayYearChangeMs) {
        // While the change is held, a longer step still uses up the days left in the year and
        // stops at the edge; a single day is already there.
        if (!isSingleDay) {
            CDate date = owner.getCurrentDate();
            scrollDayByDayToYearEdge(forward, date);
        }
        return;
    }
    // The target's year is shown first, so that the day set and selected next belongs to the year
    // on display.
    showDateInCalView(i_target, {}, true, 0.3f);
    owner.setCurrentDateAndRedraw(i_target);
    owner.setSelectedDate(i_target, true);
    yearStepArmed = false;
}

void Navigation::tabToEvent(int i_direction)
{
    navsteps::tabToNextEvent(owner, viewIfc, *this, i_direction);
}

void Navigation::goToViewStart()
{
    // Scrolls through viewIfc directly, so the steps that scrollView does after a scroll are
    // repeated here. Unlike goToViewEnd it doesn't need a loaded calendar.
    lastScrollKind = 4;
    viewIfc.onVScroll(SB_TOP, 0);
    // The mark is not moved to the start but kept where it is, as long as it lies in the period.
    // The inner maximum gives std::clamp a valid upper bound when the end lies before the start.
    if (!isNavSyncNavigating && !displayPeriodStart.isNullDate())
        owner.setMarkedDate(std::clamp(owner.getCurrentDate(), displayPeriodStart,
                                       std::max(displayPeriodStart, displayPeriodEnd)));
    // A special list doesn't overwrite the position the controller remembers, so that one is still
    // there to return to.
    keepScrollPosition(!isSpecialListShown());
    owner.syncCurrentDateWithNavPane();
    resetFindPosition(false);
    if (!displayPeriodStart.isNullDate()) {
        // The selected day is 1 January of the first year, even when the period begins later in
        // that year.
        const CDate first(1, 1, displayPeriodStart.getYear());
        owner.setSelectedDate(first, true);
        owner.rememberCalendarDate(first);
    }
    owner.clearStatusModeText();
    updateStatusLine(true);
}

void Navigation::goToViewEnd()
{
    if (!isCalendarLoaded())
        return;
    lastScrollKind = 4;
    fitCalendarScrollRange();
    viewIfc.onVScroll(SB_BOTTOM, owner.calcContentHeight());
    // A period whose end lies before its start counts as its start day alone.
    const CDate end = displayPeriodStart <= displayPeriodEnd ? displayPeriodEnd : displayPeriodStart;
    if (!isNavSyncNavigating && !end.isNullDate())
        owner.setMarkedDate(end);
    keepScrollPosition(!isSpecialListShown());
    owner.syncCurrentDateWithNavPane();
    resetFindPosition(false);
    if (!displayPeriodEnd.isNullDate())
        owner.setSelectedDate(CDate(31, 12, displayPeriodEnd.getYear()), true);
    owner.updateStatusLineClearingModeText(false);
}

void Navigation::scrollToToday()
{
    if (!isCalendarLoaded())
        return;
    const int y = isListView() ? owner.getFirstRowIndex()
                               : owner.getLineHeight() * calrows::rowOfDate(refreshTodayDate());
    const int percent = CfgVars::relativeTodayPosInPercent;
    // A share outside 0 to 100 percent falls back to 0.3. With a work area of 1000 pixels and 30
    // percent, a row at 5000 scrolls to 4700, and a row at 200 scrolls to 0.
    const float fraction = percent >= 0 && percent <= 100 ? static_cast<float>(percent) / 100.0f : 0.3f;
    const int above = static_cast<int>(static_cast<float>(getWorkAreaHeight()) * fraction);
    const int target = y > above ? y - above : 0;
    const CDate today = refreshTodayDate();
    scrollView(SB_THUMBPOSITION, target, false, true, today);
    if (!isListView())
        owner.rememberCalendarDate(today);
    // The owner's paint date, when it has one, takes precedence over the clock's day as the
    // selection, which is why the scroll above doesn't select.
    owner.setSelectedDate(owner.getPaintToday().isNullDate() ? today : owner.getPaintToday(), true);
}

void Navigation::scrollToYPos(int i_y)
{
    if (!isCalendarLoaded())
        return;
    // A negative y goes to the end too, not to the top.
    if (i_y < 0 || i_y > owner.calcContentHeight()) {
        goToViewEnd();
        // Replaces the 31 December that goToViewEnd has selected by the true last day of the
        // period.
        if (CfgVars::actViewCateg == 1 && !displayPeriodEnd.isNullDate())
            owner.setSelectedDate(displayPeriodEnd, true);
        return;
    }
    bool isExtraRow = false;
    bool isHeadingRow = false;
    // The day is looked up before the scroll so that it can go along as the thumb target. If none
    // is found, the mark keeps its day and the selection is not touched.
    const CDate date = owner.hitTestY(i_y, isExtraRow, isHeadingRow);
    scrollView(SB_THUMBPOSITION, i_y, false, true, date);
    if (!date.isNullDate())
        owner.setSelectedDate(date, true);
}

void Navigation::ensureYPosVisibleUp(const EventLayoutPos& i_pos)
{
    owner.invalidateEventArea(i_pos, 0, false, nullptr);
    const float screenHeight = static_cast<float>(screenHeightPx);
    // On a screen of 1000 pixels, an event at 5050 with the view at 5000 is 50 below the top, less
    // than 100, so the view scrolls to 4250 and the event ends up 800 down.
    if (static_cast<float>(i_pos.y - viewIfc.getVScrollPos()) >= 0.1f * screenHeight)
        return;
    const int target = std::max(0, static_cast<int>(static_cast<float>(i_pos.y) - 0.8f * screenHeight));
    if (target <= owner.calcContentHeight())
        scrollView(SB_THUMBPOSITION, target, true, true, nullDate);
}

void Navigation::restoreYPos()
{
    // Leaving the cloud list switches its mode off first, so the list being left scrolls back.
    if (isCloudFileListMode)
        return;
    scrollToYPos(owner.getRememberedVScrollPos());
}

// Tries the positions in order of preference: today if the setting asks for it and the period
// holds it, then the remembered position, then the document's current day in the calendar, and
// last the start of the view.
void Navigation::restoreViewPosition()
{
    const CDate today = refreshTodayDate();
    const bool isTodayShown =
        !displayPeriodStart.isNullDate() && today >= displayPeriodStart && today <= displayPeriodEnd;
    if (isTodayShown && CfgVars::doMoveToToday && !isSearchResultListMode) {
        scrollToToday();
        return;
    }
    const int stored = owner.getRememberedVScrollPos();
    const DocBase* doc = owner.getCurrentDoc();
    // Taken as a copy, because the scrolling below can change the document's current day.
    const CDate current = doc != nullptr ? doc->curDate : nullDate;
    const bool isCurrentShown = !current.isNullDate() && current.getNumValidParts() == 3 &&
                                current >= displayPeriodStart && current <= displayPeriodEnd;
    if (stored >= 0) {
        if (isListView()) {
            // Checked here because scrollToYPos would take a position beyond the content to the
            // end, while a list that has become shorter should open at its start.
            if (stored <= owner.calcContentHeight())
                restoreYPos();
            else
                goToViewStart();
            return;
        }
        restoreYPos();
        // restoreYPos selects the day found at the old position, so the former current day is put
        // back. isCurrentShown is true only when there was a document.
        if (isCurrentShown)
            owner.getCurrentDoc()->setCurDate(current);
        return;
    }
    if (isCalendarView() && isCurrentShown) {
        scrollView(SB_THUMBPOSITION, owner.getLineHeight() * calrows::rowOfDate(current), false, true, current);
        owner.rememberCalendarDate(current);
        owner.setSelectedDate(current, true);
        return;
    }
    goToViewStart();
}

void Navigation::setScrollSizes(int i_width, int i_height)
{
    const float scale = printScaleFactor;
    // At least 1, as the width is divided by it below.
    const float unit = std::max(1.0f, owner.getAvgCharWidth() * scale);
    // A horizontal line is a twentieth of the width that doesn't fit, between one and eight
    // average characters. With 8-pixel characters, 1000 hidden pixels give 50, 2000 give 100 and
    // are cut to 64; content that fits gives one character.
    const float step = static_cast<float>(i_width - owner.getContentWidth()) / unit / 20.0f * unit;
    const int lineWidth = static_cast<int>(std::clamp(step, unit, 8.0f * unit));
    const ViewExtent page{static_cast<int>(0.75f * static_cast<float>(i_width)),
                          static_cast<int>(static_cast<float>(usableHeight) * scale)};
    const ViewExtent line{lineWidth, static_cast<int>(static_cast<float>(owner.getLineHeight()) * scale)};
    viewIfc.setScrollSizes({i_width, i_height}, page, line);
}

void Navigation::fitCalendarScrollRange()
{
    // The height in calendar rows applies to a calendar controller alone, so both the view
    // category and the owner's type have to agree.
    if (isCalendarView() && dynamic_cast<const ViewCalBase*>(&owner) != nullptr)
        setScrollSizes(owner.getScrollWidth(), owner.calcContentHeight());
}

void Navigation::setVisibleRows(int i_usableHeight, int i_rowCount)
{
    usableHeight = i_usableHeight;
    visibleRowCount = i_rowCount;
}

void Navigation::keepScrollPosition(bool i_inController)
{
    const int pos = viewIfc.getVScrollPos();
    // With false the controller's remembered position stays as it was, while the top row's date
    // and the pane's refresh below still follow the scroll.
    if (i_inController)
        owner.setVScrollPosAndTopDate(pos);
    if (CfgVars::actViewCateg == 1 && pos >= 0 && !displayPeriodStart.isNullDate()) {
        // Rows are counted from the year the period starts in, so a position can't be turned into
        // a date without a period start.
        if (const auto* calendar = dynamic_cast<const ViewCalBase*>(&owner))
            calTopRowDate = calendar->rowToDate(pos, displayPeriodStart.getYear());
        owner.requestNavPaneRefresh(platform::clock().monotonicMs());
    }
}

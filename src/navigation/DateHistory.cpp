/*
 * Keeps two dates, dateHistoryFirst and dateHistoryLast, and moves the calendar view between them.
 * Storing pushes the last date into the first and drops the older one, provided the new date is
 * far enough away. The go and step functions only read the two dates; they end in
 * showHistoryEntry, which scrolls to the date, selects it and reports through o_shown.
 */
#include "navigation/DateHistory.h"

#include "datetime/CDate.h"
#include "foundation/LayoutSizes.h"
#include "foundation/MainFrameInfo.h"
#include "navigation/Navigation.h"
#include "navigation/NavigationSteps.h"
#include "navigation/StatusLine.h"
#include "settings/SettingsDates.h"
#include "views/ViewBase.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

namespace {


// The height of a taskbar along the top or bottom edge of the screen; 0 for one at a side.
int horizontalTaskbarHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 0;
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    const int height = whole.height() - available.height();
    const int width = whole.width() - available.width();
    // A bar at the side narrows the available area and leaves its height alone, so only a loss of
    // height at full width counts.
    return height > 0 && width == 0 ? height : 0;
}

// The rows of the main window's view: its height less the bars, in lines.
int mainWindowRows(int i_lineHeight)
{
    // Without a placement both bars count as hidden, which takes the smaller deductions below.
    const std::optional<MainWndPlacement> placement = mainFrameInfo().placement();
    const bool hasToolBar = placement.has_value() && placement->isToolBarShown;
    const bool hasStatusBar = placement.has_value() && placement->isStatusBarShown;
    int height = getMainWndHeight();
    if (height > 0)
        height -= hasToolBar ? 106 : 66;
    height -= horizontalTaskbarHeight();
    height -= hasStatusBar ? 47 : 22;
    return static_cast<int>(static_cast<double>(height) / i_lineHeight + 0.5);
}

// Shows i_entry unless it is null or the current date.
void showHistoryEntry(ViewBase* i_owner, const CDate& i_entry, const CDate& i_curDate, bool& o_shown)
{
    // Returning here leaves o_shown untouched, so the caller has to set it beforehand.
    if (!navsteps::isCalendarLoaded() || i_owner == nullptr)
        return;
    if (i_entry.isNullDate() || i_entry == i_curDate) {
        o_shown = false;
        return;
    }
    i_owner->getNavigation().showDateInCalView(i_entry, {}, true, navsteps::jumpFraction);
    i_owner->setSelectedDate(i_entry, true);
    o_shown = true;
}

// Goes to i_to unless it is null or the current date is one of the two entries; else to i_from.
void stepInDateHistory(ViewBase* i_owner, const CDate& i_curDate, const CDate& i_from, const CDate& i_to, bool& o_shown)
{
    if (!navsteps::isCalendarLoaded() || i_owner == nullptr)
        return;
    // With VA 3 May, VE 10 May and the view on 20 May, stepping back shows 10 May, then 3 May; a
    // third step finds the current date equal to i_from and only sets o_shown to false. Stepping
    // forward swaps the roles of the two entries.
    if (i_curDate != i_to && !i_to.isNullDate() && i_curDate != i_from)
        showHistoryEntry(i_owner, i_to, i_curDate, o_shown);
    else if (!i_from.isNullDate())
        showHistoryEntry(i_owner, i_from, i_curDate, o_shown);
    if (o_shown)
        updateStatusLine(false);
}

}  // namespace

void storeDateAsHistoryEnd(const CDate& i_date, ViewBase* i_owner, bool i_nearbyRule)
{
    if (i_owner == nullptr || i_date.isNullDate())
        return;
    // A threshold of 1 turns away only the day that is already the last entry.
    int threshold = 1;
    // A view of 37 rows gives 27.75, cut to 27: a date 26 days from the last entry is dropped, one
    // 27 days away is stored. The lower limit of 1 keeps mainWindowRows from dividing by zero.
    if (i_nearbyRule)
        threshold = static_cast<int>(mainWindowRows(std::max(1, i_owner->getLineHeight())) * 0.75);
    const CDate& reference = dateHistoryLast.isNullDate() ? dateHistoryFirst : dateHistoryLast;
    // With an empty history the distance is set to the threshold, so the first date always passes
    // the test.
    const int distance =
        reference.isNullDate() ? threshold : std::abs(i_date.getAbsDayNum() - reference.getAbsDayNum());
    if (distance < threshold)
        return;
    // Without this test a null end would overwrite a start that is already set.
    if (!dateHistoryLast.isNullDate())
        dateHistoryFirst = dateHistoryLast;
    dateHistoryLast = i_date;
}

void storeSelDateInHistory(ViewBase* i_owner, const CDate& i_curDate, const CDate& i_secondDate)
{
    if (!i_curDate.isNullDate() && i_secondDate.isNullDate())
        storeDateAsHistoryEnd(i_curDate, i_owner, false);
}

void goToDateHistoryStart(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown)
{
    showHistoryEntry(i_owner, dateHistoryFirst, i_curDate, o_shown);
}

void goToDateHistoryEnd(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown)
{
    showHistoryEntry(i_owner, dateHistoryLast, i_curDate, o_shown);
}

void stepBackInDateHistory(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown)
{
    // Copies, so both ends keep their values for the whole step even if the globals change while a
    // date is shown.
    const CDate first = dateHistoryFirst;
    const CDate last = dateHistoryLast;
    stepInDateHistory(i_owner, i_curDate, first, last, o_shown);
}

void stepForwardInDateHistory(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown)
{
    const CDate first = dateHistoryFirst;
    const CDate last = dateHistoryLast;
    stepInDateHistory(i_owner, i_curDate, last, first, o_shown);
}

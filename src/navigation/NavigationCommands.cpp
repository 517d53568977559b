// The "Gehe zu" commands of today, the year and month steps, the week steps and the jumps to a
// date or an event of the list in the calendar view.
#include "navigation/Navigation.h"

#include "app/ReminderTickState.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/Cp1252.h"
#include "foundation/LayoutSizes.h"
#include "foundation/MessageBoxes.h"
#include "navigation/DateHistory.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/NavigationState.h"
#include "navigation/NavigationSteps.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/YearLimitMsgs.h"
#include "views/CalRowLayout.h"
#include "views/FwViewIfc.h"
#include "views/MouseState.h"
#include "views/ViewBase.h"
#include "views/ViewCalBase.h"
#include "views/ViewGlobals.h"
#include "views/ViewVert.h"

#include <cstdlib>

using navsteps::isCalendarLoaded;
using navsteps::isCalendarView;
using navsteps::isListView;

namespace {


// Both ends count as inside. A null period start means that no period is set, and then no date is
// inside.
bool isInDisplayPeriod(const CDate& i_date)
{
    return !displayPeriodStart.isNullDate() && i_date >= displayPeriodStart && i_date <= displayPeriodEnd;
}

// The dialog's checkbox is bound to the same setting that is tested first, so once the user ticks
// it, later calls show only the timed message in the status line.
void tellTodayOutsideList(ViewBase& io_owner)
{
    if (!CfgVars::doShowJumpToTodayNotPossibleHint) {
        io_owner.showTimedStatusMsg(
            std::string("HEUTE-Datum außerhalb Anzeigezeitraum => Gehe zu HEUTE nicht möglich!"_w1252), 5000);
        return;
    }
    showYesNoDlgBoundToSetting(
        "HEUTE-Datum kann nicht angesprungen werden!",
        "Das HEUTE-Datum befindet sich außerhalb des Anzeigezeitraums!\n\n"
        "In der Listenansicht kann das heutige Datum aber nur angesprungen werden, wenn es sich "
        "INNERHALB des Anzeigezeitraums befindet.\n\n"
        "Es wird daher KEINE AKTION ausgeführt.\n \n"
        "Wenn Sie die Checkbox \"Diesen Hinweis künftig nicht mehr anzeigen\" anklicken, "
        "so wird künftig in Fällen wie diesem nur noch eine Meldung in der Statuszeile angezeigt."_w1252,
        720, 480, "    OK    ", {}, true, false, "Diesen Hinweis nicht mehr anzeigen",
        CfgVars::doShowJumpToTodayNotPossibleHint, false, 2);
}

// With doShowHiddenOnly the test turns round: an event that is not hidden is filtered out, and
// doShowHiddenAlso has no say. Otherwise a hidden event is filtered out unless doShowHiddenAlso is
// set. In both cases an event of style 0 also needs doShowGreyedOutEvts.
bool isHiddenByFilters(const Event& i_event)
{
    const bool isHidden =
        CfgVars::doShowHiddenOnly ? !i_event.isHidden : i_event.isHidden && !CfgVars::doShowHiddenAlso;
    return isHidden || (i_event.style == 0 && !CfgVars::doShowGreyedOutEvts);
}

void askToShowFilteredEvent(FwViewIfc& io_view)
{
    // The dialog call wants a flag for its checkbox. The checkbox text is empty here, so a local
    // takes that place and its value is dropped.
    bool unused = false;
    const int answer = showYesNoDlgBoundToSetting(
        applicationNameStr,
        "Das angesprungene Event wird nicht sichtbar sein, weil es durch Ihre aktuellen Filtereinstellungen "
        "ausgeblendet wird.\n\nFalls es sich bei dem angesprungenen Event um ein verborgenenes Event handelt und "
        "die Anzeige verborgener Events deaktiviert ist, so aktivieren Sie die Anzeige über den Menüpunkt "
        "\"Ansicht \\ Verborgenene / hervorgehobene / ausgegraute \\ Auch verborgene anzeigen\".\n\nSie können "
        "die Ausblendung verborgener Events jetzt auch automatisch von Zandrel deaktivieren lassen, indem Sie "
        "unten den linken Button \"Filter deaktivieren\" wählen."_w1252,
        750, 500, "Filter deaktivieren", "Filter NICHT deaktivieren", true, true, {}, unused, true, 1);
    if (answer == IDYES_MBRESULT) {
        CfgVars::doShowHiddenAlso = true;
        io_view.invalidateAllAndUpdate(false);
    }
}

// The first display record that starts on the date with the uid (and the text, when given).
Event* findDisplayEvent(const CDate& i_date, const std::string& i_uid, const std::string* i_text)
{
    if (!dispEvtArray.exists())
        return nullptr;
    // lastDispEvtIdx is the index of the last record, not a count, hence the <=; a negative value
    // runs no round at all.
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        Event& record = dispEvtArray[i];
        // The result points into dispEvtArray itself, so the search belongs after any rebuild of
        // the arrays, and the pointer should not be kept across the next one.
        if (record.startDate == i_date && record.uid == i_uid && (i_text == nullptr || record.text == *i_text))
            return &record;
    }
    return nullptr;
}

}  // namespace

// Takes one of three ways. In the list view, a today outside the period ends the call, with a hint
// unless i_quiet is set. In the list view otherwise, or when the shown year is this year,
// scrolling is enough. In the remaining case the document's period is first set to this year, and
// the refresh is given scrollToToday as its step.
void Navigation::goToToday(bool i_quiet)
{
    const CDate today = refreshTodayDate();
    if (isListView() && !isInDisplayPeriod(today)) {
        if (!i_quiet)
            tellTodayOutsideList(owner);
        return;
    }
    if (owner.isStatusModeTextOn())
        owner.updateStatusLineClearingModeText(true);
    DocBase* doc = owner.getCurrentDoc();
    // Only the year of the period's start is compared: with a period from 1 January 2024 and today
    // 5 March 2024 the view just scrolls, with a period from 2023 the document has to change its
    // period first.
    if (isListView() || displayPeriodStart.getYear() == today.getYear()) {
        // Counted before the selection is cleared, because the count decides below whether a
        // repaint is needed to remove the old marks.
        const bool hadSelection = owner.getSelectionList()->getCount() > 0;
        owner.clearSelectionState();
        if (CfgVars::doMoveToToday || hadSelection)
            viewIfc.invalidateAllAndUpdate(false);
        scrollToToday();
        return;
    }
    if (doc == nullptr)
        return;
    doc->setDisplayPeriodToThisYear();
    owner.clearSelectionState();
    owner.refreshAfterChange(static_cast<int>(NavStep::scrollToToday), 0, false, false, -1, false);
}

void Navigation::goToNextYearStart()
{
    showNeighbourYear(+1);
}

void Navigation::goToPrevYearEnd()
{
    showNeighbourYear(-1);
}

// Does nothing outside the calendar view or without a document. The document moves the period
// itself; here only the direction is passed on, +1 or -1.
void Navigation::showNeighbourYear(int i_offset)
{
    if (!isCalendarView() || owner.getCurrentDoc() == nullptr)
        return;
    owner.getCurrentDoc()->showYearWithOffset(i_offset);
    owner.updateStatusLineClearingModeText(false);
}

void Navigation::goToNextYearSameDay()
{
    shiftYearSameDay(+1);
}

void Navigation::goToPrevYearSameDay()
{
    shiftYearSameDay(-1);
}

void Navigation::shiftYearSameDay(int i_years)
{
    DocBase* doc = owner.getCurrentDoc();
    if (!isCalendarView() || doc == nullptr)
        return;
    doc->shiftPeriodByYears(i_years);
    // Every row shows another year's day, also where the scroll position stays.
    viewIfc.invalidateAll(false);
    // curDate is read after shiftPeriodByYears, so the day passed on is the one the shift has left
    // in the document.
    if (navPaneView != nullptr)
        owner.setSelectedDate(doc->curDate, true);
    owner.updateStatusLineClearingModeText(false);
}

void Navigation::goToNextMonthStart()
{
    // The list view is paged by scrollView; only otherwise does stepCalendarMonth look for the
    // first day of a month.
    if (isListView()) {
        scrollView(SB_PAGEDOWN, 3, true, true, nullDate);
        return;
    }
    stepCalendarMonth(+1);
}

void Navigation::goToPrevMonthStart()
{
    if (isListView()) {
        scrollView(SB_PAGEUP, 3, true, true, nullDate);
        return;
    }
    stepCalendarMonth(-1);
}

// Converts the scroll position into a date, counting rows from the year in which the period
// starts. The result is null when the owner is no ViewCalBase or no period is set, so callers have
// to test it.
CDate Navigation::getTopRowDate() const
{
    const auto* calendar = dynamic_cast<const ViewCalBase*>(&owner);
    if (calendar == nullptr || displayPeriodStart.isNullDate())
        return nullDate;
    return calendar->rowToDate(viewIfc.getVScrollPos(), displayPeriodStart.getYear());
}

// Picks the day from which a month step counts. Forwards the current day wins, and the top row
// serves when there is none. Backwards monthScrollRefDateType decides: 0 takes the current day
// only while its row is in sight, 1 takes it wherever it is, and all else falls through to the top
// row.
CDate Navigation::getMonthStepReference(int i_direction) const
{
    const DocBase* doc = owner.getCurrentDoc();
    const CDate current = doc != nullptr ? doc->curDate : nullDate;
    if (i_direction > 0)
        return current.isNullDate() ? getTopRowDate() : current;
    const int type = CfgVars::monthScrollRefDateType;
    if (type == 0 && !current.isNullDate()) {
        // Row number times line height gives the position on the same scale as the scroll
        // position. With lines of 20 and row 40, y is 800; at scroll position 300 and a usable
        // height of 500 that is still in sight, since both limits count.
        const int y = owner.getLineHeight() * calrows::rowOfDate(current);
        const int top = viewIfc.getVScrollPos();
        if (y >= top && y <= top + getMainWndUsableHeight())
            return current;
    }
    if (type == 1 && !current.isNullDate())
        return current;
    return getTopRowDate();
}

// Works with two dates that may differ: monthRef, the current day or else the pane's, only decides
// whether the step leaves the year, while reference decides from which month a step within the
// year counts.
void Navigation::stepCalendarMonth(int i_direction)
{
    const DocBase* doc = owner.getCurrentDoc();
    CDate monthRef = doc != nullptr ? doc->curDate : nullDate;
    if (monthRef.isNullDate() && navPaneView != nullptr)
        monthRef = navPaneView->getCalCtrlSel();
    const CDate reference = getMonthStepReference(i_direction);
    if (reference.isNullDate())
        return;
    const int edgeMonth = i_direction > 0 ? 12 : 1;
    // The year is left only from December forwards or January backwards, and only when
    // doStopMonthScrollOnViewBorder is off. In all other cases the step scrolls within the shown
    // year and changes neither period nor current day here.
    if (CfgVars::doStopMonthScrollOnViewBorder || monthRef.isNullDate() || monthRef.getMonth() != edgeMonth) {
        // Forwards 15 March leads to 1 April. Backwards 15 March leads first to 1 March, and only
        // from 1 March on to 1 February. At the year's edge the month stays: December forwards
        // gives 1 December, January backwards gives 1 January.
        CDate target(1, reference.getMonth(), reference.getYear());
        if (i_direction > 0 && reference.getMonth() != 12)
            target.incMonth();
        else if (i_direction < 0 && reference.getDay() == 1 && reference.getMonth() != 1)
            target.decMonth();
        scrollDateRowToTop(target);
        owner.updateStatusLineClearingModeText(false);
        return;
    }
    // From December 2024 forwards the target is 1 January 2025; from January 2025 backwards it is
    // 1 December 2024, the start of the neighbouring month and not of the year.
    const CDate target = i_direction > 0 ? CDate(1, 1, monthRef.getYear() + 1) : CDate(1, 12, monthRef.getYear() - 1);
    if (!acceptsShownYear(target.getYear()))
        return;
    showDateInCalView(target, {}, true, navsteps::jumpFraction);
    owner.setSelectedDate(target, true);
    // showDateInCalView has put the day at jumpFraction of the height; this moves its row to the
    // top, as a step within the year does. It has to come second, because the row belongs to the
    // new year's period.
    scrollDateRowToTop(target);
    owner.updateWindow();
}

void Navigation::stepWeeks(int i_weeks)
{
    if (!isCalendarLoaded() || i_weeks == 0)
        return;
    if (isListView()) {
        // A week is seven line steps here, so -2 weeks scroll 14 lines up.
        for (int i = 0; i < std::abs(7 * i_weeks); ++i)
            scrollView(i_weeks > 0 ? SB_LINEDOWN : SB_LINEUP, 1, true, true, nullDate);
        owner.updateStatusLineClearingModeText(false);
        return;
    }
    const DocBase* doc = owner.getCurrentDoc();
    // The target may lie in another year: 30 December 2024 plus one week is 6 January 2025, and
    // showDateInCalView then changes the period. A year that is not accepted leaves the view where
    // it is.
    if (doc != nullptr && !doc->curDate.isNullDate()) {
        CDate target = doc->curDate;
        target.addDays(7 * i_weeks);
        if (acceptsShownYear(target.getYear()))
            showDateInCalView(target, {}, true, navsteps::jumpFraction);
    } else {
        // Without a current day there is nothing to count from, so i_weeks is not applied. The
        // step only chooses a day, and showDateInCalView hands it to setCurDate, which gives the
        // next step its start.
        const CDate& today = owner.getPaintToday();
        const bool isTodayInside = today > displayPeriodStart && today < displayPeriodEnd;
        showDateInCalView(isTodayInside ? today : displayPeriodStart, {}, true, navsteps::jumpFraction);
    }
    owner.updateStatusLineClearingModeText(false);
}

// The common way of the calendar jumps. Old selection and marks go first, then the period becomes
// the whole year of i_date, then the day is made current and scrolled into view, and only then is
// an event selected. A null date, a refused year or another view ends the call before anything is
// changed.
void Navigation::showDateInCalView(const CDate& i_date, const std::string& i_uid, bool i_refresh, float i_fraction)
{
    DocBase* doc = owner.getCurrentDoc();
    if (!isCalendarView() || doc == nullptr || i_date.isNullDate() || !acceptsShownYear(i_date.getYear()))
        return;
    const int year = i_date.getYear();
    // Compares both ends with the full year, so a period that covers only part of the same year
    // also counts as another one and gets its records rebuilt.
    const bool isOtherYear = displayPeriodStart != CDate(1, 1, year) || displayPeriodEnd != CDate(31, 12, year);
    ::goToDate = i_date;
    owner.clearSelectionState();
    doc->resetDisplayLayout(false);
    // Has to run while curDate still holds the old day; after the next line its row could no
    // longer be found for the repaint.
    owner.invalidateDateRow(doc->curDate);
    doc->curDate = nullDate;
    doc->markedDate = nullDate;
    setJumpMark(i_date);
    doc->setDisplayPeriod(1, 1, year, 31, 12, year);
    doc->setCurDate(i_date);
    // Another year's records are built before its part-event is selected, whatever the caller asked.
    owner.scrollDateIntoView(i_date, i_refresh || isOtherYear, true, i_fraction);
    // When no record with this uid starts on the day, the jump still stands and simply nothing is
    // selected.
    if (!i_uid.empty()) {
        if (Event* record = findDisplayEvent(i_date, i_uid, nullptr)) {
            owner.getSelectionList()->add(record);
            owner.countMarkOp();
        }
    }
    // Another year changes every row, and a part-event jump moves the mark between two events
    // anywhere in sight: where the scroll position stays, the scroll redraws neither.
    if (isOtherYear || !i_uid.empty())
        viewIfc.invalidateAll(false);
    owner.setVScrollPosAndTopDate(viewIfc.getVScrollPos());
    pendingReminderCheckKind = displayedRemindersCheckKind;
    owner.setMarkedDate(i_date);
}

// Expects a date whose year has already been accepted, as goToAbsoluteDate ensures: the steps
// after showDateInCalView run whether or not it has moved the view.
void Navigation::goToDate(float i_fraction, const CDate& i_date)
{
    showDateInCalView(i_date, {}, true, i_fraction);
    owner.setSelectedDate(i_date, true);
    ::goToDate = i_date;
    if (CfgVars::doAutoStoreToDateHistory)
        storeDateAsHistoryEnd(i_date, &owner, true);
    owner.updateStatusLineClearingModeText(false);
}

// Leads from the one selected event of the list to the same event in the calendar. Unless i_forced
// is set, the last left click must also lie in the event's box.
void Navigation::showEventInCalView(bool i_forced)
{
    SelEvtList& selection = *owner.getSelectionList();
    if (!isCalendarLoaded() || selection.getCount() != 1 || !isListView())
        return;
    ignoreNextButtonUp = true;
    owner.setVScrollPosAndTopDate(viewIfc.getVScrollPos());
    // A copy, because the selection is cleared and the event arrays are rebuilt below, while uid,
    // text and the filter flags are needed to the end.
    const Event picked = selection.getFirst();
    if (!i_forced && !isLastLeftClickInBox(picked.pos))
        return;
    owner.clearSelectionState();
    const CDate start = picked.startDate;
    if (start.isNullDate()) {
        ignoreNextButtonUp = false;
        return;
    }
    owner.rememberCalendarDate(start);
    if (CfgVars::doAutoStoreToDateHistory)
        storeDateAsHistoryEnd(start, &owner, true);
    // The special list ends here: the calendar shows the event, not the view before the list.
    isSearchResultListMode = false;
    isLastImportListMode = false;
    isCloudFileListMode = false;
    owner.switchToCalendarView(false, false);
    // Read after the switch: selecting and scrolling now go through the calendar's controller and
    // its document.
    ViewBase* calendar = calendarViewController;
    DocBase* doc = calendar != nullptr ? calendar->getCurrentDoc() : nullptr;
    if (doc == nullptr)
        return;
    ::goToDate = start;
    doc->setDisplayPeriod(1, 1, start.getYear(), 31, 12, start.getYear());
    calendar->clearSelectionState();
    // findDisplayEvent searches the display records, so they must be built for the new period
    // before it runs.
    doc->rebuildEventArrays(false, false);
    // The text is compared too, so that among records with the same uid and day the one picked in
    // the list is selected.
    if (Event* record = findDisplayEvent(start, picked.uid, &picked.text)) {
        calendar->getSelectionList()->add(record);
        calendar->countMarkOp();
    }
    viewIfc.invalidateAllAndUpdate(false);
    calendar->setMarkedDate(start);
    calendar->rememberCalendarDate(start);
    calendar->scrollDateIntoView(start, false, true, navsteps::jumpFraction);
    calendar->syncNavPaneToDate(start);
    pendingReminderCheckKind = displayedRemindersCheckKind;
    owner.rememberCalendarDate(nullDate);
    calendar->updateStatusLineClearingModeText(false);
    // Asked last, when the jump is complete, because the answer may repaint the view. It tests the
    // copy, so it also works when no display record was found.
    if (isHiddenByFilters(picked))
        askToShowFilteredEvent(viewIfc);
}

/*
 * Applies highlight styles and the hidden flag to the selected events and keeps the view and the
 * status line in step with them. A change goes into selEvtList first, then the event data is
 * marked as modified, and only then is the view repainted. A style change picks a repaint that
 * ranges from one event's area to the whole view, while a change of the hidden flag rebuilds the
 * event arrays or runs the general refresh. Timed messages live in statusMsg, which one method
 * fills and another empties once the duration has passed.
 */
#include "views/ViewBase.h"

#include "datetime/DisplayPeriod.h"
#include "messages/HighlightHints.h"
#include "foundation/Cp1252.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/SelectionRecords.h"
#include "views/ViewGlobals.h"

namespace {

// Beyond this span a style change without series or bars repaints the selection's rows only.
constexpr int maxDaysForBarCheck = 30;
constexpr int greyedMsgDurationMs = 30000;

// A series counted in months is yearly only with an interval of exactly 12, while one counted in
// years passes with any interval.
bool isYearlySeries(const Event& i_event)
{
    return i_event.ivalUnit == DATE_UNIT_YEAR || (i_event.ivalUnit == DATE_UNIT_MONTH && i_event.interval == 12);
}

// The years must match as well: 1 January 2023 to 31 December 2024 has the right days and months
// but is not one year.
bool isDisplayPeriodOneYear()
{
    return displayPeriodStart.getDay() == 1 && displayPeriodStart.getMonth() == 1 &&
           displayPeriodEnd.getDay() == 31 && displayPeriodEnd.getMonth() == 12 &&
           displayPeriodStart.getYear() == displayPeriodEnd.getYear();
}

}  // namespace

int ViewBase::getDisplayPeriodDays()
{
    // Both ends count: from 1 to 31 January the difference is 30, the period 31 days.
    return displayPeriodStart.getDayDiffToDate(displayPeriodEnd) + 1;
}

void ViewBase::refreshAfterStyleChange()
{
    refreshAfterChange(0, 1, false, false, 0, false);
}

void ViewBase::showTimedStatusMsg(const std::string& i_text, int i_durationMs)
{
    statusMsg.isActive = true;
    statusMsg.text = i_text;
    // A monotonic clock keeps the duration right when the system time is changed meanwhile.
    statusMsg.startClock = platform::clock().monotonicMs();
    statusMsg.durationMs = i_durationMs;
    updateStatusLine(true);
}

void ViewBase::expireStatusMsg()
{
    // The message goes only when more than its duration has passed: with 30000 ms it still stands
    // at exactly 30000. Nothing here sets a timer, so the message stays until a call comes after
    // that time.
    if (!statusMsg.isActive || platform::clock().monotonicMs() - statusMsg.startClock <= statusMsg.durationMs)
        return;
    statusMsg = StatusMsg{};
    updateStatusLine(false);
}

void ViewBase::setHighlightStyle(int i_style)
{
    const unsigned numSelected = selEvtList.getCount();
    if (numSelected == 0)
        return;
    // Style and modified mark come before the repaint, which reads the events in the selection to
    // decide how much to redraw.
    selEvtList.applyStyle(i_style);
    markEventDataModified();
    repaintAfterStyleChange();
    clearSeriesStyleChangeFlags(selEvtList);
    if (hintHighlightStyleWithoutEffect())
        getFwViewIfc()->invalidateAllAndUpdate(false);
    if (!CfgVars::doShowGreyedOutEvts && selEvtList.hasGreyedEvent()) {
        const std::string text =
            numSelected == 1
                ? std::string("Anzeige ausgegrauter Events ist deaktiviert => Das soeben als \"ausgegraut\" "
                              "hervorgehobene Event ist nun nicht mehr sichtbar! Sichtbar machen: Strg+Umsch+Y "
                              "oder Anzeige ausgegr. Evts im Menü \"Ansicht\" aktivieren."_w1252)
                : std::string();
        showStatusLineMsgFor(text, greyedMsgDurationMs);
    }
}

bool ViewBase::styleChangeNeedsWholeView()
{
    // Without a series the answer can depend on bars alone. It is no at once if bars are switched
    // off, a search result is listed or the selection spans more than 30 days.
    if (!selEvtList.hasSeries() &&
        (!CfgVars::doShowSpanDurations || isSearchResultListMode || selEvtList.getDaySpan() > maxDaysForBarCheck))
        return false;
    const int periodDays = getDisplayPeriodDays();
    // A series is dense when its smallest interval is shorter than the period: 7 days in a period
    // of 365 is. A yearly series with a smallest interval of 365 days would also pass in a leap
    // year of 366, although it does not repeat within that year, so the whole-year case is
    // excluded.
    const bool isWholeYear = isDisplayPeriodOneYear();
    for (const Event* event = &selEvtList.getFirst(); event->evType != INVALID_ETYPE; event = &selEvtList.getNext()) {
        // A series that repeats within the period shows the change in rows far from the selection.
        const bool isDense = event->evType == SERIAL_ETYPE && event->getMinIntervalDays() < periodDays &&
                             !(isWholeYear && isYearlySeries(*event));
        // In the calendar an event in the span layout that needs a new layout settles the answer
        // here: the whole view if the series is dense or bars are shown.
        if (CfgVars::actView == CfgVars::calViewNum && currentDoc != nullptr && currentDoc->isEventInSpanLayout(event) &&
            event->styleNeedsRelayout)
            return isDense || CfgVars::doShowSpanDurations;
        if (isDense)
            return true;
    }
    return false;
}

void ViewBase::repaintAfterStyleChange()
{
    if (selEvtList.getCount() == 0)
        return;
    if (styleChangeNeedsWholeView()) {
        getFwViewIfc()->invalidateAllAndUpdate(false);
        return;
    }
    // A single event not drawn as a span needs just its own area. Other selections go through
    // invalidateSelectedEvents, except in a search result, where each event is invalidated by its
    // own position.
    const Event& only = selEvtList.getOnlyOne();
    if (selEvtList.getCount() == 1 && !only.isDrawnAsSpan()) {
        invalidateEventArea(only.pos, 3, false, &only);
    } else if (!isSearchResultListMode) {
        invalidateSelectedEvents(false, CfgVars::actView == CfgVars::listViewNum, true);
    } else {
        for (const Event* event = &selEvtList.getFirst(); event->evType != INVALID_ETYPE;
             event = &selEvtList.getNext())
            invalidateEventArea(event->pos, 3, false, event);
    }
    getFwViewIfc()->updateWindow();
}

void ViewBase::hideSelectedOn()
{
    // Newly hidden events stay in view if hidden ones are shown too or shown exclusively.
    setHiddenOnSelected(true, CfgVars::doShowHiddenAlso || CfgVars::doShowHiddenOnly);
}

void ViewBase::hideSelectedOff()
{
    // Events that are no longer hidden drop out only when the view is limited to hidden ones.
    setHiddenOnSelected(false, !CfgVars::doShowHiddenOnly);
}

void ViewBase::setHiddenOnSelected(bool i_hide, bool i_staysVisible)
{
    // With nothing selected nothing changes: no data to mark as changed, no view to rebuild.
    if (selEvtList.getCount() == 0 || currentDoc == nullptr)
        return;
    selEvtList.setHidden(i_hide ? 1 : 0);
    markEventDataModified();
    if (!i_staysVisible) {
        // The events leave the view, and the selection with them.
        refreshAfterStyleChange();
        return;
    }
    currentDoc->rebuildEventArrays(true, true);
    getFwViewIfc()->invalidateAllAndUpdate(false);
}

void ViewBase::selectAllShown()
{
    // The command is a toggle: a second call drops the selection and resets the counters.
    // Selecting everything raises markOpCount by one for the whole operation, not by one per
    // event.
    if (allShownSelected) {
        allShownSelected = false;
        selEvtList.deselectAllAndClear();
        markOpCount = 0;
        unmarkOpCount = 0;
        selectionStatusText.clear();
    } else if (currentDoc != nullptr) {
        allShownSelected = true;
        currentDoc->selectAllMatchingEvents();
        selEvtList.selectSerDefs();
        ++markOpCount;
    }
    getFwViewIfc()->invalidateAllAndUpdate(false);
}

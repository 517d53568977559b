// The selected and the marked day, and resetting the selection of events.
#include "views/ViewBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/DocBase.h"
#include "views/ViewGlobals.h"

#include <utility>

namespace {

// The part of invalidateEventArea that repaints a date cell.
constexpr int dateCellPart = 6;

}  // namespace

// In the list category this just stores the date in the document. In the calendar category it also
// repaints the old and the new date cell and may move the navigation pane. There, a null date or a
// missing pane stops it before anything is stored.
void ViewBase::setSelectedDate(const CDate& i_date, bool i_follow)
{
    DocBase* doc = getCurrentDoc();
    if (doc == nullptr)
        return;
    if (CfgVars::actViewCateg == CfgVars::listViewCateg) {
        doc->setCurDate(i_date);
        return;
    }
    if (CfgVars::actViewCateg != CfgVars::calViewCateg || navPaneView == nullptr || i_date.isNullDate())
        return;
    currentDate = i_date;
    if (!doc->curDate.isNullDate()) {
        // The old cell a little wider: its selection frame reaches beyond the cell.
        const int oldY = getRowYOfDate(doc->curDate);
        invalidateDocRect(getTimeColumnX() - 2, getTextColumnX() + 3, oldY - rowTopMargin, oldY + 2);
    }
    const int newY = getRowYOfDate(currentDate);
    invalidateDocRect(getTimeColumnX(), getTextColumnX() + 1, newY - rowTopMargin, newY + 2);
    // Stored only now, because the row of the old cell above is worked out from the date the
    // document held until here.
    doc->setCurDate(currentDate);
    // Without i_follow the pane moves along only when the update delay is 0.
    if (i_follow || CfgVars::updateDelayCtrlView == 0)
        syncNavPaneToDate(i_date);
}

CDate ViewBase::getSelectedDay()
{
    const DocBase* doc = getCurrentDoc();
    return doc != nullptr ? doc->curDate : nullDate;
}

// Both ends of the display period count as inside. A null day or a day outside the period leaves
// the selected date as it is.
void ViewBase::reselectDay(const CDate& i_day)
{
    if (!i_day.isNullDate() && i_day >= displayPeriodStart && i_day <= displayPeriodEnd)
        setSelectedDate(i_day, false);
}

void ViewBase::clearSelectionState()
{
    selEvtList.deselectAllAndClear();
    markOpCount = 0;
    unmarkOpCount = 0;
    selectionStatusText.clear();
}

// Returns false, with selection and counters untouched, when the confirmation is refused. The
// counters go into the question, so they are reset only after it.
bool ViewBase::deselectAllAfterConfirm()
{
    const unsigned count = selEvtList.getCount();
    if (!confirmDiscardSelection(static_cast<int>(count), markOpCount, unmarkOpCount))
        return false;
    // The areas are invalidated while the list still holds the positions; after clearing there
    // would be nothing left to find the rows by. getFirst starts the walk and getNext carries it
    // on, so no other walk over the list may run in between.
    for (unsigned i = 0; i < count; ++i) {
        const Event listed = i == 0 ? selEvtList.getFirst() : selEvtList.getNext();
        if (listed.evType != INVALID_ETYPE)
            invalidateEventArea(listed.pos, 1, false, &listed);
    }
    selEvtList.deselectAllAndClear();
    updateWindow();
    markOpCount = 0;
    unmarkOpCount = 0;
    selectionStatusText.clear();
    return true;
}

void ViewBase::setCurrentDateAndRedraw(const CDate& i_date)
{
    if (DocBase* doc = getCurrentDoc())
        doc->setCurDate(i_date);
    invalidateDateRow(i_date);
}

void ViewBase::moveCurrentDateToEvent(const Event& i_event)
{
    DocBase* doc = getCurrentDoc();
    if (doc == nullptr)
        return;
    // The same call stands before and after the store: the first repaints the row of the old date,
    // the second that of the event's start date.
    invalidateEventArea({getRowYOfDate(doc->curDate), -1, -1, -1}, dateCellPart, false, nullptr);
    doc->setCurDate(i_event.startDate);
    invalidateEventArea({getRowYOfDate(doc->curDate), -1, -1, -1}, dateCellPart, false, nullptr);
}

// Resolves the state with two dates, current and marked, by the day chosen in the pane. With
// curDate 5 May, markedDate 9 May and the pane on 9 May, curDate becomes null and the row of 5 May
// is repainted. If the pane shows neither day, both marks are cleared.
void ViewBase::syncCurrentDateWithNavPane()
{
    DocBase* doc = getCurrentDoc();
    if (doc == nullptr || doc->markedDate.isNullDate() || navPaneView == nullptr)
        return;
    const CDate paneDate = navPaneView->getCalCtrlSel();
    if (paneDate.isNullDate())
        return;
    if (doc->curDate == paneDate) {
        // The exchange empties the field and hands back the old day, which is still needed to find
        // the row to repaint.
        const CDate old = std::exchange(doc->markedDate, nullDate);
        invalidateDateRow(old);
    } else if (doc->markedDate == paneDate) {
        // curDateCopy keeps the day: the navigation still goes from it.
        const CDate old = std::exchange(doc->curDate, nullDate);
        invalidateDateRow(old);
    } else {
        clearDateMarks(true, true);
    }
}

void ViewBase::setMarkedDate(const CDate& i_date)
{
    if (i_date != currentDate) {
        // The day being left becomes the marked one. With today 10 June and currentDate 3 June, a
        // call with 10 June gives markedDate 3 June and currentDate 10 June, and todayJumpPending
        // is set unless a Tab landed there. Passing the current day again changes none of these
        // fields.
        markedDate = currentDate;
        if (i_date == todayDate) {
            // A Tab that landed on today has shown it already.
            if (navigation.tabLandedOnToday)
                navigation.tabLandedOnToday = false;
            else
                todayJumpPending = true;
        } else {
            navigation.tabLandedOnToday = false;
            // Another day marked since: the view stays with it (a go-to right after the switch
            // back from a list marked today first).
            todayJumpPending = false;
        }
    }
    currentDate = i_date;
}

void ViewBase::selectEvent(Event& io_event)
{
    selEvtList.add(&io_event);
    selectedByThisPress = true;
    scratchEvent.copyDataFrom(io_event);
    scratchEvent.copyTextsFrom(io_event);
    ++markOpCount;
    // The anchor and the repaint below both use the position the event has at this moment.
    rangeAnchorPos = io_event.pos;
    invalidateEventArea(io_event.pos, 0, false, &io_event);
}

void ViewBase::clearSelectionAfterJump()
{
    // The current calendar controller's list has precedence; this object's own list serves only
    // while there is no such controller.
    SelEvtList& list = currentCalViewController != nullptr ? *currentCalViewController->getSelectionList() : selEvtList;
    // The position is copied before the list is cleared below. An empty list falls back to the
    // position of emptyEvent.
    const EventLayoutPos pos = list.getCount() > 0 ? list.getFirst().pos : emptyEvent.pos;
    invalidateEventArea(pos, 0, false, nullptr);
    list.deselectAllAndClear();
}

// The left button: selecting, range selection, the entry dialog by double click, and moving or
// copying the selection by dragging it onto another day.
#include "views/ViewBase.h"

#include "cloud/CloudCatalogClicks.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "navigation/DateHistory.h"
#include "navigation/FindState.h"
#include "navigation/NavPaneView.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "render/SpanBase.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/DocBase.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "store/JumpMark.h"
#include "views/MouseState.h"
#include "views/PaintPassState.h"
#include "views/SelectionActions.h"
#include "views/ViewCalBase.h"
#include "views/ViewGlobals.h"
#include "views/ViewVert.h"
#include "views/VirtualKeys.h"

#include <string>
#include <utility>

namespace {

// Turns presses, double clicks and releases of the left button into selections, entry dialogs and
// drops onto another day. Window positions get the scroll offsets added and are looked up as an
// event first, then in the calendar as a bar on the day's row, and otherwise count as empty space.
// A press records its position in lastLeftClick, and the release measures from there whether the
// selection was dragged. The selection list, the range anchor and the mark counters carry the
// state from one click to the next.
constexpr int rangeHintTextNum = 31;
// The span rows of 28 February and 1 March of a common year, between which a leap year's
// 29 February lies.
constexpr int spanRowBefore29Feb = 59;
// Rows are numbered by day of the year: 31 + 28 = 59 for 28 February, so 1 March of a common year
// is 60.
constexpr int spanRowAfter29Feb = 60;

bool isStoredListShown()
{
    return isSearchResultListMode || isLastImportListMode;
}

// The event under a document position: in the lists of stored events from the stored arrays,
// else from the display array.
Event& eventAtPoint(DocBase& io_doc, int i_x, int i_y)
{
    if (isStoredListShown())
        return io_doc.findStoredEventAtPoint(i_x, i_y);
    return io_doc.findEventAtPoint(dispEvtArray.data(), lastDispEvtIdx, i_x, i_y);
}

// The event of the bar under x on the day's row; null without bars.
Event* barEventAt(int i_x, const CDate& i_day)
{
    if (currentSpanTable == nullptr || i_day.isNullDate())
        return nullptr;
    return currentSpanTable->getSpanEventAtX(i_x, i_day.getDayOfYear());
}

void show29FebNotice(int i_year)
{
    const std::string year = std::to_string(i_year);
    showMsgBoxDialog(
        "   Termineingabe am 29. Februar eines Nicht-Schaltjahres nicht möglich"_w1252,
        "Das Jahr " + year + " ist kein Schaltjahr! Deswegen gibt es den 29.02. im Jahr " + year +
            std::string(" nicht und sie können hier keinen Termin eingeben.\n\n"
                        "Um ein ruhigeres jahrweises Scrollen auf gleicher Darstellungs-Höhe zu erreichen, wird der "
                        "29.02. defaultmäßig dennoch dargestellt, wenn auch nur ausgegraut.\n\n"
                        "Unter \"Extras \\ Optionen \\ Nur Kalenderansicht\" können Sie diese Einstellung aber "
                        "verändern."_w1252),
        640, 427, true, true, NORMAL_MBKIND);
}

// a lies before b in the layout: on an earlier row, or further left on the same one.
bool isLayoutBefore(const EventLayoutPos& i_a, const EventLayoutPos& i_b)
{
    return i_a.y < i_b.y || (i_a.y == i_b.y && i_a.xStart < i_b.xStart);
}

// The uid alone does not decide: the same uid on two start dates counts as two events.
bool isSameDatedEvent(const Event& i_a, const Event& i_b)
{
    return i_a.startDate == i_b.startDate && i_a.uid == i_b.uid;
}

}  // namespace

// Tries the targets in a fixed order: an event, the greyed 29 February, a bar, and last the bare
// day. The entry dialog gets either an event and no date, or no event and the day to enter one on.
void ViewBase::onLButtonDblClk(unsigned i_flags, int i_x, int i_y)
{
    DocBase* doc = getCurrentDoc();
    if (!areEventArraysLoaded || displayMode == 3 || (i_flags & MK_LBUTTON) == 0 || doc == nullptr)
        return;
    // Ctrl+double click on the one selected event of the list shows it in the calendar.
    if ((i_flags & MK_CONTROL) != 0 && CfgVars::actView == CfgVars::listViewNum && selEvtList.getCount() == 1) {
        navigation.showEventInCalView(false);
        return;
    }
    const int dx = i_x + getFwViewIfc()->getHScrollPos();
    const int dy = i_y + getFwViewIfc()->getVScrollPos();
    bool isExtraRow = false;
    bool isHeadingRow = false;
    const CDate day = hitTestY(dy, isExtraRow, isHeadingRow);
    // A double click left of the text column gives the document a current day only if it has none
    // yet.
    if (CfgVars::actView == CfgVars::calViewNum && dx < getTextColumnX() && doc->curDate.isNullDate()) {
        setCurrentDateAndRedraw(day);
        updateWindow();
    }
    lastLeftClick = {dx, dy, platform::clock().monotonicMs()};
    lastClickPos = {dx, dy};

    Event& hit = isStoredListShown() ? doc->findStoredEventAtPoint(dx, dy) : doc->findDisplayEventAtPoint(dx, dy);
    if (hit.mainType != INVALID_MTYPE) {
        hit.selSubEventDate = hit.startDate;
        runEventInputDialog(&hit, false, nullDate);
        return;
    }
    // One free row at x is enough for the notice. Only where bars cover x on both row 59 and row
    // 60 does the click go on to the bar.
    if (CfgVars::doAlwaysShow29Feb && isExtraRow && CfgVars::actView == CfgVars::calViewNum) {
        // A bar across the row is still opened below.
        if (isXRangeFreeOnSpanRow(dx, dx, spanRowBefore29Feb) || isXRangeFreeOnSpanRow(dx, dx, spanRowAfter29Feb)) {
            show29FebNotice(day.getYear());
            return;
        }
    }
    if (CfgVars::doShowSpanDurations && CfgVars::actView == CfgVars::calViewNum) {
        if (Event* bar = barEventAt(dx, day)) {
            bar->selSubEventDate = bar->startDate;
            // A bar with a series definition passes its date on to that definition too, before the
            // dialog opens.
            if (bar->serDef != nullptr)
                bar->serDef->selSubEventDate = bar->startDate;
            if (bar->evType != INVALID_ETYPE)
                runEventInputDialog(bar, false, nullDate);
            // A bar without a valid type opens no dialog, but the click ends here all the same and
            // starts no new entry on the day.
            return;
        }
    }
    if (day.getDay() >= 1)
        runEventInputDialog(nullptr, false, day);
}

// Sorts the press into a cloud catalog entry, an empty calendar day, a bar or an event, and leaves
// the work to the matching method. Search mode, status text and jump mark end before that,
// whatever was hit.
void ViewBase::onLButtonDown(unsigned /*i_flags*/, int i_x, int i_y)
{
    if (quickInfo != nullptr)
        quickInfo->hide();
    DocBase* doc = getCurrentDoc();
    if (!areEventArraysLoaded || doc == nullptr)
        return;
    viewSearchActive = false;
    clearStatusModeText();
    if (displayMode == 3)
        return;
    resetFindPosition(false);
    endJumpMark();

    const int dx = i_x + getFwViewIfc()->getHScrollPos();
    const int dy = i_y + getFwViewIfc()->getVScrollPos();
    // Kept in document coordinates, so that the release still measures the right distance if the
    // view has scrolled in between.
    lastLeftClick = {dx, dy, platform::clock().monotonicMs()};
    lastClickPos = {dx, dy};
    bool isExtraRow = false;
    bool isHeadingRow = false;
    const CDate day = hitTestY(dy, isExtraRow, isHeadingRow);
    // Row 0 stands for no day; real rows start at 1 for 1 January.
    const int row = day.isNullDate() ? 0 : day.getDayOfYear();
    selectedByThisPress = false;
    // Counted before the handlers change the selection. They decide by this old count, even after
    // they have added or removed events.
    const int numSelected = static_cast<int>(selEvtList.getCount());

    if (isCloudFileListShown && onCloudCatalogEntryClicked(this, doc, dx, dy) == 1)
        return;
    // This pointer is not null: empty space shows itself by an evType of INVALID_ETYPE.
    Event* hit = &eventAtPoint(*doc, dx, dy);
    const bool isCalendar = CfgVars::actView == CfgVars::calViewNum;
    // Both ends of the range are dx, so this tests the single point under the mouse.
    const bool isRowFree = isXRangeFreeOnSpanRow(dx, dx, row);
    if (isCalendar && hit->evType == INVALID_ETYPE && isRowFree) {
        pressOnEmptyDay(*doc, day);
        updateStatusLine(true);
        return;
    }
    if (isCalendar && hit->evType == INVALID_ETYPE && !isRowFree) {
        Event* bar = barEventAt(dx, day);
        if (bar == nullptr || bar->evType == INVALID_ETYPE) {
            updateStatusLine(true);
            return;
        }
        hit = bar;
        // With Ctrl or Shift held the bar goes on to pressOnEvent as the hit, and joins or extends
        // the selection as any other event does.
        if (!keyHdlr.isCtrlHeld() && !keyHdlr.isShiftHeld()) {
            pressOnBar(*doc, *bar, numSelected);
            finishPress();
            return;
        }
    }
    pressOnEvent(*doc, *hit, day, numSelected);
    finishPress();
}

void ViewBase::endJumpMark()
{
    if (!isJumpMarkOn)
        return;
    clearJumpMark();
    if (!CfgVars::doInvertCompleteGoToLine || CfgVars::actView != CfgVars::calViewNum)
        return;
    // The date is still needed after clearJumpMark, so that call has to leave jumpMarkDate
    // standing.
    const int y = getRowYOfDate(jumpMarkDate);
    // The strip runs from rowTopMargin above the row to 2 pixels below its start: for y = 200 and
    // a margin of 3, from 197 to 202.
    invalidateDocRect(0, scrollWidth + 3, y - rowTopMargin, y + 2);
}

// Has to come after the handlers, which read Ctrl and Shift from keyHdlr; here those are cleared.
void ViewBase::finishPress()
{
    keyHdlr.clearModifiers();
    updateWindow();
    updateStatusLine(true);
}

void ViewBase::pressOnEmptyDay(DocBase& io_doc, const CDate& i_day)
{
    if (keyHdlr.isShiftHeld())
        storeDateAsHistoryEnd(i_day, this, false);
    // Ctrl marks a second day once a first one is selected.
    const bool marksSecondDay = keyHdlr.isCtrlHeld() && !io_doc.curDate.isNullDate();
    // With 5 May current and 9 May marked, Ctrl+click on 12 May frees the row of 9 May and marks
    // 12 May. Ctrl+click on 5 May itself only takes the mark of 9 May away, since the current day
    // is not marked a second time.
    if (marksSecondDay) {
        if (!io_doc.markedDate.isNullDate()) {
            // The old row is invalidated while markedDate still names it.
            invalidateDateRow(io_doc.markedDate);
            io_doc.markedDate = nullDate;
        }
    } else if (!io_doc.curDate.isNullDate() && io_doc.curDate != i_day) {
        clearDateMarks(true, false);
        updateWindow();
    }
    if (i_day != io_doc.curDate) {
        // The navigation pane follows a plain or Shift click only; a second day marked with Ctrl
        // leaves it where it is.
        if (!keyHdlr.isCtrlHeld() && CfgVars::actViewCateg == CfgVars::calViewCateg && navPaneView != nullptr) {
            currentDate = i_day;
            syncNavPaneToDate(i_day);
        }
        if (marksSecondDay)
            io_doc.markedDate = i_day;
        else
            io_doc.setCurDate(i_day);
        invalidateDateRow(i_day);
    }
    // Comes last, so the clicked day stays current even if the question about the selection is
    // declined.
    deselectAllAfterConfirm();
}

void ViewBase::pressOnBar(DocBase& io_doc, Event& io_bar, int i_numSelected)
{
    // Pressing the one bar that is already selected replaces nothing, so it can be dragged
    // straight away.
    const bool replacesSelection =
        (i_numSelected == 1 && !isSameDatedEvent(selEvtList.getOnlyOne(), io_bar)) || i_numSelected > 1;
    // A declined question keeps the old selection, and the bar joins it.
    if (replacesSelection && !io_bar.isSelected)
        deselectAllAfterConfirm();
    selEvtList.add(&io_bar);
    showPartEventNumberOfSelection();
    lastClickedEventIndex = io_bar.index;
    // Taken from the first selected event, which may be another one than this bar when the old
    // selection was kept.
    rangeAnchorPos = selEvtList.getFirst().pos;
    // With several events selected before the press, the current day stays as it was.
    if (i_numSelected <= 1 && io_bar.startDate != io_doc.curDate) {
        clearDateMarks(true, false);
        setCurrentDateAndRedraw(io_bar.startDate);
        setSelectedDate(io_bar.startDate, true);
    }
    invalidateEventArea(io_bar.pos, 0, false, &io_bar);
}

// A plain press on one of several selected events keeps them all, so that the release can drag
// them together. On an unselected event it replaces the selection, after a question if there were
// several. Ctrl adds the event, and Shift selects from the anchor up to it.
void ViewBase::pressOnEvent(DocBase& io_doc, Event& io_hit, const CDate& i_day, int i_numSelected)
{
    const bool ctrl = keyHdlr.isCtrlHeld();
    const bool shift = keyHdlr.isShiftHeld();
    // Ctrl+click inside the box of the one selected event of the list shows it in the calendar.
    if (ctrl && i_numSelected == 1 && CfgVars::actView == CfgVars::listViewNum && lastLeftClick.x > getTextColumnX() &&
        isLastLeftClickInBox(selEvtList.getOnlyOne().pos)) {
        navigation.showEventInCalView(false);
        return;
    }
    if (io_hit.evType == INVALID_ETYPE) {
        pressOnEmptySpace(io_doc, i_day, i_numSelected);
        return;
    }
    if (shift && i_numSelected == 1) {
        selectLayoutRangeTo(io_hit);
    } else if (shift && i_numSelected > 1) {
        // A range needs one selected event to start from; with several there is only this hint,
        // and the selection stays.
        showMsgBoxDialog("Hinweis zum Markieren eines zusammenhängenden Event-Bereichs"_w1252,
                         textCache.get(rangeHintTextNum), 750, 515, true, true, NORMAL_MBKIND);
        return;
    } else {
        // A plain click on the one selected event selects it anew, which shows its date and number again.
        if (!ctrl && (i_numSelected == 1 || (i_numSelected > 1 && !io_hit.isSelected))) {
            if (i_numSelected > 1 && !confirmDiscardSelection(i_numSelected, markOpCount, unmarkOpCount))
                return;
            // Repaint first, clear second: the areas to invalidate come from the selection that
            // the next line gives up.
            invalidateSelectedEvents(false, false, false);
            clearSelectionState();
        }
        // A Ctrl-click on a selected event leaves it to the release, which unselects it.
        if (!io_hit.isSelected) {
            selectEvent(io_hit);
            showPartEventNumberOfSelection();
            lastClickedEventIndex = io_hit.index;
            if (i_numSelected <= 1 && io_hit.startDate != io_doc.curDate)
                setSelectedDate(io_hit.startDate, true);
        }
    }
    if (i_numSelected == 1) {
        scratchEvent.copyDataFrom(io_hit);
        scratchEvent.copyTextsFrom(io_hit);
    }
}

// Has to run after the selection has changed, since it judges the list as it then is: once Ctrl
// has added a second event, it shows nothing.
void ViewBase::showPartEventNumberOfSelection()
{
    if (!CfgVars::doShowPartEvtNoInStatBar || selEvtList.getCount() != 1 ||
        selEvtList.getOnlyOne().serAppType == NO_SER_APP)
        return;
    navigation.goToSeriesPartEvent(4, false);
}

// onLButtonDown sends an empty spot here only outside the calendar view; the calendar has its own
// path for it.
void ViewBase::pressOnEmptySpace(DocBase& io_doc, const CDate& i_day, int i_numSelected)
{
    const bool mayDiscard =
        i_numSelected <= 1 || confirmDiscardSelection(i_numSelected, markOpCount, unmarkOpCount);
    clearDateMarks(true, false);
    // The clicked day becomes current even when the user declines to give up the selection; only
    // the selection is kept then.
    io_doc.setCurDate(i_day);
    if (i_numSelected == 0 || !mayDiscard)
        return;
    invalidateSelectedEvents(false, false, false);
    // With everything shown selected, the flags are cleared through the document as well, before
    // the selection state itself.
    if (allShownSelected) {
        io_doc.clearAllSelectionFlags();
        allShownSelected = false;
    }
    clearSelectionState();
}

void ViewBase::selectLayoutRangeTo(const Event& i_end)
{
    rangeEndPos = i_end.pos;
    // A range drawn upwards is turned round: with the anchor at y = 300 and a click at y = 120 it
    // runs from 120 to 300, and the anchor is then the clicked event.
    if (isLayoutBefore(rangeEndPos, rangeAnchorPos))
        std::swap(rangeAnchorPos, rangeEndPos);
    // From xStart of the first to xEnd of the last event, so both end events lie wholly inside the
    // range.
    getCurrentDoc()->selectEventsInLayoutRange(rangeAnchorPos.y, rangeAnchorPos.xStart, rangeEndPos.y,
                                               rangeEndPos.xEnd);
    // A whole range counts as one marking step, however many events it takes in.
    ++markOpCount;
    invalidateSelectedEvents(false, false, false);
}

void ViewBase::onLButtonUp(unsigned i_flags, int i_x, int i_y)
{
    DocBase* doc = getCurrentDoc();
    if (!areEventArraysLoaded || doc == nullptr)
        return;
    const int ux = i_x + getFwViewIfc()->getHScrollPos();
    const int uy = i_y + getFwViewIfc()->getVScrollPos();
    if (ignoreNextButtonUp && selEvtList.getCount() == 1) {
        ignoreNextButtonUp = false;
        return;
    }
    // Ctrl is read from the message here, because finishPress has cleared the modifiers of keyHdlr
    // since the press.
    const bool ctrl = (i_flags & MK_CONTROL) != 0;
    if (ctrl && selEvtList.getCount() > 0)
        unselectOnCtrlRelease(*doc, ux, uy);

    const bool isDrag = isDragDistance(ux - lastLeftClick.x, uy - lastLeftClick.y, getLineHeight(), getSpaceWidth());
    // The count is read anew, as the Ctrl release above may have removed the last selected event.
    // Ctrl at the release, not at the press, makes the drop a copy.
    if (isDrag && selEvtList.getCount() > 0)
        dropSelection(*doc, ctrl, ux, uy);
    selectedByThisPress = false;
}

void ViewBase::unselectOnCtrlRelease(DocBase& io_doc, int i_x, int i_y)
{
    bool isExtraRow = false;
    bool isHeadingRow = false;
    Event* hit = &eventAtPoint(io_doc, i_x, i_y);
    if (hit->evType == INVALID_ETYPE && CfgVars::actView == CfgVars::calViewNum) {
        // Bars are looked up only where no event lies under the mouse, in the same order as on the
        // press.
        hit = barEventAt(i_x, hitTestY(i_y, isExtraRow, isHeadingRow));
        if (hit == nullptr)
            return;
    }
    // An event with selectedByThisPress set stays selected; otherwise one Ctrl+click would select
    // it and unselect it again.
    if (hit->evType == INVALID_ETYPE || !hit->isSelected || selectedByThisPress)
        return;
    // The anchor holds only while exactly one event is selected: it is emptied here and set again
    // below if one remains.
    rangeAnchorPos = EventLayoutPos{0, 0, 0, 0};
    // A copy, taken before the event leaves the selection, so that its old area can be repainted
    // afterwards.
    const EventLayoutPos area = hit->pos;
    selEvtList.remove(hit);
    ++unmarkOpCount;
    if (selEvtList.getCount() == 1) {
        const Event& remaining = selEvtList.getFirst();
        rangeAnchorPos = remaining.pos;
        scratchEvent.copyDataFrom(remaining);
        scratchEvent.copyTextsFrom(remaining);
    }
    invalidateEventArea(area, 0, false, hit);
}

void ViewBase::dropSelection(DocBase& io_doc, bool i_copy, int i_x, int i_y)
{
    // Only the calendar has days to drop on; a drop outside them changes nothing.
    if (CfgVars::actView != CfgVars::calViewNum || calendarViewController == nullptr)
        return;
    const int year = displayPeriodStart.getYear();
    const CDate dropDay = calendarViewController->rowToDate(i_y, year);
    if (!dropDay.isValidWithMsg(false))
        return;
    // The day the drag started on; its row may need a new layout as much as the row of the drop.
    const CDate pressDay = calendarViewController->rowToDate(lastLeftClick.y, year);
    const int count = static_cast<int>(selEvtList.getCount());
    if (!confirmSelectionCommand(i_copy ? ACTION_COPY : ACTION_MOVE, count))
        return;
    // The drag list is filled before anything is deleted, since a move takes the originals away
    // and the paste below reads from this list.
    fillClipboardEvtList(dragEvtList);
    if (i_copy) {
        pasteAsCopy = 1;
        clearSelectionState();
    } else {
        pasteAsCopy = 0;
        deleteSelectedEvents(ACTION_MOVE);
    }

    io_doc.pasteEventsFromClipboard(dragEvtList, dropDay, i_x, i_y);
    io_doc.clearAllSelectionFlags();
    io_doc.rebuildEventArrays(true, false);
    const Event& first = dragEvtList.getFirst();
    // A new layout is needed if either day row asks for it, or if the first dragged event is a
    // series with another unit than the year, as that may touch more rows than these two.
    if (CfgVars::doShowSpanDurations &&
        (io_doc.dayRowNeedsRelayout(dropDay) || io_doc.dayRowNeedsRelayout(pressDay) ||
         (first.evType == SERIAL_ETYPE && first.ivalUnit != DATE_UNIT_YEAR)))
        paintPassCount = 0;
    io_doc.setCurDate(dropDay);
    currentDate = dropDay;
    setSelectedDate(dropDay, true);
    getFwViewIfc()->invalidateAllAndUpdate(false);
    // Reached only once the events are pasted; a drop that was declined or missed the days leaves
    // the data unmodified.
    markEventDataModified();
}

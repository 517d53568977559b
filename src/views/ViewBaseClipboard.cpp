/*
 * Copies, cuts and pastes the selected events. Copy and cut both pass through
 * putSelectionOnClipboard, which writes the selection as text to the clipboard and as events to
 * clipboardEvtList; paste reads only that event list. Cut then hands the selection to the delete,
 * while copy just clears it. pasteAsCopy and the lastClipOp members record which operation came
 * last. Each command that runs to its end repaints what it touched, clears the modifier keys and
 * updates the status line.
 */
#include "views/ViewBase.h"

#include "dialogs/ClipboardCopyElementsDialog.h"
#include "event/PastAlarmActivation.h"
#include "foundation/ClipboardText.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/StatusLine.h"
#include "render/DocCal.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "views/EventClipboard.h"
#include "views/PaintPassState.h"
#include "views/SelectionActions.h"
#include "views/ViewGlobals.h"
#include "views/ViewVert.h"

#include <string>

namespace {

// A day row takes no more items than this.
constexpr float maxItemsOfDay = 200.0f;
// The first of three texts in a row, 368 to 370, that isPasteDayFull joins into one message.
constexpr int fullDayFirstTextNum = 368;
// The last clipboard operations are counted as 1 copy, 2 cut and 3 paste.
constexpr int lastClipOpPaste = 3;

void showPasteNotice(std::string_view i_title, std::string_view i_text)
{
    showMsgBoxDialog(i_title, i_text, 540, 360, true, true, NORMAL_MBKIND);
}

// The paste needs one selected day as its target; with none, or with a second marked day, it
// tells the user and pastes nothing.
bool hasOnePasteDay(const DocBase& i_doc)
{
    if (i_doc.curDate.isNullDate()) {
        showPasteNotice("Kein Tag ausgewählt"_w1252,
                        "Das Einfügen von Events ist nicht möglich, wenn Sie keinen Tag ausgewählt haben!\n\n"
                        "Bitte wählen Sie genau einen Tag aus, und fügen Sie die Events dann erneut ein!\n\n"_w1252);
        return false;
    }
    if (!i_doc.markedDate.isNullDate()) {
        showPasteNotice("Mehr als 1 Tag ausgewählt"_w1252,
                        "Das Einfügen von Events ist nicht nicht möglich, wenn Sie mehr als einen Tag ausgewählt "
                        "haben, denn das Einfügedatum ist in diesem Fall nicht eindeutig!\n\n"
                        "Bitte wählen Sie nur einen einzigen Tag aus, und fügen Sie die Events dann erneut "
                        "ein!\n\n"_w1252);
        return false;
    }
    return true;
}

// The target day of the calendar already holds as many items as a row can take.
bool isPasteDayFull(const CDate& i_target)
{
    // Only the calendar's document has its day rows checked; for another current document the day
    // counts as not full. The null test is still needed, because two null pointers compare equal
    // and would pass the first test.
    if (currentDoc != calendarDoc || calendarDoc == nullptr)
        return false;
    // The limit itself counts as full: a day with 199 items lets the paste go on, one with 200
    // stops it. The table is indexed by the day of the year.
    if (calendarDoc->getDayTables().dayItemsCount[static_cast<std::size_t>(i_target.getDayOfYear())] < maxItemsOfDay)
        return false;
    std::string text;
    for (int num = fullDayFirstTextNum; num < fullDayFirstTextNum + 3; ++num)
        text += theStringMgr().getStr(num);
    bool noCheckBox = false;
    // Serves as a plain notice: the answer isn't read, and a local variable stands where the
    // dialog expects a setting to bind to.
    showYesNoDlgBoundToSetting(applicationNameStr, text, 640, 480, "        OK        ", "", true, false, "",
                               noCheckBox, true, 1);
    return true;
}

}  // namespace

// Replaces the old content of io_list with copies. They have to outlast the selection, which copy
// clears and cut deletes right afterwards. The walk moves a position kept in selEvtList and ends
// at the entry with INVALID_ETYPE, so the loop body must not start a second walk over the same
// list.
void ViewBase::fillClipboardEvtList(SelEvtList& io_list)
{
    io_list.removeAll();
    for (const Event* event = &selEvtList.getFirst(); event->evType != INVALID_ETYPE; event = &selEvtList.getNext())
        io_list.addCopy(*event);
}

void ViewBase::buildClipboardText()
{
    // An empty selection leaves the text on the clipboard as it was.
    if (selEvtList.getCount() > 0)
        copyTextToClipboard(buildEventsClipboardText(selEvtList));
}

void ViewBase::putSelectionOnClipboard(int i_count, int i_kind)
{
    // Only a copy opens the dialog, and only from the set number of events up: with a minimum of
    // 3, two events go straight to the clipboard.
    if (i_kind == ACTION_COPY && CfgVars::doShowMultipleCopyDlg && i_count >= CfgVars::numMinMarkedEvtsForDlg)
        showClipboardCopyElementsDialog(true);
    buildClipboardText();
    fillClipboardEvtList(clipboardEvtList);
}

void ViewBase::copySelectedEvents()
{
    const int count = static_cast<int>(selEvtList.getCount());
    if (count == 0 || currentDoc == nullptr)
        return;
    pasteAsCopy = 1;
    putSelectionOnClipboard(count, ACTION_COPY);
    lastClipOpCount = count;
    lastClipOpKind = ACTION_COPY;

    // The areas are marked while the selection still holds the events, since their positions can't
    // be read from the list once it is cleared.
    if (count == 1) {
        const Event& only = selEvtList.getFirst();
        invalidateEventArea(only.pos, 0, true, &only);
    } else {
        invalidateSelectedEvents(false, true, true);
    }
    selEvtList.deselectAllAndClear();
    currentDoc->rebuildEventArrays(false, false);
    getFwViewIfc()->updateWindow();
    keyHdlr.clearModifiers();
    updateStatusLine(true);
}

void ViewBase::cutSelectedEvents()
{
    const int count = static_cast<int>(selEvtList.getCount());
    if (!viewsReady || count == 0)
        return;
    // The question comes before anything changes, so a refused cut leaves the clipboard and
    // pasteAsCopy alone. deleteSelectedEvents asks only for ACTION_DELETE, so the user isn't asked
    // twice.
    if (!confirmSelectionCommand(ACTION_CUT, count))
        return;
    pasteAsCopy = 0;
    // Has to run before the delete, which works on the same selection.
    putSelectionOnClipboard(count, ACTION_CUT);
    lastClipOpCount = count;
    lastClipOpKind = ACTION_CUT;
    // The delete of a cut marks the data changed.
    deleteSelectedEvents(ACTION_CUT);
    keyHdlr.clearModifiers();
    updateStatusLine(true);
}

void ViewBase::pasteEvents()
{
    // Nothing copied goes the whole way too: the notices on the chosen day come first, and an
    // empty list pastes nothing.
    if (!viewsReady || CfgVars::actViewCateg != CfgVars::calViewCateg || currentDoc == nullptr)
        return;
    if (!hasOnePasteDay(*currentDoc))
        return;
    if (!confirmSelectionCommand(ACTION_PASTE, static_cast<int>(clipboardEvtList.getCount())))
        return;
    const CDate target = currentDoc->curDate;
    const int x = calendarViewController->getTextColumnX();
    const int y = getRowYOfDate(target);
    if (isPasteDayFull(target))
        return;

    resetPastAlarmCounters();
    currentDoc->pasteEventsFromClipboard(clipboardEvtList, target, x, y);
    resetPastAlarmCounters();
    lastClipOpKind = lastClipOpPaste;

    selEvtList.deselectAllAndClear();
    currentDoc->rebuildEventArrays(false, false);
    const bool needsRelayout = currentDoc->dayRowNeedsRelayout(target);
    // The y of the row is read again here rather than taken from above, as the paste and the
    // rebuild may have moved the row.
    const EventLayoutPos targetRow{getRowYOfDate(target), x, x, -1};
    const bool isSameDay = allSelectedOnSameDay();
    // Picks the smallest repaint that will do. Events of one day without a series need just the
    // target row; other pastes get the row or a range as long as needsFullRepaint allows it. A row
    // that needs a new layout rules out both and repaints the whole view.
    if (isSameDay && !clipboardEvtList.hasSeries() && !needsRelayout) {
        invalidateEventArea(targetRow, 4, true, nullptr);
    } else if (!needsFullRepaint(clipboardEvtList, true) && !needsRelayout) {
        if (isSameDay)
            invalidateEventArea(targetRow, 4, true, nullptr);
        else
            invalidatePasteRange(targetRow);
    } else {
        paintPassCount = 0;
        getFwViewIfc()->invalidateAll(false);
    }
    currentDoc->rebuildEventArrays(false, false);
    getFwViewIfc()->updateWindow();
    keyHdlr.clearModifiers();
    updateStatusLine(true);
    // Reached only after a paste has run; the early returns above leave the data unmarked.
    markEventDataModified();
}

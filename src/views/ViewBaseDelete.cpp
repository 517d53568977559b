/*
 * Asks before a command on the selection, deletes the selected events and brings the view up to
 * date after changes. deleteSelectedEvents works in a fixed order: confirm, mark the areas to
 * repaint, delete, rebuild the event arrays, then update the window and the status line. The areas
 * must be marked first, because they are worked out from the events that are about to go.
 * refreshAfterChange is the more general path, which also moves the view to a wanted position.
 */
#include "views/ViewBase.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/SelectionActions.h"
#include "views/SelectionRecords.h"
#include "navigation/StatusLine.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Texts of the question before a command on the selection.
constexpr int severalEventsTextNum = 32;
constexpr int closingLineTextNum = 33;
constexpr int seriesNoteTextNum = 34;
constexpr int questionTitleTextNum = 41;
constexpr int countJoinTextNum = 42;
constexpr int oneEventTextNum = 43;

// Beyond these a delete repaints the whole view rather than the rows it touched.
constexpr int maxEventsForRowRepaint = 32;
// Measured as the distance between the earliest and the latest start date.
constexpr int maxDaysForRowRepaint = 30;


}  // namespace

// Returns true when the command may go on, either because its rule asks for no question or because
// the user said yes. Cut and paste use it as well as delete.
bool ViewBase::confirmSelectionCommand(int i_actionKind, int i_numEvents)
{
    // A count of 0 takes the singular wording too, which a paste from an empty clipboard list can
    // reach.
    std::string question = i_numEvents <= 1
                               ? std::string(textCache.get(oneEventTextNum)) + " "
                               : textCache.get(severalEventsTextNum) + std::to_string(i_numEvents) + " ";
    const SelectionActionRule* rule = selectionActionRule(i_actionKind);
    // A kind without a rule shows the bare text and is refused, so the caller runs nothing.
    if (rule == nullptr) {
        showPlainMsgBox(applicationNameStr, question);
        return false;
    }
    // The rule points to the settings, so their present values count. With doConfirm off and a
    // limit of 10, nine events pass without a question and ten are asked about; a single event
    // passes whatever the limit is. With doConfirm on the question always comes.
    if (!*rule->doConfirm && (i_numEvents <= 1 || i_numEvents < *rule->confirmLimit))
        return true;

    std::string action = textCache.get(rule->textNum);
    if (rule->moreTextNum != 0 && i_numEvents > 1)
        action += textCache.get(rule->moreTextNum);
    if (i_numEvents <= 1)
        question += action + "?";
    else
        question += std::string(textCache.get(countJoinTextNum)) + " " + action + "?";
    // The note on series belongs to a delete only; a cut of the same events asks without it.
    if (i_actionKind == ACTION_DELETE && currentDoc != nullptr && currentDoc->countSelectedSeriesAppointments() > 0)
        question += std::string("\n") + textCache.get(seriesNoteTextNum);
    question += std::string("\n\n") + textCache.get(closingLineTextNum);
    return showYesNoDlgWithCheckBox(textCache.get(questionTitleTextNum), question, 680, 450, true, "", "") ==
           IDYES_MBRESULT;
}

void ViewBase::deleteSelectedEvents(int i_actionKind)
{
    if (!viewsReady || displayMode == 3 || currentDoc == nullptr)
        return;
    const int numSelected = static_cast<int>(selEvtList.getCount());
    if (numSelected == 0) {
        const std::string word = selectionActionWord(i_actionKind);
        const std::string reason(" von Events ist nicht möglich,\nweil keine Events ausgewählt sind."_w1252);
        showMsgBoxDialog(word + std::string(" nicht möglich"_w1252), "Ein " + word + reason, 480, 320, true, true,
                         NORMAL_MBKIND);
        return;
    }
    // Other kinds come through without a question here; a cut has already asked before it filled
    // the clipboard.
    if (i_actionKind == ACTION_DELETE && !confirmSelectionCommand(ACTION_DELETE, numSelected))
        return;
    // False means that the selection has no valid first event, and nothing is deleted then.
    if (!invalidateBeforeDelete())
        return;

    currentDoc->deleteMarkedEvents(false);
    currentDoc->rebuildEventArrays(false, false);
    getFwViewIfc()->updateWindow();
    // The mode text named the deleted selection (a series' occurrence number): the status line
    // follows the selection.
    updateStatusLineClearingModeText(true);
    // A move marks the data once it has pasted them again.
    if (i_actionKind == ACTION_DELETE || i_actionKind == ACTION_CUT)
        markEventDataModified();
}

// Chooses between repainting single rows and the whole view, and marks the areas while the events
// still have their positions and dates. Whatever it chooses, it returns true; only an invalid
// first event gives false.
bool ViewBase::invalidateBeforeDelete()
{
    // Returns true so that each case that needs the whole view can end the method with this one
    // call.
    const auto repaintAll = [this] {
        paintPassCount = 0;
        getFwViewIfc()->invalidateAll(true);
        return true;
    };
    if (isSearchResultListMode || CfgVars::actView == CfgVars::listViewNum ||
        static_cast<int>(selEvtList.getCount()) > maxEventsForRowRepaint)
        return repaintAll();

    const Event& first = selEvtList.getFirst();
    if (first.evType == INVALID_ETYPE)
        return false;
    const EventLayoutPos firstPos = first.pos;
    const CDate firstDate = first.startDate;
    CDate earliest = firstDate;
    CDate latest = firstDate;
    const Event& last = selEvtList.getLast();
    if (last.evType != INVALID_ETYPE)
        latest = last.startDate;
    const bool isSingleDay =
        selEvtList.getCount() == 1 || (last.evType != INVALID_ETYPE && last.startDate == firstDate);

    for (const Event* event = &selEvtList.getFirst(); event->evType != INVALID_ETYPE; event = &selEvtList.getNext()) {
        // One row that needs a new layout is enough to repaint everything, since marking rows at
        // their present places would no longer fit.
        if (currentDoc->dayRowNeedsRelayoutAt(event->startDate, event->pos.xStart))
            return repaintAll();
        // Taking the minimum and maximum over all events keeps the range right whatever the order
        // of the list.
        earliest = std::min(earliest, event->startDate);
        latest = std::max(latest, event->startDate);
    }
    if (needsFullRepaint(selEvtList, true))
        return repaintAll();

    if (isSingleDay) {
        EventLayoutPos area = firstPos;
        // Starts at the text column instead of the event's own x, so the row is repainted from its
        // first text on.
        area.xStart = getTextColumnX();
        invalidateEventArea(area, 2, false, nullptr);
        return true;
    }
    // The null tests come before the difference is taken. Start dates of 1 and 31 March lie 30
    // days apart and still go row by row; 1 March and 1 April are 31 apart and repaint the whole
    // view.
    if (earliest.isNullDate() || latest.isNullDate() ||
        std::abs(earliest.getDayDiffToDate(latest)) > maxDaysForRowRepaint)
        return repaintAll();
    // The first event's row, and the rows of the others that start on other days.
    bool isFirst = true;
    for (const Event* event = &selEvtList.getFirst(); event->evType != INVALID_ETYPE; event = &selEvtList.getNext()) {
        if (isFirst || event->startDate != firstDate)
            invalidateEventArea(event->pos, 2, false, nullptr);
        isFirst = false;
    }
    return true;
}

// Rebuilds first, then invalidates, then moves the view, so that the move works on the new arrays;
// the status line comes last. Without loaded event arrays it does nothing.
void ViewBase::refreshAfterChange(int i_navStep, int i_invalidation, bool i_keepSelection, bool i_skipRebuild,
                                  int i_yPos, bool i_forceStatusLine)
{
    if (!areEventArraysLoaded)
        return;
    if (viewSearchActive)
        resetFindState();
    // The rebuild is left out only when both flags are set: i_skipRebuild has no effect unless the
    // selection is kept too.
    if (!(i_keepSelection && i_skipRebuild) && currentDoc != nullptr) {
        // The stored records lose their selection before the rebuild, so that it doesn't start
        // from the old marks.
        if (!i_keepSelection)
            deselectStoredRecords(selEvtList);
        currentDoc->rebuildEventArrays(i_keepSelection, false);
    }
    paintPassCount = 0;
    // 1 repaints at once and 0 only marks the view; other values leave the invalidation to the
    // caller.
    if (i_invalidation == 1)
        getFwViewIfc()->invalidateAllAndUpdate(false);
    else if (i_invalidation == 0)
        getFwViewIfc()->invalidateAll(false);
    moveAfterRefresh(i_navStep, i_yPos);
    updateStatusLine(i_forceStatusLine);
}

void ViewBase::moveAfterRefresh(int i_navStep, int i_yPos)
{
    // i_yPos counts only for step 4, and a number outside 1 to 6 leaves the view where it is.
    switch (i_navStep) {
    case 1:
        navigation.goToViewStart();
        break;
    case 2:
        navigation.goToViewEnd();
        break;
    case 3:
        navigation.scrollToToday();
        break;
    case 4:
        navigation.scrollToYPos(i_yPos);
        break;
    case 5:
        navigation.restoreYPos();
        break;
    case 6:
        navigation.restoreViewPosition();
        break;
    default:
        break;
    }
}

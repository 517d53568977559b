/*
 * Lets the user pick two dates, describes the span between them and offers to copy the result or
 * go to the end date. showDateSpan leads the way: proposeDateSpan fills the dialog from the
 * selection, the confirmed dates become the result text, and goToSpanEndDate runs only if that
 * button is chosen.
 */
#include "views/ViewBase.h"

#include "dialogs/DateSpanDialog.h"
#include "foundation/ClipboardText.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/DateHistory.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/DateSpanText.h"
#include "views/ViewGlobals.h"

namespace {

constexpr int resultTitleTextNum = 149;
constexpr int listJumpHintTextNum = 150;
constexpr float endDateScreenFraction = 0.3f;

// The dialog's today: the navigation pane's selected day, else today from the clock.
CDate dialogToday()
{
    if (navPaneView != nullptr) {
        const CDate selected = navPaneView->getCalCtrlSel();
        if (!selected.isNullDate())
            return selected;
    }
    return refreshTodayDate();
}

}  // namespace

void ViewBase::proposeDateSpan(DateSpanDialog& io_dialog)
{
    const DocBase* doc = getCurrentDoc();
    const CDate current = doc != nullptr ? doc->curDate : nullDate;
    const CDate marked = doc != nullptr ? doc->markedDate : nullDate;
    const unsigned count = selEvtList.getCount();
    // The first case that fits supplies the dates: two selected events, one event, the marked and
    // the current day, and last a single day for both ends. Three or more selected events don't
    // name a clear pair, so the days decide.
    if (count == 2) {
        io_dialog.setDates(selEvtList.getFirst().startDate, selEvtList.getLast().startDate);
    } else if (count == 1) {
        const CDate start = selEvtList.getFirst().startDate;
        // The current day goes first and the event second: 5 March chosen and an event on 9 March
        // propose 5 to 9 March. Without a current day both dates are the event's.
        io_dialog.setDates(current.isNullDate() ? start : current, start);
    } else if (!marked.isNullDate() && !current.isNullDate()) {
        io_dialog.setDates(marked, current);
    } else {
        // The dialog itself knows only the clock's today; the pane's day reaches it as the proposal.
        const CDate single = current.isNullDate() ? dialogToday() : current;
        io_dialog.setDates(single, single);
    }
}

void ViewBase::showDateSpan()
{
    if (!areEventArraysLoaded)
        return;
    DateSpanDialog dialog;
    dialog.inputKind = DATE_INKIND;
    dialog.dateEntryMode = CfgVars::dateInputMode;
    proposeDateSpan(dialog);
    // Leaving the dialog in another way ends here, with no result shown and no date stored.
    if (dialog.doModal() != ui::IDOK_DLGRESULT)
        return;
    const CDate start = dialog.firstDate;
    const CDate end = dialog.secondDate;
    const std::string text = buildDateSpanText(start, end);
    const int answer = showMsgBoxWithDontShowAgain(theStringMgr().getStr(resultTitleTextNum), text, 840, 525,
                                                   "Schließe Dialog"_w1252, "Gehe zu Enddatum",
                                                   "Ergebnis in Zwischenablage", false);
    // The answers match the button texts above: the second button gives IDNO_MBRESULT, the third
    // BUTTON3_MBRESULT. Closing needs no action.
    if (answer == BUTTON3_MBRESULT) {
        copyTextToClipboard(text);
    } else if (answer == IDNO_MBRESULT) {
        goToSpanEndDate(end);
    }
}

void ViewBase::goToSpanEndDate(const CDate& i_end)
{
    // Only the calendar can jump to the day; elsewhere a notice appears instead. The date still
    // goes to the history, if that is switched on, and to goToDate in both cases.
    if (CfgVars::actViewCateg == CfgVars::calViewCateg) {
        navigation.showDateInCalView(i_end, {}, true, endDateScreenFraction);
        setSelectedDate(i_end, true);
    } else {
        showMsgBoxDialog(applicationNameStr, theStringMgr().getStr(listJumpHintTextNum), 640, 427, true, true,
                         NORMAL_MBKIND);
    }
    if (CfgVars::doAutoStoreToDateHistory)
        storeDateAsHistoryEnd(i_end, this, true);
    // The absolute-date dialog offers it next.
    goToDate = i_end;
}

// The jumps to a date typed in a dialog and to a date computed from a start day.
#include "navigation/Navigation.h"

#include "datetime/DateNames.h"
#include "dialogs/GoToRelDialog.h"
#include "dialogs/TextInputDialog.h"
#include "event/EventUnitWords.h"
#include "event/SelEvtList.h"
#include "foundation/ClipboardText.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/DateHistory.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/NavigationSteps.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/YearLimitMsgs.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <array>

namespace {

constexpr int resultTitleTextNum = 148;
// Title and the two labels of the dialog: jumping (mode 0) and computing (mode 1).
constexpr std::array<std::array<int, 3>, 2> relDialogTextNums{{{101, 103, 104}, {102, 105, 106}}};

// A null selection in the pane counts like a missing pane: both lead to today's date, which is
// determined anew.
CDate paneDateOrToday()
{
    if (navPaneView != nullptr) {
        const CDate paneDate = navPaneView->getCalCtrlSel();
        if (!paneDate.isNullDate())
            return paneDate;
    }
    return refreshTodayDate();
}

// More than one start is selected: the user is told and nothing happens.
bool isStartAmbiguous(const DocBase& i_doc, unsigned i_numSelected, int i_mode)
{
    const std::string tail(i_mode == 0 ? ", um von dessen Datum aus eine relative \"Gehe-Zu\"-Aktion zu starten!"_w1252
                                       : " für die Berechnung eines relativen Datums aus!"_w1252);
    std::string text;
    // curDate and markedDate both set mean that two days are selected. This is tested before the
    // events, so with several days and several events the user reads the message about the days.
    if (!i_doc.curDate.isNullDate() && !i_doc.markedDate.isNullDate())
        text = "Mehr als 1 Startdatum ausgewählt => Aktion ist nicht eindeutig!\n\nBitte wählen Sie GENAU EINEN "
               "EINZELNEN TAG als Startdatum"_w1252;
    else if (i_numSelected > 1)
        text = "Mehr als 1 Event ausgewählt => Aktion ist nicht eindeutig!\n\nBitte wählen Sie GENAU EIN EINZELNES "
               "EVENT als Startdatum"_w1252;
    else
        return false;
    showMsgBoxDialog("Voraussetzungen für Aktion sind nicht eindeutig!"_w1252, text + tail, 640, 427, true, false,
                     NORMAL_MBKIND);
    return true;
}

// Takes the first start that is there: the current day, the one selected event, the start of the
// last relative jump, then the pane's date or today. isStartAmbiguous must have run before, since
// this order would otherwise silently choose between several starts.
CDate relativeStartDate(const DocBase& i_doc, SelEvtList& i_selection)
{
    if (!i_doc.curDate.isNullDate())
        return i_doc.curDate;
    if (i_selection.getCount() == 1)
        return i_selection.getFirst().startDate;
    // The stored start counts only as a complete date from 1601 to 9999; one from 1600 is passed
    // over, and the pane's date or today is used.
    CDate stored = relJumpStartDate;
    if (!stored.isNullDate() && stored.getNumValidParts() == 3 && stored.getYear() >= 1601 &&
        stored.getYear() <= 9999)
        return stored;
    return paneDateOrToday();
}

std::string directionWord(int i_direction)
{
    if (i_direction == 0)
        return std::string("vorwärts"_w1252);
    return i_direction == 1 ? std::string("rückwärts"_w1252) : std::string("???");
}

// Takes the amount without a sign, since the direction stands as a word in front of it; 3 units
// back read as "rückwärts 3", not as -3.
std::string relativeResultText(const CDate& i_start, const CDate& i_target, int i_amount, DATE_UNIT i_unit,
                               int i_direction)
{
    return getWeekdayShortStrOfDate(i_start, 0) + " " + i_start.getDateCStr(4) + ", " + directionWord(i_direction) +
           " " + std::to_string(i_amount) + " " + getDateUnitText(i_amount, i_unit, 0) + "  =>  " +
           getWeekdayShortStrOfDate(i_target, 0) + " " + i_target.getDateCStr(4);
}

}  // namespace

// Works on a copy of the start; negative amounts lead back in time, which is how applyRelativeDate
// passes the backward direction.
CDate navsteps::relativeTargetDate(const CDate& i_start, int i_amount, int i_unit)
{
    CDate target = i_start;
    switch (i_unit) {
    case DATE_UNIT_DAY:
        target.addDays(i_amount);
        break;
    case DATE_UNIT_WEEK:
        target.addDays(7 * i_amount);
        break;
    case DATE_UNIT_MONTH: {
        // A day the target month lacks becomes its last day, as the series place it.
        target = CDate(1, i_start.getMonth(), i_start.getYear());
        // Counted from the first of the month, which every month has, and the day is put back
        // afterwards: 31 January 2024 plus 1 gives 1 February, then the smaller of 31 and 29, so
        // 29 February.
        target.addMonths(i_amount);
        target.set(std::min(i_start.getDay(), target.getNumDaysInMonth()), target.getMonth(), target.getYear());
        break;
    }
    case DATE_UNIT_YEAR:
        // From 29 February 2024, one year on is first set as day 29 of February 2025. That month
        // has 28 days, so the check below sets the 28th.
        target.set(i_start.getDay(), i_start.getMonth(), i_start.getYear() + i_amount);
        // A 29 February that the target year lacks becomes its 28th, not a date that does not exist.
        if (target.getDay() > target.getNumDaysInMonth())
            target.set(target.getNumDaysInMonth(), target.getMonth(), target.getYear());
        break;
    default:
        break;
    }
    return target;
}

// Offers the last jump target as the preset. Without one the text field stays empty, and date1
// gets the pane's date or today instead.
void Navigation::goToAbsoluteDate()
{
    if (!navsteps::isCalendarView())
        return;
    TextInputDialog dialog;
    dialog.setTitleStr("Gehe zu absolutem Datum");
    dialog.setLabel1Text({});
    dialog.setLabel2Text("Datum, zu dem gesprungen werden soll:");
    dialog.inputKind = DATE_INKIND;
    dialog.dateEntryMode = CfgVars::dateInputMode;
    dialog.setInputText(::goToDate.isNullDate() ? std::string() : ::goToDate.getDateCStr(4));
    dialog.date1 = ::goToDate.isNullDate() ? paneDateOrToday() : ::goToDate;
    dialog.doModal();
    if (!dialog.okPressed)
        return;
    const CDate date = dialog.inputDate;
    // The year is checked here because goToDate stores the date in the history and selects it
    // without asking again.
    if (acceptsShownYear(date.getYear()))
        goToDate(navsteps::jumpFraction, date);
}

// Mode 0 jumps to the computed day, any other mode shows the result first. The dialog starts with
// the amount, unit and direction of the last confirmed use.
void Navigation::goToRelativeDate(int i_mode)
{
    DocBase* doc = owner.getCurrentDoc();
    if (!navsteps::isCalendarLoaded() || doc == nullptr)
        return;
    SelEvtList& selection = *owner.getSelectionList();
    if (isStartAmbiguous(*doc, selection.getCount(), i_mode))
        return;
    const auto& textNums = relDialogTextNums[i_mode == 0 ? 0 : 1];
    GoToRelDialog dialog;
    dialog.setTitleStr(theStringMgr().getStr(textNums[0]));
    dialog.label1Str = theStringMgr().getStr(textNums[1]);
    dialog.label2Str = theStringMgr().getStr(textNums[2]);
    dialog.startDate = relativeStartDate(*doc, selection);
    dialog.numUnits = CfgVars::relDistUnitNumber;
    dialog.dateUnit = static_cast<DATE_UNIT>(CfgVars::relGoToDateUnit);
    dialog.dirIdx = CfgVars::relGoToForBackwards;
    dialog.dateEntryMode = CfgVars::dateInputMode;
    dialog.doModal();
    // Only OK writes the input back to the settings, inside applyRelativeDate; after a cancel the
    // dialog opens with the old values next time.
    if (dialog.okPressed)
        applyRelativeDate(i_mode, dialog.startDate, dialog.numUnits, dialog.dateUnit, dialog.dirIdx);
    // Runs after a cancel too, not only after a jump.
    owner.syncCurrentDateWithNavPane();
    markSettingsChanged();
}

void Navigation::applyRelativeDate(int i_mode, const CDate& i_start, int i_amount, int i_unit, int i_direction)
{
    // Stored before the target is computed and checked, so the input is offered again even when
    // the target year is refused.
    relJumpStartDate = i_start;
    CfgVars::relDistUnitNumber = i_amount;
    CfgVars::relGoToDateUnit = i_unit;
    CfgVars::relGoToForBackwards = i_direction;
    // Only direction 1 turns the sign: 3 weeks backwards become -3, which relativeTargetDate turns
    // into -21 days.
    const int signedAmount = i_direction == 1 ? -i_amount : i_amount;
    const CDate target = navsteps::relativeTargetDate(i_start, signedAmount, i_unit);
    if (i_mode == 0) {
        if (!acceptsShownYear(target.getYear()))
            return;
        // No refresh is asked for, because showDateInCalView forces one itself when the target
        // lies in another year.
        showDateInCalView(target, {}, false, navsteps::jumpFraction);
        if (CfgVars::doAutoStoreToDateHistory)
            storeDateAsHistoryEnd(target, &owner, true);
        return;
    }
    const std::string result =
        relativeResultText(i_start, target, i_amount, static_cast<DATE_UNIT>(i_unit), i_direction);
    // The second button answers with IDNO_MBRESULT and jumps to the target, the third copies the
    // result line to the clipboard; any other answer just closes the dialog.
    const int answer =
        showMsgBoxWithDontShowAgain(theStringMgr().getStr(resultTitleTextNum), result, 725, 387,
                                    "Schließe Dialog"_w1252, "Gehe zu Enddatum", "Ergebnis in Zwischenablage", false);
    // Computing any date is allowed; only the jump to it keeps to the years the calendar shows.
    if (answer == IDNO_MBRESULT && acceptsShownYear(target.getYear())) {
        showDateInCalView(target, {}, false, navsteps::jumpFraction);
        owner.setSelectedDate(target, true);
        if (CfgVars::doAutoStoreToDateHistory)
            storeDateAsHistoryEnd(target, &owner, true);
        ::goToDate = target;
    } else if (answer == BUTTON3_MBRESULT) {
        copyTextToClipboard(result);
    }
}

// The jumps to the part-events of a series or birthday and the status text that names them.
#include "navigation/PartEventJump.h"

#include "event/Event.h"
#include "event/SelEvtList.h"
#include "event/ShownOccurrences.h"
#include "event/ZoneOccurrenceMoves.h"
#include "foundation/Cp1252.h"
#include "foundation/LayoutSizes.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/Navigation.h"
#include "navigation/NavigationSteps.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "store/YearLimitMsgs.h"
#include "views/ViewBase.h"

#include <array>

namespace {

// The index is i_kind 0 to 3, in the same order as the cases of findPartEventTarget. Kind 4 has no
// word here, so hintTitle must answer it before it indexes the array.
constexpr std::array<std::string_view, 4> kindWords{"ersten", "vorigen", "nächsten"_w1252, "letzten"};

std::string hintTitle(int i_kind)
{
    if (i_kind == 4)
        return std::string("  Funktion \"Teiltermin-Nr. in Statusleiste anzeigen\" nicht möglich"_w1252);
    return "  Funktion \"Gehe zum " + std::string(kindWords[static_cast<std::size_t>(i_kind)]) +
           std::string(" Teiltermin der Serie\" nicht möglich"_w1252);
}

// The hint of a refused jump, with the footer that tells how to get the hints back.
void showPartEventHint(int i_kind, std::string_view i_text, bool i_taller)
{
    // From 156 dpi on the check box gets the shorter text and the dialog 15 units more height: 480
    // instead of 465, or 490 instead of 475 when i_taller is set.
    const bool isHighDpi = screenDpiY >= 156;
    const std::string text =
        std::string(i_text) +
        std::string(
            "\n\n\n\n\n\n\n\n\n\nHinweis: Im Menü \"Extras \\ Optionen \\ Schnelle Navigation\" können Sie die "
            "Anzeige dieses Hinweisdialogs auch nach einer Deaktivierung der Anzeige später jederzeit wieder "
            "aktivieren. Wählen Sie dazu dort einfach die Checkbox mit dem folgenden Text aus:\n\"Hinweisdialog "
            "anzeigen, wenn Sprung zu Teiltermin einer Terminserie nicht möglich\"."_w1252);
    const int height = (isHighDpi ? 480 : 465) + (i_taller ? 10 : 0);
    const std::string_view checkBox = isHighDpi ? std::string_view("Hinweis künftig nicht mehr zeigen"_w1252)
                                                : "Hinweise zu Teiltermin-Sprüngen künftig nicht mehr zeigen"_w1252;
    showYesNoDlgBoundToSetting(hintTitle(i_kind), text, 750, height, "     OK     ", "Abbrechen", true, true, checkBox,
                               CfgVars::doShowGoToPartEvtWarnDlgs, false, 2);
}

// A wide main window has room for the longer texts.
bool isMainWindowWide(int i_width)
{
    if (i_width > 1919)
        return true;
    // The width needed grows with the dpi. A window 1400 wide counts as wide at 96 dpi (over 1151)
    // and at 120 dpi (over 1319), but not at 144 dpi (over 1649). From 156 dpi on only the test
    // above can succeed.
    if (screenDpiX < 108)
        return i_width > 1151;
    if (screenDpiX < 132)
        return i_width > 1319;
    if (screenDpiX < 156)
        return i_width > 1649;
    return false;
}

std::string dateText(const CDate& i_date)
{
    return i_date.getDateCStr(4);
}

std::string seriesSpanText(const Event& i_def, const CDate& i_first)
{
    switch (i_def.repType) {
    case WITH_END_UNTIL_DATE: {
        const CDate end = i_def.untilDate;
        const std::string first = i_first.getYear() == end.getYear() ? i_first.getDateStr(0) : dateText(i_first);
        return "  (vom " + first + "-" + dateText(end) + ")";
    }
    case WITH_END_NUM_TIMES: {
        // For a series ended by a count the closing date is not read from i_def but worked out by
        // getLastShownOccurrenceSpan. The text names the start of that last occurrence; lastEnd is
        // filled only because the call returns both.
        CDate lastStart;
        CDate lastEnd;
        getLastShownOccurrenceSpan(i_def, lastStart, lastEnd);
        return "  (" + std::to_string(i_def.times) + " Teiltermine vom " + dateText(i_first) + "-" +
               dateText(lastStart) + ")";
    }
    default:
        return "  (Serie ohne Ende ab dem " + dateText(i_first) + ")";
    }
}

std::string monthEndSentence(const Event& i_def, const CDate& i_target)
{
    // The day of the month comes from the series start; startDate stands in only when that is
    // null. Days up to 28 exist in every month, so such a series needs no sentence.
    const int day = i_def.serStartDate.isNullDate() ? i_def.startDate.getDay() : i_def.serStartDate.getDay();
    if (i_def.ivalUnit != DATE_UNIT_MONTH || day <= 28)
        return {};
    if (!CfgVars::doPlaceMonthlySerEvtOnLastOfMon)
        return std::string("   HINWEIS: Teiltermine dieses Termins werden in Monaten, die kürzer sind als der Tag "
                           "dieses Termins, nicht sichtbar sein (Optionen-Einstellung)."_w1252);
    // Reached only when the option moves missing days to the month's end. For day 31 and a target
    // in April, 30 < 31 says that this part-event was moved; a target in May falls through to the
    // general sentence below.
    if (i_target.getNumDaysInMonth() < day)
        return std::string("   HINWEIS: Dieser Teiltermin wurde auf den Letzten des Monats gelegt, da sein Tag "
                           "größer ist als die Länge des Monats (Optionen-Einstellung)."_w1252);
    return std::string("   HINWEIS: Dieser Termin wird in Monaten mit weniger Tagen als der Tag dieses Termins auf "
                       "den Letzten des Monats gelegt (Optionen-Einstellung)."_w1252);
}

// Target and number of the part-event a jump of i_kind goes to.
struct PartEventTarget {
    CDate date{nullDate};
    int number = 0;
};

// The number counts on a copy of the selected occurrence, whose start is the occurrence's own
// (a yearly series counts by it); the dates step from the definition.
PartEventTarget findPartEventTarget(const Event& i_occurrence, const Event& i_def, int i_kind)
{
    const int selected = i_occurrence.getSelSubEventNumber();
    // A zone may show two occurrences of its series on one day: the selected one steps from its
    // own start, as it is counted.
    const Event& stepFrom = keepsZoneClock(i_def) ? i_occurrence : i_def;
    switch (i_kind) {
    case 0:
        // The series start is part-event number 1 whatever is selected. Its date may be null,
        // which goToSeriesPartEvent checks before it uses the target.
        return {i_def.serStartDate, 1};
    case 1:
        return {stepFrom.getPrevSubEventOfSel(), selected - 1};
    case 2:
        return {stepFrom.getNextSubEventOfSel(), selected + 1};
    case 3: {
        const CDate last = i_def.getSeriesEndDate(0);
        // A null end date means the series has no last part-event. The number 0 beside it is never
        // displayed, because the caller stops at the null date.
        if (last.isNullDate())
            return {last, 0};
        // The day the calendar shows the last meeting on: a zone may move it to another day.
        CDate shownLast;
        CDate shownLastEnd;
        getLastShownOccurrenceSpan(i_def, shownLast, shownLastEnd);
        if (i_def.repType == WITH_END_NUM_TIMES)
            return {shownLast, i_def.times};
        // The stored last occurrence reaches only to the shown year's end; the count runs on to
        // the series' end.
        Event whole = i_def;
        whole.lastSubEventStart = last;
        return {shownLast, whole.getNumSubEvents(i_def.serStartDate, last)};
    }
    default:
        // Kind 4 does not move: it returns the selected part-event's own date and number, for the
        // status text alone.
        return {i_def.getSelSubEventDate(), selected};
    }
}

}  // namespace

std::string partEventStatusText(const Event& i_def, const CDate& i_target, int i_number, bool i_fromDialog,
                                int i_mainWndWidth, int i_usableWidth)
{
    const bool isWide = isMainWindowWide(i_mainWndWidth);
    if (i_def.isBirthday()) {
        // Number 1 is the day of birth itself, so the years are one less: number 2 gives "1 Jahr",
        // number 31 gives "30 Jahre".
        const int years = i_number - 1;
        // A 29 February birthday of a common year on the day that exists, as every other text names it.
        CDate day = i_target;
        CDate dayEnd = i_target;
        // The call changes both dates in place, so it works on copies; i_target stays as it was
        // passed.
        i_def.placeOnExistingDays(day, dayEnd);
        std::string text = "Geburtstag oder Jahrestag am " + dateText(day);
        // On the first day there is no count to show, and the text ends here even when it comes
        // from a dialog, since the tail below speaks of that count.
        if (years < 1)
            return text;
        text += ":  " + std::to_string(years) + " Jahr" + (years > 1 ? "e" : "");
        if (i_fromDialog)
            text += ".  Abstand zum Zeitpunkt des Öffnens des Dialogs."_w1252;
        return text;
    }
    std::string text = "Teiltermin Nr. " + std::to_string(i_number);
    if (i_def.repType == WITH_END_NUM_TIMES)
        text += " von " + std::to_string(i_def.times);
    // The || binds before the ?:, so outside a dialog the long wording is used at any width. From
    // a dialog it needs a usable width of at least 1440, as the tail added below takes room too.
    text += !i_fromDialog || i_usableWidth > 1439 ? " der Terminserie am " : " am ";
    text += dateText(i_target);
    text += seriesSpanText(i_def, i_def.serStartDate);
    if (i_fromDialog)
        text += isWide ? ",  Teiltermin-Datum zum Zeitpunkt des Öffnens des Dialogs."_w1252
                       : ",  Teiltermin-Datum beim Öffnen des Dialogs."_w1252;
    return text + monthEndSentence(i_def, i_target);
}

void Navigation::goToSeriesPartEvent(int i_kind, bool i_fromDialog)
{
    // A call from a dialog is silent: every refusal below then returns without a hint, whatever
    // the setting says.
    const bool hintsAllowed = CfgVars::doShowGoToPartEvtWarnDlgs && !i_fromDialog;
    SelEvtList& selection = *owner.getSelectionList();
    const unsigned count = selection.getCount();
    if (count != 1) {
        if (hintsAllowed && count == 0)
            showPartEventHint(i_kind,
                              i_kind == 4 ? "Kein Serientermin ausgewählt, dessen Teiltermin-Nr. angezeigt werden "
                                            "könnte!"_w1252
                                          : "Kein Serientermin oder Geburtstag ausgewählt, zu dessen Teiltermin "
                                            "gesprungen werden könnte!"_w1252,
                              false);
        else if (hintsAllowed)
            showPartEventHint(i_kind,
                              "Mehr als 1 Event ausgewählt => Aktion ist nicht eindeutig!\n\nBitte wählen Sie GENAU "
                              "EINEN Serientermin oder Geburtstag aus!"_w1252,
                              true);
        return;
    }
    // This refers to the entry in the selection list. It is read for the last time in the test
    // before showDateInCalView, which comes ahead of setSelectedDate.
    const Event& selected = selection.getFirst();
    if (selected.serAppType == NO_SER_APP) {
        if (hintsAllowed)
            showPartEventHint(i_kind,
                              i_kind == 4 ? "Das ausgewählte Event ist kein Serientermin!\n\nEs gibt also keinen "
                                            "Teiltermin, dessen Teiltermin-Nr. in der Statusleiste angezeigt werden "
                                            "könnte."_w1252
                                          : "Das ausgewählte Event ist kein Serientermin oder Geburtstag!\n\nEs gibt "
                                            "also keinen anderen Teiltermin, zu dem gesprungen werden könnte."_w1252,
                              true);
        return;
    }
    // Occurrence and definition are copied, so the status text built after the jump does not
    // depend on what the jump does to the selection list. An event without serDef serves as its
    // own definition.
    const Event occurrence = selected;
    const Event def = selected.serDef != nullptr ? *selected.serDef : selected;
    const PartEventTarget target = findPartEventTarget(occurrence, def, i_kind);
    // Only the first and the last part-event have a hint for a missing date; the other kinds end
    // quietly, with view and status text unchanged.
    if (target.date.isNullDate()) {
        if (hintsAllowed && i_kind == 0)
            showPartEventHint(i_kind, "Es ist nicht möglich, zum ersten Teiltermin der Terminserie zu springen."_w1252,
                              false);
        if (hintsAllowed && i_kind == 3)
            showPartEventHint(i_kind,
                              "Bei Teminserien ohne Ende gibt es keinen letzten Teiltermin, zu dem gesprungen werden "
                              "könnte."_w1252,
                              false);
        return;
    }
    // Only the years 1601 to 9999 can be jumped to. The result of acceptsShownYear is not used, as
    // the jump ends either way.
    if (target.date.getYear() <= 1600 || target.date.getYear() >= 10000) {
        if (hintsAllowed)
            acceptsShownYear(target.date.getYear());
        return;
    }
    // Kind 4 only reports, and a target on the selected occurrence's own start date needs no move.
    // In both cases the status text is still set below.
    if (i_kind != 4 && target.date != selected.startDate) {
        showDateInCalView(target.date, def.uid, false, 0.3f);
        owner.setSelectedDate(target.date, true);
    }
    // The text is set after the view and the selected date have moved, and before
    // updateStatusLine, so that the refresh finds the new text.
    owner.showStatusModeText(partEventStatusText(def, target.date, target.number, i_fromDialog, getMainWndWidth(),
                                                  getMainWndUsableWidth()));
    updateStatusLine(true);
}

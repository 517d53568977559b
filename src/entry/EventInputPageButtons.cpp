// The main page's information and settings buttons and the two buttons that delete the note on
// the time zone an imported event came with.
#include "entry/EventInputPage.h"

#include "messages/CommandHints.h"
#include "messages/QuickEntryInfo.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryTexts.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "views/OptionsDialogLauncher.h"

namespace {

// The options dialog's page of the event-input defaults.
constexpr int eventInputOptionsPage = 2;

constexpr std::string_view seriesEndDateInfoTitle = "   Infos zu Folge-Teilterminen bei mehrtägigen Serienterminen"_w1252;

constexpr std::string_view seriesEndDateInfoText =
    "Bei Serienterminen wird das Startdatum der nachfolgenden Teiltermine durch das Startdatum des ersten "
    "Teiltermins, kurz \"Starttermin\" genannt, sowie durch die Wiederholungsdaten der Terminserie bestimmt.\n\n"
    "Das Enddatum eines nachfolgenden Teiltermins wird dagegen nicht eigens berechnet: Jeder Teiltermin ist genau "
    "so viele Tage lang wie der Starttermin. Das Enddatum eines Teiltermins ergibt sich also aus seinem Startdatum "
    "plus der Anzahl der Tage, die zwischen Start- und Enddatum des Starttermins liegen.\n\n"
    "Bei täglichen und wöchentlichen Terminserien liegt das Enddatum daher immer am selben Wochentag wie beim "
    "Starttermin.\n\n"
    "Bei monatlichen und jährlichen Terminserien kann das Enddatum eines Teiltermins dagegen um einen Tag früher "
    "oder später im Jahr liegen als das Enddatum des Starttermins: Das geschieht, wenn einer der beiden Zeiträume "
    "einen 29. Februar enthält und der andere nicht. Beispiel: Ein Starttermin vom 28.02.2023 bis zum 01.03.2023 "
    "dauert zwei Tage. Der Teiltermin im Schaltjahr 2024 beginnt am 28.02.2024 und endet ebenfalls nach zwei Tagen, "
    "also am 29.02.2024 und nicht am 01.03.2024.\n\n"
    "Beachten Sie bitte auch: Eine Änderung des Start- oder Enddatums in diesem Dialog ändert immer den "
    "Starttermin und damit alle Teiltermine der Terminserie, auch wenn Sie den Dialog über einen späteren "
    "Teiltermin geöffnet haben."_w1252;

}  // namespace

// Opens the options dialog at the page of the event-input defaults. Both refreshes then run
// without asking for a result, so the label and the notice line are rebuilt even when nothing was
// changed.
void EventInputPage::onInputSettings()
{
    showOptionsDialog(eventInputOptionsPage);
    showLocationLabel();
    updateNoticeLine();
}

void EventInputPage::onQuickEntryInfo()
{
    showQuickEntryInfo();
}

void EventInputPage::onSeriesEndDateInfo()
{
    // The box is 980 wide and 720 high, the order in which showInputError passes its sizes too.
    showMsgBoxDialog(seriesEndDateInfoTitle, seriesEndDateInfoText, 980, 720, true, true, NORMAL_MBKIND);
}

// Nothing is touched before the user confirms. The imported zone is then cleared from the dialog's
// event, and its note disappears from whichever line shows it.
void EventInputPage::onDeleteTzNote()
{
    if (!confirmDelOrigTimeZoneNote())
        return;
    Event& event = dialogEvent;
    // Taken before the three clears, because the note is found on screen by comparing the shown
    // text with this one.
    const std::string zone = event.getImportedTimeZoneText();
    event.clearTzid();
    event.clearTzData();
    event.clearTzWallTime();
    // In mode 0 the note stands in the notice line, otherwise in the hint line. Other text there
    // is left alone, and the test for an empty zone keeps an empty line from counting as a match.
    if (dateEntryMode == 0) {
        if (!zone.empty() && noticeText == zone)
            clearNotice();
    } else if (!zone.empty() && getItemText(EIP_HINT_LINE_CTRLID) == zone) {
        // A series gets its usual start hint back in this line; for other events it is emptied.
        setCtrlText(EIP_HINT_LINE_CTRLID, event.isSerialAppointment() ? seriesStartHintStr : "");
    }
    // Both buttons are hidden in either mode, even if no line showed the zone.
    showCtrl(EIP_CLOSE_HINT_CTRLID, false);
    showCtrl(EIP_CLOSE_NOTICE_CTRLID, false);
}

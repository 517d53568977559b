/*
 * Builds the closing report of an import from the counts and the way it ran, and decides whether
 * to show it or to reuse the last answer. askImportFinishGoTo first asks isReportShown; a shown
 * report gets its text from reportText, which strings the pieces together in a fixed order, and
 * its buttons from showReport. The helpers leftEventsOut and backText feed the text as well as the
 * size and the buttons, so these agree with each other. A new answer is kept in CfgVars for later
 * imports that show no report.
 */
#include "messages/ImportFinishReport.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/PathParts.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"

#include <string_view>

namespace {

constexpr int oneEventImportedText = 121;
constexpr int eventsImportedText = 122;

// These two serve as button label, as quoted name in the text and as the value goToText compares
// to choose its sentence, so button and text can't differ.
constexpr std::string_view backToToday = "Zurück zu heute"_w1252;
constexpr std::string_view backToLastPosition = "Zurück zur letzten Position"_w1252;

constexpr std::string_view keepAnswerCheckBoxText =
    "Dialog künftig nicht mehr zeigen, sondern immer die jetzt gewählte Aktion ausführen"_w1252;

constexpr std::string_view syncLeftOutText =
    "Events aus der Importdatei übernommen wurden, liegt am gewählten SYNC-Modus, der Events nur dann importiert, "
    "wenn deren Bearbeitungsstand neuer ist als der Stand der entsprechenden schon vorhandenen Events. Events mit "
    "älterem oder nur gleich altem Bearbeitungsstand werden dagegen beim Import NICHT übernommen.\n\n"_w1252;

constexpr std::string_view goToOfferText =
    " Dadurch können Sie importierte Events nach dem Importvorgang leichter auffinden, überprüfen, "
    "weiterbearbeiten oder wieder löschen.\n\n"
    "Beim nächsten Importvorgang oder spätestens beim Beenden des Programms gehen die jetzigen Markierungen "
    "verloren.\n\n"
    "Ausgewählte importierte Events können Sie aber auch sofort demarkieren über:\n"
    "Bearbeiten -> Systemmarkierungen -> Entfernen der orangenen Import-Markierungen.\n\n"
    "Sie können nun ganz einfach sofort zum Datum des ersten importierten Events springen. Wenn Sie dies nicht "
    "möchten, so klicken Sie bitte auf "_w1252;

constexpr std::string_view closingNotes =
    "HINWEIS1: Wenn Sie \"Gehe zu Import-Event(s)\" wählen, so werden ausgeblendete Event-Kategorien wieder auf "
    "\"ANZEIGEN\" gesetzt und aktive Filter deaktiviert, denn anderfalls würden die importierten Events am "
    "Zieldatum u.U. gar nicht dargestellt.\n\n"
    "HINWEIS2: Nach einem Import vom Zandrel-Cloud-Server wird dieser Dialog IMMER angezeigt, auch wenn die "
    "Anzeige für den Import lokaler Dateien schon deaktiviert wurde. Das gleiche gilt nach einem lokalen "
    "SYNC-Import, bei dem nicht alle Events importiert wurden."_w1252;

bool leftEventsOut(const ImportCounts& i_counts, const ImportRun& i_run)
{
    // Only the Sync mode counts: 3 of 5 events gives true there but false in the other modes,
    // where the report then says nothing about events left out.
    return i_run.syncMode && i_counts.imported < i_counts.total;
}

bool isReportShown(const ImportCounts& i_counts, const ImportRun& i_run)
{
    // The setting silences only a local import without omissions: with it off, 5 of 5 in the Sync
    // mode stays silent, while 4 of 5 still brings the report.
    return CfgVars::doConfirmImportFinish || i_run.fromCloudList || leftEventsOut(i_counts, i_run);
}

std::string_view backText(const ImportRun& i_run)
{
    return CfgVars::doMoveToToday && i_run.fromCloudList ? backToToday : backToLastPosition;
}

std::string countsText(const ImportCounts& i_counts, const std::string& i_filePath, const ImportRun& i_run)
{
    std::string text = intToStr(i_counts.imported) + " von " + intToStr(i_counts.total) + " ";
    // The form follows the total, not the events taken over: 1 of 1 takes the first text, 1 of 5
    // the second. A file without events also takes the first.
    text += theStringMgr().getStr(i_counts.total < 2 ? oneEventImportedText : eventsImportedText);
    text += i_run.fromCloudList ? " vom Zandrel Cloud-Server aus der Datei\n" : " aus der Datei\n";
    text += inQuotes(i_run.fromCloudList ? stripFileExtension(getFileNamePart(i_filePath)) : i_filePath);
    text += ".\n\n";
    return text;
}

std::string markText(int i_imported)
{
    // The blank at the end of this case is needed because goToText then starts without one; the
    // two other texts end without a blank, since goToOfferText brings its own.
    if (i_imported == 0)
        return "Von daher wurden auch KEINE Events mit der Farbe orange markiert. ";
    return i_imported == 1 ? "Dieses Event wurde mit der Farbe orange markiert."
                           : "Diese Events wurden mit der Farbe orange markiert.";
}

std::string goToText(int i_imported, std::string_view i_back)
{
    std::string text;
    if (i_imported == 0) {
        text = "Und ein Gehen zum ersten importierten Event ist auch nicht möglich, da keine importierten Events "
               "vorhanden sind. Eine Wahl dieser Funktion hätte in diesem Fall die gleiche Folge wie die Wahl "
               "von "_w1252;
        text += inQuotes(i_back) + ":";
        text += i_back == backToToday ? " das Zurückspringen zum aktuellen Datum."_w1252
                                      : " das Zurückspringen zur letzten vorherigen Position."_w1252;
        text += "\n\n\n";
        return text;
    }
    text = goToOfferText;
    text += inQuotes(i_back);
    text += " oder drücken Sie die ESC-Taste.\n\n"_w1252;
    return text;
}

std::string reportText(const ImportCounts& i_counts, const std::string& i_filePath, const ImportRun& i_run)
{
    std::string text = countsText(i_counts, i_filePath, i_run);
    if (leftEventsOut(i_counts, i_run)) {
        // Together with syncLeftOutText this makes one sentence, so the piece chosen in the middle
        // has to end in a blank.
        text += "Dass in diesem Importvorgang ";
        text += i_counts.imported == 0 ? "keine " : "nicht alle ";
        text += syncLeftOutText;
    }
    text += markText(i_counts.imported);
    text += goToText(i_counts.imported, backText(i_run));
    text += closingNotes;
    return text;
}

int showReport(const ImportCounts& i_counts, const std::string& i_filePath, const ImportRun& i_run)
{
    const bool noneImported = i_counts.imported == 0;
    const std::string backButton = " " + std::string(backText(i_run)) + " ";
    const std::string goToButton = i_counts.imported == 1 ? "Gehe zu Import-Event" : "Gehe zu Import-Events";
    int width = 1005;
    int height = 660;
    // The extra sentence needs more room: 3 of 5 in the Sync mode gives 1055 by 720. With 0 of 5
    // the height stays 660, as a shorter text then replaces the long goToOfferText.
    if (leftEventsOut(i_counts, i_run)) {
        width = 1055;
        height = noneImported ? 660 : 720;
    }
    // From the cloud the report is always shown: no box to switch it off.
    const std::string_view checkBoxText = i_run.fromCloudList ? "" : keepAnswerCheckBoxText;
    // With nothing imported the way back moves to the first button and the second is hidden, so
    // pressing it gives the code that otherwise means going to the events; askImportFinishGoTo
    // turns it into 2 afterwards.
    return showYesNoDlgBoundToSetting(noneImported ? "Es wurden KEINE Events importiert" : "Events wurden importiert",
                                      reportText(i_counts, i_filePath, i_run), width, height,
                                      noneImported ? backButton : goToButton, noneImported ? "" : backButton, true,
                                      !noneImported, checkBoxText, CfgVars::doConfirmImportFinish, false, 2);
}

}  // namespace

int askImportFinishGoTo(const ImportCounts& i_counts, const std::string& i_filePath, const ImportRun& i_run)
{
    if (!isReportShown(i_counts, i_run))
        return CfgVars::lastImportGoToAnswer;
    int answer = showReport(i_counts, i_filePath, i_run);
    // Without imported events there is nothing to go to.
    if (i_counts.imported == 0)
        answer = IDCANCEL_MBRESULT;
    // Stored and marked only on a difference, so repeating the last answer doesn't mark the
    // settings as changed.
    if (CfgVars::lastImportGoToAnswer != answer) {
        CfgVars::lastImportGoToAnswer = answer;
        markSettingsChanged();
    }
    return answer;
}

// Only informs and returns nothing, so the caller has to leave out the jump itself.
void showGoToFirstImportedImpossibleMsg(const std::string& i_fileName)
{
    std::string text = "Das erste Event der ICAL-Datei " + i_fileName + "\n";
    text += "hat ein Datum, das außerhalb des gültigen Zeitbereichs von Zandrel liegt!\n\n"_w1252;
    text += "Kalenderjahre VOR dem Jahr 1601 und Kalenderjahre NACH dem Jahr 9999 können nicht dargestellt und daher "
            "auch nicht angesprungen werden!"_w1252;
    showHintNotice("Gehen zum ersten importierten Event nicht möglich!"_w1252, text, 800, 540);
}

/*
 * Holds back two kinds of import until the user agrees: one with a great many comparisons and one
 * started from outside the program. For the first, confirmLongImport lets small counts through and
 * otherwise calls askContinueLongImport, which picks title and buttons by the size of the count.
 * The text comes from longImportText, which tests the same limits, so both have to change
 * together. The second is a single box whose check box can make later imports run without asking.
 */
#include "messages/ImportQuestions.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

#include <cmath>
#include <string_view>

namespace {

// Lies between the two limits of the header and changes only the wording and the title; whether
// the import may run doesn't depend on it.
constexpr std::uint64_t veryLongImportComparisons = 200'000'000;

constexpr std::string_view veryLargeFiles =
    "Sie sind dabei eine sehr große Importdatei in eine sehr große Kalenderdatei zu importieren!\n\n"_w1252;
constexpr std::string_view comparisonsText =
    "Im SYNC-Modus und im OVERWRITE-Modus müssen dabei jedes Event der Importdatei mit jedem Event der "
    "aufnehmenden Kalenderdatei verglichen werden d.h. die Anzahl der Vergleichsoperation wird hier sehr sehr "
    "groß!\n\n"_w1252;
constexpr std::string_view progressText =
    "Den Fortschritt des Importvorgangs können Sie in der Statusleiste unten links beobachten, wo Ihnen der Anteil "
    "der schon importierten Events in Prozent angezeigt wird."_w1252;

// One second per 10,000,000 comparisons, halves rounded up, in single precision.
int estimatedSeconds(std::uint64_t i_comparisons)
{
    // 25,000,000 comparisons give 1.25, doubled 2.5, plus 0.5 is 3.0, so 3 seconds; 24,000,000
    // give 2.9 and so 2. longImportText asks for no estimate above 600,000,000, which keeps the
    // figure at 60 or below.
    return static_cast<int>(std::floor(static_cast<float>(i_comparisons) / 20000000.0f * 2.0f + 0.5f));
}

std::string estimateText(std::uint64_t i_comparisons)
{
    std::string text("Die Dauer des Importvorgangs ist abhängig von Ihrer Prozessorgeschwindkeit und wird für einen "
                     "durchschnittlichen Prozessor auf ganz grob ca. "_w1252);
    text += intToStr(estimatedSeconds(i_comparisons));
    text += " Sekunden geschätzt, kann aber auch deutlich kürzer oder länger sein.\n\n"_w1252;
    return text;
}

std::string longImportText(std::uint64_t i_comparisons)
{
    // The limits are tested from the highest down, and a count equal to a limit falls into the
    // milder case: 600,000,000 still gets an estimate and a choice, 600,000,001 only the refusal.
    if (i_comparisons > tooLongImportComparisons) {
        std::string text(veryLargeFiles);
        text += comparisonsText;
        text += "In diesem Fall ist mindestens eine der Dateien wahrscheinlich aber beide deutlich zu groß!\n\n"
                "Der Importvorgang würde in diesem Fall sehr lange dauern und kann daher nicht durchgeführt werden. "
                "Er wird daher abgebrochen!"_w1252;
        return text;
    }
    if (i_comparisons > veryLongImportComparisons) {
        std::string text(veryLargeFiles);
        text += comparisonsText;
        text += "In diesem Fall ist mindestens eine der Dateien wahrscheinlich aber beide sehr, sehr groß! Der "
                "Importvorgang wird in diesem Fall lange dauern.\n\n"_w1252;
        text += estimateText(i_comparisons);
        text += progressText;
        text += "\n\nBitte wählen Sie, ob Sie den Import dennoch starten möchten oder den Vorgang abbrechen "
                "möchten."_w1252;
        return text;
    }
    std::string text("Sie sind dabei eine große Importdatei in eine große Kalenderdatei zu importieren!\n\n"_w1252);
    text += comparisonsText;
    text += "In diesem Fall ist mindestens eine der Dateien wahrscheinlich aber beide sehr groß! Der Importvorgang "
            "könnte in diesem Fall etwas länger dauern.\n\n"_w1252;
    text += estimateText(i_comparisons);
    text += progressText;
    return text;
}

constexpr std::string_view externImportBackground =
    "Wenn Sie \"extern\", d.h. in einem anderen Programm wie z.B. Ihrem Internet-Browser oder Ihrer "
    "Email-Software, eine ICAL-Datei doppelt anklicken oder öffnen, so startet das Betriebssystem Zandrel mit "
    "dieser Datei. Dabei legt das andere Programm die Datei unter Umständen zuvor im Verzeichnis für temporäre "
    "Dateien ab. "
    "Wenn Sie dem Import zustimmen, werden die Termine der Datei in Ihren Kalender importiert, und eine solche "
    "temporäre Datei wird nach dem Import wieder gelöscht. "
    "Eine temporäre Datei wird in der Regel dann angelegt, wenn die zu importierende Datei auf einem Server "
    "liegt, wie beim Import aus einem Internet-Browser heraus."_w1252;

std::string externImportText(const std::string& i_filePath)
{
    std::string text = applicationNameStr + " wurde aufgerufen mit dem Argument\n";
    // The call as the registered open command makes it: one blank between the option and the file.
    text += inQuotes("-i " + i_filePath) + ",\n";
    text += "um die Termine dieser Datei in den Kalender zu importieren.\n\n"
            "Wenn Sie den Aufruf selbst ausgelöst haben und die Termine importieren möchten, so wählen Sie bitte "
            "\"Importieren\", andernfalls \"Abbrechen\".\n\n\n\nHintergrund-Information:\n"_w1252;
    text += externImportBackground;
    return text;
}

}  // namespace

int askContinueLongImport(std::uint64_t i_comparisons)
{
    const std::string text = longImportText(i_comparisons);
    if (i_comparisons > tooLongImportComparisons) {
        // Without a second button and without cancelling, the box can only be acknowledged. Its
        // one button is the first, so acknowledging the refusal gives the same 6 that means start
        // in the other two boxes.
        return askWithoutCheckBox("Der Importvorgang wird zu lange dauern und wird daher abgebrochen!", text, 1024,
                                  720, " Import abbrechen und zurück zur Hauptansicht "_w1252, "", false, false, 0);
    }
    if (i_comparisons > veryLongImportComparisons) {
        return askWithoutCheckBox("Der Importvorgang wird lange dauern. Wollen Sie das wirklich?", text, 1024, 720,
                                  "Import dennoch starten", "Import abbrechen", false, true, 0);
    }
    return askWithoutCheckBox(
        "Der Importvorgang könnte etwas länger dauern, siehe Fortschrittsanzeige in Statusleiste."_w1252, text,
        1024, 720, "Import starten", "Import abbrechen", false, true, 0);
}

bool confirmLongImport(std::uint64_t i_comparisons)
{
    if (i_comparisons <= longImportComparisons)
        return true;
    // The second condition is needed because the refusal box also answers 6. It has to stand after
    // the call: tested first, it would skip the box and refuse without telling the user why.
    return askContinueLongImport(i_comparisons) == IDYES_MBRESULT && i_comparisons <= tooLongImportComparisons;
}

int askConfirmExternImport(const std::string& i_filePath)
{
    // Mode 0 stores the tick only with "Importieren"; a tick followed by "Abbrechen" is dropped,
    // so refusing a file can't make later ones import without a question. The setting isn't tested
    // here, so the caller must do that before the call.
    return askSwitchableHint("Bestätigung für extern ausgelösten Import von Events"_w1252,
                             externImportText(i_filePath), 900, 650, "Importieren", "Abbrechen",
                             "Bei extern ausgelöstem Import künftig ohne Rückfrage direkt importieren"_w1252,
                             CfgVars::doConfirmImportsInitiatedByExtern, 0);
}

/*
 * Asks before the window goes to the tray or the program ends, and tells the user what happens to
 * the reminders that were stopped. The three functions differ in texts, size and flag, but all go
 * through askSwitchableHint, which is given the setting that belongs to the box. The two questions
 * turn its result into a bool for the caller, who does the hiding or quitting; the hint has no
 * result.
 */
#include "messages/TrayAndExitQuestions.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/MiscTexts.h"

#include <string_view>

namespace {

// The blanks are part of the label, as in the other padded button texts here.
constexpr std::string_view cancelButton = "  Abbrechen  ";
constexpr std::string_view dontShowAgainText = "Diese Meldung nicht mehr zeigen";

// The desktop's panel holds the tray, where Windows has its taskbar.
constexpr std::string_view moveToSysTrayText =
    "Das Programm wird jetzt minimiert und in den Hintergrund verschoben und erscheint danach nur noch im "
    "System Tray, dem Infobereich der Kontrollleiste.\n\n"
    "Erinnerungen an fällige Termine werden auch weiterhin vom System Tray aus angezeigt.\n\n"
    "Solange das Programm im Hintergrund läuft, kann es nicht ein zweites Mal gestartet werden: Der Schutz "
    "vor mehreren gleichzeitig laufenden Programmen verhindert, dass zwei Programme in dieselbe "
    "Kalenderdatei schreiben.\n\n"
    // Alt+F4 is the window manager's close here, which hides to the tray like the close box.
    "Um das Programm ganz zu beenden, verwenden Sie im Menü \"Datei\" den Eintrag zum normalen Beenden "
    "(Strg+Q) oder den Eintrag an letzter Position (Strg+Umsch+Q). Danach erfolgen KEINE "
    "Erinnerungen mehr.\n\n"
    "Was die Schließen-Schaltfläche des Fensters bewirkt, stellen Sie unter Extras \\ Optionen \\ Starten, "
    "Beenden und Pfade ein."_w1252;

// Names the tray as the alternative, so that a user who wants to keep the reminders can cancel and
// take that way instead.
constexpr std::string_view quitProgramText =
    "Das Programm wird jetzt beendet.\n\n"
    "DANACH SIND KEINE ERINNERUNGEN AN FÄLLIGE TERMINE MEHR MÖGLICH!\n\n"
    "Wenn Sie das Programm stattdessen in den System Tray verschieben möchten, damit Erinnerungen weiter "
    "angezeigt werden, wählen Sie im Menü \"Datei\" den Eintrag \"Sichtbares Fenster schließen  "
    "(Erinnerungen weiter möglich vom System Tray aus)\" oder drücken Sie Strg+W.\n\n"
    "Was die Schließen-Schaltfläche des Fensters bewirkt, stellen Sie unter Extras \\ Optionen \\ Starten, "
    "Beenden und Pfade ein."_w1252;

constexpr std::string_view remindersAbortedText =
    "Die Anzeige weiterer Erinnerungen wird zunächst abgebrochen!\n\n"
    "Die übrigen fälligen Erinnerungen können Sie sich später mit dem Menüeintrag \"Extras/Fällige "
    "Erinnerungen anzeigen\" oder mit Strg+Umschalt+E anzeigen lassen. Andernfalls erscheinen sie "
    "spätestens beim nächsten Programmstart.\n\n"
    "Bereits erfolgte Erinnerungen können Sie wieder einschalten: Markieren Sie die Events und wählen Sie "
    "\"Bearbeiten/Erinnerung/Erinnerung EIN\" oder im Kontextmenü \"Erinnerung/Erinnerung EIN\"."_w1252;

}  // namespace

bool askMoveToSysTray()
{
    // With the hint switched off the answer has to be true: false would mean a refusal, and the
    // window could no longer be hidden by this way.
    if (!CfgVars::doShowSysTrayHint)
        return true;
    // Only IDYES_MBRESULT counts as consent; any other result makes the answer false.
    return askSwitchableHint("   Sichtbares Fenster schließen und in den System Tray verschieben"_w1252,
                             moveToSysTrayText, 980, 720, "In Hintergrund verschieben", cancelButton,
                             dontShowAgainText, CfgVars::doShowSysTrayHint, 2) == IDYES_MBRESULT;
}

bool askQuitProgram()
{
    // Unlike askMoveToSysTray there is no look at the setting first, so a call made while
    // doShowExitHint is off still reaches askSwitchableHint.
    return askSwitchableHint("   Programm beenden  (KEINE Erinnerungen mehr möglich)"_w1252, quitProgramText, 950, 600,
                             "    Beenden    ", cancelButton, dontShowAgainText, CfgVars::doShowExitHint,
                             2) == IDYES_MBRESULT;
}

void showRemindersAbortedHint()
{
    // The result is dropped, since there is nothing left to decide: the showing has already been
    // stopped when this is called.
    askSwitchableHint("   Anzeige weiterer Erinnerungen wird abgebrochen", remindersAbortedText, 800, 560,
                      "      OK      ", cancelButton, hintNotAgainCheckBoxStr,
                      CfgVars::doShowAlarmAbortHint, 2);
}

/*
 * Explains the reminder dialog in up to three message boxes, shown one after the other. The long
 * texts are constants, and showPart gives each box the same size and a single button. The first
 * box decides whether the rest follow: a no or a cancel there ends the row, while after it the
 * second and third boxes both appear.
 */
#include "messages/ReminderDialogInfo.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <string_view>

namespace {

constexpr std::string_view part1Title = "Hinweise zum Erinnerungsdialog, Teil 1";
constexpr std::string_view part2Title = "Hinweise zum Erinnerungsdialog, Teil 2";

// Describes when "NEIN, nicht mehr" deletes a timed reminder: only when its time has passed. For
// example, an event moved to next week before the dialog is answered keeps its reminder. The text
// has to change together with that behaviour.
constexpr std::string_view reminderKindsText =
    "Hinweis 1: Zandrel bietet Ihnen die Möglichkeit, 2 Arten von Erinnerungen jeweils einzeln oder auch "
    "gleichzeitig zu nutzen:\n\n"
    "a) Die regelmäßige, zeitbasierte Erinnerung: Sie erfolgt um die eingestellte Vorlaufzeit vor dem Beginn des "
    "Events.\n\n"
    "b) Die Erinnerung beim nächsten Start (\"nextStart\"): Sie wählen sie in einem angezeigten "
    "Erinnerungsdialog, und sie erfolgt beim nächsten Start von Zandrel.\n\n"
    "Wenn Sie in einem Erinnerungsdialog \"NEIN, nicht mehr\" wählen, so wird die zeitbasierte Erinnerung nur "
    "dann gelöscht, wenn ihr Zeitpunkt in der Vergangenheit liegt.\n\n"
    "Eine noch aktive zeitbasierte Erinnerung in der Zukunft kann es dabei in zwei Fällen geben:\n\n"
    "(a) Sie haben den Beginn des Events über \"Bearbeiten\" verschoben, bevor Sie den Erinnerungsdialog "
    "beantwortet haben, so dass der neue Erinnerungszeitpunkt in der Zukunft liegt.\n\n"
    "(b) Das Event ist ein Serientermin, der noch weitere Teiltermine hat, deren Erinnerungen in der Zukunft "
    "liegen.\n\n"
    "In beiden Fällen bleibt die zeitbasierte Erinnerung auch nach \"NEIN, nicht mehr\" erhalten, damit Sie an "
    "den neuen Termin bzw. an die weiteren Teiltermine erinnert werden."_w1252;

// Holds hints 2 to 5; hint 1 stands in the text before and hint 6 in the one after. A hint added
// here shifts the number in editFromReminderText.
constexpr std::string_view reminderDialogText =
    "Hinweis 2: Wenn die Texte aus dem Betreff- und Notizenfeld insgesamt sehr lang sind und/oder Sie eine sehr "
    "große Schriftgröße gewählt haben, dann können die Texte im Erinnerungsdialog aus Platzgründen evtl. nicht in "
    "voller Länge angezeigt werden. Den vollständigen Text sehen Sie im Event-Eingabedialog, den Sie mit dem "
    "Button \"Bearbeiten\" öffnen.\n\n"
    "Hinweis 3: Die Zeitangabe \"Stand\" in der rechten oberen Ecke des Erinnerungsdialogs nennt den Zeitpunkt, zu "
    "dem der Abstand bis zum Beginn des Events berechnet wurde. Bei Events mit Uhrzeit ist dieser Abstand "
    "minutengenau, bei Events ohne Uhrzeit in ganzen Tagen angegeben. Bei heutigen Events ohne Uhrzeit entfällt "
    "die Angabe.\n\n"
    "Hinweis 4: Mit der Checkbox links unten oder mit der ESC-Taste beenden Sie die Anzeige aller fälligen "
    "Erinnerungen bis zum nächsten Programmstart. Mit dem Menüeintrag \"Extras \\ Fällige Erinnerungen "
    "anzeigen\" (Strg+Umsch+E) lassen Sie sich die Erinnerungen jederzeit wieder anzeigen.\n\n"
    "Hinweis 5: Welcher Button bei der Frage, ob erneut erinnert werden soll, vorbelegt ist, und wie groß die "
    "Schrift der Erinnerungstexte ist, stellen Sie unter \"Extras \\ Optionen \\ Erinnerungen\" ein."_w1252;

// Has a box of its own, the last one, whose answer becomes the result of the whole row.
constexpr std::string_view editFromReminderText =
    "Hinweis 6: Wenn Sie direkt vom Erinnerungsdialog aus über den Button \"Bearbeiten\" Änderungen an dem Event "
    "vornehmen, dessen Erinnerung gerade angezeigt wird, so werden die vorgenommenen Änderungen nach Schließen "
    "des Event-Eingabedialogs im aufrufenden Erinnerungsdialog nicht sichtbar sein.\n\n"
    "Der Erinnerungsdialog zeigt das Event immer so, wie es zum Zeitpunkt der Erinnerung war. Ihre Änderungen "
    "sind aber gespeichert und werden in der Kalenderansicht und bei der nächsten Erinnerung angezeigt."_w1252;

// The empty second label leaves the box with one button.
int showPart(std::string_view i_title, std::string_view i_text, std::string_view i_button)
{
    return askWithoutCheckBox(i_title, i_text, 980, 735, i_button, "", false, false, 0);
}

}  // namespace

int showAlarmDialogInfo()
{
    const int first = showPart(part1Title, reminderKindsText, "Weiter zu Teil 2");
    // Both values are passed on unchanged, so the caller can tell a row ended early by them. Any
    // other answer leads on to the next part.
    if (first == IDNO_MBRESULT || first == IDCANCEL_MBRESULT)
        return first;
    // The answer is not looked at, so closing this box still brings up the last one.
    showPart(part2Title, reminderDialogText, "Weiter zu Teil 3");
    return showPart(part2Title, editFromReminderText, "      OK        ");
}

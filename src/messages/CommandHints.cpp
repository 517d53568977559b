/*
 * Holds the longer hints that accompany single commands: the ways to enter a new event, the import
 * mark that hides a yellow highlight, and the deletion of an event's original time zone. The fixed
 * wording stands in constants, and the functions add what depends on screen, fonts or number of
 * events before they open a box. Two of the hints can be switched off by a check box, one bound
 * directly to its setting and the other to a copy that confirmDelOrigTimeZoneNote stores only on
 * consent.
 */
#include "messages/CommandHints.h"

#include "messages/DialogFontSizes.h"
#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"

#include <cstdlib>
#include <span>
#include <string_view>

namespace {

// Ends in a blank line, so newEventInputWaysText appends the first way without a separator.
constexpr std::string_view inputWaysIntro =
    "Wenn Sie einen neuen Termin eingeben möchten, gibt es in der KALENDERANSICHT folgende Möglichkeiten, dies "
    "zu erreichen:\n\n"_w1252;

// The numbers are part of the wording, so a way added or moved means renumbering the others. The
// comma after each _w1252 matters too: adjacent literals merge, and without it two ways would
// become one entry.
constexpr std::string_view inputWays[] = {
    "1. Doppelklick auf eine freie Stelle in der Zeile des Tages (ein Doppelklick auf ein Event öffnet dagegen "
    "dieses Event)."_w1252,
    "2. Rechtsklick in die Zeile des Tages und im Kontextmenü den Eintrag \"Neues Event eingeben\" wählen."_w1252,
    "3. Einfacher Klick auf ein Datum in der Datumsspalte, um es vorzumerken, danach Rechtsklick an beliebiger "
    "Stelle und im Kontextmenü den Eintrag \"Neues Event eingeben\" wählen."_w1252,
    "4. Über das Hauptmenü, wie Sie es gerade getan haben: Nach diesem Hinweis wird das heutige oder das "
    "ausgewählte Datum vorbelegt."_w1252,
    "5. Doppelklick auf ein Datum im Navigationsbereich links."_w1252,
};

constexpr std::string_view listViewWay =
    "In der LISTENANSICHT hängt das vorbelegte Datum davon ab, wo Sie doppelklicken: Im Datumsbereich wird dieses "
    "Datum vorbelegt, auf einem Event wird das Event geöffnet, und im freien Bereich rechts neben einem Event-Text "
    "wird das heutige Datum vorbelegt."_w1252;

// Starts in the middle of a sentence; showImportMarkHidesHighlightHint puts the subject and verb
// in front.
constexpr std::string_view importMarkText =
    "noch eine orange Importmarkierung. Die gelbe Markierung wird daher erst nach dem nächsten Programmstart "
    "sichtbar.\n\n"
    "Sie können die Importmarkierung aber auch sofort entfernen, mit \"Bearbeiten -> Importierte Events -> "
    "Entfernen der orangenen Import-Markierungen\". Dieser Befehl wirkt auf die ausgewählten Events und ist daher "
    "nur verfügbar, solange Events ausgewählt sind.\n\n"
    "Mit \"Bearbeiten -> Importierte Events -> Zuletzt importierte Events anzeigen\" lassen Sie sich alle "
    "importierten Events anzeigen. Diese können Sie dann gemeinsam auswählen, um ihre Importmarkierungen zu "
    "entfernen oder eine andere Operation auf sie anzuwenden."_w1252;

// Point 3 quotes the check box label that showDelOrigTimeZoneNoteInfo passes, so the two have to
// be changed together.
constexpr std::string_view delTimeZoneNoteText =
    "Bei importierten Events, deren Uhrzeit ursprünglich in einer anderen Zeitzone angegeben war, wandelt Zandrel "
    "diese Uhrzeit beim Import in die korrespondierende Uhrzeit der lokalen Zeitzone Ihres Computers und zeigt "
    "Ihnen danach in den Uhrzeitfeldern immer diese lokale Uhrzeit an.\n\n"
    "Dabei kann sich auch das Datum um einen Tag verschieben.\n\n"
    "Die ursprüngliche Zeitzone des Events merkt sich Zandrel und zeigt sie zusammen mit der Uhrzeit in dieser "
    "Zeitzone als grauen Hinweis an, je nach Eingabemodus über den Datumsfeldern oder unten im Dialog, sowie auf "
    "der Seite \"Details\". Ändern Sie die Uhrzeit, so ändert sich auch die Uhrzeit in der ursprünglichen "
    "Zeitzone.\n\n"
    "Mit der kleinen X-Schaltfläche links neben dem grauen Hinweis löschen Sie diese Information nach dieser "
    "Rückfrage. Anstelle des gelöschten Hinweises können danach andere Hinweise mit geringerer Priorität "
    "erscheinen.\n\n"
    "Bitte beachten Sie:\n\n"
    "1. Das Löschen wird nur wirksam, wenn Sie den Dialog anschließend mit \"OK\" verlassen.\n\n"
    "2. Gelöscht wird nur die Information des gerade geöffneten Events.\n\n"
    "3. Haben Sie \"Diesen Dialog bei KEINEM Event mehr anzeigen\" angekreuzt, so zeigt die Schaltfläche "
    "\"Hinweis-Dialoge wieder anzeigen\" unter Extras \\ Optionen \\ Bestätigungen alle ausgeblendeten "
    "Hinweis-Dialoge wieder an."_w1252;

}  // namespace

std::string newEventInputWaysText(int i_screenHeightPx, int i_msgFontPx, int i_displayFontPx)
{
    // Blank lines between the ways are given up only on a low screen with a large message font:
    // 768 pixels with a font of 16 loses them, 768 with 15 or 800 with 16 keeps them.
    const bool roomBetweenWays = !(i_screenHeightPx < 800 && i_msgFontPx >= 16);
    // Judged by the display font, not the message font, and with other limits: at 899 pixels a
    // display font of 17 costs the blank line and one of 16 does not, while from 900 pixels on it
    // stays whatever the font.
    const bool roomBeforeListView = i_screenHeightPx >= 900 || i_displayFontPx <= 16;
    std::string text(inputWaysIntro);
    text += inputWays[0];
    for (const std::string_view way : std::span(inputWays).subspan(1)) {
        text += roomBetweenWays ? "\n\n" : "\n";
        text += way;
    }
    text += roomBeforeListView ? "\n\n" : "\n";
    text += listViewWay;
    return text;
}

int showNewEventInputWaysHint()
{
    // Windows gives font heights as negative numbers when they mean the character height; std::abs
    // turns either sign into the size that newEventInputWaysText compares with 16.
    return askSwitchableHint("Info zur Eingabe neuer Events",
                             newEventInputWaysText(screenHeightPx, std::abs(getMsgDlgFontHeight()), displayFontHeight),
                             1024, 900, "  WEITER  ", "Abbrechen", "Diesen Hinweis nicht mehr anzeigen",
                             CfgVars::doShowNewEventInputHint, 2);
}

void showImportMarkHidesHighlightHint(int i_eventCount)
{
    // Exactly one event gets the singular. The plural says "some or all" because the count alone
    // does not tell how many of the selected events carry the mark.
    std::string text(i_eventCount == 1 ? "Das ausgewählte Event hat "_w1252
                                       : "Einzelne oder alle der ausgewählten Events haben "_w1252);
    text += importMarkText;
    showHintNotice("Gelbe Hervorhebung wird zunächst nicht sichtbar sein"_w1252, text, 800, 533);
}

int showDelOrigTimeZoneNoteInfo(bool& io_showAgain)
{
    // The check box works on the caller's variable and not on the setting, which leaves it to the
    // caller whether the choice is kept.
    return askSwitchableHint("Info zum Löschen des Hinweises zur Uhrzeit in der ursprüngl. Zeitzone"_w1252,
                             delTimeZoneNoteText, 1024, 720, "Zeitzonen-Infos löschen"_w1252, "Abbrechen",
                             "Diesen Dialog bei KEINEM Event mehr anzeigen", io_showAgain, 2);
}

bool confirmDelOrigTimeZoneNote()
{
    // With the hint switched off the answer is yes without a question, so the caller goes straight
    // on to delete the note.
    if (!CfgVars::doShowDelTzHint)
        return true;
    // A copy takes the check box's change, so that cancelling discards it. Ticking the box and
    // pressing "Abbrechen" returns false with the setting still on; ticking it and confirming
    // returns true and switches the hint off. Were the setting passed directly, a cancelled box
    // could silence the question for later events.
    bool showAgain = CfgVars::doShowDelTzHint;
    if (showDelOrigTimeZoneNoteInfo(showAgain) != IDYES_MBRESULT)
        return false;
    CfgVars::doShowDelTzHint = showAgain;
    return true;
}

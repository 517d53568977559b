/*
 * Shows the explanatory boxes of the program, each built from German text constants held in this
 * file. Five of the six functions hand one title, one text and a width and height to
 * showHintNotice and pass its answer back; the holiday explanation is split over two boxes, and
 * its second box depends on the answer to the first. Nothing is read from the settings, so years,
 * limits and option names quoted in the texts are fixed words that have to be changed by hand when
 * the program's behaviour or its labels change.
 */
#include "messages/InfoHints.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <string_view>

namespace {

// Describes a history of two places, VA and VE. At the start VE is today and VA is empty; after a
// first entry A the pair is today and A, after a second entry B it is A and B, and today has
// dropped out. The distance rule holds for automatic entries only: with 40 visible rows, one that
// lies 20 rows from VE is ignored, one 30 rows away is taken, and a manual one is taken at either
// distance.
constexpr std::string_view dateHistoryText =
    "Ein einfach gehaltener, zweistufiger Datum-Verlauf in Zandre erlaubt es Ihnen, sehr schnell per Hotkey zu den "
    "zwei zuletzt ausgewählten Datums-Positionen im Kalender zurückzugehen oder zwischen ihnen hin und her zu "
    "springen.\n\n"
    "Ein Datum wird automatisch im Verlauf gespeichert:\n"
    "   - nach dem Sprung zu einem absoluten Datum,\n"
    "   - nach dem Sprung zu einem relativen Datum,\n"
    "   - nach dem Sprung zum Enddatum einer relativen Datums- oder einer Zeitspannen-Berechnung,\n"
    "   - nach dem Sprung von der Listenansicht zu einem Event in der Kalenderansicht,\n"
    "   - nach der Eingabe eines neuen Events und\n"
    "   - nach der Bearbeitung eines Events.\n\n"
    "Manuell speichern Sie ein Datum mit Umschalt + linkem Mausklick auf ein Datum der Datumsspalte oder mit "
    "Strg+S.\n\n"
    "Die automatische Speicherung können Sie mit dem Eintrag \"Automatische Speicherung im Verlauf aktivieren\" "
    "im Menü Gehe zu \\ Verlauf-Datum ausschalten.\n\n"
    "Ein neuer Eintrag wird immer zum VE (Verlauf-Ende); das bisherige VE wird dabei zum VA (Verlauf-Anfang). "
    "Ein automatischer Eintrag wird nur übernommen, wenn das Datum mindestens 3/4 der sichtbaren Kalenderhöhe "
    "vom bisherigen VE entfernt liegt; ein manueller Eintrag wird immer übernommen.\n\n"
    "Die Statuszeile zeigt VA und VE an. Beim Programmstart ist VE das heutige Datum; VA ist noch leer und wird "
    "erst nach dem ersten Eintrag angezeigt.\n\n"
    "Das Springen zwischen den Verlauf-Daten ist nur in der Kalenderansicht möglich, das Speichern auch in der "
    "Listenansicht."_w1252;

// The argument rests on the rows before 1 March: 31 for January plus 29 for February give 60 in
// every year while the greyed day is shown. Without it there are 59 in ordinary years and 60 in
// leap years, so the same date moves by one day's place when scrolling from year to year.
constexpr std::string_view feb29Text =
    "Um ein ruhigeres jahrweises Scrollen auf immer gleicher Höhe zu erreichen, wird der 29.02. defaultmäßig auch "
    "dann dargestellt, wenn ein Jahr kein Schaltjahr ist, wenn auch in diesem Fall nur ausgegraut.\n\n"
    "Wenn Sie diese Option abwählen, wird der 29. Februar nur noch in Schaltjahren angezeigt.\n\n"
    "Der Nachteil: Ab März ist dann die Zahl der vorangehenden Tage in Schaltjahren eine andere als in den "
    "übrigen Jahren. Derselbe Tag ändert daher beim jahrweisen Scrollen seine Höhe, und das Scrollen wird "
    "unruhiger.\n\n"
    "Wir empfehlen daher, die Option eingeschaltet zu lassen."_w1252;

// Shared by both holiday boxes, so that they read as two parts of one explanation.
constexpr std::string_view holidaysTitle = "   Infos zur Anzeige von Feiertagen weit zurück in der Vergangenheit"_w1252;

// Explains the colours and the years from which they depend on the chosen state: 1950 for a
// western state or for all states, 1991 for an eastern one. In 1975 a western choice therefore
// gives the green shades, while an eastern choice gives grey. Part 2 builds on the grey display
// introduced here, so this text has to come first.
constexpr std::string_view holidaysPart1Text =
    "Die Farbe von Feiertagen in Zandrel wechselt zwischen dunkelgrün für bundesweite Feiertage oder Feiertage die "
    "im aktiv gewählten Bundesland gesetzlicher Feiertag sind und hellgrün für nicht-gesetzliche Feiertage oder "
    "Feiertage die im aktiv gewählten Bundesland KEIN gesetzlicher Feiertag sind.\n\n"
    "Hellgrün werden auch Tage markiert, die im engeren Sinne keine Feiertage sind, aber eine besondere Bedeutung "
    "haben, wie z.B. die Faschingstage oder der Valentinstag.\n\n"
    "Das aktive Bundesland wählen Sie in den Optionen auf der Seite \"Feiertage & Wochenende\" im Feld "
    "\"Bundesland, dessen gesetzl. Feiertage (FT) dunkelgrün hervorgehoben werden\".\n\n"
    "Die Farben nach Bundesland sind nur in den Jahren sinnvoll, in denen es die Bundesländer gab. Sie werden "
    "daher verwendet:\n"
    "   - für ein westdeutsches Bundesland und für die Auswahl aller Bundesländer ab dem Jahr 1950,\n"
    "   - für ein ostdeutsches Bundesland ab dem Jahr 1991.\n\n"
    "In früheren Jahren werden Feiertage unabhängig vom gewählten Bundesland grau dargestellt."_w1252;

// Its years must agree with those of part 1. Political changes count from the following year,
// which turns May 1949 into 1950 and October 1990 into 1991; that is why the span with western
// states only ends with 1990.
constexpr std::string_view holidaysPart2Text =
    "Wird der Feiertag in der Hauptansicht nur in grau angezeigt, so werden auch keine Bundeslandabhängigkeiten in "
    "den Feiertags-Quickinfos angezeigt, sondern nur Hinweistexte ähnlich den Hinweisen oben.\n\n"
    "Von 1950 bis 1990 nennen die Quickinfos nur westdeutsche Bundesländer, da die Feiertagsregeln der DDR nicht "
    "unterstützt werden.\n\n"
    "Vor 1950 fehlt manchen Feiertagen möglicherweise die historische Grundlage; sie werden trotzdem als "
    "Orientierungsmarken in grau angezeigt.\n\n"
    "Eine exakte historische Genauigkeit ginge zu Lasten von Bedienbarkeit, Wartbarkeit und Geschwindigkeit. "
    "Der Kalender ist daher kein historisches Nachschlagewerk.\n\n"
    "Politische Änderungen innerhalb eines Jahres (Mai 1949, Oktober 1990) wirken sich erst ab dem folgenden Jahr "
    "aus, und die Gründung der Bundesländer wird durch das Stichjahr 1950 angenähert; für einige Bundesländer "
    "(Saarland, Baden-Württemberg) steht dazu in den Feiertags-Quickinfos alter Jahre ein kurzer Hinweis."_w1252;

// The closing advice refers to the second compromise by its number, so the two numbered paragraphs
// cannot be swapped or extended without adapting it. The 450 ms are quoted as the default and do
// not follow what the user has set.
constexpr std::string_view quickInfoText =
    "Zur Frage: Soll ich Quickinfos aktivieren oder deaktivieren?\n\n"
    "Vorteil: Viele zusätzliche Details eines Events erscheinen, sobald Sie die Maus über das Event bewegen, ohne "
    "dass ein Dialog geöffnet werden muss.\n\n"
    "Nachteil: Die Ansicht wird unruhiger, da Quickinfo-Texte auftauchen und wieder verschwinden und die "
    "darunterliegenden Events danach neu gezeichnet werden müssen.\n\n"
    "Es gibt zwei Kompromisse:\n\n"
    "1. Eine eher lange Wartezeit, bevor die Quickinfo angezeigt wird (als Ausgangspunkt die Voreinstellung von "
    "450 ms).\n\n"
    "2. Quickinfos nur, solange die Strg-Taste gedrückt ist (dann mit einer kurzen Wartezeit).\n\n"
    "Beide halten die Ansicht ruhig, und die Details sind trotzdem schnell zur Hand.\n\n"
    "Beim zweiten Kompromiss lassen Sie die Strg-Taste erst los, nachdem die Maus das Event verlassen hat und der "
    "Text verschwunden ist. Andernfalls bleibt der Text stehen, bis Sie in einen freien Bereich der Ansicht "
    "klicken."_w1252;

// The word for three in the introduction counts the numbered paragraphs, so adding or removing one
// means changing it too. The last sentence recommends both options because their benefits differ:
// contrast and preview from the program, saved colour ink from the driver.
constexpr std::string_view blackWhitePrintText =
    "Mit der Option \"Nur schwarz-weiß drucken\" können Sie Ihre Termine in schwarz-weiß drucken.\n\n"
    "Gegenüber der Graustufen-Option Ihres Druckertreibers hat dies drei Vorteile:\n\n"
    "1. Die Option ist schneller erreichbar, ohne weitere Dialoge des Druckertreibers.\n\n"
    "2. Der Kontrast ist höher, denn jede Art von Event, auch Serien und Geburtstage, wird schwarz gedruckt; nur "
    "ausgegraute Events werden heller gedruckt.\n\n"
    "3. Die Seitenansicht zeigt das Ergebnis schon vor dem Druck.\n\n"
    "Die Graustufen-Option des Druckertreibers hat dagegen einen Vorteil: Der Drucker verwendet nur schwarze "
    "Tinte, was die Farbpatronen schont.\n\n"
    "Am besten wählen Sie daher beide Optionen."_w1252;

// Follows an event through import and export. One that arrives with a foreign UID gets a new UID
// and keeps the foreign one in EXTUID; exported with the option ticked it goes out under the
// foreign UID again, unticked under the new one. An event typed in here has an empty EXTUID, so
// its own UID is written in both cases.
constexpr std::string_view uidText =
    "Die UID ist ein eindeutiger Bezeichner, der ein Event eindeutig von anderen unterscheidbar macht.\n\n"
    "Jedes neu eingegebene Event erhält daher eine neue, eindeutige UID.\n\n"
    "Importierte Events bringen dagegen UIDs mit, die von anderer Software erzeugt wurden. Diese enden oft mit dem "
    "Domainnamen des Anbieters, von dem die Daten stammen.\n\n"
    "Beim Import aus einer ICAL-Datei erzeugt Zandrel für jedes Event eine neue UID und bewahrt die UID, mit der "
    "das Event kam, im Feld EXTUID auf. Dort können Sie auch nach ihr suchen, zum Beispiel nach dem Domainnamen "
    "eines Anbieters.\n\n"
    "Bei Events, die Sie in Zandrel selbst eingegeben haben, ist das Feld EXTUID leer.\n\n"
    "Beim Export in eine ICAL-Datei wählen Sie mit der Option \"ExtUid als Uid exportieren\", welches der beiden "
    "Felder als UID geschrieben wird:\n\n"
    "- Angekreuzt wird die EXTUID geschrieben, sofern vorhanden, also die ursprüngliche UID. Das ist die richtige "
    "Wahl, wenn die exportierten Events in Web-Plattformen oder Apps verwendet werden, die die Events an ihrer "
    "ursprünglichen UID wiedererkennen sollen.\n\n"
    "- Nicht angekreuzt wird die UID von Zandrel geschrieben. Das ist die richtige Wahl für Sicherungen, die "
    "später wieder in Zandrel importiert werden sollen.\n\n"
    "Im Zweifelsfall lassen Sie die Option angekreuzt."_w1252;

}  // namespace

int showDateHistoryInfo()
{
    return showHintNotice("Info zum Datum-Verlauf", dateHistoryText, 1050, 860);
}

int showFeb29DisplayHint()
{
    return showHintNotice("   Hinweis zur Anzeige des 29. Februar", feb29Text, 750, 500);
}

// Runs the two boxes one after the other; the caller gets a single answer and cannot tell from the
// function alone which box gave it.
int showHolidaysFarPastInfo()
{
    // Uses askWithoutCheckBox because this box needs its own button label, which announces that a
    // second part follows.
    const int part1 =
        askWithoutCheckBox(holidaysTitle, holidaysPart1Text, 980, 780, "Weiter zu Teil 2", "", false, false, 2);
    // Any answer other than these two leads on to part 2, not just that of the continue button.
    if (part1 == IDNO_MBRESULT || part1 == IDCANCEL_MBRESULT)
        return part1;
    return showMsgBoxDialog(holidaysTitle, holidaysPart2Text, 1050, 835, true, false, NORMAL_MBKIND);
}

int showQuickInfoInfo()
{
    return showHintNotice("   Information zu den Quickinfos", quickInfoText, 950, 770);
}

int showBlackWhitePrintInfo()
{
    // The title contains a letter outside ASCII and so needs the conversion. Plain ASCII has the
    // same bytes in Windows-1252, which is why titles such as that of the date history do without
    // it.
    return showHintNotice("Info zum Schwarz-Weiß-Druck"_w1252, blackWhitePrintText, 870, 650);
}

int showUidInfo()
{
    return showHintNotice("Information über die Felder \"UID\" und \"EXTUID\""_w1252, uidText, 970, 725);
}

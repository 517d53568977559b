/*
 * Builds and shows the German message that refuses a start or end time lying in a clock change.
 * The text is joined from a fixed opening, the zone name, the explanation with the switch period,
 * the entered time and, for the doubled hour, a note on a workaround. The kind number alone picks
 * the wording, through two tests that split it into skipped or doubled hour and into start or end.
 * Several pieces are fragments of sentences, so their order and their outer blanks matter.
 */
#include "messages/SummerTimeInputMsg.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/SysZoneInfo.h"
#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

#include <string_view>

namespace {

constexpr std::string_view deadTimeTitle = "Das Event beginnt oder endet in \"toter Zeit\" während Zeitumschaltung"_w1252;
// The blank at the end belongs to the title.
constexpr std::string_view doubledTimeTitle =
    "Das Event beginnt oder endet in einem zweimal durchlaufenden Zeitraum während einer Zeitumschaltung! "_w1252;

// Ends in mid-sentence: switchPeriodText appends "Startzeit" or "Endezeit" straight after the
// closing blank, so a changed ending has to fit both words. The same holds for doubledTimeText.
constexpr std::string_view deadTimeText =
    "In dieser Zeitzone gibt es beim Umschalten von Winterzeit auf Sommerzeit Zeiträume, die nur \"auf dem "
    "Papier\" existieren, die aber in der Praxis niemals durchlaufen werden, weil in diesen Zeiträumen wegen "
    "einer Zeitumschaltung die Zeit einen Sprung über den Umstellungszeitraum hinweg macht!\n\n"
    "Die Eingabe einer "_w1252;

constexpr std::string_view doubledTimeText =
    "In dieser Zeitzone gibt es beim Zurückschalten von Sommerzeit auf Winterzeit Zeiträume, die zweimal "
    "durchlaufen werden, weil wegen einer Zeitumschaltung die Zeit nach Erreichen des Umschaltzeitpunktes "
    "zurückgeschaltet wird und der Zeitraum nochmal durchlaufen wird.\n\n"
    "Die Eingabe einer "_w1252;

// Appended for kinds 2 and 3 only: a skipped hour has no first or second pass that the user could
// note down.
constexpr std::string_view dragTrickNote =
    "\n\n\nHINWEIS: Wenn Sie sich ganz sicher sind, dass Sie trotz der Zweideutigkeit einen Termin eingegeben "
    "wollen, der im zweimal durchlaufenen Bereich beginnt oder endet, so könnten Sie sich evtl. eines Tricks "
    "bedienen: Geben Sie das Event am folgenden Tag ein und ziehen Sie es danach mit der Maus auf den Tag der "
    "Zeitumschaltung.\n\n"
    "Davon wird aber dringend abgeraten! Wenn Sie es dennoch tun, so vermerken Sie bitte im Notizfeld des "
    "Events, ob es im ersten oder im zweiten Durchlauf des doppelten Zeitraums beginnt bzw. endet, denn aus "
    "der Uhrzeit allein geht das nicht hervor.\n\n"
    "Jede spätere Änderung des Events, bei der es im Umschaltzeitraum bleibt, wird ebenfalls abgelehnt: Sie "
    "müssen den Trick dann jedes Mal wiederholen."_w1252;

bool isDoubledHour(int i_kind)
{
    // A number outside 0 to 3 falls on the side of the skipped hour.
    return i_kind == 2 || i_kind == 3;
}

bool isStartTime(int i_kind)
{
    // A number outside 0 to 3 gets the wording for the end time, so together with isDoubledHour it
    // reads like kind 1.
    return i_kind == 0 || i_kind == 2;
}

// The zones by the names the system gives them ("Europe/Berlin"): the user knows no other.
std::string zoneNameText()
{
    // With the home zone forced, the name comes from the home rule's id, because the zone the
    // computer reports may be another one.
    if (CfgVars::doAlwaysUseHomeTimeZone)
        return "Der Name der Heimat-Zeitzone des Computers lautet: " + inQuotes(getSysZoneName(homeZoneRule.tzidStr)) +
               ".\n\n";
    return "Der vom Betriebssystem gelieferte Name der Zeitzone lautet: " + inQuotes(getCompTimeZoneName()) + ".\n\n";
}

std::string switchPeriodText(const DstInputTexts& i_texts, int i_kind)
{
    // Kind 3 gives "Endezeit innerhalb des zweimal durchlaufenen Zeitraums von ... wäre daher
    // nicht eindeutig", kind 0 gives "Startzeit innerhalb des Zeitraums von ... wird deshalb von",
    // each followed by the program name.
    std::string text(isDoubledHour(i_kind) ? doubledTimeText : deadTimeText);
    text += isStartTime(i_kind) ? "Startzeit" : "Endezeit";
    text += isDoubledHour(i_kind) ? " innerhalb des zweimal durchlaufenen Zeitraums von "
                                  : " innerhalb des Zeitraums von ";
    text += i_texts.range + " Uhr am " + i_texts.date;
    text += isDoubledHour(i_kind) ? " wäre daher nicht eindeutig und wird deshalb von "_w1252 : " wird deshalb von ";
    text += applicationNameStr + " verhindert!";
    return text;
}

std::string enteredTimeText(const DstInputTexts& i_texts, int i_kind)
{
    std::string text = isStartTime(i_kind) ? "\n\nDenn der Startzeitpunkt " : "\n\nDenn der Endezeitpunkt ";
    text += i_texts.time;
    text += " Uhr, den Sie für das bearbeitete Event eingegeben haben, liegt in einer solchen "_w1252;
    text += isDoubledHour(i_kind) ? "zweimal durchlaufenen und daher nicht eindeutigen Zeitspanne während einer "
                                    "Umschaltung von Sommerzeit zu Winterzeit"_w1252
                                  : "\"toten\" Zeitspanne während einer Umschaltung von Winterzeit zu Sommerzeit"_w1252;
    text += " und kann daher nicht übernommen werden.\n\nBitte korrigieren Sie Ihre Eingabe!"_w1252;
    return text;
}

}  // namespace

int showDstAmbiguousOrDeadTimeMsg(const DstInputTexts& i_texts, int i_kind)
{
    std::string text = "Dieser Computer wird in einer Zeitzone mit Sommer-Winterzeit-Umschaltung betrieben.\n";
    text += zoneNameText();
    text += switchPeriodText(i_texts, i_kind);
    text += enteredTimeText(i_texts, i_kind);
    if (isDoubledHour(i_kind))
        text += dragTrickNote;
    // The title is chosen by the same test as the text, so the two cannot speak of different
    // switches.
    return showHintNotice(isDoubledHour(i_kind) ? doubledTimeTitle : deadTimeTitle, text, 960, 675);
}

/*
 * Asks how private events are to be exported and hands the box's answer back unchanged. The text
 * is put together from fragments chosen by the export kind and, for kind 0, by whether hidden
 * events lie in the shown period. The fragments are parts of running sentences, so changing one
 * means reading the joined result for each kind.
 */
#include "messages/ExportQuestions.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"

#include <string>
#include <string_view>

namespace {

// Numbers of texts in the StringMgr store, from which the title is built.
constexpr int hiddenEventsWarningText = 159;
constexpr int privateDetailsQuestionText = 160;
constexpr int allEventsTrigger = 1;

// The last sentence stays open here; privateDetailsText finishes it with advice that depends on
// the export kind.
constexpr std::string_view choicesText =
    "\n\nWählen Sie daher \"KEINE EVENT-DETAILS\" (empfohlener Default), wenn bei privaten Events nur ein "
    "Standard-Text wie \"Privater Termin\" oder \"Privater Geburtstag\" exportiert werden soll. Auch Ortsangaben "
    "und Notizen werden in diesem Fall NICHT exportiert.\n"
    "Wählen Sie dagegen \"AUCH EVENT-DETAILS\", wenn Sie sicher sind, dass Sie auch alle Details Ihrer privaten "
    "Events exportieren wollen d.h. den Original-Betreff und auch Ortsangaben und Notizen.\n\n"
    "Wenn Sie dagegen private Events ÜBERHAUPT NICHT exportieren wollen, "_w1252;

// Starts in mid-sentence, after the word for "deactivate" that privateDetailsText puts before it.
constexpr std::string_view switchOffText =
    "die Anzeige verborgener Events und starten Sie im Anschluss einen erneuten Exportvorgang.\n\n"
    "Zum Deaktivieren drücken Sie die Tasten Strg + Umschalt + V oder wählen im Menü \"Ansicht\" den Eintrag "
    "\"Verborgene / hervorgehobene / ausgegraute Events\", und dann wählen Sie \"Auch verborgene Events "
    "anzeigen\" ab."_w1252;

// The result is an adjective placed before "Events". Kinds 0 and 3 share one, and whereHidden
// tells them apart later; an unknown kind leaves the place empty.
std::string_view whichEvents(int i_trigger)
{
    switch (i_trigger) {
    case 0:
    case 3:
        return "angezeigte";
    case 1:
        return "alle insgesamt vorhandenen";
    case 2:
        return "selektierte";
    default:
        return "";
    }
}

// Each result closes the sentence, so the caller adds no full stop. Kind 3 always gets its
// limiting clause, whatever the flag says, while kind 0 gets one only when the flag is false.
std::string_view whereHidden(int i_trigger, bool i_inShownPeriod)
{
    if (i_trigger == 3)
        return ", sofern sich solche in dem von Ihnen gewählten Anzeigezeitraum befinden."_w1252;
    if (i_trigger == 0 && !i_inShownPeriod)
        return ", sofern sich solche im Zeitraum der aktuellen Bildschirmansicht befinden."_w1252;
    return ".";
}

std::string privateDetailsText(int i_trigger, bool i_inShownPeriod)
{
    const bool allEvents = i_trigger == allEventsTrigger;
    std::string text("Sie möchten "_w1252);
    text += whichEvents(i_trigger);
    text += " Events exportieren, ";
    text += allEvents ? "aber es gibt verborgene Events unter den vorhandenen Events."
                      : "aber Sie haben die Anzeige verborgener Events aktiviert.";
    text += " Damit würden auch verborgene Events mit exportiert"_w1252;
    text += whereHidden(i_trigger, i_inShownPeriod);
    text += choicesText;
    // An export of all events takes hidden ones along even when they are not displayed, so
    // switching the display off is not enough. That text therefore sends the user to another
    // export function, whereas the other kinds only need to cancel, switch off and export again.
    text += allEvents ? "dann dürfen Sie die Funktion \"Export aller Events insgesamt\" nicht nutzen. Stattdessen "
                        "können Sie eine der anderen Export-Funktionen verwenden, die nur die angezeigten oder "
                        "selektierten Events exportieren.\n\nDeaktivieren Sie davor aber "_w1252
                      : "dann wählen Sie \"Export abbrechen\", deaktivieren Sie dann "_w1252;
    text += switchOffText;
    return text;
}

// The warning line is left out where a dense screen has no room for the longer title.
std::string privateDetailsTitle()
{
    const StringMgr& texts = theStringMgr();
    if (screenDpiX > 155)
        return "  " + std::string(texts.getStr(privateDetailsQuestionText));
    return "  " + std::string(texts.getStr(hiddenEventsWarningText)) + "  " + texts.getStr(privateDetailsQuestionText);
}

}  // namespace

int askExportPrivateDetails(int i_trigger, bool i_inShownPeriod)
{
    // The advice for all events is longer and needs the taller box.
    return showMsgBoxWithDontShowAgain(privateDetailsTitle(), privateDetailsText(i_trigger, i_inShownPeriod), 900,
                                       i_trigger == allEventsTrigger ? 685 : 620, "KEINE Event-Details",
                                       "AUCH Event-Details", "Export Abbrechen", true);
}

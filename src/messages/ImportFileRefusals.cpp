/*
 * Tells the user why an import file can't be taken as it is. Three of the cases are plain notices
 * that return nothing, so the caller must end the import; the missing iCal version is a question
 * whose answer decides. The time zone notices are built around the file name and end with the same
 * sentence.
 */
#include "messages/ImportFileRefusals.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <string_view>

namespace {

constexpr std::string_view oldQzvFormatText =
    "Die zu importierende QZV-Datei hat eine alte Datenformatversion, so dass sie zunächst nicht direkt "
    "importiert werden kann.\n\n"
    "Bitte wandeln Sie die Datei zuerst in das aktuelle Datenformat um. Öffnen Sie sie dazu über das Menü\n"
    "\"Datei \\ Öffnen - einer vorhandenen Kalenderdatei\".\n\n"
    "Beim Öffnen wird die Datei automatisch in das aktuelle Datenformat umgewandelt.\n\n"
    "Danach ist auch ein direkter Import dieser Datei möglich.\n\n"
    "Ein Import mit gleichzeitiger Umwandlung ist dagegen nicht möglich und wird daher hier abgebrochen."_w1252;

constexpr std::string_view icalWithoutVersionText =
    "Die ICAL-Datei, die Sie importieren möchten, hat keine Angabe zur verwendeten ICAL-Version!\n\n"
    "Die Angabe der Version ist im ICAL-Format vorgeschrieben. Sie wird benötigt, um zu prüfen, ob die Datei "
    "die erforderliche Mindestversion hat.\n\n"
    "Daten einer zu alten Version könnten falsch importiert werden oder sogar Ihre Kalenderdatei beschädigen.\n\n"
    "Wählen Sie daher \"ABBRUCH (EMPFOHLEN)\", um den Import wie empfohlen abzubrechen, andernfalls "
    "\"Dennoch importieren\"."_w1252;

constexpr std::string_view notImportedText = "Die Termine dieser Datei können deshalb nicht importiert werden!"_w1252;

}  // namespace

void showOldQzvImportFormatMsg()
{
    showHintNotice("Direkter Import ist wegen alter Datenformatversion nicht möglich!"_w1252, oldQzvFormatText, 700,
                   480);
}

bool askImportIcalWithoutVersion()
{
    // The first button, answer 6, is the refusal here and the second, 7, the import. Testing for
    // IDNO_MBRESULT turns both 6 and 2 into false, so Escape can't start an import; a test for
    // IDYES_MBRESULT would reverse the meaning of the buttons.
    return askWithoutCheckBox("Fehlerhafte ICAL-Datei ohne Angabe der ICAL-Version", icalWithoutVersionText, 800,
                              533, "   ABBRUCH (EMPFOHLEN)   ", "  Dennoch importieren  ", true, true,
                              0) == IDNO_MBRESULT;
}

void showIcalBadVTimezoneMsg(const std::string& i_fileName)
{
    // The name goes in unconverted, so it must already be Windows-1252 like the rest of the text.
    std::string text = "Die ICAL-Datei " + i_fileName + "\n";
    text += "enthielt eine fehlerhafte VTIMEZONE - Spezifikation!\n\n";
    text += notImportedText;
    showHintNotice("Fehlerhafte Zeitzonen-Angaben in Import-Datei", text, 1024, 720);
}

void showIcalTzidWithoutVTimezoneMsg(const std::string& i_fileName)
{
    std::string text = "Die ICAL-Datei " + i_fileName + "\n";
    // Adjacent literals are joined before the suffix applies, so the one _w1252 at the end
    // converts all of them.
    text += "hat ein fehlerhaftes ICAL-Format!\n\n"
            "Sie enthält ein oder mehrere Events mit einer TZID-Zeitzonen-Angabe,\n"
            "aber sie enthält KEINE zugehörige VTIMEZONE-Spezifikation, denn in der Datei existiert ÜBERHAUPT "
            "KEINE VTIMEZONE-Spezifikation!\n\n"_w1252;
    text += notImportedText;
    showHintNotice("Inkonsistente Zeitzonen-Angaben in Import-Datei", text, 1024, 720);
}

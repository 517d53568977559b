/*
 * Builds the Windows-1252 help on typing dates; its rules describe what the date parsing accepts,
 * so both must change together.
 */
#include "dialogs/DateInputHelpText.h"

#include "foundation/Cp1252.h"

std::string buildDateInputHelpText()
{
    std::string text("Bitte füllen Sie das Datums-Eingabefeld aus bzw. füllen Sie es korrekt aus!\n"_w1252);
    text += "\nAls Trennzeichen sind nur Punkt (\".\"), Komma (\",\"), Schrägstrich (\"/\") und Leerzeichen (\" \") erlaubt.\n"_w1252;
    text += "Geben Sie mindestens einen Tag des aktuellen Monats ein, besser Tag und Monat. "_w1252;
    // This is the rule withDisplayYear applies to a short day and month.
    text += "Fehlt das Jahr, so gilt das angezeigte Jahr.\n\n"_w1252;
    text += "Beispiele:\n"_w1252;
    text += "15  =  der 15. des markierten Monats\n"_w1252;
    text += "7.1  /  7.1.  /  07.1.  /  7.01.  /  07.01.  =  7. Januar des angezeigten Jahres\n"_w1252;
    text += "15.1.97  /  15.01.1997  =  15. Januar 1997\n"_w1252;
    text += "4.9.7  /  4.9.07  /  4.9.2007  =  4. September 2007\n"_w1252;
    // These words contain letters, so withDisplayYear leaves their date in the clock's year.
    text += "h  /  heute  /  Heute  /  jetzt  /  Jetzt  =  das heutige Datum\n"_w1252;
    return text;
}

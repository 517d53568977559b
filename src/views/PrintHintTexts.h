/*
 * German wording for two situations in which a printout would not show how long multi-day events
 * last, plus the labels of the buttons that answer them. The texts quote button labels and option
 * names as plain characters, so a renamed button or option has to be changed here by hand too.
 */
#pragma once

#include "foundation/Cp1252.h"

#include <string_view>

// The texts of the printing's hints and of the print settings dialog.

inline constexpr std::string_view appendEndDateButtonText = "Enddatum anhängen (empfohlen)"_w1252;
// Quoted word for word in noDurationPrintHintText; the label above is quoted in both long texts
// without its "(empfohlen)".
inline constexpr std::string_view continueWithoutButtonText = "Weiter ohne Anhängen"_w1252;

inline constexpr std::string_view compressedPrintHintTitle = "Hinweis zu den von Ihnen gewählten Druckoptionen"_w1252;
// For bars that are switched on but left out because days without events get no row. In the text's
// example a 7-day event has rows only for its first day and the day of the one other event, so its
// bar would be 2 rows long. The suffix after the last piece applies to the whole joined literal.
// "unten links" ties the wording to the button's place in the dialog.
inline constexpr std::string_view compressedPrintHintText =
    "Sie haben die Druckoption \"Nur Tage drucken, die Events enthalten\" gewählt "
    "und gleichzeitig ist die Ansichtsoption \"Balken / Zeitdauerangaben für mehr- und ganztägige Events "
    "anzeigen\" aktiv.\n\n"
    "Die Anzeige der Balken wäre bei dieser \"komprimierten\" Druckoption aber irreführend, "
    "da die durch die Länge des Balkens angezeigte Dauer in Tagen stark von der tatsächlichen Länge abweichen "
    "kann, "
    "denn auch der Balken kann beim komprimierten Druck nur an Tagen dargestellt werden, an denen ein Event "
    "eingetragen ist "
    " (die Zeilen aller anderen Tage werden ja ausgeblendet).\n\n"
    "So wäre z.B. der Balken eines 1-wöchigen Events, in dessen Wochenzeitraum aber nur ein einziges weiteres "
    "Events liegt, "
    "nur 2 Tage lang, so dass optisch eine Dauer von 2 Tagen suggeriert würde, obwohl die reale Dauer 7 Tage "
    "beträgt.\n\n"
    "Aus diesem Grund werden beim komprimierten Druck keine Balken ausgegeben.\n\n"
    "Wählen Sie stattdessen unten links den Button \"Enddatum anhängen\", "
    "um bei mehrtägigen Events - nur für diesen Druckvorgang und unabhängig von der Einstellung für die "
    "Bildschirmanzeige - "
    "das Enddatum des Events an den Text des Events anzuhängen.\n\n"
    "So können Sie auch ohne die Balkenanzeige erkennen, wie lange mehrtägige Events dauern."_w1252;

// For bars and appended end date both switched off, so nothing printed tells the length. It brings
// its own "Hinweis:" lead-in, unlike the text above, which has a separate title.
inline constexpr std::string_view noDurationPrintHintText =
    "Hinweis:  "
    "Die Ansichtsoption \"Balken / Zeitdauerangaben für mehr- und ganztägige Events anzeigen\" ist deaktiviert "
    "und gleichzeitig ist die Option \"Enddatum an Text anhängen, wenn Balkenanzeige inaktiv\" ebenfalls "
    "deaktiviert.\n\n"
    "Auf diese Weise enthält der Ausdruck keine Informationen mehr über die Länge mehrtägiger Events.\n\n"
    "Wenn Sie das Enddatum der Events nur für diesen Druckvorgang an den Text mehrtägiger Events anhängen "
    "möchten, "
    "so wählen Sie jetzt \"Enddatum anhängen\". Andernfalls wählen Sie \"Weiter ohne Anhängen\"\n\n"
    "Das angehängte Enddatum ist allerdings nur sichtbar, wenn noch genug freier Platz in der Druckzeile "
    "vorhanden ist! "
    "Falls erforderlich, verkleinern Sie die Seitenränder, die Schriftgröße und/oder die Anzahl freier "
    "Leerzeichen zwischen Events oder drucken Sie im Querformat aus!"_w1252;

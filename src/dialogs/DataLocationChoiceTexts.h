/*
 * Holds the German wording for choosing where calendar data and settings are kept, as compile-time
 * constants with no logic. An introduction is followed by four columns, a footnote and the pieces
 * of a text on other ways to choose the file. The parts refer to each other by number and mark, so
 * they must change together: the introduction asks for one of buttons 1 to 4 and recommends 1,
 * while the digits themselves stand inside the button texts.
 */
#pragma once

#include "foundation/Cp1252.h"

#include <array>
#include <string_view>

// The texts of the choice of where the calendar data and the settings are kept.

inline constexpr std::string_view dataLocationIntroStr =
    "Der Speicherort der Eventdaten ist besonders wichtig im Fall der Benutzung des Programms von mehreren "
    "Benutzerkonten aus. Bitte aufmerksam lesen und dann EINEN DER BUTTONS 1 BIS 4 ANKLICKEN!\n"
    "Im Zweifelsfall empfehlen wir die Wahl von Button 1."_w1252;

// One column per choice: its header, its button and the labels below it.
struct DataLocationColumnTexts {
    // The views own no text. Those in the constexpr table below must point at storage that lasts
    // for the whole run; a column filled from a temporary string would dangle.
    std::string_view header;
    // Carries its own number and hard line breaks. wrapTextLines works line by line, so it adds
    // breaks inside these lines.
    std::string_view button;
    // Slots a column leaves out become views of length 0: the first column fills one, the second
    // and fourth fill two, the third all three. Code that walks the array has to expect empty
    // entries at its end.
    std::array<std::string_view, 3> labels;
};

// Array position and the digit in the button text agree: index 0 is button 1, index 3 is button 4.
// Reordering means renumbering, also in the fourth column's last label, which mentions point 4.
// The third button spells out its folder as plain text, so a change of that folder has to be
// repeated here.
inline constexpr std::array<DataLocationColumnTexts, 4> dataLocationColumnStrs{{
    {"  INDIVIDUELLER KALENDER"_w1252,
     "1. SEPARATE Daten + Konfiguration\nfür jeden Benutzer.\n\nSPEICHERORT: Im persönlichen "
     "Datenordner\njedes Benutzers\n\n= EMPFOHLENE AUSWAHL"_w1252,
     {"EMPFOHLEN bei:\n\nPriorität von Unabhängigkeit, Einfachheit (weniger Personen = weniger Termine im "
      "Kalender) und (relativer) Vertraulichkeit *)"_w1252}},
    {"INDIVIDUELLER SPEICHERORT"_w1252,
     "2. SEPARATE ODER GEMEINSAME Daten + Konfiguration\nBEIDES JEDERZEIT MÖGLICH\n\nSPEICHERORT:\nVom Benutzer "
     "auszuwählen\n z.B. auf eigener Datenpartition oder in eigenem Datenverzeichnis"_w1252,
     {"EMPFOHLEN bei\n\na) Wunsch nach maximaler Flexibilität hinsichlich gemeinsamer oder separater "
      "Datennutzung auch nach der Installation oder\n\nb) Wunsch nach Trennung von Daten und Programmen"_w1252,
      "WICHTIG:\nWenn hier mehrere Benutzer jeweils den gleichen Pfad auswählen, wird der Kalender gemeinsam "
      "genutzt, andernfalls separat."_w1252}},
    {"GEMEINSAMER KALENDER"_w1252,
     "3. GEMEINSAME Daten + Konfiguration\nfür alle Benutzer.\n\nSPEICHERORT: Im gemeinsamen "
     "Ordner\n/var/local/zandrel"_w1252,
     {"EMPFOHLEN bei\n\nPriorität von gemeinsamer Nutzung mit Überblick über die Termine aller Personen, "
      "Offenheit und Transparenz. Sie haben Vertrauen in die anderen Nutzer Ihres PCs oder Netzwerks."_w1252,
      "ACHTUNG:\nWenn Sie Teil eines Heim- oder Firmennetzwerks sind und Ihre öffentlichen Ordner im Netzwerk "
      "freigegeben haben, können auch andere Nutzer Ihre Termindaten über das Netzwerk einsehen!"_w1252,
      "Beachten Sie dabei aber, dass Zandrel NICHT für den gleichzeitigen Zugriff mehrerer Nutzer ausgelegt "
      "ist."_w1252}},
    {"USB-STICK BETRIEB"_w1252,
     "4. PORTABLE INSTALLATION egal ob gemeinsam oder separat benutzt\n\nSPEICHERORT: \nDas Verzeichnis des "
     "USB-Sticks, von dem aus Zandrel gestartet wurde."_w1252,
     {"EMPFOHLEN bei\n\nInstallation auf einem USB-Stick, wo Programm, Daten und Konfiguration alle im gleichen "
      "Verzeichnis auf dem Stick liegen sollen"_w1252,
      "MÖGLICH\nals ausschließliche USB-Stick Installation wie auch parallel zu einer lokalen Installation.\n\n"
      "Ein Parallelbetrieb ist aber komplexer und birgt mehr Fehlermöglichkeiten. Wir empfehlen Punkt 4 daher "
      "nur für ausschließlichen USB-Stick Betrieb."_w1252}},
}};

// Resolves the "*)" mark at the end of the first column's label, so the two have to stay or go
// together.
inline constexpr std::string_view dataLocationNoteStr =
    "*) HINWEIS:\nDie Termin-Daten werden auch bei Auswahl separater Daten für jeden Benutzer NICHT "
    "verschlüsselt. Wirkliche Vertraulichkeit ist also auch dann NICHT gegeben. Aber die eigenen Termine "
    "springen so zumindest nicht anderen Benutzern direkt ins Auge"_w1252;

// The box of "Ihr Wunsch noch nicht dabei ?": other ways to choose the calendar file.
inline constexpr std::array<std::string_view, 5> otherDataLocationWaysStrs{
    "Wenn Ihr Wunsch hier nicht dabei ist, dann gibt es noch weitere Wege, einen beliebigen Speicherort für die "
    "Datei mit den Event-Daten vorzugeben:\n\n"_w1252,
    "1. Wählen Sie einfach später im Programm unter \"Extras \\ Optionen \\ Starten, Beenden und Pfade\" aus, "
    "welche Datei auf welche Weise geladen werden soll.  Oder ...\n\n"_w1252,
    "2. Sofern schon eine *.qzv Daten-Datei existiert:\nFühren Sie einen Doppelklick auf die *.qzv-Datei mit den "
    "Eventdaten aus.  Oder ...\n\n"_w1252,
    "3. Egal ob schon eine *.qzv Daten-Datei existiert oder nicht:\nRufen Sie von der Kommandozeile aus das "
    "Programm mit dem kompletten Pfad der Event-Daten Datei als Argument auf oder legen Sie einen Starter für "
    "Zandrel mit dem Pfad als Argument an.\nFalls die Kalenderdatei noch nicht existiert, wird Ihnen die "
    "Software im Verlauf zur Auswahl stellen, diese neu anzulegen.  Oder ...\n\n"_w1252,
    "4. Egal ob schon eine *.qzv Daten-Datei existiert oder nicht:\nLegen Sie einen Starter für Zandrel an, "
    "dessen Befehl als Argument den Pfad der Datei mit den Eventdaten enthält und in der Zeile \"Befehl\" z.B. "
    "aussieht wie folgt:\nzandrel \"/home/anna/Meine Daten/Termine/standardEvents.qzv\".\nFalls "
    "die Kalenderdatei noch nicht existiert, wird Ihnen die Zandrel im Verlauf zur Auswahl stellen, diese neu "
    "anzulegen."_w1252,
};

/*
 * Holds the German texts of the first-start dialog as compile-time string views in Windows-1252.
 * Literals with umlauts or the degree sign carry the _w1252 suffix; plain ASCII ones can do
 * without, as their bytes are the same in both encodings. A new text with such letters needs the
 * suffix too. The state list is bound to stored numbers by its order, the other texts stand alone.
 */
#pragma once

#include "foundation/Cp1252.h"

#include <array>
#include <string_view>

// The texts of the first-start dialog.

inline constexpr std::string_view firstInitCaptionStr = " Erstkonfiguration der wichtigsten Einstellungen"_w1252;

// Adjacent literals are joined before the suffix applies, so one suffix at the end covers the
// whole text.
inline constexpr std::string_view firstInitIntroStr =
    "Bitte geben Sie hier vorab die wichtigsten Einstellungen ein, damit Sie ein für Ihren Standort und Ihre "
    "Bedürfnisse korrektes Verhalten des Programms erzielen:"_w1252;
// The autostart entry of the desktop session stands where the Windows start would.
inline constexpr std::string_view firstInitAutoStartStr = "Beim Anmelden automatisch starten "_w1252;
// Appended to the autostart check box when the program runs from a removable medium.
inline constexpr std::string_view firstInitNoAutoStartStr =
    "\n(nicht verfügbar bei Installation auf Wechsel-Medium)"_w1252;
// The text spells out a menu path and has to follow if that menu is renamed; each double backslash
// shows as one.
inline constexpr std::string_view firstInitAutoStartNoteStr =
    "Info: Im Menü \"Extras \\ Optionen \\ Starten, Beenden und Pfade\" können Sie den Autostart später "
    "jederzeit wieder deaktivieren."_w1252;

inline constexpr std::string_view firstInitColourPrinterStr = "Für Ausdrucke wird ein\nFARB-Drucker benutzt"_w1252;
inline constexpr std::string_view firstInitBlackWhitePrinterStr =
    "Für Ausdrucke wird ein\nSCHWARZ-WEISS-Drucker benutzt"_w1252;
// Describes the effect of the choice that the dialog stores as CfgVars::doPrintBlackWhite.
inline constexpr std::string_view firstInitPrinterNoteStr =
    "Wenn Sie \"SCHWARZ-WEISS-Drucker wählen, dann wird die Option \"Nur schwarz-weiß drucken\" im Druck-Menü "
    "voreingestellt, die meistens eine bessere Darstellung auf Schwarz-Weiss-Druckern ermöglicht"_w1252;

inline constexpr std::string_view firstInitRegionStr =
    "BUNDESLAND in Deutschland dessen gesetzl. Feiertage (FT) dunkelgrün hervorgehoben werden sollen:"_w1252;
// The entries of the state list, in the order of the states' numbers (0: all states).
inline constexpr std::array<std::string_view, 17> firstInitRegionEntryStrs{
    "Alle Bundesländer (nur bundesweite FT)"_w1252,
    "Baden-Württemberg"_w1252,
    "Bayern",
    "Berlin",
    "Brandenburg",
    "Bremen",
    "Hamburg",
    "Hessen",
    "Mecklenburg-Vorpommern",
    "Niedersachsen",
    "Nordrhein-Westfalen",
    "Rheinland-Pfalz",
    "Saarland",
    "Sachsen",
    "Sachsen-Anhalt",
    "Schleswig-Holstein",
    "Thüringen"_w1252,
};
// Explains the two shades of green; the line break puts each kind of holiday on its own line.
inline constexpr std::string_view firstInitRegionNoteStr =
    "gesetzl. FT  = dunkelgrüner FT-Name+Datum\nsonstiger FT = hellgrüner FT-Name"_w1252;

inline constexpr std::string_view firstInitLocationStr =
    "Wählen Sie eine Stadt in Ihrer Nähe aus, für die die Sonnenaufgangs- und -untergangszeiten angezeigt werden "
    "sollen oder geben Sie Breiten- und Längengrad direkt ein:"_w1252;
// The word is split by hand with a hyphen and a line break, which keeps the radio button column
// narrow. The captions below do the same.
inline constexpr std::string_view firstInitCityListStr = "Städte-\nliste:"_w1252;
inline constexpr std::string_view firstInitDirectInputStr = "Direkt-\neingabe:";
inline constexpr std::string_view firstInitLatitudeStr = "Breiten-\ngrad in °"_w1252;
inline constexpr std::string_view firstInitLongitudeStr = "Längen-\ngrad in °"_w1252;
inline constexpr std::string_view firstInitCoordInfoStr = "Infos zu Koord.";

inline constexpr std::string_view firstInitOnceNoteStr =
    "Dieser Dialog wird nur beim ersten Start aufgerufen oder wenn die INI-Datei gelöscht wurde, in der "
    "die Einstellungen gespeichert sind."_w1252;

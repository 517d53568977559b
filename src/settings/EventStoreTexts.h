#pragma once

#include "foundation/Cp1252.h"

#include <array>
#include <string_view>

// Fixed texts of the event store and of its file commands.

// Subjects written in place of the real ones while the output masks hidden events.
inline constexpr std::string_view privateEventTitleStr = "Privater Termin"_w1252;
inline constexpr std::string_view privateBirthdayTitleStr = "Privater Geburtstag"_w1252;

// The question asked when a series is turned into a single event: which element gives the date.
inline constexpr std::string_view seriesToSingleTitleStr = "Umwandlung Serientermin in einfachen Termin"_w1252;
inline constexpr std::string_view seriesToSingleQuestionStr =
    "Welcher Termin soll für das Datum des neuen einfachen Termins nach seiner Umwandlung verwendet werden?"_w1252;
// The first element, the element now open, cancel.
inline constexpr std::array<std::string_view, 3> seriesToSingleAnswerStrs{
    "a) der erste Teiltermin der Terminserie"_w1252,
    "b) der aktuell geöffnete Teiltermin der Terminserie"_w1252,
    "c) keiner d.h. die Umwandlung abbrechen"_w1252,
};
inline constexpr std::array<std::string_view, 3> seriesToSingleButtonStrs{
    "a) Erster Teiltermin"_w1252,
    "b) Aktueller Teiltermin"_w1252,
    "c) Abbrechen"_w1252,
};

inline constexpr std::string_view wrongFileTypeMsgStr =
    "Ungültiger Dateityp!\nNur *.qzv-Dateien können von Zandrel geöffnet werden.\n\nAndere Dateitypen können "
    "nur über \"Importieren aus Datei\" ZUSÄTZLICH zu den vorhandenen Events eingelesen werden, nicht aber über "
    "\"Öffnen\" als Standard-Kalenderdatei geöffnet werden."_w1252;
inline constexpr std::string_view fileNotFoundMsgStr =
    "Sie haben anscheinend den Dateinamen einer nicht existierenden Datei eingegeben!\n\n"
    "Das Öffnen der Datei wird abgebrochen."_w1252;
// The chosen path follows.
inline constexpr std::string_view chosenFileExistsMsgStr =
    "Die folgende von Ihnen ausgewählte Kalenderdatei ist bereits vorhanden:\n"_w1252;
inline constexpr std::string_view workFileExistsMsgStr =
    "Allerdings ist der folgende Dateinamen der von Zandrel zu erstellenden Arbeitsdatei bereits vorhanden"_w1252;
inline constexpr std::string_view reallyOverwriteStr = "Möchten Sie die Datei wirklich überschreiben?"_w1252;
inline constexpr std::string_view overwriteLosesEventsStr =
    "Wenn Sie die Datei überschreiben, werden alle in dieser Datei gespeicherten Events für immer gelöscht!\n\n"
    "Möchten Sie die Kalenderdatei wirklich überschreiben?"_w1252;
